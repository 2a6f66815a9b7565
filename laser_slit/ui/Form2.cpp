/*
 * Builds and runs the parameter dialog. The constructor lays panels with value labels and scroll
 * bars over the set-up sketch, fills the preset list and wires every control's change to the label
 * refresh and the preset check. Each showing copies the parameters of v_ into the controls and
 * clears the preset choice. Only OKClick writes the controls back into v_, and it calls
 * Uebernommen before the dialog closes. Choosing a preset only sets the controls, and
 * setztVoreinstellung_ keeps the half-set states from clearing the chosen row again.
 */
#include "Form2.h"

#include "Gestaltung.h"
#include "Skizze.h"

#include "model/Voreinstellungen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// The panels stand over the sketch and hide what lies under them.
QFrame* Tafel(QWidget* eltern, int x, int y, int b, int h) {
    QFrame* tafel = Gestaltung::Tafel(eltern, x, y, b, h);
    // Without a filled background the panel would be transparent and the sketch would show through
    // its labels and scroll bar.
    tafel->setAutoFillBackground(true);
    return tafel;
}

QScrollBar* Schieber(QWidget* eltern, int x, int y, int b, int h, int min, int max, int gross) {
    auto* schieber = new QScrollBar(Qt::Horizontal, eltern);
    Gestaltung::Platziere(schieber, x, y, b, h);
    schieber->setRange(min, max);
    schieber->setSingleStep(1);
    schieber->setPageStep(gross);
    // A value slider, not a view's scroll bar: the right arrow key makes the value larger.
    schieber->setInvertedControls(false);
    return schieber;
}
// Left edge of a value label: where it was designed, or further right where a longer caption
// (another language) would run into it.
int Hinter(const QLabel* titel, int x) {
    // Example: a caption whose right edge lies at 160 puts a label designed at 146 at 165 instead;
    // a short caption keeps the designed x.
    return std::max(x, titel->geometry().right() + 5);
}

} // namespace

TForm2::TForm2(laser::TVariablen& variablen, QWidget* eltern)
    : QDialog(eltern, Gestaltung::DialogFenster), v_(variablen) {
    setWindowTitle(tr("Festlegung der Parameter:"));
    setFixedSize(783, 541);
    setModal(true);
    setFont(Gestaltung::SchmaleSchrift(11));

    Image1 = new QLabel(this);
    Gestaltung::Platziere(Image1, 15, 67, Skizze::Breite, Skizze::Hoehe);
    Image1->setPixmap(QPixmap::fromImage(Skizze::Aufbau()));
    Image1->setAccessibleName(tr("Skizze des Versuchsaufbaus"));
    Image1->setAccessibleDescription(
        tr("Laser, Doppelspalt und Schirm von der Seite mit dem Abstand L des Schirms; darunter "
           "der Doppelspalt vergrößert mit der Spaltbreite b und dem Spaltabstand d. Das Licht "
           "hat die Wellenlänge λ."));

    QFrame* panel3 = Tafel(this, 39, 16, 134, 121);
    Label8 = Gestaltung::Text(panel3, tr("Wellenlänge des Lichts:"), 8, 8);
    RadioButton1 = new QRadioButton(panel3);
    RadioButton2 = new QRadioButton(panel3);
    RadioButton3 = new QRadioButton(panel3);
    Gestaltung::Platziere(RadioButton1, 8, 27, 118, 24);
    Gestaltung::Platziere(RadioButton2, 8, 58, 118, 24);
    Gestaltung::Platziere(RadioButton3, 8, 91, 118, 24);

    QFrame* panel1 = Tafel(this, 260, 49, 219, 55);
    Label7 = Gestaltung::Text(panel1, tr("Abstand des Schirms:"), 18, 7);
    Label5 = Gestaltung::Text(panel1, QString(), Hinter(Label7, 146), 7);
    // Screen distance in cm from 200 to 1000, moving by 50 per page click; the value label shows
    // it with the unit cm.
    ScrollBar3 = Schieber(panel1, 11, 25, 190, 17, 200, 1000, 50);
    ScrollBar3->setAccessibleName(tr("Abstand des Schirms"));

    QFrame* panel2 = Tafel(this, 387, 460, 198, 55);
    Label1 = Gestaltung::Text(panel2, tr("Spaltabstand:"), 9, 7);
    Label2 = Gestaltung::Text(panel2, QString(), Hinter(Label1, 93), 7);
    // Slit distance in µm from 30 to 80.
    ScrollBar2 = Schieber(panel2, 7, 26, 178, 17, 30, 80, 10);
    ScrollBar2->setAccessibleName(tr("Spaltabstand"));

    QFrame* panel4 = Tafel(this, 59, 460, 194, 56);
    Label4 = Gestaltung::Text(panel4, tr("Spaltbreite: "), 15, 7);
    Label3 = Gestaltung::Text(panel4, QString(), Hinter(Label4, 91), 7);
    // Slit width in µm from 2 to 10, moving by 2 per page click.
    ScrollBar1 = Schieber(panel4, 15, 26, 169, 17, 2, 10, 2);
    ScrollBar1->setAccessibleName(tr("Spaltbreite"));

    GroupBox2 = new QGroupBox(tr("Maßstab auf dem Schirm:"), this);
    Gestaltung::Platziere(GroupBox2, 610, 224, 161, 101);
    Label6 = Gestaltung::Text(GroupBox2, QString(), 11, 20);
    // Pixels per centimetre from 25 to 75.
    ScrollBar4 = Schieber(GroupBox2, 13, 41, 145, 17, 25, 75, 10);
    ScrollBar4->setAccessibleName(tr("Maßstab auf dem Schirm"));
    Button1 = new QPushButton(tr("Maßstab etwa 1:1 "), GroupBox2);
    Gestaltung::Platziere(Button1, 24, 64, 113, 25);

    OK = new QPushButton(tr("OK"), this);
    Gestaltung::Platziere(OK, 633, 385, 128, 31);
    OK->setFont(Gestaltung::SchmaleSchrift(13, true));
    OK->setDefault(true);
    Abbrechen = new QPushButton(tr("Abbrechen"), this);
    Gestaltung::Platziere(Abbrechen, 633, 431, 130, 31);
    Abbrechen->setFont(Gestaltung::SchmaleSchrift(13, true));

    // Top right, where the sketch shows nothing: the ready parameter sets.
    GroupBox1 = new QGroupBox(tr("Voreinstellungen:"), this);
    Gestaltung::Platziere(GroupBox1, 610, 16, 161, 156);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setAccessibleName(tr("Voreinstellungen"));
    Gestaltung::Platziere(ListBox1, 8, 20, 145, 128);
    // One list row per preset, in the order of laser::Voreinstellungen(), so row n stands for
    // index n in ListBox1Click and VoreinstellungPruefen.
    for (const laser::TVoreinstellung& v : laser::Voreinstellungen()) {
        auto* eintrag =
            new QListWidgetItem(QCoreApplication::translate("Voreinstellungen", v.Name), ListBox1);
        eintrag->setToolTip(QCoreApplication::translate("Voreinstellungen", v.Hinweis));
    }

    // ScrollBar34Change, ScrollBar2Change and ScrollBar1Change all rewrite the value labels.
    for (QScrollBar* s : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4}) {
        // Both slots run on every value change, whether it comes from the user, from FormShow or
        // from a preset.
        connect(s, &QScrollBar::valueChanged, this, &TForm2::ZeigeWerte);
        connect(s, &QScrollBar::valueChanged, this, &TForm2::VoreinstellungPruefen);
    }
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::toggled, this, &TForm2::VoreinstellungPruefen);
    // Clearing the choice to row -1 also emits this signal; ListBox1Click ignores that row.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TForm2::ListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(OK, &QPushButton::clicked, this, &TForm2::OKClick);
    connect(Abbrechen, &QPushButton::clicked, this, &TForm2::AbbrechenClick);
}

int TForm2::WellenlaengeVonAuswahl(bool knopf1, bool knopf2) {
    // The first button wins if both flags are set; with neither set the choice counts as 442 nm.
    if (knopf1) return 632;
    if (knopf2) return 515;
    return 442;
}

laser::TFarbe TForm2::FarbeVonWellenlaenge(int nanometer) {
    if (nanometer == 632) return {255, 0, 0};
    if (nanometer == 515) return {0, 255, 0};
    // Any wavelength other than 632 and 515 gets blue.
    return {0, 0, 255};
}

void TForm2::showEvent(QShowEvent* ereignis) {
    // The controls are filled before the base class shows the dialog, so it first appears with the
    // stored values.
    FormShow();
    Gestaltung::ZentriereAufDesktop(this);
    QDialog::showEvent(ereignis);
}

void TForm2::FormShow() {
    // The scroll bars clamp values outside their ranges.
    ScrollBar2->setValue(v_.Spaltabstand);
    ScrollBar1->setValue(v_.Spaltbreite);
    ScrollBar3->setValue(v_.Schirmabstand);
    ScrollBar4->setValue(v_.PixelJeCm);
    RadioButton1->setText(QStringLiteral("632 nm"));
    RadioButton2->setText(QStringLiteral("515 nm"));
    RadioButton3->setText(QStringLiteral("442 nm"));
    // The dialog keeps nothing between showings: no set is chosen.
    ListBox1->setCurrentRow(-1);
    // A stored wavelength other than 632 or 515 selects the 442 nm button, and OK would then store
    // 442.
    if (v_.Wellenlaenge == 632)
        RadioButton1->setChecked(true);
    else if (v_.Wellenlaenge == 515)
        RadioButton2->setChecked(true);
    else
        RadioButton3->setChecked(true);
    // Needed when the bars already held these values, because then no valueChanged fires.
    ZeigeWerte();
}

void TForm2::ZeigeWerte() {
    Gestaltung::SetzeText(Label2, QString::number(ScrollBar2->value()) + QStringLiteral(" µm"));
    Gestaltung::SetzeText(Label3, QString::number(ScrollBar1->value()) + QStringLiteral(" µm"));
    Gestaltung::SetzeText(Label5, QString::number(ScrollBar3->value()) + QStringLiteral(" cm"));
    Gestaltung::SetzeText(Label6, tr("%1 Pixel pro cm").arg(ScrollBar4->value()));
}

void TForm2::ListBox1Click(int zeile) {
    const auto saetze = laser::Voreinstellungen();
    // Row -1 comes when the choice is cleared; it and any row beyond the list change nothing.
    if (zeile < 0 || zeile >= static_cast<int>(saetze.size())) return;
    const laser::TVoreinstellung& v = saetze[static_cast<std::size_t>(zeile)];
    // Without this flag the first setValue would leave the other controls at their old values,
    // VoreinstellungPruefen would see a mismatch and clear the row being applied.
    setztVoreinstellung_ = true;
    ScrollBar2->setValue(v.Spaltabstand);
    ScrollBar1->setValue(v.Spaltbreite);
    ScrollBar3->setValue(v.Schirmabstand);
    ScrollBar4->setValue(v.PixelJeCm);
    if (v.Wellenlaenge == 632)
        RadioButton1->setChecked(true);
    else if (v.Wellenlaenge == 515)
        RadioButton2->setChecked(true);
    else
        RadioButton3->setChecked(true);
    setztVoreinstellung_ = false;
    // Refreshes the labels even when every bar already held the set's value, since then no signal
    // fires.
    ZeigeWerte();
}

void TForm2::VoreinstellungPruefen() {
    if (setztVoreinstellung_) return;
    const int zeile = ListBox1->currentRow();
    const auto saetze = laser::Voreinstellungen();
    if (zeile < 0 || zeile >= static_cast<int>(saetze.size())) return;
    const laser::TVoreinstellung& v = saetze[static_cast<std::size_t>(zeile)];
    const bool gleich =
        ScrollBar2->value() == v.Spaltabstand && ScrollBar1->value() == v.Spaltbreite &&
        ScrollBar3->value() == v.Schirmabstand && ScrollBar4->value() == v.PixelJeCm &&
        WellenlaengeVonAuswahl(RadioButton1->isChecked(), RadioButton2->isChecked()) ==
            v.Wellenlaenge;
    // Row -1 emits currentRowChanged, which ListBox1Click ignores, so the controls stay as the
    // user set them.
    if (!gleich) ListBox1->setCurrentRow(-1);
}

void TForm2::Button1Click() {
    // The one-to-one value is clamped to the range 25 to 75 like any other value.
    ScrollBar4->setValue(v_.PixelJeCmEinsZuEins);
    ZeigeWerte();
}

void TForm2::OKClick() {
    // Level and amplification are set to fixed values on every OK, whatever they were before.
    v_.Stufe = 17;
    v_.Verstaerkung = 1;
    v_.Spaltabstand = ScrollBar2->value();
    v_.Spaltbreite = ScrollBar1->value();
    v_.Schirmabstand = ScrollBar3->value();
    v_.Wellenlaenge = WellenlaengeVonAuswahl(RadioButton1->isChecked(), RadioButton2->isChecked());
    // The colour is derived from the wavelength just stored, so the two always match after OK.
    v_.Laserfarbe = FarbeVonWellenlaenge(v_.Wellenlaenge);
    v_.PixelJeCm = ScrollBar4->value();
    // Called before accept, so the owner rebuilds from the new values while the dialog is still
    // open.
    if (Uebernommen) Uebernommen();
    accept();
}

void TForm2::AbbrechenClick() {
    reject();
}
