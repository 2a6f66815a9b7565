#include "ui/Zarvoneltik.h"

#include "drawing/Skalierung.h"
#include "model/Ansichten.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/FormFeinheiten.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"
#include "panels/Fotolegendenkasten.h"
#include "panels/Geraetefenster.h"
#include "panels/Panelbilder.h"
#include "panels/Panelschnittstelle.h"
#include "startup/FormInfo.h"
#include "ui/Assipanel.h"
#include "ui/Beispielmenue.h"
#include "ui/Fortschrittsanzeige.h"
#include "ui/Klangausgabe.h"
#include "ui/Knopfbilder.h"
#include "ui/Lehrgang.h"
#include "ui/Perspektivsteuerung.h"
#include "ui/Statusfelder.h"
#include "ui/Tastenkuerzel.h"
#include "ui/Versuchsablage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <filesystem>

namespace {

// A picture on the window: unscaled at its top left (the lab picture) or stretched over the
// whole control (the perspective control).
class TBildanzeige : public QWidget {
public:
    TBildanzeige(QWidget* eltern, std::function<const QImage&()> bild, bool strecken)
        : QWidget(eltern), bild_(std::move(bild)), strecken_(strecken) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& b = bild_();
        if (strecken_)
            p.drawImage(rect(), b);
        else
            p.drawImage(0, 0, b);
    }

private:
    std::function<const QImage&()> bild_;
    bool strecken_;
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Points of a font size given for 96 ppi on a screen of ppi.
int Punkte(double groesse, int ppi) {
    return std::max(1, Runden(groesse * 96.0 / (ppi > 0 ? ppi : 96)));
}

// The status bar's design widths of panels 0..8 (the last one fills the rest).
constexpr std::array<int, 9> Statusbreiten = {101, 68, 98, 136, 153, 163, 150, 155, 50};

} // namespace

// --------------------------------------------------------------------------- creation

TZarvoneltik::TZarvoneltik(const TBildschirm& bildschirm, QWidget* eltern)
    : QMainWindow(eltern), bildschirm_(bildschirm) {
    setObjectName("Zarvoneltik");
    setWindowTitle("Zarvoneltik");
    FormCreate();
}

TZarvoneltik::~TZarvoneltik() {
    qApp->removeEventFilter(this);
    Timer_schuss.stop();
    Timer_dreh.stop();
    // The course and the panels go before the model they drive.
    lehrgang_.reset();
    panels_ = nullptr;
    geraete_.reset();
    if (wartecursor_) QApplication::restoreOverrideCursor();
    // The picture leaves the lab before the lab goes; the lab must not call a half-destroyed
    // window.
    laborbild_.reset();
    lab_->Fenster_setzen(nullptr);
}

int TZarvoneltik::Skaliert(double x) const {
    return Runden(Faktor * x);
}

void TZarvoneltik::FormCreate() {
    TProgrammzustand& prog = Programm();
    eigene_klaenge_ = std::make_unique<TKlangausgabe>();
    eigener_fortschritt_ = std::make_unique<TForm_Info>();
    klaenge_ = eigene_klaenge_.get();
    fortschritt_ = eigener_fortschritt_.get();
    Feinheiten_oeffnen = [this] {
        TFormFeinheiten feinheiten(*lab_, QPoint(Panelanker_x, Panelanker_y), bildschirm_.ppi,
                                   this);
        feinheiten.Panels_schliessen = [this] { Alle_Panels_schliessen(); };
        feinheiten.Neu_gezeichnet = [this] { Image1->repaint(); };
        feinheiten.exec();
    };

    Klient = new QWidget(this);
    Klient->setObjectName("Klient");
    Klient->setMouseTracking(true);
    setCentralWidget(Klient);
    // The menu bar: "Datei" and "Optionen" here, "Lehrgang" and "Hilfe" from the course.
    Menues_einrichten();
    setFocusPolicy(Qt::StrongFocus);

    // Window or full screen by the screen's width.
    const int W = bildschirm_.Breite;
    Fenstermodus = bildschirm_.Fenstermodus();
    prog.Fenstermodus = Fenstermodus;
    if (Fenstermodus) {
        // The client area is 1024 x 768, centred; the menu bar comes on top.
        Fensterrahmen_setzen({1024, 768}, std::nullopt);
    } else {
        setWindowFlag(Qt::FramelessWindowHint, true);
        Vollbildrahmen_setzen();
    }
    Panelanker_x = bildschirm_.Panelanker_x();
    Panelanker_y = bildschirm_.Panelanker_y();

    Faktor = Klientgroesse().width() / 1024.0;
    Faktor_setzen(Faktor);

    // The model and its picture.
    lab_ = std::make_unique<TLaboraufbau>();
    TLaboraufbau& A = *lab_;
    A.Fenster_setzen(this);
    laborbild_ = std::make_unique<TLaborbild>(A);

    Image1 = new TBildanzeige(
        Klient, [this]() -> const QImage& { return laborbild_->Bild(); }, false);
    Image1->setObjectName("Image1");
    Image1->setGeometry(-8, -8, TLaborbild::Breite, TLaborbild::Hoehe);
    Image1->installEventFilter(this);
    laborbild_->Anzeigen = [this](bool sofort) {
        if (sofort)
            Image1->repaint();
        else
            Image1->update();
    };

    // Status bar with its nine panels.
    StatusBar1 = new QFrame(Klient);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setAutoFillBackground(true);
    StatusBar1->setMouseTracking(true);
    StatusBar1->installEventFilter(this);
    static const char* entwurf[9] = {
        "Teiltyp", "-", "tt", "Spaltbreite:", "Spaltabstand: ", "Lampe:", "Zoom:", "FileName", ""};
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::fromUtf8(entwurf[i]), StatusBar1);
        l->setObjectName(QString("Statuspanel%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setIndent(2);
        Statuspanel[i] = l;
    }

    // Control group.
    Bedienung = new QGroupBox(Klient);
    Bedienung->setObjectName("Bedienung");
    Bedienung->setMouseTracking(true);
    Bedienung->installEventFilter(this);
    Image_Perspektive = new TBildanzeige(
        Bedienung, [this]() -> const QImage& { return perspektivbild_; }, true);
    Image_Perspektive->setObjectName("Image_Perspektive");
    Image_Perspektive->installEventFilter(this);
    auto bankknopf = [this](const char* name, void (TZarvoneltik::*klick)()) {
        auto* k = new QPushButton(Bedienung);
        k->setObjectName(name);
        // Left-aligned captions, as the bench buttons were designed.
        k->setStyleSheet("text-align: left; padding-left: 4px;");
        k->setFocusPolicy(Qt::NoFocus);
        connect(k, &QPushButton::clicked, this, klick);
        return k;
    };
    MyButton_Quelle = bankknopf("MyButton_Quelle", &TZarvoneltik::MyButton_QuelleClick);
    MyButton_Blende = bankknopf("MyButton_Blende", &TZarvoneltik::MyButton_BlendeClick);
    MyButton_Lampe = bankknopf("MyButton_Lampe", &TZarvoneltik::MyButton_LampeClick);
    MyButton_Schirm = bankknopf("MyButton_Schirm", &TZarvoneltik::MyButton_SchirmClick);
    SpeedButton_Speed = new QPushButton(Bedienung);
    SpeedButton_Speed->setObjectName("SpeedButton_Speed");
    SpeedButton_Speed->setFocusPolicy(Qt::NoFocus);
    SpeedButton_Speed->setEnabled(false);
    connect(SpeedButton_Speed, &QPushButton::pressed, this,
            &TZarvoneltik::SpeedButton_SpeedMouseDown);
    connect(SpeedButton_Speed, &QPushButton::released, this,
            &TZarvoneltik::SpeedButton_SpeedMouseUp);
    auto schalter = [this](const char* name, void (TZarvoneltik::*klick)()) {
        auto* k = new QToolButton(Bedienung);
        k->setObjectName(name);
        k->setCheckable(true);
        k->setFocusPolicy(Qt::NoFocus);
        connect(k, &QToolButton::clicked, this, klick);
        return k;
    };
    SpeedButton_quelle = schalter("SpeedButton_quelle", &TZarvoneltik::SpeedButton_quelleClick);
    SpeedButton_Lampe = schalter("SpeedButton_Lampe", &TZarvoneltik::SpeedButton_LampeClick);
    Glyphe_setzen(SpeedButton_quelle, false);
    Glyphe_setzen(SpeedButton_Lampe, false);

    // Photo legend.
    GroupBox_Fotolegende = new TFotolegendenkasten(Klient);
    GroupBox_Fotolegende->installEventFilter(this);
    for (int k = 0; k < 3; ++k) {
        Fotopanel[k] = GroupBox_Fotolegende->Panel(k + 1);
        Fotopanel[k]->installEventFilter(this);
        Foto_Typ[k] = GroupBox_Fotolegende->Zeile(k + 1, 0);
    }
    GroupBox_Fotolegende->hide();

    // Notices and read-outs above the picture.
    auto hinweis = [this](const char* name, const QColor& farbe) {
        auto* l = new QLabel(Klient);
        l->setObjectName(name);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, farbe);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        return l;
    };
    const QColor info(255, 255, 225);
    Panel_Zoom = hinweis("Panel_Zoom", QColor(0, 255, 0));
    Panel_Zoom->setWordWrap(true);
    Panel_Zoom->setAlignment(Qt::AlignCenter);
    Panel_Hint = hinweis("Panel_Hint", info);
    Panel_Position = hinweis("Panel_Position", info);

    Timer_schuss.setTimerType(Qt::PreciseTimer);
    Timer_schuss.setInterval(TQuelle::Schussintervall());
    connect(&Timer_schuss, &QTimer::timeout, this, &TZarvoneltik::Timer_schussTimer);
    Timer_dreh.setInterval(10);
    connect(&Timer_dreh, &QTimer::timeout, this, &TZarvoneltik::Timer_drehTimer);

    prog.Rueckstellung = false;
    prog.Lehrgang_aktiv = false;
    prog.Dateiname = "*.zmk";
    Lampe_unterdruecken_aktiv = true;

    // The start view "norm", its centre shifted by the screen width.
    Bildmitte_x = Skaliert(512);
    Bildmitte_y = Skaliert(384);
    Tlabor& L = A.Labor;
    L.Mitte_x = Bildmitte_x - Runden(0.05 * W);
    L.Mitte_y = Bildmitte_y - Runden(0.01 * W);
    L.Leinwandabstand = W >= 1000 ? 300 : 2000;
    L.Augabstand = 5000;
    L.Ansicht_setzen(3);

    Statusleiste_anordnen();
    Bedienung_anordnen(5, false);
    perspektivbild_ = TKnopfbilder::Bild(
        Perspektivbild = TKnopfbilder::Name(prog.Sprache == "Deutsch", Klient->width() < 1001));
    Zoomhinweis_anordnen();
    Panel_Zoom->hide();

    laborbild_->Neu_aufbauen();

    // The device panels, hidden, once the model and the status bar exist.
    geraete_ = std::make_unique<TGeraetefenster>(A, *this, *this,
                                                 QPoint(Panelanker_x, Panelanker_y));
    panels_ = geraete_.get();
    TFormSchirm& schirm = geraete_->FormSchirm();
    // The photo legend rows live in the window's three legend panels.
    schirm.Legende_schreiben = [this](int k, const TFotolegendenzeile& z) {
        if (k >= 1 && k <= 3) Fotolegende_anzeigen(Fotopanel[k - 1], k, z);
    };
    // After a zoom change the probe read-out, when up, shows the new scale at the last point.
    schirm.Positionsanzeige_erneuern = [this] {
        if (Panel_Position->isVisible()) lab_->Labor.Position_anzeigen(Druck_x, Druck_y);
    };

    // The assistant and the course (every panel asks it from now on).
    lehrgang_ = std::make_unique<TLehrgang>(*this);
    lehrgang_->Panel().Klaenge_setzen(klaenge_);
    lehrgang_->Menues_einrichten(menuBar(), Optionen1->menuAction());
    Hilfe_ergaenzen();
    GroupBox_Kuerzel = new TTastenkuerzel(Klient);
    GroupBox_Kuerzel->setObjectName("GroupBox_Kuerzel");
    GroupBox_Kuerzel->hide();
    GroupBox_Kuerzel->Skalieren(Faktor);
    GroupBox_Kuerzel->Maus_bewegt = [this](QPoint p) { lehrgang_->Augen_folgen(p.x(), p.y()); };
    ablage_ = std::make_unique<TVersuchsablage>(*this);
    Leerversuch =
        TVersuchsablage::Leerversuch_finden(QCoreApplication::applicationDirPath().toStdString());
    // "Datei" > "Beispiele" and its overview in "Hilfe" (owned as a child of the window).
    beispielmenue_ = new TBeispielmenue(*this);
    // Window or full screen as chosen above. On a screen that starts in the window,
    // "Vollbild" is the way back to that start size after "Fenster".
    (Fenstermodus ? Fenster1 : Vollbild1)->setChecked(true);
    // Keys reach the laboratory whichever of its controls has the focus.
    qApp->installEventFilter(this);
    lehrgang_->Anordnen(Faktor, bildschirm_.ppi);
    lehrgang_->Einrichten();
}

int TZarvoneltik::Menuehoehe() const {
    const QWidget* m = menuWidget();
    if (!m) return 0;
    return m->isVisible() ? m->height() : m->sizeHint().height();
}

QSize TZarvoneltik::Klientgroesse() const {
    if (Klient && Klient->isVisible()) return Klient->size();
    // Before the first show the main window's layout has not placed the client area yet.
    QSize s = size();
    s.rheight() -= Menuehoehe();
    return s;
}

// --------------------------------------------------------------------------- layout

void TZarvoneltik::Statusleiste_anordnen() {
    const QSize k = Klientgroesse();
    const int h = Skaliert(25);
    StatusBar1->setGeometry(0, k.height() - h, k.width(), h);
    Statusfelder::Anordnen(Statuspanel, Statusentwurf(), k.width(), h);
    StatusBar1->raise();
}

void TZarvoneltik::Bedienung_anordnen(int luecke, bool breite_knoepfe) {
    const QSize k = Klientgroesse();
    const int statushoehe = Skaliert(25);
    const int bw = Skaliert(217), bh = Skaliert(137);
    Bedienung->setGeometry(k.width() - bw - Skaliert(4),
                           k.height() - bh - Skaliert(luecke) - statushoehe, bw, bh);
    auto setzen = [this](QWidget* w, int l, int t, int b, int h) {
        w->setGeometry(Skaliert(l), Skaliert(t), Skaliert(b), Skaliert(h));
    };
    setzen(Image_Perspektive, 8, 16, 109, 110);
    setzen(MyButton_Quelle, 128, 16, 57, 20);
    setzen(MyButton_Blende, 128, 39, 80, 20);
    setzen(MyButton_Lampe, 128, 62, 57, 20);
    setzen(MyButton_Schirm, 128, 85, 80, 20);
    setzen(SpeedButton_Speed, 128, 108, 80, 20);
    setzen(SpeedButton_quelle, 188, 16, 20, 20);
    setzen(SpeedButton_Lampe, 188, 62, 20, 20);
    if (breite_knoepfe) {
        // After a relayout the long buttons reach to the right edge of the power buttons.
        const int breite = SpeedButton_Lampe->geometry().right() + 1 - MyButton_Lampe->x();
        for (QPushButton* b : {MyButton_Blende, MyButton_Schirm, SpeedButton_Speed})
            b->resize(breite, b->height());
    }
    Bedienung_einpassen();
    Bedienung->raise();

    // Photo legend: three panels side by side, bottom left above the status bar.
    GroupBox_Fotolegende->Anordnen(Faktor);
    GroupBox_Fotolegende->move(6, k.height() - statushoehe - GroupBox_Fotolegende->height() - 5);
}

void TZarvoneltik::Bedienung_einpassen() {
    // Captions of other languages can be longer than the German ones the group was drawn for:
    // it grows to the left by what the longest caption lacks, its buttons with it.
    const std::array<QPushButton*, 5> knoepfe = {MyButton_Quelle, MyButton_Blende, MyButton_Lampe,
                                                 MyButton_Schirm, SpeedButton_Speed};
    int mehr = 0;
    for (QPushButton* b : knoepfe)
        mehr = std::max(mehr, TPanelrahmen::Textbedarf(b) - b->width());
    if (mehr <= 0) return;
    Bedienung->setGeometry(Bedienung->x() - mehr, Bedienung->y(), Bedienung->width() + mehr,
                           Bedienung->height());
    for (QPushButton* b : knoepfe)
        b->resize(b->width() + mehr, b->height());
    for (QToolButton* b : {SpeedButton_quelle, SpeedButton_Lampe})
        b->move(b->x() + mehr, b->y());
}

void TZarvoneltik::positionierung() {
    const QSize k = Klientgroesse();
    Faktor = k.width() / 1024.0;
    Faktor_setzen(Faktor);
    Statusleiste_anordnen();
    Bedienung_anordnen(4, true);
    if (GroupBox_Kuerzel) GroupBox_Kuerzel->Skalieren(Faktor);
    Bildmitte_x = Skaliert(512);
    Bildmitte_y = Skaliert(384);
    Tlabor& L = lab_->Labor;
    const auto m = Ansichtsmitte(L.Ansicht, Bildmitte_x, Bildmitte_y, bildschirm_.Breite);
    if (L.Ansicht >= -4 && L.Ansicht <= 4 && L.Ansicht != 0) {
        L.Mitte_x = m.x;
        L.Mitte_y = m.y;
    }
    L.Leinwandabstand = k.width() >= 1000 ? 300 : 2000;
    Zoomhinweis_anordnen();
    Panel_Zoom->hide();
    Schriften_setzen();
    lehrgang_->Anordnen(Faktor, bildschirm_.ppi);
    Bedienung->update();
    Image_Perspektive->update();
    update();
    Neu_zeichnen();
}

int TZarvoneltik::Titelhoehe() const {
    // The desktop's title bar is not known before the window is shown; this is about what the
    // common desktops draw, and no less than the style's own.
    return std::max(30, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
}

void TZarvoneltik::Fensterrahmen_setzen(QSize wunsch, std::optional<QPoint> lage) {
    const int titel = Titelhoehe();
    const QSize klient = bildschirm_.Fenstergroesse(wunsch, Menuehoehe() + titel);
    resize(klient.width(), klient.height() + Menuehoehe());
    const QPoint p = lage ? *lage
                          : QPoint(Runden((bildschirm_.Breite - klient.width()) / 2.0),
                                   Runden((bildschirm_.Hoehe - klient.height()) / 2.0));
    // The whole window, title bar and status bar included, stays on the free part of the screen.
    move(bildschirm_.Fensterlage(p, size(), titel));
}

void TZarvoneltik::Vollbildrahmen_setzen() {
    // The free part of the screen: the desktop's panels must not cover the status bar.
    const QRect f = bildschirm_.Frei();
    resize(f.size());
    move(f.topLeft());
}

void TZarvoneltik::Fenster_einrichten(int breite, int hoehe, std::optional<QPoint> lage) {
    const bool sichtbar = isVisible();
    hide();
    setWindowFlag(Qt::FramelessWindowHint, false);
    setWindowState(Qt::WindowNoState);
    Fensterrahmen_setzen({breite, hoehe}, lage);
    Fenstermodus = true;
    Programm().Fenstermodus = true;
    Perspektivbild =
        TKnopfbilder::Name(Programm().Sprache == "Deutsch", Klientgroesse().width() < 1001);
    perspektivbild_ = TKnopfbilder::Bild(Perspektivbild);
    positionierung();
    if (sichtbar) show();
}

void TZarvoneltik::Vollbild_einrichten() {
    const bool sichtbar = isVisible();
    hide();
    setWindowFlag(Qt::FramelessWindowHint, true);
    Vollbildrahmen_setzen();
    Fenstermodus = false;
    Programm().Fenstermodus = false;
    Perspektivbild = TKnopfbilder::Name(Programm().Sprache == "Deutsch", false);
    perspektivbild_ = TKnopfbilder::Bild(Perspektivbild);
    positionierung();
    if (sichtbar) show();
}

void TZarvoneltik::Schriften_setzen() {
    const TProgrammzustand& prog = Programm();
    const int ppi = bildschirm_.ppi;
    const bool tuerkisch = prog.Sprache == "Tuerkisch";
    QFont fenster(Q(prog.Schriftart));
    fenster.setPointSize(Punkte(tuerkisch ? 12 : 10, ppi));
    setFont(fenster);
    QFont bedienung = fenster;
    bedienung.setPointSize(Punkte((tuerkisch ? 11 : 10) * Faktor, ppi));
    Bedienung->setFont(bedienung);
    QFont legende = fenster;
    const int mindestens = ppi < 97 ? (tuerkisch ? 10 : 8) : (tuerkisch ? 8 : 6);
    legende.setPointSize(std::max(mindestens, Punkte((tuerkisch ? 10 : 8) * Faktor, ppi)));
    GroupBox_Fotolegende->setFont(legende);
    QFont status = fenster;
    status.setPointSize(Punkte(10 * Faktor, ppi));
    StatusBar1->setFont(status);
    for (QLabel* l : Statuspanel)
        l->setFont(status);
}

// --------------------------------------------------------------------------- showing

void TZarvoneltik::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TZarvoneltik::FormShow() {
    TProgrammzustand& prog = Programm();
    // The client area has its real size now.
    Faktor = Klient->width() / 1024.0;
    Faktor_setzen(Faktor);
    Statusleiste_anordnen();
    Schriften_setzen();
    MyButton_Quelle->setText(Q(Sprachtext(300)));
    MyButton_Blende->setText(Q(Sprachtext(320)));
    MyButton_Lampe->setText(Q(Sprachtext(330)));
    MyButton_Schirm->setText(Q(Sprachtext(340)));
    SpeedButton_Speed->setText(Q(Sprachtext(363)) + "   ");
    Bedienung_einpassen();
    Perspektivbild = TKnopfbilder::Name(prog.Sprache == "Deutsch", Klient->width() < 1001);
    perspektivbild_ = TKnopfbilder::Bild(Perspektivbild);
    Image_Perspektive->update();
    // Shown again after a change between window and full screen: the hits stay.
    Statustext_setzen(2, Sprachtext(349) + ": " + std::to_string(lab_->Versuch.Schusszahl));
    Statustext_setzen(7, std::filesystem::path(prog.Dateiname).filename().string());
    Menues_beschriften();
    beispielmenue_->Texte_setzen();
    GroupBox_Kuerzel->Texte_lesen();
    GroupBox_Kuerzel->Skalieren(Faktor);
    Panel_Zoom->setText(Q(Sprachtext(208)));
    Zoomhinweis_anordnen();
    lab_->Versuch.Teilchentyp_einstellen();
    GroupBox_Fotolegende->setVisible(lab_->Schirm.Legende_zeigen);
    lehrgang_->Anordnen(Faktor, bildschirm_.ppi);
    Namen_setzen();
    lehrgang_->Beim_Zeigen();
    setFocus();
}

void TZarvoneltik::Namen_setzen() {
    // What a screen reader says for the controls without a caption of their own: the language
    // texts where a number exists, else the program's own texts.
    StatusBar1->setAccessibleName(tr("Statusleiste"));
    StatusBar1->setAccessibleDescription(
        tr("Ein Klick auf ein Feld öffnet das Bedienfenster seines Bauteils."));
    Image1->setAccessibleName(tr("Laborbild"));
    Image1->setAccessibleDescription(
        tr("Die optische Bank in Perspektive: Quelle, Blende mit zwei Spalten, Lampe und "
           "Beobachtungsschirm mit den Treffern. Ein Klick auf ein Bauteil öffnet oder schließt "
           "sein Bedienfenster, ein Klick auf einen Schalter schaltet Quelle oder Lampe."));
    Image_Perspektive->setAccessibleName(Q(Sprachtext(365)));
    Image_Perspektive->setAccessibleDescription(
        tr("Die vier Ecken wählen die Ansichten %1, %2, %3 und %4; das Pfeilkreuz dreht die "
           "Bank, solange die Maustaste gedrückt bleibt.")
            .arg(Q(Sprachtext(369)), Q(Sprachtext(371)), Q(Sprachtext(368)),
                 Q(Sprachtext(370))));
    SpeedButton_quelle->setAccessibleName(Q(Sprachtext(300) + " " + Sprachtext(360)));
    SpeedButton_Lampe->setAccessibleName(Q(Sprachtext(330) + " " + Sprachtext(360)));
    lehrgang_->Panel().Namen_setzen();
}

void TZarvoneltik::closeEvent(QCloseEvent* e) {
    Alle_Panels_schliessen();
    QMainWindow::closeEvent(e);
    if (e->isAccepted() && Zurueck_zum_Intro) Zurueck_zum_Intro(false);
}

// --------------------------------------------------------------------------- exchangeable parts

void TZarvoneltik::Panels_setzen(TPanelschnittstelle* p) {
    panels_ = p ? p : geraete_.get();
}
void TZarvoneltik::Klaenge_setzen(TKlangausgabe* k) {
    klaenge_ = k ? k : eigene_klaenge_.get();
    if (lehrgang_) lehrgang_->Panel().Klaenge_setzen(klaenge_);
}
void TZarvoneltik::Fortschrittsanzeige_setzen(TFortschrittsanzeige* f) {
    fortschritt_ = f ? f : eigener_fortschritt_.get();
}

// --------------------------------------------------------------------------- helpers

void TZarvoneltik::Neu_zeichnen() {
    laborbild_->Neu_aufbauen();
    Image1->update();
}

void TZarvoneltik::Spielen(const char* name) {
    if (lab_->Labor.Sound_an) klaenge_->Spielen(name);
}

void TZarvoneltik::Abweisen() {
    lehrgang_->Abweisen();
}

namespace {
int Kursfenster(int bauteil) {
    switch (bauteil) {
    case Tlabor::Bauteil_Quelle:
        return aBedienfensterQuelle;
    case Tlabor::Bauteil_Blende:
        return aBedienfensterBlende;
    case Tlabor::Bauteil_Lampe:
        return aBedienfensterLampe;
    default:
        return aBedienfensterSchirm;
    }
}
} // namespace

void TZarvoneltik::Panel_oeffnen(int bauteil) {
    if (panels_->Offen(bauteil)) return;
    if (lab_->Kurs().Erlaubt(Kursfenster(bauteil))) panels_->Oeffnen(bauteil);
}

void TZarvoneltik::Panel_umschalten(int bauteil) {
    if (panels_->Offen(bauteil))
        panels_->Schliessen(bauteil);
    else
        Panel_oeffnen(bauteil);
}

void TZarvoneltik::Alle_Panels_schliessen() {
    for (int b : {Tlabor::Bauteil_Lampe, Tlabor::Bauteil_Blende, Tlabor::Bauteil_Quelle,
                  Tlabor::Bauteil_Schirm})
        if (panels_->Offen(b)) panels_->Schliessen(b);
}

void TZarvoneltik::Quelle_schalten() {
    geraete_->FormQuelle().Schalten();
}

void TZarvoneltik::Lampe_schalten() {
    if (!lab_->Lampe.Verfuegbar) return;
    geraete_->FormLampe().Schalten();
}

bool TZarvoneltik::Lampe_unterdrueckt() const {
    return Lampeunterdrcken1->isChecked();
}

void TZarvoneltik::Lampeunterdrcken1Click() {
    TLaboraufbau& A = *lab_;
    if (Lampe_unterdrueckt()) {
        A.Lampe.Vorhanden = true;
        if (A.Quelle.Teilchentyp > 2) {
            A.Lampe.Verfuegbar = true;
            MyButton_Lampe->setEnabled(true);
            SpeedButton_Lampe->setEnabled(true);
        }
        Lampeunterdrcken1->setChecked(false);
    } else {
        if (A.Lampe.An) Lampe_schalten();
        A.Lampe.Vorhanden = false;
        A.Lampe.Verfuegbar = false;
        MyButton_Lampe->setEnabled(false);
        Glyphe_setzen(SpeedButton_Lampe, false);
        SpeedButton_Lampe->setEnabled(false);
        Lampeunterdrcken1->setChecked(true);
    }
    Neu_zeichnen();
}

void TZarvoneltik::Taste_weitergeben(QKeyEvent* e) {
    keyPressEvent(e);
}

void TZarvoneltik::Bedienfenster_neu_zeichnen() {
    if (geraete_) geraete_->Offene_neu_zeichnen();
    GroupBox_Fotolegende->repaint();
}

void TZarvoneltik::Glyphe_setzen(QToolButton* knopf, bool an) {
    knopf->setChecked(an);
    const QString name =
        knopf == SpeedButton_quelle ? Panelbilder::Quellname(an) : Panelbilder::Birnenname(an);
    knopf->setIcon(QIcon(Panelbilder::Glyphe(name)));
}

// --------------------------------------------------------------------------- buttons

void TZarvoneltik::MyButton_QuelleClick() {
    Panel_umschalten(Tlabor::Bauteil_Quelle);
}
void TZarvoneltik::MyButton_BlendeClick() {
    Panel_umschalten(Tlabor::Bauteil_Blende);
}
void TZarvoneltik::MyButton_LampeClick() {
    Panel_umschalten(Tlabor::Bauteil_Lampe);
}
void TZarvoneltik::MyButton_SchirmClick() {
    Panel_umschalten(Tlabor::Bauteil_Schirm);
}

void TZarvoneltik::SpeedButton_quelleClick() {
    if (lab_->Kurs().Erlaubt(aQuelleSchalter))
        Quelle_schalten();
    else
        Glyphe_setzen(SpeedButton_quelle, lab_->Quelle.An);
    setFocus();
}

void TZarvoneltik::SpeedButton_LampeClick() {
    if (lab_->Kurs().Erlaubt(aLampeSchalter))
        Lampe_schalten();
    else
        Glyphe_setzen(SpeedButton_Lampe, lab_->Lampe.An);
    setFocus();
}

void TZarvoneltik::SpeedButton_SpeedMouseDown() {
    if (!SpeedButton_Speed->isEnabled() || lab_->Versuch.Speed) return;
    lab_->Versuch.Speed_beginnen();
}

void TZarvoneltik::SpeedButton_SpeedMouseUp() {
    // Only a Speed press in progress ends; otherwise nothing changes and nothing sounds.
    if (!lab_->Versuch.Speed) return;
    lab_->Versuch.Speed_beenden();
}

void TZarvoneltik::Timer_schussTimer() {
    lab_->Versuch.Schuss();
}

// --------------------------------------------------------------------------- keys

bool TZarvoneltik::FormKeyDown(int taste, Qt::KeyboardModifiers mod, bool wiederholt) {
    switch (taste) {
    case Qt::Key_S: {
        if (mod & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Holding S while the source is off (or after the screen filled during Speed) is one
        // refusal, not one per repeat of the keyboard.
        const bool neu = !wiederholt && !s_gehalten_;
        s_gehalten_ = true;
        if (!SpeedButton_Speed->isEnabled()) {
            if (neu) Abweisen();
        } else if (!lab_->Versuch.Speed) {
            SpeedButton_SpeedMouseDown();
        }
        return true;
    }
    case Qt::Key_F:
        if (!(mod & Qt::AltModifier)) return false;
        if (Feinheiten_oeffnen) Feinheiten_oeffnen();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return lehrgang_->Taste(taste);
    case Qt::Key_F1:
        // From a device panel; in the window itself the menu entry's shortcut takes it.
        Tastenkrzel1->trigger();
        return true;
    default:
        return false;
    }
}

void TZarvoneltik::FormKeyUp(int taste) {
    if (taste != Qt::Key_S) return;
    s_gehalten_ = false;
    if (SpeedButton_Speed->isEnabled()) SpeedButton_SpeedMouseUp();
}

bool TZarvoneltik::FormKeyPress(QChar zeichen) {
    switch (zeichen.unicode()) {
    case 'v':
        Ansicht_waehlen(1);
        return true;
    case 'o':
        Ansicht_waehlen(2);
        return true;
    case 'n':
        // "Nein" while the assistant asks, otherwise the view "norm".
        if (!lehrgang_->Zeichen(zeichen)) Ansicht_waehlen(3);
        return true;
    case 'j':
    case 0xA7:
        return lehrgang_->Zeichen(zeichen);
    case 'h':
        Ansicht_waehlen(4);
        return true;
    case '*':
        if (Feinheiten_oeffnen) Feinheiten_oeffnen();
        return true;
    default:
        return Laborzeichen(zeichen);
    }
}

bool TZarvoneltik::Taste_verwenden(const QKeyEvent& e) {
    // "S" is a key held down, not a character; the other keys also arrive as characters.
    if (FormKeyDown(e.key(), e.modifiers(), e.isAutoRepeat())) return true;
    const QString t = e.text();
    return !t.isEmpty() && t.front().isPrint() && FormKeyPress(t.front());
}

bool TZarvoneltik::Taste_weiterleiten(const QKeyEvent& e) {
    if (e.type() != QEvent::KeyRelease) return Taste_verwenden(e);
    if (!e.isAutoRepeat()) FormKeyUp(e.key());
    return false;
}

void TZarvoneltik::keyPressEvent(QKeyEvent* e) {
    Taste_verwenden(*e);
    e->accept();
}

void TZarvoneltik::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat sends releases while the key is still held.
    if (!e->isAutoRepeat()) FormKeyUp(e->key());
    e->accept();
}

// --------------------------------------------------------------------------- event dispatch

bool TZarvoneltik::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if ((typ == QEvent::KeyPress || typ == QEvent::KeyRelease) && objekt != this &&
        objekt->isWidgetType() && static_cast<QWidget*>(objekt)->window() == this &&
        !qobject_cast<QMenuBar*>(objekt)) {
        // A key for one of the window's controls (a bench button, the assistant's panel): the
        // window's key handlers take it first, and a key they used goes no further, so it is
        // handled once. Other keys (Tab, Space on a button) stay the control's.
        auto* t = static_cast<QKeyEvent*>(ereignis);
        if (typ == QEvent::KeyRelease) {
            if (t->key() != Qt::Key_S) return false;
            keyReleaseEvent(t);
            return true;
        }
        return Taste_verwenden(*t);
    }
    const bool maus = typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove ||
                      typ == QEvent::MouseButtonRelease;
    if (maus) return Maus_verteilen(objekt, static_cast<QMouseEvent*>(ereignis));
    return QMainWindow::eventFilter(objekt, ereignis);
}

// --------------------------------------------------------------------------- TFensterschnittstelle

void TZarvoneltik::Statustext_setzen(int panel, const std::string& text) {
    if (panel < 0 || panel >= 9) return;
    Statusfelder::Text_setzen(Statuspanel[panel], Q(text));
    // Every language gets the room its texts need.
    Statusfelder::Anordnen(Statuspanel, Statusentwurf(), StatusBar1->width(), StatusBar1->height());
}

std::array<int, 9> TZarvoneltik::Statusentwurf() const {
    std::array<int, 9> b{};
    for (int i = 0; i < 9; ++i)
        b[i] = Skaliert(Statusbreiten[i]);
    return b;
}

void TZarvoneltik::Zoomhinweis_anordnen() {
    // Centred in the client area, as wide as 400 design pixels and as high as its text needs
    // (at least 60 design pixels).
    const QSize k = Klientgroesse();
    const int b = std::min(Skaliert(400), k.width());
    const int h = std::max(Skaliert(60), Panel_Zoom->heightForWidth(b));
    Panel_Zoom->setGeometry((k.width() - b) / 2, (k.height() - h) / 2, b, h);
}

void TZarvoneltik::Zoomhinweis_zeigen(bool sichtbar) {
    if (sichtbar) Zoomhinweis_anordnen();
    Panel_Zoom->setVisible(sichtbar);
    if (sichtbar) Panel_Zoom->raise();
}

void TZarvoneltik::Schusstimer_aktiv_setzen(bool aktiv) {
    if (aktiv)
        Timer_schuss.start();
    else
        Timer_schuss.stop();
}

void TZarvoneltik::Schusstimer_intervall_setzen(int millisekunden) {
    Timer_schuss.setInterval(millisekunden);
}

void TZarvoneltik::Klang_spielen(const std::string& name) {
    klaenge_->Spielen(Q(name));
}

void TZarvoneltik::Klang_schleife(const std::string& name) {
    klaenge_->Schleife(Q(name));
}

void TZarvoneltik::Speedknopf_aktiv_setzen(bool aktiv) {
    SpeedButton_Speed->setEnabled(aktiv);
}

void TZarvoneltik::Speedknopf_gedrueckt_setzen(bool gedrueckt) {
    SpeedButton_Speed->setDown(gedrueckt);
}

void TZarvoneltik::Quellknopf_setzen(bool an) {
    Glyphe_setzen(SpeedButton_quelle, an);
    if (geraete_) geraete_->Quellknopf_setzen(an);
}

void TZarvoneltik::Lampenknoepfe_aktiv_setzen(bool aktiv) {
    MyButton_Lampe->setEnabled(aktiv);
    SpeedButton_Lampe->setEnabled(aktiv);
}

void TZarvoneltik::Lampenknopf_setzen(bool an) {
    Glyphe_setzen(SpeedButton_Lampe, an);
    if (geraete_) geraete_->Lampenknopf_setzen(an);
}

void TZarvoneltik::Fotolegende_zeigen(bool sichtbar) {
    GroupBox_Fotolegende->setVisible(sichtbar);
    if (sichtbar) GroupBox_Fotolegende->raise();
}

void TZarvoneltik::Foto_entfernen(int foto) {
    // The legend row goes back to "no photo"; the screen panel's delete buttons come with it.
    if (foto >= 1 && foto <= 3) Foto_Typ[foto - 1]->setText(Q(Sprachtext(352)));
    if (geraete_) geraete_->Foto_entfernt(foto);
}

// The screen panel's controls follow what the model did.
void TZarvoneltik::Resetknopf_aktiv_setzen(bool aktiv) {
    if (geraete_) geraete_->Resetknopf_aktiv_setzen(aktiv);
}

void TZarvoneltik::Theorie_haken_setzen(bool an) {
    if (geraete_) geraete_->Theorie_haken_setzen(an);
}

void TZarvoneltik::Fotostreifen_haken_setzen(bool an) {
    if (geraete_) geraete_->Fotostreifen_haken_setzen(an);
}

void TZarvoneltik::Legende_haken_setzen(bool an) {
    if (geraete_) geraete_->Legende_haken_setzen(an);
}

void TZarvoneltik::Lampe_unterdruecken_aktiv_setzen(bool aktiv) {
    Lampe_unterdruecken_aktiv = aktiv;
    if (Lampeunterdrcken1) Lampeunterdrcken1->setEnabled(aktiv);
}

void TZarvoneltik::Fortschritt_zeigen(bool sichtbar) {
    if (sichtbar) {
        fortschritt_->Zeigen(Programm().Sprache);
        if (!wartecursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
        wartecursor_ = true;
    } else {
        fortschritt_->Verbergen();
        if (wartecursor_) QApplication::restoreOverrideCursor();
        wartecursor_ = false;
    }
}

void TZarvoneltik::Fortschritt_setzen(int prozent) {
    fortschritt_->Position_setzen(prozent);
}

void TZarvoneltik::Positionsanzeige_zeigen(const std::string& text, int x, int y) {
    Panel_Position->setText(Q(text));
    Panel_Position->adjustSize();
    Panel_Position->move(Image1->pos() + QPoint(x, y));
    Panel_Position->show();
    Panel_Position->raise();
}

void TZarvoneltik::Positionsanzeige_verbergen() {
    Panel_Position->hide();
}
