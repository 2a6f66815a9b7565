#pragma once

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QBoxLayout;
class QChart;
class QChartView;
class QGraphicsTextItem;
class QLineSeries;
class QValueAxis;
class TMessreihen;
class TSimulation;

// "Messpunkte": live graphs beside the 3D window. The upper graph shows the displacement of
// every visible observation point over the last 20 s of simulated time, one curve per point
// ("Beob.-punkt (x, y)"); the lower one the present profile along every visible straight cut
// ("Schnitt (x1, y1) – (x2, y2)") over the position along it in grid constants.
//
// The data come from the 3D window's TMessreihen, which records one sample per simulation
// step; this window only copies them into the curves, at most ten times a second and only
// when something new was recorded, so a halted simulation leaves the graphs standing and the
// frames of the 3D window stay free of chart work.
//
// Reading the graphs: the numbers are written in the program's language ("0,25" / "0.25"), the
// value axes are symmetric about 0 and only grow (to ±1, 2 or 4 times a power of ten, five round
// ticks), so a curve keeps its scale from one refresh to the next; they start small again when the
// simulation is reset or another scenario arrives. A graph without a curve says why in one line.
// The displacement is that of the 3D view (Auslenkung·Verstaerkung) in the unit the exciters'
// amplitude is given in.
class TFMesspunkte : public QWidget {
    Q_OBJECT
public:
    TFMesspunkte(const TMessreihen& reihen, const TSimulation& simulation,
                 QWidget* parent = nullptr);
    ~TFMesspunkte() override;

    // The simulation whose cuts are shown (the 3D window's, which may change).
    void setzeSimulation(const TSimulation& simulation);
    // Copies the recorded samples and the present profiles into the curves and fits the axes.
    // Does nothing when neither the samples nor the simulation's time moved since the last call.
    void Auffrischen();

    // Where the window goes when it is first shown: beside the 3D window when the screen has
    // room there, otherwise a strip along the screen's right or bottom edge that leaves the
    // middle of the 3D view (`ansicht`, its middle third both ways) free: the graphs stacked in
    // a strip on the right, side by side in one at the bottom. Rectangles in screen
    // coordinates; the result is the window's inner rectangle, with room for a title bar above.
    struct TPlatz {
        QRect rechteck;
        bool nebeneinander; // the two graphs side by side
    };
    static TPlatz Platz(const QRect& bildschirm, const QRect& fenster3d, const QRect& ansicht);
    // Takes that place and arrangement.
    void Platzieren(const QRect& bildschirm, const QRect& fenster3d, const QRect& ansicht);
    bool nebeneinander() const { return Nebeneinander; }
    // The unit of the displacement, as the graphs write it: "(Einheit der Erreger-Amplitude)".
    static QString Einheit();

    // Half the height of a value axis that holds ±groesste (with a small margin) and is not
    // below `bisher`: 1, 2 or 4 times a power of ten, at least MINWERT.
    static double Wertgrenze(double bisher, double groesste);
    static constexpr double MINWERT = 0.01;
    // How the graphs write numbers: in the program's language, without thousands separators,
    // as everywhere in the program.
    static QLocale Zahlformat();

    // --- for tests
    QChart* zeitdiagramm() const { return Zeitdiagramm; }
    QChart* profildiagramm() const { return Profildiagramm; }
    QList<QLineSeries*> zeitkurven() const;
    QList<QLineSeries*> profilkurven() const;
    QValueAxis* zeitachse() const { return ZeitAchse; }
    QValueAxis* wertachse() const { return WertAchse; }
    QValueAxis* ortsachse() const { return OrtsAchse; }
    QValueAxis* profilwertachse() const { return ProfilWertAchse; }
    // The line a graph shows instead of curves (empty while it shows curves).
    QString zeithinweis() const;
    QString profilhinweis() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ZeitkurvenAuffrischen();
    void ProfileAuffrischen();
    // Makes `diagramm` hold exactly n curves on its two axes.
    static void KurvenAnzahl(QChart* diagramm, QValueAxis* x, QValueAxis* y, int n);
    static void WertachseSetzen(QValueAxis* achse, double grenze);
    // Titles of the graphs and value axes for the arrangement.
    void BeschriftungenSetzen();
    static void HinweisSetzen(QChart* diagramm, QGraphicsTextItem* hinweis, const QString& text);

    const TMessreihen& Reihen;
    const TSimulation* Simulation;
    QBoxLayout* Anordnung = nullptr;
    QChart* Zeitdiagramm = nullptr;
    QChart* Profildiagramm = nullptr;
    QChartView* ZeitAnsicht = nullptr;
    QChartView* ProfilAnsicht = nullptr;
    QValueAxis* ZeitAchse = nullptr;
    QValueAxis* WertAchse = nullptr;
    QValueAxis* OrtsAchse = nullptr;
    QValueAxis* ProfilWertAchse = nullptr;
    QGraphicsTextItem* ZeitHinweis = nullptr;
    QGraphicsTextItem* ProfilHinweis = nullptr;
    // Present half heights of the two value axes; they only grow until the time runs back.
    double ZeitGrenze = MINWERT;
    double ProfilGrenze = MINWERT;
    bool Nebeneinander = false;
    QTimer Takt;
    std::uint64_t LetzterStand = ~std::uint64_t(0);
    float LetzteZeit = -1.0f;
    // Reused between refreshes: the points handed to a curve and one profile.
    QList<QPointF> Punkte;
    std::vector<float> Profil;
};
