#pragma once

#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QChart;
class QChartView;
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

    // --- for tests
    QChart* zeitdiagramm() const { return Zeitdiagramm; }
    QChart* profildiagramm() const { return Profildiagramm; }
    QList<QLineSeries*> zeitkurven() const;
    QList<QLineSeries*> profilkurven() const;
    QValueAxis* zeitachse() const { return ZeitAchse; }
    QValueAxis* wertachse() const { return WertAchse; }
    QValueAxis* ortsachse() const { return OrtsAchse; }
    QValueAxis* profilwertachse() const { return ProfilWertAchse; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ZeitkurvenAuffrischen();
    void ProfileAuffrischen();
    // Makes `diagramm` hold exactly n curves on its two axes.
    static void KurvenAnzahl(QChart* diagramm, QValueAxis* x, QValueAxis* y, int n);

    const TMessreihen& Reihen;
    const TSimulation* Simulation;
    QChart* Zeitdiagramm = nullptr;
    QChart* Profildiagramm = nullptr;
    QChartView* ZeitAnsicht = nullptr;
    QChartView* ProfilAnsicht = nullptr;
    QValueAxis* ZeitAchse = nullptr;
    QValueAxis* WertAchse = nullptr;
    QValueAxis* OrtsAchse = nullptr;
    QValueAxis* ProfilWertAchse = nullptr;
    QTimer Takt;
    std::uint64_t LetzterStand = ~std::uint64_t(0);
    float LetzteZeit = -1.0f;
    // Reused between refreshes: the points handed to a curve and one profile.
    QList<QPointF> Punkte;
    std::vector<float> Profil;
};
