#include "startup/FormInfoBox.h"

#include "drawing/Skalierung.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/Dialoghilfe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Textfeld(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Height a word-wrapped text needs in a width.
int Texthoehe(const QFont& f, int breite, const QString& text) {
    return QFontMetrics(f)
        .boundingRect(QRect(0, 0, breite, 100000), Qt::TextWordWrap, text)
        .height();
}

// Width of the longest word: a word that does not fit is cut, however tall the label is.
int Laengstes_wort(const QFont& f, const QString& text) {
    const QFontMetrics fm(f);
    int b = 0;
    for (const QString& w : text.split(QChar(' '), Qt::SkipEmptyParts))
        b = std::max(b, fm.horizontalAdvance(w));
    return b;
}

// Design places of the left half.
constexpr int Titel_oben = 10;
constexpr int Titel_rechts = 288; // the title's right edge in every language
constexpr int Rand_links = 16;
constexpr int Knopf_oben = 262;

} // namespace

TFormInfoBox::TFormInfoBox(const TBildschirm& bildschirm, QWidget* eltern)
    : QDialog(eltern), bildschirm_(bildschirm) {
    // A title bar without buttons; only "OK" (or Esc) closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Ohne_Randknoepfe(this);
    setModal(true);
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(Breite_deutsch, Hoehe);

    Memo1 = Textfeld(this, "Memo1");
    Memo1->setText(QStringLiteral("Der quantenmechanische Zarvoneltikversuch"));

    Label1 = new QLabel(QStringLiteral("Version 3.3"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(Schrift_pixel(QStringLiteral("Arial"), 16));

    LabelPaket = new QLabel(QStringLiteral("Wellenoptik " SUITE_VERSION), this);
    LabelPaket->setObjectName("LabelPaket");
    LabelPaket->setFont(Schrift_pixel(QStringLiteral("Arial"), 12));
    LabelPaket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Memo2 = Textfeld(this, "Memo2");
    Memo2->setText(Hinweis());
    Memo2->setGeometry(Breite_sonst + 8, 14, Breite_deutsch - Breite_sonst - 8 - Rand_links,
                       Hoehe - 28);

    Label_programmer = Textfeld(this, "Label_programmer");
    Label_translator = Textfeld(this, "Label_translator");

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry((Breite_sonst - 90) / 2, Knopf_oben, 90, 32);
    BitBtn1->setDefault(true);
    // Enter presses it as the default button, Esc closes the dialog as its cancel button.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

QString TFormInfoBox::Hinweis() {
    return QStringLiteral(
        "Der quantenmechanische Zarvoneltikversuch ist ein virtuelles Labor zum "
        "Doppelspaltversuch für den Physikunterricht der Oberstufe. "
        "Auf einer optischen Bank stehen eine Teilchenquelle, eine Blende mit zwei Spalten, "
        "eine Lampe und ein Beobachtungsschirm. "
        "Stahlkugeln, Photonen, Elektronen, Neutronen oder Atome fliegen einzeln durch die "
        "Spalte, und ihre Auftreffpunkte sammeln sich auf dem Schirm zu einem Muster. "
        "Bei Quantenobjekten wächst so Punkt für Punkt ein Interferenzmuster, obwohl jedes "
        "Objekt nur an einer Stelle nachgewiesen wird. "
        "Verrät das Licht der Lampe, durch welchen Spalt ein Teilchen gegangen ist, "
        "verschwindet die Interferenz. "
        "Ein Lehrgang mit dem Assistenten Wendrik führt Schritt für Schritt durch die Versuche. "
        "Ein Programm von Orvendahl.");
}

bool TFormInfoBox::Titel_passt(const QFont& schrift, int breite, const QString& text) {
    return Laengstes_wort(schrift, text) <= breite &&
           Texthoehe(schrift, breite, text) <= Titelhoehe_max;
}

QPoint TFormInfoBox::Lage(QSize bildschirm, int breite) {
    return Dialoglage(bildschirm, QSize(breite, Hoehe));
}

void TFormInfoBox::FormCreate() {
    const int ppi = bildschirm_.ppi;
    const QString arial = Schriftname(QStringLiteral("Arial"));
    QFont fenster(arial);
    fenster.setPointSize(Punkte_fuer_ppi(10, ppi));
    QFont titel(arial); // "Arial Black": the free fonts have no black cut, bold comes nearest
    titel.setBold(true);
    titel.setPointSize(Punkte_fuer_ppi(15, ppi));
    QFont kredit(arial);
    kredit.setPointSize(Punkte_fuer_ppi(7, ppi));
    // The form font is 13 pixels (quotient 1), so this changes nothing at any ppi; kept so
    // that a larger form font would scale the controls as elsewhere in the laboratory.
    Schriften_anpassen(ppi, -13, {&fenster, &titel, &kredit});
    setFont(fenster);
    Memo1->setFont(titel);
    Label_programmer->setFont(kredit);
    Label_translator->setFont(kredit);
    Memo2->setFont(fenster);
    move(Lage({bildschirm_.Breite, bildschirm_.Hoehe}, width()));
}

void TFormInfoBox::showEvent(QShowEvent* e) {
    FormShow();
    FormActivate();
    QDialog::showEvent(e);
}

void TFormInfoBox::FormActivate() {
    Label_programmer->setText(Q(Sprachtext(40)));
    Label_translator->setText(Q(Sprachtext(41)));
    Anordnen();
}

void TFormInfoBox::FormShow() {
    const std::string& sprache = Programm().Sprache;
    const bool deutsch = sprache == "Deutsch";
    Memo1->setText(Q(Sprachtext(11)));
    setFixedSize(deutsch ? Breite_deutsch : Breite_sonst, Hoehe);
    Memo2->setVisible(deutsch);
    Label_programmer->setVisible(!deutsch);
    Label_translator->setVisible(!deutsch);

    const int ppi = bildschirm_.ppi;
    const QString schriftart = Schriftname(Q(Programm().Schriftart));
    QFont titel(Schriftname(QStringLiteral("Arial")));
    titel.setBold(true);
    titel.setPointSize(Punkte_fuer_ppi(15, ppi));
    QFont kredit(Schriftname(QStringLiteral("Arial")));
    kredit.setPointSize(Punkte_fuer_ppi(7, ppi));
    int titel_links = Rand_links;
    setWindowTitle(QStringLiteral("Info"));
    if (sprache == "Tuerkisch") {
        titel_links = 18;
        titel = QFont(schriftart, 32, QFont::Bold);
        kredit = QFont(schriftart, 9);
        setWindowTitle(QString());
    } else if (sprache == "Englisch" || sprache == "Svenska") {
        titel_links = 20;
        titel = QFont(schriftart, 28, QFont::Bold);
    }
    // The large titles would run out of their place with long words or many lines; smaller
    // point by point until the longest word fits the width and all lines the height.
    const int breite = Titel_rechts - titel_links;
    const QString text = Memo1->text();
    while (titel.pointSize() > 8 && !Titel_passt(titel, breite, text))
        titel.setPointSize(titel.pointSize() - 1);
    Memo1->setFont(titel);
    Label_programmer->setFont(kredit);
    Label_translator->setFont(kredit);
    Memo1->setGeometry(titel_links, Titel_oben, breite, Texthoehe(titel, breite, text));
    Anordnen();
    // Centred horizontally again for the new width.
    move(Lage({bildschirm_.Breite, bildschirm_.Hoehe}, width()).x(), y());
}

void TFormInfoBox::Anordnen() {
    const int breite = Breite_sonst - 2 * Rand_links;
    int y = Memo1->geometry().bottom() + 1 + 10;
    Label1->setGeometry(Rand_links, y, breite, QFontMetrics(Label1->font()).height() + 2);
    LabelPaket->setGeometry(Label1->geometry());
    y = Label1->geometry().bottom() + 1 + 10;
    for (QLabel* l : {Label_programmer, Label_translator}) {
        const int h =
            std::max(Texthoehe(l->font(), breite, l->text()), QFontMetrics(l->font()).height());
        l->setGeometry(Rand_links, y, breite, h);
        y += h + 2;
    }
}
