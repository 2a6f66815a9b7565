/*
 * TForm1 is the program's main window. It builds a fixed 1016 x 734 design area of controls and
 * owns the model and the screen view. Starten sets the start values and a 1:1 scale from the
 * screen's DPI, and Neuaufbau recomputes everything after parameters change. While the laser is
 * on, Timer1 drives Timer1Timer, which advances the view and, if switched on, the long-exposure
 * plate and the hit histogram. The flags laserAn_ and eingefroren_ gate every handler. The
 * Dateidialog and Meldung hooks, when set, stand in for the file dialog and the error box.
 */
#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Gestaltung.h"
#include "Glyphen.h"
#include "SchirmPaintBox.h"
#include "Trefferfenster.h"

#include "drawing/AnzeigetexteQt.h"
#include "drawing/Bilddatei.h"
#include "drawing/Druckseite.h"
#include "drawing/Histogrammkurven.h"
#include "drawing/Schirmansicht.h"
#include "model/Konstanten.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Device units of the printed page: the page layout (margins of 100 and 200 units, the lines
// below the picture) was made for a printer of 600 dots per inch.
constexpr int DruckerDpi = 600;

// Plain push button placed by Gestaltung::Platziere. With autoDefault off it never takes the
// default-button role that Qt gives focused push buttons inside dialogs.
QPushButton* Knopf(QWidget* eltern, const QString& text, int x, int y, int b, int h) {
    auto* knopf = new QPushButton(text, eltern);
    Gestaltung::Platziere(knopf, x, y, b, h);
    knopf->setAutoDefault(false);
    return knopf;
}

// Icon-only arrow button of 85 x 50; `hoch` picks the upward arrow from Glyphen, sized to the
// glyph's own width and height.
QToolButton* Pfeilknopf(QWidget* eltern, bool hoch, int x, int y) {
    auto* knopf = new QToolButton(eltern);
    Gestaltung::Platziere(knopf, x, y, 85, 50);
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knopf->setIcon(Glyphen::PfeilIcon(hoch));
    knopf->setIconSize(QSize(Glyphen::PfeilBreite, Glyphen::PfeilHoehe));
    return knopf;
}

} // namespace

// The flags keep the main window above other windows and give it a customised frame with a title.
TForm1::TForm1(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      modell_(std::make_unique<laser::TLaserModell>()),
      ansicht_(std::make_unique<laser::TSchirmansicht>()) {
    setWindowTitle(QStringLiteral("Zavuveduvi am Zarvoneltik"));
    setFont(Gestaltung::Schrift(16, true));
    // Child windows and Qt's own dialogs opened from here inherit it.
    setLocale(Gestaltung::Zahlen());
    // The model builds its power texts as plain strings, so it takes the same decimal separator as
    // Qt's numbers: under German "3,1*10^-19", under English "3.1*10^-19".
    modell_->Dezimaltrenner = Gestaltung::Zahlen().decimalPoint().toStdString();
    // Baue fixes the design area at 1016 x 734, and the resize that follows makes the window
    // exactly that size until it is maximised.
    Baue();
    resize(1016, 734);

    // The other windows, in the order the program creates them.
    Form3 = new TForm3(this);
    Form5 = new TForm5(this);
    Form2 = new TForm2(*modell_, this);
    Form4 = new TForm4(this);
    Form2->Uebernommen = [this] {
        Neuaufbau();
        StufeEinrichten();
    };
    modell_->Fortschritt = Form3;
}

// Stopping the timer and clearing Fortschritt first means no tick and no progress report reach a
// window that is being torn down.
TForm1::~TForm1() {
    Timer1->stop();
    modell_->Fortschritt = nullptr;
}

void TForm1::Baue() {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    Flaeche = new QWidget(this);
    // A fixed size keeps every absolute position set by Platziere valid; the grid only centres
    // this block.
    Flaeche->setFixedSize(1016, 734);
    // A maximised window is larger than the design; the design area stays in the middle.
    raster->addWidget(Flaeche, 0, 0, Qt::AlignCenter);

    GroupBox1 = new QGroupBox(tr("Frontalansicht des Schirms:"), Flaeche);
    Gestaltung::Platziere(GroupBox1, 85, 16, 841, 377);
    SchirmPaintBox = new TSchirmPaintBox(*ansicht_, GroupBox1);
    SchirmPaintBox->move(10, 20);
    SchirmPaintBox->setAccessibleName(tr("Schirmbild"));
    SchirmPaintBox->setAccessibleDescription(
        tr("Frontalansicht des Schirms hinter dem Doppelspalt mit der Zentimeterskala darunter: "
           "bei hoher Leistung helle und dunkle Interferenzstreifen, bei geringer Leistung "
           "einzelne aufleuchtende Photonentreffer; mit \"Verteilung einblenden\" zusätzlich "
           "die Wahrscheinlichkeitsverteilung als gelbe Kurve."));

    StatusBar1 = new QFrame(GroupBox1);
    Gestaltung::Platziere(StatusBar1, 10, 336, 822, 28);
    StatusBar1->setAutoFillBackground(true);
    QPalette creme = StatusBar1->palette();
    creme.setColor(QPalette::Window, QColor(255, 251, 240));
    StatusBar1->setPalette(creme);
    StatusBar1->setFont(Gestaltung::Schrift(13, true));
    // The widths add up to 832 while the bar is 822 wide. The fifth panel starts at x = 692 and
    // shows only 130 of its 140 pixels, which is why the status-bar test measures against the
    // bar's edge.
    const std::array<int, 5> breiten{172, 158, 195, 167, 140};
    int x = 0;
    for (std::size_t k = 0; k < StatusPanels.size(); ++k) {
        auto* feld = new QLabel(StatusBar1);
        feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The last panel runs past the bar and is cut off there, as the panel widths add up
        // to more than the bar's width.
        Gestaltung::Platziere(feld, x, 0, breiten[k], 28);
        x += breiten[k];
        StatusPanels[k] = feld;
    }

    Panel2 = Gestaltung::Tafel(Flaeche, 85, 402, 841, 122);
    Label1 = Gestaltung::Text(Panel2, tr("Auf den Schirm treffende Leistung:"), 10, 7);
    IntensitaetErniedrigenBitBtn = Pfeilknopf(Panel2, false, 25, 34);
    IntensitaetErhoehenBitBtn = Pfeilknopf(Panel2, true, 137, 34);
    // The arrows carry no text; the label below names them for the eye only.
    IntensitaetErniedrigenBitBtn->setAccessibleName(tr("Intensität verringern"));
    IntensitaetErhoehenBitBtn->setAccessibleName(tr("Intensität erhöhen"));
    Label2 = Gestaltung::Text(Panel2, tr(" verringern      erhöhen"), 16, 90);
    Label5 = Gestaltung::Text(Panel2, QString(), 362, 27);
    Label6 = Gestaltung::Text(Panel2, QString(), 362, 59);
    Label7 = Gestaltung::Text(Panel2, QString(), 362, 90);
    Label9 = Gestaltung::Text(Panel2, tr("bzw."), 700, 27);
    Label10 = Gestaltung::Text(Panel2, tr("bzw."), 700, 63);

    Panel3 = Gestaltung::Tafel(Flaeche, 85, 530, 292, 123);
    Label3 = Gestaltung::Text(Panel3, tr("Restlichtverstärkung:"), 16, 15);
    VerstaerkungScrollBar = new QScrollBar(Qt::Horizontal, Panel3);
    VerstaerkungScrollBar->setAccessibleName(tr("Restlichtverstärkung"));
    Gestaltung::Platziere(VerstaerkungScrollBar, 16, 48, 257, 25);
    // Single and page step are both 1, so every click on the bar or its track moves exactly one
    // amplification step.
    VerstaerkungScrollBar->setRange(laser::VerstaerkungMin, laser::VerstaerkungMax);
    VerstaerkungScrollBar->setSingleStep(1);
    VerstaerkungScrollBar->setPageStep(1);
    // The right arrow key amplifies more, as on a slider.
    VerstaerkungScrollBar->setInvertedControls(false);
    BeibehaltenCheckBox = new QCheckBox(tr("Verstärkung beibehalten"), Panel3);
    BeibehaltenCheckBox->adjustSize();
    BeibehaltenCheckBox->move(16, 88);

    LaserSpeedButton = new QPushButton(Flaeche);
    Gestaltung::Platziere(LaserSpeedButton, 394, 530, 231, 39);
    LaserSpeedButton->setCheckable(true);
    LaserSpeedButton->setText(tr("Laser EIN"));
    LaserSpeedButton->setIcon(Glyphen::LaserIcon());
    LaserSpeedButton->setIconSize(QSize(Glyphen::LaserBreite, Glyphen::LaserHoehe));
    LaserSpeedButton->setAutoDefault(false);
    // Right-to-left puts the picture to the right of the text.
    LaserSpeedButton->setLayoutDirection(Qt::RightToLeft);

    EinfrierenButton = Knopf(Flaeche, tr("Bild einfrieren"), 394, 581, 231, 33);
    EinfrierenButton->setEnabled(false);
    DruckenButton = Knopf(Flaeche, tr("Schirm drucken"), 394, 620, 231, 33);
    DruckenButton->setEnabled(false);

    Panel1 = Gestaltung::Tafel(Flaeche, 639, 530, 287, 39);
    DichteCheckBox = new QCheckBox(tr("  Verteilung einblenden"), Panel1);
    DichteCheckBox->adjustSize();
    DichteCheckBox->move(18, 11);

    ParameterButton = Knopf(Flaeche, tr("Parameter ändern"), 639, 581, 287, 33);
    InfoButton = Knopf(Flaeche, tr("Info"), 639, 620, 130, 33);
    EndeButton = Knopf(Flaeche, tr("ENDE"), 792, 620, 134, 33);

    // The row below: long exposure, picture export, histogram.
    Panel4 = Gestaltung::Tafel(Flaeche, 85, 662, 292, 62);
    LangzeitCheckBox = new QCheckBox(tr("Langzeitbelichtung"), Panel4);
    LangzeitCheckBox->adjustSize();
    LangzeitCheckBox->move(16, 8);
    LangzeitCheckBox->setEnabled(false);
    PhotonenLabel = Gestaltung::Text(Panel4, QString(), 40, 34);
    PhotonenLabel->setFont(Gestaltung::Schrift(14, false));
    BildSpeichernButton = Knopf(Flaeche, tr("Bild speichern ..."), 394, 662, 231, 33);
    Panel5 = Gestaltung::Tafel(Flaeche, 639, 662, 287, 39);
    TrefferCheckBox = new QCheckBox(tr("  Trefferverteilung"), Panel5);
    TrefferCheckBox->adjustSize();
    TrefferCheckBox->move(18, 11);
    Trefferfenster = new TTrefferfenster(this);
    Trefferfenster->Geschlossen = [this] { TrefferCheckBox->setChecked(false); };

    // 100 ms is only the starting interval; StufeEinrichten replaces it whenever the model
    // supplies a positive one.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    connect(LaserSpeedButton, &QPushButton::clicked, this, &TForm1::EinAusButtonClick);
    // The pressed picture only while the button is held down.
    connect(LaserSpeedButton, &QPushButton::pressed, this,
            [this] { LaserSpeedButton->setIcon(Glyphen::LaserIcon(true)); });
    connect(LaserSpeedButton, &QPushButton::released, this,
            [this] { LaserSpeedButton->setIcon(Glyphen::LaserIcon()); });
    connect(EinfrierenButton, &QPushButton::clicked, this, &TForm1::EinfrierenButtonClick);
    connect(DruckenButton, &QPushButton::clicked, this, &TForm1::DruckenButtonClick);
    connect(IntensitaetErhoehenBitBtn, &QToolButton::clicked, this,
            &TForm1::IntensitaetErhoehenBitBtnClick);
    connect(IntensitaetErniedrigenBitBtn, &QToolButton::clicked, this,
            &TForm1::IntensitaetErniedrigenBitBtnClick);
    // Positions set by the program go through SetzeSchieber, which silences this signal.
    connect(VerstaerkungScrollBar, &QScrollBar::valueChanged, this,
            &TForm1::VerstaerkungScrollBarChange);
    connect(DichteCheckBox, &QCheckBox::toggled, this, &TForm1::DichteCheckBoxClick);
    connect(ParameterButton, &QPushButton::clicked, this, &TForm1::ParameterButtonClick);
    connect(InfoButton, &QPushButton::clicked, this, &TForm1::InfoButtonClick);
    connect(EndeButton, &QPushButton::clicked, this, &TForm1::EndeButtonClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(LangzeitCheckBox, &QCheckBox::toggled, this, &TForm1::LangzeitCheckBoxClick);
    connect(TrefferCheckBox, &QCheckBox::toggled, this, &TForm1::TrefferCheckBoxClick);
    connect(BildSpeichernButton, &QPushButton::clicked, this, &TForm1::BildSpeichernButtonClick);
}

// A DPI that is not finite, not positive or above 10000 counts as 96. The truncating division then
// gives whole pixels per centimetre: 96 / 2.54 = 37.8 → 37.
int TForm1::PixelJeCmVonDpi(double dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0 || dpi > 10000.0) dpi = 96.0;
    return static_cast<int>(dpi / 2.54);
}

// The start window, if asked for, runs modally before anything else. screen() can be null before
// the window is shown, hence the fallback to the primary screen and then to 96 DPI. Neuaufbau runs
// before StufeEinrichten so the level is set up on the new distribution.
void TForm1::Starten(bool mitStartfenster, bool zeigen) {
    if (mitStartfenster) Form4->exec();
    laser::TVariablen& v = *modell_;
    v.Startwerte();
    QScreen* bildschirm = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    v.PixelJeCmEinsZuEins =
        PixelJeCmVonDpi(bildschirm != nullptr ? bildschirm->physicalDotsPerInchX() : 96.0);
    Neuaufbau();
    StufeEinrichten();
    if (zeigen) showMaximized();
}

// --- Operations -----------------------------------------------------------------------------

void TForm1::ZeigeParameter() {
    // Panel k shows entry k of the parameter list, each with a leading space that keeps the text
    // off the sunken frame.
    const auto angaben = laser::Parameterangaben(*modell_);
    for (std::size_t k = 0; k < StatusPanels.size(); ++k)
        StatusPanels[k]->setText(QLatin1Char(' ') + laser::AlsText(angaben[k]));
}

void TForm1::ZeigeLeistung() {
    Gestaltung::SetzeText(Label5, laser::AlsText(modell_->TextTeilchen()));
    Gestaltung::SetzeText(Label6, laser::AlsText(modell_->TextWatt()));
    Gestaltung::SetzeText(Label7, laser::AlsText(modell_->TextEnergie()));
}

void TForm1::SchirmAus() {
    ansicht_->SchirmAus(*modell_, DichteCheckBox->isChecked());
    SchirmPaintBox->update();
}

// QSignalBlocker keeps program-set positions from running VerstaerkungScrollBarChange, which
// itself calls BedienungFreigeben and so this function again.
void TForm1::SetzeSchieber(int position) {
    const QSignalBlocker stumm(VerstaerkungScrollBar);
    VerstaerkungScrollBar->setValue(position);
}

void TForm1::BedienungFreigeben() {
    const laser::TVariablen& v = *modell_;
    // Each arrow is disabled at its end of the level range. The slider is synced to the model's
    // amplification and disabled for entries of type 5.
    IntensitaetErniedrigenBitBtn->setEnabled(v.Stufe != laser::StufeMin);
    IntensitaetErhoehenBitBtn->setEnabled(v.Stufe != laser::StufeMax);
    SetzeSchieber(v.Verstaerkung);
    VerstaerkungScrollBar->setEnabled(modell_->Eintrag().Typ != 5);
    LangzeitFreigeben();
}

// Even when locked, the slider is moved to the model's current amplification so it never shows a
// stale value.
void TForm1::BedienungSperren() {
    IntensitaetErniedrigenBitBtn->setEnabled(false);
    IntensitaetErhoehenBitBtn->setEnabled(false);
    SetzeSchieber(modell_->Verstaerkung);
    VerstaerkungScrollBar->setEnabled(false);
    LangzeitFreigeben();
}

// Runs only with the laser off, from Starten or after the parameter dialog, which cannot open
// while the laser runs; so the controls are left locked. The distribution is computed before the
// model is prepared and the dark screen is drawn from it.
void TForm1::Neuaufbau() {
    ZeigeParameter();
    modell_->BerechneVerteilung();
    ZeigeLeistung();
    BedienungSperren();
    modell_->BereiteVor();
    SchirmAus();
    // New parameters, new distribution: the recorded hits belong to the old one.
    histogramm_.Zuruecksetzen();
    TrefferfensterAuffrischen();
}

void TForm1::StufeEinrichten() {
    // If the model returns no interval, or one of zero or less, the timer keeps its previous
    // interval.
    const std::optional<int> intervall = modell_->StufeEinrichten();
    if (intervall && *intervall > 0) Timer1->setInterval(*intervall);
}

// --- Handlers -------------------------------------------------------------------------------

void TForm1::EinAusButtonClick() {
    if (eingefroren_) {
        // The button is disabled while frozen; a stray click leaves everything as it is.
        LaserSpeedButton->setChecked(laserAn_);
        return;
    }
    // Switching on unlocks freezing and the level controls and locks the parameters. Switching off
    // stops the timer first, so no tick runs after the state has changed, then ends any long
    // exposure and darkens the screen.
    if (!laserAn_) {
        laserAn_ = true;
        EinfrierenButton->setEnabled(true);
        ParameterButton->setEnabled(false);
        BedienungFreigeben();
        Timer1->start();
        LaserSpeedButton->setText(tr("Laser AUS"));
    } else {
        Timer1->stop();
        laserAn_ = false;
        LangzeitBeenden();
        EinfrierenButton->setEnabled(false);
        ParameterButton->setEnabled(true);
        BedienungSperren();
        SchirmAus();
        LaserSpeedButton->setText(tr("Laser EIN"));
    }
    // A click on a checkable button toggles it on its own; forcing it to laserAn_ keeps the
    // pressed look matching the real state.
    LaserSpeedButton->setChecked(laserAn_);
}

// Freezing stops the timer and locks the laser button, the density box and the level controls, so
// only printing, resuming and the remaining buttons act on the still picture. Resuming undoes each
// step in reverse and restarts the timer.
void TForm1::EinfrierenButtonClick() {
    if (!laserAn_) return;
    if (!eingefroren_) {
        Timer1->stop();
        eingefroren_ = true;
        EinfrierenButton->setText(tr("weiter machen"));
        DruckenButton->setEnabled(true);
        LaserSpeedButton->setEnabled(false);
        DichteCheckBox->setEnabled(false);
        BedienungSperren();
    } else {
        eingefroren_ = false;
        EinfrierenButton->setText(tr("Bild einfrieren"));
        DruckenButton->setEnabled(false);
        LaserSpeedButton->setEnabled(true);
        DichteCheckBox->setEnabled(true);
        BedienungFreigeben();
        Timer1->start();
    }
}

void TForm1::IntensitaetErhoehenBitBtnClick() {
    // A level change ends the long exposure and empties the histogram, as the recorded photons
    // belong to the old power. BedienungFreigeben comes last so the arrows and slider show the new
    // level and whatever amplification the model now holds.
    if (!laserAn_ || eingefroren_ || modell_->Stufe >= laser::StufeMax) return;
    modell_->StufeErhoehen(BeibehaltenCheckBox->isChecked());
    LangzeitBeenden();
    histogramm_.Zuruecksetzen();
    TrefferfensterAuffrischen();
    ZeigeLeistung();
    StufeEinrichten();
    BedienungFreigeben();
}

void TForm1::IntensitaetErniedrigenBitBtnClick() {
    // Mirror of the increase handler, bounded below by StufeMin.
    if (!laserAn_ || eingefroren_ || modell_->Stufe <= laser::StufeMin) return;
    modell_->StufeVerringern(BeibehaltenCheckBox->isChecked());
    LangzeitBeenden();
    histogramm_.Zuruecksetzen();
    TrefferfensterAuffrischen();
    ZeigeLeistung();
    StufeEinrichten();
    BedienungFreigeben();
}

void TForm1::VerstaerkungScrollBarChange(int position) {
    // Out-of-range positions are ignored; the handler can also be called directly, as the tests do
    // with position 6.
    if (position < laser::VerstaerkungMin || position > laser::VerstaerkungMax) return;
    modell_->Verstaerkung = position;
    StufeEinrichten();
    BedienungFreigeben();
}

void TForm1::DichteCheckBoxClick() {
    // While the laser runs the next tick shows the change.
    if (!laserAn_) SchirmAus();
}

// Parameters change only with the laser off. The dialog is modal, and an accepted dialog rebuilds
// through Form2's Uebernommen callback.
void TForm1::ParameterButtonClick() {
    if (laserAn_) return;
    Form2->exec();
}

void TForm1::InfoButtonClick() {
    Form5->exec();
}

void TForm1::DruckenButtonClick() {
    if (!eingefroren_) return;
    // The resolution is forced to 600 DPI so the device units match the page layout's margins,
    // whatever printer is chosen.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setResolution(DruckerDpi);
    drucker.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    Drucke(drucker);
}

void TForm1::Drucke(QPrinter& drucker) {
    // The wait cursor is restored before any warning, so the message box appears with the normal
    // cursor. A painter that cannot begin on the printer draws nothing and leads to the warning.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter p;
    const bool begonnen = p.begin(&drucker);
    if (begonnen) {
        laser::ZeichneDruckseite(p, QRect(0, 0, drucker.width(), drucker.height()), *modell_,
                                 DichteCheckBox->isChecked());
        p.end();
    }
    QGuiApplication::restoreOverrideCursor();
    if (!begonnen) {
        QMessageBox meldung(QMessageBox::Warning, tr("Schirm drucken"),
                            tr("Der Drucker konnte nicht angesprochen werden."), QMessageBox::Ok,
                            this);
        meldung.setWindowFlag(Qt::WindowStaysOnTopHint);
        meldung.exec();
    }
}

void TForm1::EndeButtonClick() {
    close();
}

void TForm1::Timer1Timer() {
    // Guard for direct calls and for a tick that was already queued when the timer stopped.
    if (!laserAn_ || eingefroren_) return;
    const bool langzeit = LangzeitCheckBox->isChecked();
    // The plate and the hit count record the photons whatever the amplification, which only
    // serves the eye: at position 1 they collect on a screen that stays dark.
    modell_->UnverstaerkteTreffer = langzeit || TrefferCheckBox->isChecked();
    // The exposure plate is passed only while long exposure is on; a null pointer tells the view
    // to draw the normal display.
    ansicht_->Takt(*modell_, DichteCheckBox->isChecked(), langzeit ? &belichtung_ : nullptr);
    SchirmPaintBox->update();
    if (langzeit) ZeigePhotonen();
    if (TrefferCheckBox->isChecked()) {
        // Each tick adds that tick's hits, so the histogram grows until a reset by level change,
        // new parameters or a fresh plate.
        histogramm_.Eintragen(modell_->TaktTreffer());
        TrefferfensterAuffrischen();
    }
}

// --- Long exposure, histogram and picture export ---------------------------------------------

void TForm1::LangzeitFreigeben() {
    // Long exposure is offered only for entries of type 2 or lower, and only while the laser runs
    // unfrozen.
    const bool einzeltreffer = modell_->Eintrag().Typ <= 2;
    LangzeitCheckBox->setEnabled(laserAn_ && !eingefroren_ && einzeltreffer);
}

void TForm1::LangzeitBeenden() {
    // With signals blocked, LangzeitCheckBoxClick does not run, so the photon label is cleared
    // here directly.
    const QSignalBlocker stumm(LangzeitCheckBox);
    LangzeitCheckBox->setChecked(false);
    Gestaltung::SetzeText(PhotonenLabel, QString());
}

void TForm1::ZeigePhotonen() {
    // The count uses the language's grouping: 2430 becomes "2.430" under German and "2,430" under
    // English.
    Gestaltung::SetzeText(
        PhotonenLabel,
        tr("Photonen: %1").arg(Gestaltung::Zahlen().toString(belichtung_.Photonen())));
}

void TForm1::LangzeitCheckBoxClick() {
    if (!LangzeitCheckBox->isChecked()) {
        // The next tick shows the normal display again.
        Gestaltung::SetzeText(PhotonenLabel, QString());
        return;
    }
    // A fresh plate: black, no photon; the histogram starts with it so that both count the
    // same photons.
    belichtung_.Zuruecksetzen();
    // The histogram restarts together with the plate so both count the same photons.
    histogramm_.Zuruecksetzen();
    ansicht_->ZeigeBelichtung(*modell_, DichteCheckBox->isChecked(), belichtung_);
    SchirmPaintBox->update();
    ZeigePhotonen();
    TrefferfensterAuffrischen();
}

void TForm1::TrefferCheckBoxClick() {
    // Unchecking only hides the graph. The graph's own close callback unchecks the box, which ends
    // up here too.
    if (!TrefferCheckBox->isChecked()) {
        Trefferfenster->hide();
        return;
    }
    histogramm_.Zuruecksetzen();
    TrefferfensterAuffrischen();
    // The graph is placed inside the screen's available area, laid out around the main window's
    // parts, before it is shown.
    const QScreen* bildschirm = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (bildschirm != nullptr) TrefferfensterPlatzieren(bildschirm->availableGeometry());
    Trefferfenster->show();
    Trefferfenster->raise();
}

void TForm1::TrefferfensterPlatzieren(const QRect& frei) {
    Trefferfenster->setGeometry(TTrefferfenster::Lage(Trefferumgebung(frei)));
}

TTrefferfenster::TUmgebung TForm1::Trefferumgebung(const QRect& frei) const {
    // Global rectangle of a widget from its mapped top-left corner and size. The union of the
    // control rectangles gives the area the graph should keep clear.
    auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    TTrefferfenster::TUmgebung u;
    u.frei = frei;
    u.schirm = global(GroupBox1);
    u.leistung = global(Panel2);
    u.steuerung = global(Panel3) | global(LaserSpeedButton) | global(EinfrierenButton) |
                  global(DruckenButton) | global(Panel4) | global(BildSpeichernButton);
    // The graph is framed like the main window, or like whatever window of ours was framed
    // last.
    u.rahmen = Gestaltung::Fensterrahmen(this);
    return u;
}

void TForm1::TrefferfensterAuffrischen() {
    // The check on the box lets TrefferCheckBoxClick fill the graph before it is shown for the
    // first time.
    if (!Trefferfenster->isVisible() && !TrefferCheckBox->isChecked()) return;
    Trefferfenster->Zeigen(laser::Histogrammkurven(histogramm_.Klassen(*modell_),
                                                   modell_->PixelJeCm, histogramm_.Treffer()),
                           modell_->Laserfarbe);
}

void TForm1::BildSpeichernButtonClick() {
    // The picture of the moment of the click: a live screen moves on while the dialog is open.
    const QImage bild = ansicht_->Bild().copy();
    const QString vorschlag = Bildvorschlag();
    QString pfad;
    // The Dateidialog hook replaces the file dialog; an empty path from either source means
    // cancelled.
    if (Dateidialog) {
        pfad = Dateidialog(vorschlag);
    } else {
        QFileDialog dialog(this, tr("Bild speichern"), vorschlag, tr("PNG-Bilder (*.png)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.selectFile(vorschlag);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            pfad = dialog.selectedFiles().front();
    }
    if (pfad.isEmpty()) return;
    QString meldung;
    // On failure BildSpeichern fills `meldung`, which becomes the warning's text.
    if (laser::BildSpeichern(bild, pfad, &meldung)) return;
    QMessageBox fenster(QMessageBox::Warning, tr("Bild speichern"), meldung, QMessageBox::Ok, this);
    fenster.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The Meldung hook receives the prepared box instead of a modal exec, so tests can inspect it.
    if (Meldung)
        Meldung(fenster);
    else
        fenster.exec();
}

QString TForm1::Bildvorschlag() const {
    // Falls back to the home folder when there is no pictures folder or it is not a directory; the
    // file name is the window title plus ".png".
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    return QDir(ordner).filePath(windowTitle() + QStringLiteral(".png"));
}

// Stopping the timer and hiding the graph leave nothing running after the main window closes;
// geschlossen_ records that it did.
void TForm1::FormClose() {
    Timer1->stop();
    Trefferfenster->hide();
    geschlossen_ = true;
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    // "ENDE", the window manager's close button or Alt+F4: all end the program the same way.
    FormClose();
    // Accepting lets every way of closing complete the same way once FormClose has run.
    ereignis->accept();
}
