/*
 * Builds the source panel: ten exclusive radio buttons for the particle type, an energy bar with
 * its energy and wavelength labels, and a hidden on/off button. The constructor fills these from
 * the model inside Zurueckstellen, then updates the status line and the shot timer interval. A
 * type change asks the course and, when allowed, sets the type through Versuch. It then books any
 * slit or zoom change that came with it before booking the type. Energy goes through
 * Schieber_pruefen like the other panels' bars. Switching books course tasks after the model has
 * switched. Anordnen widens columns, group, bar and client area for the current texts.
 */
#include "panels/FormQuelle.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/Panelbilder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {
// Converts the model's std::string texts to QString, read as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// Start captions only; the index is the type number and the button id, and FormResize replaces
// them with language texts 302..311.
const char* const Formnamen[10] = {"Kugeln",      "Farbbbbspray", "Photonen",  "Elektronen",
                                   "Myonen",      "Protonen",     "Neutronen", "He-Atome",
                                   "Na-Moleküle", "Cs-Atome"};
} // namespace

TFormQuelle::TFormQuelle(TLaboraufbau& aufbau, QWidget* eltern)
    : TPanelrahmen(aufbau, aBedienfensterQuelle, eltern) {
    setObjectName("FormQuelle");
    setWindowTitle("Quelle");
    Klientgroesse_setzen(Breite, Hoehe);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(20, 16, 70, 90);

    RadioGroup_quellenart = new QGroupBox("Teilchentyp", this);
    RadioGroup_quellenart->setObjectName("RadioGroup_quellenart");
    RadioGroup_quellenart->setGeometry(112, 8, 201, 121);
    Quellenarten = new QButtonGroup(this);
    Quellenarten->setExclusive(true);
    for (int i = 0; i < 10; ++i) {
        Art[i] = new QRadioButton(QString::fromUtf8(Formnamen[i]), RadioGroup_quellenart);
        // Two columns of five: for example i = 7 goes to x 102, y 18 + 2 * 20 = 58.
        Art[i]->setGeometry(i < 5 ? 5 : 102, 18 + (i % 5) * 20, 96, 20);
        Quellenarten->addButton(Art[i], i);
    }

    Label2 = new QLabel("Energie:", this);
    Label2->move(112, 141);
    Label_Energie = new QLabel(this);
    Label_Energie->move(167, 141);
    Label3 = new QLabel(QString::fromUtf8("λ:"), this);
    Label3->move(245, 141);
    Label_broglie = new QLabel(this);
    Label_broglie->move(262, 141);
    for (QLabel* l : {Label2, Label_Energie, Label3, Label_broglie})
        l->adjustSize();

    ScrollBar_energie = new QScrollBar(Qt::Horizontal, this);
    ScrollBar_energie->setObjectName("ScrollBar_energie");
    ScrollBar_energie->setGeometry(112, 163, 201, 16);
    ScrollBar_energie->setRange(1, 500);
    ScrollBar_energie->setPageStep(10);
    ScrollBar_energie->setValue(100);
    // A screen reader names the bar by its caption, in every language.
    Label2->setBuddy(ScrollBar_energie);

    SpeedButton_AnAus = new QToolButton(this);
    SpeedButton_AnAus->setObjectName("SpeedButton_AnAus");
    SpeedButton_AnAus->setText("An");
    SpeedButton_AnAus->setCheckable(true);
    SpeedButton_AnAus->setGeometry(17, 143, 65, 34);
    SpeedButton_AnAus->setIconSize(QSize(22, 18));
    SpeedButton_AnAus->hide();
    Button1 = Abbruchknopf("exit", 368, 16);

    // FormCreate: the controls show the model without their handlers acting.
    Zurueckstellen([&] {
        Platzieren();
        TQuelle& q = A.Quelle;
        // Types 0 and 1 are not quantum objects, every type from 2 up is; for example, type 1
        // gives false and Energieregler_freigeben disables the energy controls.
        q.Quantenobjekt = q.Teilchentyp >= 2;
        // A type outside 0..9 leaves no button checked.
        if (q.Teilchentyp < 10) Art[q.Teilchentyp]->setChecked(true);
        Energieregler_freigeben();
        Werte_anzeigen();
        Knopf_setzen(q.An);
        Bild_zeichnen();
    });
    A.Labor.Statuszeile_aktualisieren();
    A.Fenster().Schusstimer_intervall_setzen(TQuelle::Schussintervall());

    // A program-side selection runs the handler as a click does (the guard silences it).
    connect(Quellenarten, &QButtonGroup::idToggled, this, [this](int, bool gewaehlt) {
        // idToggled fires for the button that loses the check as well; only the newly checked one
        // runs the handler, so each change runs it once.
        if (gewaehlt) RadioGroup_quellenartClick();
    });
    connect(ScrollBar_energie, &QScrollBar::valueChanged, this,
            [this](int) { ScrollBar_energieChange(); });
    connect(SpeedButton_AnAus, &QToolButton::clicked, this, [this] { SpeedButton_AnAusClick(); });
    Dialogtasten_sperren(true);
    Tasten_anmelden();
}

int TFormQuelle::Gewaehlter_Typ() const {
    // QButtonGroup gives -1 when no button is checked.
    return Quellenarten->checkedId();
}

void TFormQuelle::Typ_waehlen(int typ) {
    // Numbers outside 0..9 are ignored.
    if (typ >= 0 && typ < 10) Art[typ]->setChecked(true);
}

void TFormQuelle::Energieregler_freigeben() {
    const bool q = A.Quelle.Quantenobjekt;
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label_broglie), static_cast<QWidget*>(Label_Energie),
                       static_cast<QWidget*>(ScrollBar_energie)})
        w->setEnabled(q);
}

void TFormQuelle::Werte_anzeigen() {
    const TQuelle& q = A.Quelle;
    Label_broglie->setText(Q(q.Wellenlaengentext()));
    Label_Energie->setText(Q(q.Energietext()));
    Label_broglie->adjustSize();
    Label_Energie->adjustSize();
    Anordnen();
    // Set inside Zurueckstellen so the bar's own handler does not book a change.
    Zurueckstellen([&] { ScrollBar_energie->setValue(q.Energie); });
}

void TFormQuelle::Bild_zeichnen() {
    Image1->setPixmap(QPixmap::fromImage(
        Panelbilder::Quellbild(A.Quelle.Teilchentyp, palette().color(QPalette::Window))));
}

void TFormQuelle::Knopf_setzen(bool an) {
    Zurueckstellen([&] {
        SpeedButton_AnAus->setChecked(an);
        SpeedButton_AnAus->setIcon(Panelbilder::Glyphe(Panelbilder::Quellname(an)));
    });
}

// --------------------------------------------------------------------------- handlers

void TFormQuelle::RadioGroup_quellenartClick() {
    // The tag is 1 only while this handler runs and goes back to 0 on every path.
    RadioGroup_quellenart_tag = 1;
    if (!Programm().Rueckstellung) {
        TQuelle& q = A.Quelle;
        if (!A.Kurs().Erlaubt(aTeiltyp)) {
            // The selection goes back to the model's type without running the type logic again,
            // and the focus moves off the group.
            Zurueckstellen([&] { Typ_waehlen(q.Teilchentyp); });
            Button1->setFocus();
        } else {
            // Type, its model, ranges, units, zoom, lamp, distributions and emptying.
            const int32_t breite = A.Blende.Spaltbreite, abstand = A.Blende.Spaltabstand;
            const int32_t zoom = A.Schirm.Zoom;
            A.Versuch.Teilchentyp_setzen(Gewaehlter_Typ());
            Energieregler_freigeben();
            Werte_anzeigen();
            Label_broglie->repaint();
            Label_Energie->repaint();
            Bild_zeichnen();
            // The new type may have moved the slits and the zoom into its ranges: the course
            // sees that as it sees the aperture's and the screen's own changes (a task already
            // met this way is no longer pending).
            TKursschnittstelle& kurs = A.Kurs();
            if (A.Blende.Spaltbreite != breite) kurs.Aenderung_buchen(aSpaltbreite);
            if (A.Blende.Spaltabstand != abstand) kurs.Aenderung_buchen(aSpaltabstand);
            if (A.Schirm.Zoom != zoom) kurs.Aenderung_buchen(aZoomfaktor);
            // The type itself is booked last, after the changes it caused.
            Buchen(aTeiltyp, q.Teilchentyp);
        }
    }
    RadioGroup_quellenart_tag = 0;
}

void TFormQuelle::ScrollBar_energieChange() {
    TQuelle& q = A.Quelle;
    if (!Schieber_pruefen(ScrollBar_energie, aEnergie, q.Energie)) return;
    Label_Energie->setText(QString::number(ScrollBar_energie->value()) + Q(q.Energieeinheit));
    Label_Energie->adjustSize();
    Label_Energie->repaint();
    // Energy, wavelength, status panel 1, distributions, emptying.
    A.Versuch.Energie_setzen(ScrollBar_energie->value());
    Label_broglie->setText(Q(q.Wellenlaengentext()));
    Label_broglie->adjustSize();
    Anordnen();
    Buchen(aEnergie, q.Energie);
}

void TFormQuelle::ScrollBar_energieExit() {
    Verweigerungsmarke_setzen(ScrollBar_energie, 0);
}

void TFormQuelle::SpeedButton_AnAusClick() {
    if (Programm().Rueckstellung) return;
    if (!A.Kurs().Erlaubt(aQuelleSchalter)) {
        Knopf_setzen(A.Quelle.An);
        return;
    }
    Schalten();
}

void TFormQuelle::Schalten() {
    // The model ignores the switch while the zoom notice is up and puts the buttons back.
    if (!A.Quelle.Schalten(!A.Quelle.An)) return;
    TKursschnittstelle& kurs = A.Kurs();
    if (!kurs.Lehrgang_aktiv()) return;
    // Read before the task list changes, because the last line depends on it.
    const bool beobachtet = kurs.Beobachtet(aQuelleSchalter);
    // The task is removed when the target state is reached; otherwise it is added only if the
    // course watches this switch.
    if (kurs.Soll_erreicht(aQuelleSchalter, A.Quelle.An))
        kurs.Aufgabe_entfernen(aQuelleSchalter);
    else if (beobachtet)
        kurs.Aufgabe_hinzufuegen(aQuelleSchalter);
    // Switching off after enough hits fulfils "more hits".
    if (kurs.Beobachtet(aMehrTreffer) &&
        uint32_t(std::max(A.Versuch.Schusszahl, 0)) >= kurs.SollTreffer())
        kurs.Aufgabe_entfernen(aMehrTreffer);
    kurs.Knoepfe_setzen();
    if (beobachtet) kurs.Nach_Aenderung();
}

// --------------------------------------------------------------------------- language

void TFormQuelle::resizeEvent(QResizeEvent* e) {
    TPanelrahmen::resizeEvent(e);
    FormResize();
}

void TFormQuelle::FormResize() {
    // Growing the panel resizes it: the language is applied once per change.
    if (ordnet_) return;
    // Base 300: 301 is the group title, 302..311 the types, 312 the energy caption.
    const bool hinweise = Sprache_anwenden(300, "Quelle");
    RadioGroup_quellenart->setTitle(Beschriftung(301));
    for (int i = 0; i < 10; ++i)
        Art[i]->setText(Q(Sprachtext(302 + i)));
    Label2->setText(Beschriftung(312));
    for (QLabel* l : {Label2, Label_Energie, Label3, Label_broglie})
        l->adjustSize();
    Anordnen();
    ScrollBar_energie->setToolTip(hinweise ? "Energie der Teilchen" : QString());
    RadioGroup_quellenart->setToolTip(hinweise ? "Art der Teilchen" : QString());
}

void TFormQuelle::Anordnen() {
    if (ordnet_) return;
    ordnet_ = true;
    // Two columns of five types, each at least as wide as the design's 96 pixels.
    int spalte[2] = {96, 96};
    for (int i = 0; i < 10; ++i)
        spalte[i / 5] = std::max(spalte[i / 5], Textbedarf(Art[i]));
    for (int i = 0; i < 10; ++i)
        Art[i]->setGeometry(i < 5 ? 5 : 6 + spalte[0], 18 + (i % 5) * 20, spalte[i / 5], 20);
    // For example, a first column of 110 pixels puts the second at x 116, and the group becomes
    // max(201, 6 + 110 + 96 + 5 = 217, title) = 217.
    const int gruppe =
        std::max({201, 6 + spalte[0] + spalte[1] + 5, Textbedarf(RadioGroup_quellenart)});
    RadioGroup_quellenart->resize(gruppe, RadioGroup_quellenart->height());
    ScrollBar_energie->resize(gruppe, ScrollBar_energie->height());
    // Energy, then λ and the wavelength where the design has them or after a longer energy.
    Wert_platzieren(Label_Energie, Label2, 122);
    // For example, an energy label at x 200 that is 60 pixels wide puts λ at 268 and the
    // wavelength at 285.
    const int lambda = std::max(245, Label_Energie->x() + Label_Energie->width() + 8);
    Label3->move(lambda, Label3->y());
    Label_broglie->move(lambda + 17, Label_broglie->y());
    const int rechts =
        std::max(RadioGroup_quellenart->x() + gruppe, Label_broglie->x() + Label_broglie->width());
    // The client area never gets narrower than the design width, and otherwise reaches 12 pixels
    // past the rightmost control.
    Klientgroesse_setzen(std::max(Breite, rechts + 12), Hoehe);
    ordnet_ = false;
}

void TFormQuelle::FormShow() {
    FormResize();
    Button1->setFocus();
}
