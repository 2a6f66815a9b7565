#include "startup/FormIntro.h"

#include "drawing/Skalierung.h"
#include "startup/Dialoghilfe.h"
#include "model/Basis.h"
#include "model/Programmzustand.h"
#include "startup/Titelbild.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::u32string U32(const std::string& s) {
    return QString::fromStdString(s).toStdU32String();
}

const QString Titel_Fehler = QStringLiteral("FEHLER");
const QString Titel_Frage = QStringLiteral("Bestätigen");

const QString Text_Bildschirm_zu_klein = QStringLiteral(
    "Das Programm ist ab einer Bildschirmauflösung von 800x600 Pixeln lauffähig. Ihre aktuelle "
    "Konfiguration ist somit nicht ausreichend. Bitte nehmen Sie unter "
    "EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/EINSTELLUNGEN entsprechende Änderungen vor.");
const QString Text_Bildschirm_klein = QStringLiteral(
    "Das Programm ist für eine Bildschirmauflösung von 1024x768 Pixeln optimiert.\nFalls "
    "möglich brechen Sie bitte an dieser Stelle ab und nehmen unter "
    "START/EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/EINSTELLUNGEN entsprechende Änderungen vor.");
const QString Text_Farbtiefe = QStringLiteral(
    "Das Programm ist für eine Farbtiefe von mindestens 15 bit (=32768 Farben) optimiert.\nFalls "
    "möglich brechen Sie bitte an dieser Stelle ab und nehmen unter "
    "START/EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/EINSTELLUNGEN\nentsprechende Änderungen vor.");
const QString Text_Keine_Sprache =
    QStringLiteral("Keine Sprachdatei (deutsch.txt, english.txt, ...) gefunden.");
const QString Keine_Sprache = QStringLiteral("keine Sprache");

// The end mark of the marquee's blank run. The old program wrote character 0xE2 of a symbol
// font there; we take the black diamond U+2666, which both Liberation Mono and Liberation Sans
// carry, so the marquee's fixed character grid is not broken by a fallback font.
constexpr char32_t Laufbandzeichen = U'\u2666';

// Exit code when a check at start ends the program.
constexpr int Exitcode_Startfehler = 1;

// Hot spots: a note appears while the rounded distance to a centre is below this.
constexpr int Punktradius = 50;

} // namespace

TAntwort Meldung_zeigen(TMeldungsart art, const QString& titel, const QString& text) {
    if (art == TMeldungsart::Fehler) {
        QMessageBox::critical(nullptr, titel, text);
        return TAntwort::OK;
    }
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Abort | QMessageBox::Ignore);
    box.setDefaultButton(QMessageBox::Abort);
    return box.exec() == QMessageBox::Ignore ? TAntwort::Ignorieren : TAntwort::Abbrechen;
}

std::string Anmeldename_des_Systems() {
    // The environment may lack USER, e.g. under a display server started by a service.
    if (const char* name = std::getenv("USER"); name && *name) return name;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

// ------------------------------------------------------------------------------ construction

TForm_Intro::TForm_Intro(const TIntrostart& start, TMeldung meldung, QWidget* eltern)
    : QWidget(eltern), start_(start), meldung_(meldung ? std::move(meldung) : Meldung_zeigen) {
    // A title bar without buttons: the window is left by the start and end buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Ohne_Randknoepfe(this);
    setFixedSize(Clientbreite, Clienthoehe);
    setFont(Schrift_pixel(QStringLiteral("Arial"), 15));

    // Created first so that every other control lies above it.
    Image1 = new QLabel(this);
    Image1->setGeometry(0, -8, Titelbild_Groesse, Titelbild_Groesse);
    // Painted with the language's title when the texts are read (Sprachtexte_laden).
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    Label_Einfuehrung = new QLabel(
        QStringLiteral("Die multimediale Einführung in die Welt der Quantenmechanik."), this);
    Label_Einfuehrung->move(12, 438);

    Label_IhrName = new QLabel(QStringLiteral("Ihr Name:"), this);
    Label_IhrName->move(12, 494);
    Edit_Name = new QLineEdit(QStringLiteral("USER"), this);
    Edit_Name->setGeometry(100, 491, 165, 25);
    Edit_Name->installEventFilter(this);

    Label_IhreSprache = new QLabel(QStringLiteral("Ihre Sprache:"), this);
    Label_IhreSprache->move(12, 494);
    ComboBox_Sprache = new QComboBox(this);
    ComboBox_Sprache->setGeometry(100, 491, 149, 25);
    ComboBox_Sprache->addItem(Keine_Sprache);
    ComboBox_Sprache->installEventFilter(this);

    StartButton = new QPushButton(QStringLiteral("OK"), this);
    StartButton->setGeometry(448, 491, 90, 25);
    StartButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("Ende"), this);
    CloseButton->setGeometry(468, 491, 70, 25);
    CloseButton->hide();

    // The thanks line shares the row of the end button and wraps when a language needs it.
    Label_Dank = new QLabel(this);
    Label_Dank->setGeometry(12, 484, 446, 40);
    Label_Dank->setWordWrap(true);
    Label_Dank->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Dank->hide();

    laufband = new QLineEdit(this);
    laufband->setGeometry(10, 439, 530, 24);
    laufband->setReadOnly(true);
    laufband->setFocusPolicy(Qt::NoFocus);
    QPalette weiss = laufband->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    laufband->setPalette(weiss);
    laufband->hide();

    Daten = new QLabel(this);
    Daten->setGeometry(0, 0, 233, 100);
    Daten->setFont(Schrift_pixel(QStringLiteral("Arial"), 12));
    Daten->setWordWrap(true);
    Daten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Daten->setFrameShape(QFrame::Box);
    Daten->setMargin(2);
    Daten->setAutoFillBackground(true);
    QPalette info = Daten->palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
    Daten->setPalette(info);
    // The note must not take the pointer from the picture it lies on.
    Daten->setAttribute(Qt::WA_TransparentForMouseEvents);
    Daten->hide();

    Timer_laufband = new QTimer(this);
    Timer_laufband->setInterval(110);

    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    connect(Edit_Name, &QLineEdit::textChanged, this, [this] { Edit_NameChange(); });
    connect(ComboBox_Sprache, &QComboBox::activated, this, [this] { ComboBox_SpracheChange(); });
    connect(Timer_laufband, &QTimer::timeout, this, [this] { Timer_laufbandTimer(); });

    FormCreate();
}

TForm_Intro::~TForm_Intro() = default;

QPoint TForm_Intro::Mittige_Lage(const TBildschirm& b) {
    return {Runden((b.Breite - Aussenbreite) / 2.0), Runden((b.Hoehe - Aussenhoehe) / 2.0)};
}

bool TForm_Intro::Meldung_OK(TMeldungsart art, const QString& titel, const QString& text) {
    const TAntwort antwort = meldung_(art, titel, text);
    return art == TMeldungsart::Abbrechen_Ignorieren && antwort == TAntwort::Ignorieren;
}

void TForm_Intro::Beenden(int code) {
    beenden_ = true;
    exitcode_ = code;
}

void TForm_Intro::FormCreate() {
    // The fonts need no correction for the screen's pixels per inch: they are multiplied by
    // the form's font height (-15, Arial 15 pixels) div -11 = 1, before and after the language's
    // fonts are set.
    Programm().Belohnung_gezeigt = false;

    if (!Bildschirm_pruefen()) return;

    const QList<uint> name = QString::fromStdString(start_.Anmeldename).toUcs4();
    const auto n = std::min<qsizetype>(name.size(), Namenslaenge);
    Edit_Name->setText(QString::fromUcs4(reinterpret_cast<const char32_t*>(name.constData()), n));

    if (!Parameter_pruefen()) return;
    if (!Sprachen_einlesen()) return;

    move(Mittige_Lage(start_.Bildschirm));

    // In course mode the course runs in the first language found, so only the name is asked.
    const bool kurs = Programm().Kurs_moeglich;
    Label_IhreSprache->setVisible(!kurs);
    ComboBox_Sprache->setVisible(!kurs);
    Label_IhrName->setVisible(kurs);
    Edit_Name->setVisible(kurs);

    laufbandzeile_ = 0;
    laufbandzaehler_ = 0;
}

bool TForm_Intro::Bildschirm_pruefen() {
    const TBildschirm& b = start_.Bildschirm;
    if (b.Breite < 1000) {
        if (b.Breite <= 700) {
            meldung_(TMeldungsart::Fehler, Titel_Fehler, Text_Bildschirm_zu_klein);
            Beenden(Exitcode_Startfehler);
            return false;
        }
        if (!Meldung_OK(TMeldungsart::Abbrechen_Ignorieren, Titel_Frage, Text_Bildschirm_klein)) {
            Beenden(Exitcode_Startfehler);
            return false;
        }
    }
    Programm().Farbarm = false;
    if (b.Farbtiefe < 15) {
        if (!Meldung_OK(TMeldungsart::Abbrechen_Ignorieren, Titel_Frage, Text_Farbtiefe)) {
            Beenden(Exitcode_Startfehler);
            return false;
        }
        Programm().Farbarm = true;
    }
    return true;
}

bool TForm_Intro::Ist_Versuchsdatei(const std::string& parameter) {
    const std::filesystem::path p(parameter);
    std::error_code f;
    return parameter.size() > 4 && parameter.rfind('-', 0) != 0 && p.extension() == ".zmk" &&
           std::filesystem::is_regular_file(p, f);
}

bool TForm_Intro::Parameter_pruefen() {
    TProgrammzustand& prog = Programm();
    prog.Kurs_moeglich = false;
    for (const std::string& p : start_.Parameter) {
        if (p == "-l") {
            prog.Kurs_moeglich = true;
        } else if (p == "-d") {
            // Accepted for old start-up links; it changes nothing.
        } else if (Versuchsdatei.empty() && Ist_Versuchsdatei(p)) {
            // An experiment opened from the file manager: the laboratory opens it at the start.
            Versuchsdatei = p;
        } else {
            meldung_(TMeldungsart::Fehler, Titel_Fehler,
                     QStringLiteral("Unbekannter Parameter : ") + Q(p));
            Beenden(Exitcode_Startfehler);
            return false;
        }
    }
    return true;
}

bool TForm_Intro::Sprachen_einlesen() {
    ComboBox_Sprache->clear();
    ComboBox_Sprache->addItem(Keine_Sprache);
    bibliotheksnamen_.clear();
    for (const TSprachbibliothek& s : Sprachen_finden(start_.Sprachordner)) {
        const int position = static_cast<int>(bibliotheksnamen_.size());
        if (position < ComboBox_Sprache->count())
            ComboBox_Sprache->setItemText(position, Q(s.Anzeigename));
        else
            ComboBox_Sprache->addItem(Q(s.Anzeigename));
        bibliotheksnamen_.push_back(s.Bibliotheksname);
    }
    ComboBox_Sprache->setCurrentIndex(0);
    if (ComboBox_Sprache->itemText(0) == Keine_Sprache) {
        meldung_(TMeldungsart::Fehler, Titel_Fehler, Text_Keine_Sprache);
        Beenden(Exitcode_Startfehler);
        return false;
    }
    aktuelle_bibliothek_ = bibliotheksnamen_.front();
    Sprache_laden(aktuelle_bibliothek_, start_.Sprachordner);
    Sprachtexte_laden();
    return true;
}

// -------------------------------------------------------------------------------- languages

void TForm_Intro::Sprachtexte_laden() {
    TProgrammzustand& prog = Programm();
    prog.Sprache = Sprachtext(1);
    prog.Schriftart = Sprachtext(2);
    const int ppi = start_.Bildschirm.ppi > 0 ? start_.Bildschirm.ppi : 96;
    const QString schrift = Schriftname(Q(prog.Schriftart));

    setWindowTitle(prog.Sprache == "Tuerkisch" ? QString() : Q(Sprachtext(11)));
    Image1->setPixmap(QPixmap::fromImage(Titelbild_zeichnen(Q(Sprachtext(11)))));
    Label_Einfuehrung->setText(Q(Sprachtext(12)));
    Label_IhrName->setText(Q(Sprachtext(13)));
    Label_IhreSprache->setText(Q(Sprachtext(14)));
    Label_Dank->setText(Q(Sprachtext(15)));
    StartButton->setText(Q(Sprachtext(21)));
    CloseButton->setText(Q(Sprachtext(200)));

    QFont fensterschrift(schrift);
    fensterschrift.setPointSize(Runden(11 * 96.0 / ppi));
    setFont(fensterschrift);
    QFont untertitel(schrift);
    untertitel.setPointSize(Runden(14 * 96.0 / ppi));
    Label_Einfuehrung->setFont(untertitel);
    for (QLabel* l : {Label_Einfuehrung, Label_IhrName, Label_IhreSprache})
        l->adjustSize();

    const QFontMetrics fm(fensterschrift);
    Edit_Name->move(fm.horizontalAdvance(Label_IhrName->text()) + 30, Edit_Name->y());
    ComboBox_Sprache->move(fm.horizontalAdvance(Label_IhreSprache->text()) + 30,
                           ComboBox_Sprache->y());

    // Every other text is read where it is used (Sprachtext); the marquee keeps its own list.
    laufbandzeilen_.clear();
    for (int n = 30; n <= 34; ++n)
        laufbandzeilen_.push_back(U32(Sprachtext(n)));

    // Turkish credit lines are long: a proportional font, a longer run of blanks, and a pace
    // that follows the width of the character leaving the field.
    laufband_kaynak_ = Sprachtext(300) == "Kaynak";
    QFont laufschrift(laufband_kaynak_ ? schrift : Schriftname(QStringLiteral("Courier")));
    laufschrift.setPointSize(fensterschrift.pointSize());
    laufband->setFont(laufschrift);
    std::u32string anfang(laufband_kaynak_ ? 132 : 60, U' ');
    anfang += Laufbandzeichen;
    Laufband_setzen(anfang);
    laufbandzeile_ = 0;
    laufbandzaehler_ = 0;
}

void TForm_Intro::ComboBox_SpracheChange() {
    const int i = ComboBox_Sprache->currentIndex();
    if (i < 0 || i >= static_cast<int>(bibliotheksnamen_.size())) return;
    aktuelle_bibliothek_ = bibliotheksnamen_[static_cast<std::size_t>(i)];
    Sprache_laden(aktuelle_bibliothek_, start_.Sprachordner);
    Sprachtexte_laden();
}

bool TForm_Intro::Edit_NameKeyPress(int taste) {
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
    focusNextChild();
    return true;
}

bool TForm_Intro::ComboBox_SpracheKeyPress(int taste) {
    return Edit_NameKeyPress(taste);
}

void TForm_Intro::Edit_NameChange() {
    Programm().Benutzername = Edit_Name->text().toStdString();
}

// ---------------------------------------------------------------------- start and goodbye

void TForm_Intro::StartButtonClick() {
    Programm().Benutzername = Edit_Name->text().toStdString();
    if (Labor_zeigen) Labor_zeigen();
    // The goodbye screen waits hidden until the laboratory hands back.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Daten, ComboBox_Sprache, Label_IhreSprache, Label_IhrName,
                                         Edit_Name, Label_Einfuehrung, StartButton})
        w->hide();
    gezeigter_punkt_ = -1;
    Label_Dank->show();
    CloseButton->show();
    hide();
}

void TForm_Intro::Abschied_zeigen(bool mit_laufband) {
    if (mit_laufband) {
        laufband->show();
        Timer_laufband->start();
    }
    show();
    raise();
    activateWindow();
}

void TForm_Intro::CloseButtonClick() {
    Timer_laufband->stop();
    close();
}

// --------------------------------------------------------------------------------- marquee

void TForm_Intro::Laufband_setzen(const std::u32string& text) {
    laufbandtext_ = text;
    laufband->setText(QString::fromStdU32String(text));
    // A line edit scrolls to its cursor; the marquee shows the start of its text.
    laufband->setCursorPosition(0);
}

void TForm_Intro::Timer_laufbandTimer() {
    if (laufbandzeilen_.empty()) return;
    const auto zeilen = static_cast<int>(laufbandzeilen_.size());
    // The line is used up: on to the next one, or back to the first when there is none or the
    // next one is missing from the language.
    if (static_cast<int>(laufbandzeilen_[static_cast<std::size_t>(laufbandzeile_)].size()) - 1 <
        laufbandzaehler_) {
        laufbandzaehler_ = 0;
        const int naechste = laufbandzeile_ + 1;
        if (naechste >= zeilen ||
            laufbandzeilen_[static_cast<std::size_t>(naechste)] == U32(Kein_Eintrag))
            laufbandzeile_ = 0;
        else
            laufbandzeile_ = naechste;
    }
    ++laufbandzaehler_;

    const std::u32string& zeile = laufbandzeilen_[static_cast<std::size_t>(laufbandzeile_)];
    std::u32string neu = laufbandtext_.empty() ? std::u32string() : laufbandtext_.substr(1);
    neu.resize(std::min<std::size_t>(neu.size(), laufband_kaynak_ ? 200 : 58));
    if (static_cast<std::size_t>(laufbandzaehler_) <= zeile.size())
        neu += zeile[static_cast<std::size_t>(laufbandzaehler_ - 1)];
    Laufband_setzen(neu);
    laufband->repaint();

    if (laufband_kaynak_ && !laufbandtext_.empty()) {
        const QFontMetrics fm(laufband->font());
        const int breite =
            fm.horizontalAdvance(QString::fromStdU32String(laufbandtext_.substr(0, 1)));
        // A character without width (none of the credit lines has one) would make the timer
        // spin; it waits as long as a one-pixel character instead.
        Timer_laufband->setInterval(25 * std::max(breite, 1));
    }
}

// ------------------------------------------------------------------------------- hot spots

const std::array<TForm_Intro::TNotizlage, 8>& TForm_Intro::Notizlagen() {
    using R = TLinksregel;
    static const std::array<TNotizlage, 8> lagen = {{
        {R::Drittel, 70, {263, 96}, {250, 20}},
        {R::Drittel, 70, {233, 96}, {169, 20}},
        {R::Haelfte, 80, {253, 83}, {214, 20}},
        {R::Haelfte, 80, {273, 83}, {190, 20}},
        {R::Haelfte, 75, {283, 112}, {232, 20}},
        {R::Haelfte, 80, {283, 83}, {136, 20}},
        {R::Zehn_Dreizehntel, 80, {283, 96}, {224, 20}},
        {R::Vier_Fuenftel, 70, {283, 112}, {234, 20}},
    }};
    return lagen;
}

int TForm_Intro::Notiz_links(TLinksregel regel, int x, int breite) {
    switch (regel) {
    case TLinksregel::Drittel:
        return x - breite / 3;
    case TLinksregel::Haelfte:
        return x - breite / 2;
    case TLinksregel::Zehn_Dreizehntel:
        return Runden(x - breite * 10.0 / 13.0);
    case TLinksregel::Vier_Fuenftel:
        return Runden(x - breite * 0.8);
    }
    return x;
}

int TForm_Intro::Punkt_unter(int x, int y) {
    int bester = -1;
    int bester_abstand = 0;
    const auto& gruender = Gruender();
    for (int i = 0; i < static_cast<int>(gruender.size()); ++i) {
        const QPoint m = gruender[static_cast<std::size_t>(i)].Mitte;
        const int abstand = Runden(std::hypot(double(x - m.x()), double(y - m.y())));
        if (abstand < Punktradius && (bester < 0 || abstand < bester_abstand)) {
            bester = i;
            bester_abstand = abstand;
        }
    }
    return bester;
}

void TForm_Intro::Image1MouseMove(int x, int y) {
    const int i = Punkt_unter(x, y);
    gezeigter_punkt_ = i;
    if (i < 0) {
        Daten->hide();
        return;
    }
    const auto k = static_cast<std::size_t>(i);
    const TNotizlage& lage = Notizlagen()[k];
    const TGruender& g = Gruender()[k];
    const bool deutsch = Programm().Sprache == "Deutsch";
    // The left edge is computed from the note's width before it takes this spot's size; the
    // place is given in the picture's pixels and used as the window's, as it always was.
    const int links = Notiz_links(lage.Regel, g.Mitte.x(), Daten->width());
    Daten->move(links, g.Mitte.y() + lage.Versatz);
    Daten->resize(deutsch ? lage.Deutsch : lage.Andere);
    const QString notiz = QString::fromUtf8(g.Notiz);
    Daten->setText(deutsch ? notiz : notiz.section(QLatin1Char('\n'), 0, 0));
    Daten->show();
    Daten->raise();
}

// ---------------------------------------------------------------------------------- events

bool TForm_Intro::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Image1 && ereignis->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        Image1MouseMove(p.x(), p.y());
    } else if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (objekt == Edit_Name && Edit_NameKeyPress(taste)) return true;
        if (objekt == ComboBox_Sprache && ComboBox_SpracheKeyPress(taste)) return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
