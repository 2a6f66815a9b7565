#pragma once
// TTrefferfenster: the graph "Trefferverteilung" beside the screen.
//
// The user sees, over the position on the screen in centimetres, the relative frequency of the
// photons recorded so far per class of columns (a step outline filled in the laser colour) and
// the probability of the same classes from the double-slit distribution (a yellow curve, the
// colour of "Verteilung einblenden"). With few photons the steps scatter; as they accumulate
// they settle onto the curve. The title counts the photons.
//
// The window only shows the curves it is given (Histogrammkurven); the main window feeds it
// from its TTrefferhistogramm while the laser runs. A tool window that stays on top like the
// main window, closed by its check box or its own close button.
//
// Where it opens (Lage): never over the screen picture, which is what the graph is compared
// with; where the desktop leaves no room beside the main window (a maximised window at
// 1024 x 768 or 1280 x 1024 leaves none) it takes the corner below the power texts and right
// of the controls that run the experiment, shrunk to the room there.

#include "drawing/Histogrammkurven.h"
#include "model/Typen.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>

class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

class TTrefferfenster : public QWidget {
    Q_OBJECT
public:
    explicit TTrefferfenster(QWidget* eltern = nullptr);

    // Client size it opens with where there is room, and the smallest framed size it is given
    // where there is not.
    static constexpr QSize Wunschgroesse{640, 380};
    static constexpr QSize Mindestgroesse{360, 170};
    // Gap to the main window's parts.
    static constexpr int Abstand = 8;

    // What the placement knows of the desktop, all in global coordinates.
    struct TUmgebung {
        QRect frei;      // the desktop's available area
        QRect schirm;    // the screen picture with its status bar: never covered
        QRect leistung;  // the power texts and the intensity buttons
        QRect steuerung; // amplification, laser, freeze, print, long exposure, save
        QMargins rahmen; // the frame the window manager draws around a window
    };
    // The client geometry: the framed window inside `frei`, clear of all three parts, as large
    // as the room allows up to Wunschgroesse: right, left, below or above all of them, or in
    // the corner below `leistung` and right of `steuerung`, whichever gives most room. Where
    // none gives Mindestgroesse, below the screen picture at the right edge (over controls),
    // and only on a desktop too small even for that anywhere in `frei`.
    static QRect Lage(const TUmgebung& u);

    // New curves and the laser colour of the filled steps.
    void Zeigen(const laser::THistogrammkurven& kurven, laser::TFarbe laserfarbe);

    // Told when the user closes the window by its own button.
    std::function<void()> Geschlossen;

    QChart* Diagramm = nullptr;
    QChartView* Ansicht = nullptr;
    QLineSeries* Treffer = nullptr;
    QAreaSeries* TrefferFlaeche = nullptr;
    QLineSeries* Verteilung = nullptr;
    QValueAxis* AchseX = nullptr;
    QValueAxis* AchseY = nullptr;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Fonts, names and margins for the window's size; the tick step of the position axis.
    void Einpassen();
    void XTeilung();
    bool klein_ = false;
};
