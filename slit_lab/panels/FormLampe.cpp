/*
 * Builds the lamp panel, fills it from the model once, and then lets three handlers change the
 * lamp. The constructor fills the controls inside Zurueckstellen, so the value changes it causes
 * are not taken as user actions. The switch handler asks the course first and hands over to
 * Schalten. Each scroll bar handler passes Schieber_pruefen, updates its label, sets the value
 * through the lamp's setter, redraws the picture and books the model's value. FormResize runs on
 * every resize and applies language texts 330..332, places the value labels and sets or clears the
 * tooltips.
 */
#include "panels/FormLampe.h"

#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/Panelbilder.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {
// Used only when Sprache_anwenden reports that hints are wanted; otherwise FormResize clears all
// four tooltips.
const char* const Hinweis_Intensitaet = "prozentualer Anteil der registrierten Teilchen";
const char* const Hinweis_Wellenlaenge = "Wellenlänge des verwendeten \"Lichtes\"";
} // namespace

TFormLampe::TFormLampe(TLaboraufbau& aufbau, QWidget* eltern)
    : TPanelrahmen(aufbau, aBedienfensterLampe, eltern) {
    setObjectName("FormLampe");
    setWindowTitle("Lampe");
    Klientgroesse_setzen(Breite, Hoehe);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(20, 20, 70, 90);

    SpeedButton_AnAus = new QToolButton(this);
    SpeedButton_AnAus->setObjectName("SpeedButton_AnAus");
    SpeedButton_AnAus->setText("An");
    SpeedButton_AnAus->setCheckable(true);
    SpeedButton_AnAus->setGeometry(337, 24, 65, 33);
    // Hidden, but still checkable, so Knopf_setzen can keep its checked state and icon in step
    // with the model.
    SpeedButton_AnAus->hide();

    Label1 = new QLabel(QString::fromUtf8("Intensität:"), this);
    Label1->move(112, 16);
    Label_Intens = new QLabel(this);
    Label_Intens->move(176, 16);
    ScrollBar_Intens = new QScrollBar(Qt::Horizontal, this);
    ScrollBar_Intens->setObjectName("ScrollBar_Intens");
    ScrollBar_Intens->setGeometry(112, 40, 180, 16);
    // QScrollBar::setValue clamps to this range, so the bar can only show 1..100 and 380..780.
    ScrollBar_Intens->setRange(1, 100);
    ScrollBar_Intens->setPageStep(10);

    Label4 = new QLabel(QString::fromUtf8("Wellenlänge:"), this);
    Label4->move(112, 73);
    Label_Welllang = new QLabel(this);
    Label_Welllang->move(192, 73);
    ScrollBar_welllang = new QScrollBar(Qt::Horizontal, this);
    ScrollBar_welllang->setObjectName("ScrollBar_welllang");
    ScrollBar_welllang->setGeometry(112, 96, 180, 16);
    ScrollBar_welllang->setRange(380, 780);
    ScrollBar_welllang->setPageStep(50);
    // A screen reader names each bar by the caption beside it, in every language.
    Label1->setBuddy(ScrollBar_Intens);
    Label4->setBuddy(ScrollBar_welllang);

    CloseButton = Abbruchknopf("OK", 329, 80);

    // FormCreate: the controls show the model without their handlers acting.
    Zurueckstellen([&] {
        Platzieren();
        const TLampe& l = A.Lampe;
        Knopf_setzen(false);
        Bild_zeichnen();
        Label_Intens->setText(QString::number(l.Intensitaet) + " %");
        ScrollBar_Intens->setValue(l.Intensitaet);
        Label_Welllang->setText(QString::number(l.Lichtwellenlaenge) + " nm");
        ScrollBar_welllang->setValue(l.Lichtwellenlaenge);
        Label_Intens->adjustSize();
        Label_Welllang->adjustSize();
    });

    // The handlers drop the signal's value and read the bar themselves, so they behave the same
    // when called directly.
    connect(ScrollBar_Intens, &QScrollBar::valueChanged, this,
            [this](int) { ScrollBar_IntensChange(); });
    connect(ScrollBar_welllang, &QScrollBar::valueChanged, this,
            [this](int) { ScrollBar_welllangChange(); });
    connect(SpeedButton_AnAus, &QToolButton::clicked, this, [this] { SpeedButton_AnAusClick(); });
    Tasten_anmelden();
}

void TFormLampe::Bild_zeichnen() {
    const TFarbe& f = A.Lampe.Lichtfarbe;
    // Kept so that Bildfarbe() reports the colour of the last drawing; the background is the
    // window colour, so the picture blends into the panel.
    bildfarbe_ = QColor(f.r, f.g, f.b);
    Image1->setPixmap(QPixmap::fromImage(
        Panelbilder::Lampenbild(bildfarbe_, palette().color(QPalette::Window))));
}

void TFormLampe::Knopf_setzen(bool an) {
    Zurueckstellen([&] {
        SpeedButton_AnAus->setChecked(an);
        // The glyph is chosen from the same flag as the checked state, so the two always agree.
        SpeedButton_AnAus->setIcon(Panelbilder::Glyphe(Panelbilder::Birnenname(an)));
    });
}

// --------------------------------------------------------------------------- handlers

void TFormLampe::SpeedButton_AnAusClick() {
    // While the controls are being set from the model, a click does nothing.
    if (Programm().Rueckstellung) return;
    if (!A.Kurs().Erlaubt(aLampeSchalter)) {
        // The click has already toggled the checkable button, so a refusal puts it back to the
        // model's state.
        Knopf_setzen(A.Lampe.An);
        return;
    }
    Schalten();
}

void TFormLampe::Schalten() {
    // The model switches (buttons, status panel 5, colour, distributions, emptying or redraw,
    // "pswitch3") and books the switch in the course; an unavailable lamp stays off.
    A.Lampe.Schalten(!A.Lampe.An);
}

void TFormLampe::ScrollBar_IntensChange() {
    TLampe& l = A.Lampe;
    // When Schieber_pruefen returns false, nothing is changed or booked.
    if (!Schieber_pruefen(ScrollBar_Intens, aLampenintensitaet, l.Intensitaet)) return;
    Label_Intens->setText(QString::number(ScrollBar_Intens->value()) + " %");
    Label_Intens->adjustSize();
    // Painted now so the new number shows before the model update and redraw that follow.
    Label_Intens->repaint();
    // Light colour at brightness (intensity + 100) * 0.005, status panel 5, and with the lamp on
    // its colour, distributions and emptying (or a redraw for balls and spray).
    l.Intensitaet_setzen(ScrollBar_Intens->value());
    Bild_zeichnen();
    // Books the value the model kept after its setter, not the bar position.
    Buchen(aLampenintensitaet, l.Intensitaet);
}

void TFormLampe::ScrollBar_welllangChange() {
    TLampe& l = A.Lampe;
    if (!Schieber_pruefen(ScrollBar_welllang, aLampenwellenlaenge, l.Lichtwellenlaenge)) return;
    Label_Welllang->setText(QString::number(ScrollBar_welllang->value()) + " nm");
    Label_Welllang->adjustSize();
    Label_Welllang->repaint();
    l.Lichtwellenlaenge_setzen(ScrollBar_welllang->value());
    Bild_zeichnen();
    Buchen(aLampenwellenlaenge, l.Lichtwellenlaenge);
}

void TFormLampe::ScrollBar_IntensExit() {
    // Clearing the refusal mark makes the next move of this bar ask the course again.
    Verweigerungsmarke_setzen(ScrollBar_Intens, 0);
}

void TFormLampe::ScrollBar_welllangExit() {
    Verweigerungsmarke_setzen(ScrollBar_welllang, 0);
}

// --------------------------------------------------------------------------- language

void TFormLampe::resizeEvent(QResizeEvent* e) {
    TPanelrahmen::resizeEvent(e);
    FormResize();
}

void TFormLampe::FormResize() {
    // Sprache_anwenden with base 330 returns whether hints are wanted; 331 and 332 are the
    // captions.
    const bool hinweise = Sprache_anwenden(330, "Lampe");
    Label1->setText(Beschriftung(331));
    Label4->setText(Beschriftung(332));
    Label1->adjustSize();
    Label4->adjustSize();
    // Value labels follow their captions, so a longer translated caption pushes its value to the
    // right.
    Wert_platzieren(Label_Intens, Label1, 127);
    Wert_platzieren(Label_Welllang, Label4, 127);
    Label_Intens->adjustSize();
    Label_Welllang->adjustSize();
    const QString hi = hinweise ? QString::fromUtf8(Hinweis_Intensitaet) : QString();
    const QString hw = hinweise ? QString::fromUtf8(Hinweis_Wellenlaenge) : QString();
    Label1->setToolTip(hi);
    Label_Intens->setToolTip(hi);
    Label4->setToolTip(hw);
    Label_Welllang->setToolTip(hw);
}

void TFormLampe::FormShow() {
    FormResize();
    CloseButton->setFocus();
}
