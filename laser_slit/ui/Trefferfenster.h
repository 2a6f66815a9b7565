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

#include "drawing/Histogrammkurven.h"
#include "model/Typen.h"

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
};
