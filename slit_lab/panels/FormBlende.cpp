/*
 * Builds the aperture panel: two toggle buttons for the slits and two scroll bars for slit width
 * and distance, all reading and writing A.Blende. FormShow applies the language and clears earlier
 * refusals; FormActivate then relabels the controls, lays them out again and reloads the bars from
 * the model's ranges. Every user change goes through a handler. It passes the frame's checks,
 * keeps the width no larger than the distance, reprojects, recomputes the distributions, clears
 * the running experiment and books the new value. The program's own settings of the controls are
 * wrapped in Zurueckstellen.
 */
#include "panels/FormBlende.h"

#include "model/Sprache.h"
#include "panels/Blendenbilder.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// QString::fromStdString reads the bytes as UTF-8, which is how Sprachtext texts and the unit
// strings are held.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TFormBlende::TFormBlende(TLaboraufbau& aufbau, QWidget* eltern)
    : TPanelrahmen(aufbau, aBedienfensterBlende, eltern) {
    setObjectName("FormBlende");
    setWindowTitle("Blende");
    Klientgroesse_setzen(Breite, Hoehe);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(20, 16, 70, 90);
    Image1->setPixmap(QPixmap::fromImage(TBlendenbilder::Bild("blende")));

    // Buttons are built checked; Knopf_zeigen at the end of the constructor then sets them to the
    // model's slits.
    auto knopf = [this](const char* name, int x, const char* text, const char* hinweis) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setGeometry(x, 14, 80, 32);
        b->setText(text);
        b->setToolTip(hinweis);
        b->setCheckable(true);
        b->setChecked(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(24, 24));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Knopf_Spalt_1 = knopf("Knopf_Spalt_1", 120, "Spalt 1", "Spalt 1 auf/zu");
    Knopf_Spalt_2 = knopf("Knopf_Spalt_2", 220, "Spalt 2", "Spalt 2 auf/zu");
    connect(Knopf_Spalt_1, &QToolButton::clicked, this, [this] { Knopf_Spalt_1Click(); });
    connect(Knopf_Spalt_2, &QToolButton::clicked, this, [this] { Knopf_Spalt_2Click(); });

    auto label = [this](const char* name, int x, int y, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    Label1 = label("Label1", 120, 61, "Spaltbreite:");
    Label_Spaltbreite = label("Label_Spaltbreite", 198, 61, "");
    Label2 = label("Label2", 120, 112, "Spaltabstand:");
    Label_Spaltabstand = label("Label_Spaltabstand", 214, 112, "");

    // The range min..25 is only a starting range; Schieber_einstellen replaces it with the model's
    // ranges on each activation.
    auto leiste = [this](const char* name, int y, int h, int min) {
        auto* s = new QScrollBar(Qt::Horizontal, this);
        s->setObjectName(name);
        s->setGeometry(120, y, 180, h);
        s->setRange(min, 25);
        s->setPageStep(5);
        return s;
    };
    ScrollBar_Spaltbreite = leiste("ScrollBar_Spaltbreite", 85, 16, 5);
    ScrollBar_Spaltabstand = leiste("ScrollBar_Spaltabstand", 136, 17, 1);
    // A screen reader names each bar by the caption beside it, in every language.
    Label1->setBuddy(ScrollBar_Spaltbreite);
    Label2->setBuddy(ScrollBar_Spaltabstand);
    connect(ScrollBar_Spaltbreite, &QScrollBar::valueChanged, this,
            [this] { ScrollBar_SpaltbreiteChange(); });
    connect(ScrollBar_Spaltabstand, &QScrollBar::valueChanged, this,
            [this] { ScrollBar_SpaltabstandChange(); });

    BitBtn1 = Abbruchknopf("OK", 353, 35);
    BitBtn1->setObjectName("BitBtn1");

    // FormCreate: the buttons show the slits of the model.
    Knopf_zeigen(1);
    Knopf_zeigen(2);
    Tasten_anmelden();
}

// --------------------------------------------------------------------------- frame

void TFormBlende::FormShow() {
    TPanelrahmen::FormShow();
    // The aperture takes its language on every show; showing forgets earlier refusals.
    hinweise_ = Sprache_anwenden(320, "Blende");
    Verweigerungsmarken_loeschen();
    Aktivierungsmarke = 0;
}

void TFormBlende::FormActivate() {
    // While Aktivierungsmarke is 1, activation changes nothing. FormShow resets it to 0, so the
    // first activation after a show relabels and relays the panel out.
    if (Aktivierungsmarke == 1) return;
    Knopf_Spalt_1->setText(Q(Sprachtext(321) + " 1"));
    Knopf_Spalt_2->setText(Q(Sprachtext(321) + " 2"));
    Label1->setText(Beschriftung(322));
    Label2->setText(Beschriftung(323));
    Label1->adjustSize();
    Label2->adjustSize();
    Wert_platzieren(Label_Spaltbreite, Label1, Wertabstand);
    Wert_platzieren(Label_Spaltabstand, Label2, Wertabstand);
    // Both slit buttons as wide as the longer caption (at least the design's 80 pixels), the
    // panel wide enough for them.
    const int knopf = std::max({80, Textbedarf(Knopf_Spalt_1), Textbedarf(Knopf_Spalt_2)});
    Knopf_Spalt_1->resize(knopf, Knopf_Spalt_1->height());
    Knopf_Spalt_2->setGeometry(Knopf_Spalt_1->x() + knopf + 20, Knopf_Spalt_2->y(), knopf,
                               Knopf_Spalt_2->height());
    Klientgroesse_setzen(std::max(Breite, Knopf_Spalt_2->x() + knopf + 24), Hoehe);
    // The tooltips are shown only when the language step returned true for hints.
    Knopf_Spalt_1->setToolTip(hinweise_ ? "Spalt 1 auf/zu" : QString());
    Knopf_Spalt_2->setToolTip(hinweise_ ? "Spalt 2 auf/zu" : QString());
    Scrollbars_aktualisieren();
    Knopf_zeigen(1);
    Knopf_zeigen(2);
    // Other panels closed, the panel's visibility booked.
    TPanelrahmen::FormActivate();
}

void TFormBlende::Zuruecksetzen(QScrollBar* bar, int wert) {
    // Puts a bar back to the model's value after a refused or impossible move.
    Zurueckstellen([&] { bar->setValue(wert); });
}

// --------------------------------------------------------------------------- values

void TFormBlende::Breite_zeigen() {
    const Tblende& b = A.Blende;
    Label_Spaltbreite->setText(Q(std::to_string(b.Spaltbreite) + b.Einheit));
    Label_Spaltbreite->adjustSize();
    // repaint draws the label at once rather than at the next event loop turn.
    Label_Spaltbreite->repaint();
    // Status field 3 holds the width and field 4 the distance.
    A.Fenster().Statustext_setzen(3, Sprachtext(322) + ": " + std::to_string(b.Spaltbreite) +
                                         b.Einheit);
}

void TFormBlende::Abstand_zeigen() {
    const Tblende& b = A.Blende;
    Label_Spaltabstand->setText(Q(std::to_string(b.Spaltabstand) + b.Einheit));
    Label_Spaltabstand->adjustSize();
    Label_Spaltabstand->repaint();
    A.Fenster().Statustext_setzen(4, Sprachtext(323) + ": " + std::to_string(b.Spaltabstand) +
                                         b.Einheit);
}

void TFormBlende::Scrollbars_aktualisieren() {
    Zurueckstellen([this] { Schieber_einstellen(); });
    Breite_zeigen();
    Abstand_zeigen();
}

void TFormBlende::Schieber_einstellen() {
    const Tblende& b = A.Blende;
    // Minimum 0 first: every intermediate range stays valid when the new maximum lies below
    // the old minimum.
    ScrollBar_Spaltbreite->setMinimum(0);
    ScrollBar_Spaltbreite->setMaximum(b.Breite_max);
    ScrollBar_Spaltbreite->setMinimum(b.Breite_min);
    ScrollBar_Spaltbreite->setSingleStep(b.Breite_klein);
    ScrollBar_Spaltbreite->setPageStep(b.Breite_gross);
    ScrollBar_Spaltabstand->setMinimum(0);
    ScrollBar_Spaltabstand->setMaximum(b.Abstand_max);
    ScrollBar_Spaltabstand->setMinimum(b.Abstand_min);
    ScrollBar_Spaltabstand->setSingleStep(b.Abstand_klein);
    ScrollBar_Spaltabstand->setPageStep(b.Abstand_gross);
    // The values are set after the ranges so that the old range cannot clip them. For example,
    // going from 100..500 to 5..25 passes through 0..500 and 0..25 before ending at 5..25.
    ScrollBar_Spaltbreite->setValue(b.Spaltbreite);
    ScrollBar_Spaltabstand->setValue(b.Spaltabstand);
}

void TFormBlende::Neu_berechnen() {
    // The order matters: the slits are set first, then projected, and only then are the
    // distributions computed from them. The running experiment is cleared last because its hits
    // belong to the old aperture.
    A.Blende.Spalte_setzen();
    A.Blende.Projizieren(4, 13);
    A.Versuch.Verteilungen_berechnen();
    A.Versuch.Versuch_loeschen();
}

void TFormBlende::ScrollBar_SpaltbreiteChange() {
    Tblende& b = A.Blende;
    if (!Schieber_pruefen(ScrollBar_Spaltbreite, aSpaltbreite, b.Spaltbreite)) return;
    Verweigerungsmarke_setzen(ScrollBar_Spaltbreite, 0);
    const int breite = ScrollBar_Spaltbreite->value();
    // setValue on the other bar emits valueChanged, which runs its handler synchronously. That
    // handler still sees the old width, which is no larger than the old distance, so it cannot
    // call back here. If the distance bar's maximum lies below the new width, setValue clamps the
    // value and the distance stays below it.
    if (b.Spaltabstand < breite) {
        // The distance follows through its own handler, which books it (or is refused).
        ScrollBar_Spaltabstand->setValue(breite);
        if (b.Spaltabstand < breite) {
            // Refused or beyond the distance range: no overlapping slits, the width stays.
            Zuruecksetzen(ScrollBar_Spaltbreite, b.Spaltbreite);
            return;
        }
    }
    b.Spaltbreite = breite;
    Breite_zeigen();
    Neu_berechnen();
    Buchen(aSpaltbreite, b.Spaltbreite);
}

void TFormBlende::ScrollBar_SpaltabstandChange() {
    Tblende& b = A.Blende;
    if (!Schieber_pruefen(ScrollBar_Spaltabstand, aSpaltabstand, b.Spaltabstand)) return;
    Verweigerungsmarke_setzen(ScrollBar_Spaltabstand, 0);
    const int abstand = ScrollBar_Spaltabstand->value();
    // The same rule seen from the distance side: a distance below the width first pulls the width
    // down through the width bar's own handler.
    if (abstand < b.Spaltbreite) {
        ScrollBar_Spaltbreite->setValue(abstand);
        if (abstand < b.Spaltbreite) {
            Zuruecksetzen(ScrollBar_Spaltabstand, b.Spaltabstand);
            return;
        }
    }
    b.Spaltabstand = abstand;
    Abstand_zeigen();
    Neu_berechnen();
    Buchen(aSpaltabstand, b.Spaltabstand);
}

// --------------------------------------------------------------------------- slits

void TFormBlende::Knopf_zeigen(int k) {
    QToolButton* knopf = k == 1 ? Knopf_Spalt_1 : Knopf_Spalt_2;
    const bool offen = k == 1 ? A.Blende.Spalt1_offen : A.Blende.Spalt2_offen;
    // Only the checked state is wrapped; the icon is set from the model's state either way.
    Zurueckstellen([&] { knopf->setChecked(offen); });
    knopf->setIcon(QPixmap::fromImage(TBlendenbilder::Bild(offen ? "sliton" : "slitoff")));
}

void TFormBlende::Knopf_Spalt_1Click() {
    Spalt_klicken(1);
}
void TFormBlende::Knopf_Spalt_2Click() {
    Spalt_klicken(2);
}

void TFormBlende::Spalt_klicken(int k) {
    // Clicks that arrive while the program is resetting controls are ignored.
    if (Programm().Rueckstellung) return;
    Tblende& b = A.Blende;
    const int item = k == 1 ? aSpalt1 : aSpalt2;
    if (!A.Kurs().Erlaubt(item)) {
        // A checkable button has already toggled itself before clicked is sent, so a refused click
        // must restore its state from the model.
        Knopf_zeigen(k);
        return;
    }
    A.Klang("spalt");
    bool& offen = k == 1 ? b.Spalt1_offen : b.Spalt2_offen;
    const bool& anderer = k == 1 ? b.Spalt2_offen : b.Spalt1_offen;
    offen = !offen;
    Knopf_zeigen(k);
    // Slit 1 projects the range 5..9 and slit 2 the range 9..13.
    const int von = k == 1 ? 5 : 9;
    b.Projizieren(von, von + 4);
    if (!offen && !anderer) {
        // Closing the only open slit opens the other one, as a click on its button would.
        Spalt_klicken(3 - k);
        if (!anderer) {
            // The course refused the other slit: this one stays open, nothing has changed.
            offen = true;
            Knopf_zeigen(k);
            b.Projizieren(von, von + 4);
            return;
        }
    }
    A.Versuch.Verteilungen_berechnen();
    A.Versuch.Versuch_loeschen();
    Buchen(item, offen ? 1 : 0);
}
