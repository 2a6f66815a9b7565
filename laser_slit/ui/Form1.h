#pragma once
// TForm1: the main window of laser_slit.
//
// Front view of the screen with its centimetre scale, the five parameters in a status bar,
// the power that reaches the screen in three units, and the controls: laser on/off, intensity
// down/up, amplification slider with "Verstärkung beibehalten", the distribution overlay,
// freeze, print, parameters, info and "ENDE". A 100 ms timer advances the picture (Takt).
//
// Below them: "Langzeitbelichtung" with its photon count (while on, the hits of the single
// photon and dimmed levels stay on the screen and accumulate, also at amplification position 1,
// where the normal screen stays dark; off, or after a level change or
// the laser going off, the normal display returns), "Bild speichern ..." (the screen as PNG,
// live or frozen) and "Trefferverteilung", the histogram of the recorded hits against the
// probability distribution in a graph beside the screen (TTrefferfenster).
//
// Two flags make the state: the laser is on or off, the picture is frozen or not. The laser is
// off exactly while the laser button reads "Laser EIN", the picture frozen exactly while the
// freeze button reads "weiter machen".
//
// The window stays on top without system buttons, but a close request of the window manager
// (or Alt+F4) ends the program the same clean way as "ENDE".

#include "model/Langzeitbelichtung.h"
#include "model/LaserModell.h"
#include "model/Trefferhistogramm.h"
#include "ui/Trefferfenster.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMessageBox;
class QPrinter;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TSchirmPaintBox;

namespace laser {
class TSchirmansicht;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Texts and numbers in the language chosen when the window is built (Gestaltung::Zahlen).
    explicit TForm1(QWidget* eltern = nullptr);
    ~TForm1() override;

    // Program start: the start window modally (unless mitStartfenster is false, for tests),
    // then the parameters take their start values, the distribution and the frames of level 11
    // are prepared behind the progress window, and the window shows maximised (unless
    // zeigen is false).
    void Starten(bool mitStartfenster = true, bool zeigen = true);

    // Pixels per centimetre of a monitor with `dpi` pixels per inch, truncated; an unusable
    // value (not positive, not finite) counts as 96 dpi.
    static int PixelJeCmVonDpi(double dpi);

    // Printout of the frozen screen on a printer that is already set up; DruckenButtonClick
    // shows the print dialog first.
    void Drucke(QPrinter& drucker);

    laser::TLaserModell& Modell() { return *modell_; }
    const laser::TSchirmansicht& Ansicht() const { return *ansicht_; }
    const laser::TLangzeitbelichtung& Belichtung() const { return belichtung_; }
    const laser::TTrefferhistogramm& Histogramm() const { return histogramm_; }
    bool LaserAn() const { return laserAn_; }
    bool Eingefroren() const { return eingefroren_; }

    // The design area of 1016 × 734 pixels in which all controls stand at their positions.
    QWidget* Flaeche = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    TSchirmPaintBox* SchirmPaintBox = nullptr;
    QFrame* StatusBar1 = nullptr;
    std::array<QLabel*, 5> StatusPanels{};
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* IntensitaetErniedrigenBitBtn = nullptr;
    QToolButton* IntensitaetErhoehenBitBtn = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* VerstaerkungScrollBar = nullptr;
    QCheckBox* BeibehaltenCheckBox = nullptr;
    // Latching: it stays down while the laser is on.
    QPushButton* LaserSpeedButton = nullptr;
    QPushButton* EinfrierenButton = nullptr;
    QPushButton* DruckenButton = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* DichteCheckBox = nullptr;
    QPushButton* ParameterButton = nullptr;
    QPushButton* InfoButton = nullptr;
    QPushButton* EndeButton = nullptr;
    QTimer* Timer1 = nullptr;

    // Long exposure, picture export and hit histogram.
    QFrame* Panel4 = nullptr;
    QCheckBox* LangzeitCheckBox = nullptr;
    QLabel* PhotonenLabel = nullptr; // "Photonen: n" while the long exposure is on
    QPushButton* BildSpeichernButton = nullptr;
    QFrame* Panel5 = nullptr;
    QCheckBox* TrefferCheckBox = nullptr;
    TTrefferfenster* Trefferfenster = nullptr;

    // The file dialog of "Bild speichern ..." (proposes `vorschlag`, empty after a cancel) and
    // the showing of the message box built when the file cannot be written; tests replace them.
    // Null: the real dialog, and the box shown modally.
    std::function<QString(const QString& vorschlag)> Dateidialog;
    std::function<void(QMessageBox& fenster)> Meldung;

    // The file "Bild speichern ..." proposes: the program's name (the window title) as PNG in
    // the user's pictures folder, or in the home folder where there is none.
    QString Bildvorschlag() const;

    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;

    // Operations shared with the parameter dialog and the printout.
    void ZeigeParameter();
    void ZeigeLeistung();
    void SchirmAus();
    void BedienungFreigeben();
    void BedienungSperren();
    void Neuaufbau();
    void StufeEinrichten();

    // Event handlers, public so that tests can drive the window like a user.
    void EinAusButtonClick();
    void EinfrierenButtonClick();
    void DruckenButtonClick();
    void IntensitaetErhoehenBitBtnClick();
    void IntensitaetErniedrigenBitBtnClick();
    void VerstaerkungScrollBarChange(int position);
    void DichteCheckBoxClick();
    void ParameterButtonClick();
    void InfoButtonClick();
    void EndeButtonClick();
    void Timer1Timer();
    void LangzeitCheckBoxClick();
    void TrefferCheckBoxClick();
    // Puts the hit graph where it leaves the screen picture free on a desktop whose available
    // area is `frei` (TTrefferfenster::Lage), with the parts of this window it must know.
    void TrefferfensterPlatzieren(const QRect& frei);
    TTrefferfenster::TUmgebung Trefferumgebung(const QRect& frei) const;
    // The screen area as the user sees it at the click (frame, scale and screen, live or
    // frozen) as PNG, after the file dialog; a message when the file cannot be written.
    void BildSpeichernButtonClick();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Baue();
    void SetzeSchieber(int position);
    void FormClose();
    // The long exposure box is usable while the laser runs unfrozen at a level of single hits
    // (Typ 1 and 2).
    void LangzeitFreigeben();
    // Long exposure off without touching the running display (level change, laser off).
    void LangzeitBeenden();
    void ZeigePhotonen();
    void TrefferfensterAuffrischen();

    std::unique_ptr<laser::TLaserModell> modell_;
    std::unique_ptr<laser::TSchirmansicht> ansicht_;
    laser::TLangzeitbelichtung belichtung_;
    laser::TTrefferhistogramm histogramm_;
    bool laserAn_ = false;
    bool eingefroren_ = false;
    bool geschlossen_ = false;
};
