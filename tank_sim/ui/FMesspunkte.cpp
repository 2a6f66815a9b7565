#include "ui/FMesspunkte.h"

#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// Refresh interval of the graphs in ms: smooth to the eye, far below the frame rate.
constexpr int TAKT_MS = 100;

QChart* Diagramm(const QString& titel, QValueAxis*& x, QValueAxis*& y, const QString& xText,
                 const QString& yText) {
    auto* d = new QChart;
    d->setTitle(titel);
    d->legend()->setAlignment(Qt::AlignBottom);
    x = new QValueAxis;
    x->setTitleText(xText);
    y = new QValueAxis;
    y->setTitleText(yText);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);
    return d;
}

// Symmetric value range that holds ±groesste with a margin, never narrower than ±0.01.
void WerteBereich(QValueAxis* achse, float groesste) {
    const double g = std::max(0.01, double(groesste) * 1.1);
    achse->setRange(-g, g);
}
} // namespace

TFMesspunkte::TFMesspunkte(const TMessreihen& reihen, const TSimulation& simulation,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), Reihen(reihen), Simulation(&simulation) {
    setObjectName(QStringLiteral("FMesspunkte"));
    setWindowTitle(QStringLiteral("Messpunkte"));
    auto* spalte = new QVBoxLayout(this);
    Zeitdiagramm =
        Diagramm(QStringLiteral("Beobachtungspunkte: Auslenkung der letzten 20 s"), ZeitAchse,
                 WertAchse, QStringLiteral("t in s"), QStringLiteral("Auslenkung"));
    ZeitAchse->setRange(0, TMessreihen::FENSTER);
    WerteBereich(WertAchse, 0);
    Profildiagramm = Diagramm(QStringLiteral("Gerade Schnitte: Profil"), OrtsAchse, ProfilWertAchse,
                              QStringLiteral("Ort längs des Schnitts (Gitterkonstanten)"),
                              QStringLiteral("Auslenkung"));
    WerteBereich(ProfilWertAchse, 0);
    ZeitAnsicht = new QChartView(Zeitdiagramm);
    ZeitAnsicht->setObjectName(QStringLiteral("Zeitdiagramm"));
    ProfilAnsicht = new QChartView(Profildiagramm);
    ProfilAnsicht->setObjectName(QStringLiteral("Profildiagramm"));
    for (QChartView* a : {ZeitAnsicht, ProfilAnsicht}) {
        a->setRenderHint(QPainter::Antialiasing);
        a->setMinimumSize(420, 220);
        spalte->addWidget(a, 1);
    }
    Punkte.reserve(int(TMessreihen::MAXPROBEN));
    Takt.setInterval(TAKT_MS);
    connect(&Takt, &QTimer::timeout, this, &TFMesspunkte::Auffrischen);
    resize(560, 600);
}

TFMesspunkte::~TFMesspunkte() = default;

void TFMesspunkte::setzeSimulation(const TSimulation& simulation) {
    Simulation = &simulation;
    LetzterStand = ~std::uint64_t(0);
}

void TFMesspunkte::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Auffrischen();
    Takt.start();
}

void TFMesspunkte::hideEvent(QHideEvent* e) {
    Takt.stop();
    QWidget::hideEvent(e);
}

QList<QLineSeries*> TFMesspunkte::zeitkurven() const {
    QList<QLineSeries*> l;
    for (QAbstractSeries* s : Zeitdiagramm->series())
        l << static_cast<QLineSeries*>(s);
    return l;
}

QList<QLineSeries*> TFMesspunkte::profilkurven() const {
    QList<QLineSeries*> l;
    for (QAbstractSeries* s : Profildiagramm->series())
        l << static_cast<QLineSeries*>(s);
    return l;
}

void TFMesspunkte::KurvenAnzahl(QChart* d, QValueAxis* x, QValueAxis* y, int n) {
    while (d->series().size() > n) {
        QAbstractSeries* s = d->series().constLast();
        d->removeSeries(s);
        delete s;
    }
    while (d->series().size() < n) {
        auto* s = new QLineSeries;
        d->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void TFMesspunkte::Auffrischen() {
    if (Reihen.Stand() == LetzterStand && Simulation->Zeit == LetzteZeit) return;
    LetzterStand = Reihen.Stand();
    LetzteZeit = Simulation->Zeit;
    ZeitkurvenAuffrischen();
    ProfileAuffrischen();
}

void TFMesspunkte::ZeitkurvenAuffrischen() {
    const int n = Reihen.Kurven();
    KurvenAnzahl(Zeitdiagramm, ZeitAchse, WertAchse, n);
    const QList<QLineSeries*> kurven = zeitkurven();
    // The window shows the last 20 s; until 20 s have passed it starts at 0.
    const float ende = std::max(Reihen.Neueste(), TMessreihen::FENSTER);
    const float anfang = ende - TMessreihen::FENSTER;
    float groesste = 0;
    for (int k = 0; k < n; ++k) {
        Punkte.clear();
        for (std::size_t i = 0; i < Reihen.Anzahl(); ++i) {
            const float t = Reihen.Zeitpunkt(i);
            if (t < anfang) continue;
            const float w = Reihen.Wert(k, i);
            groesste = std::max(groesste, std::abs(w));
            Punkte.append(QPointF(t, w));
        }
        kurven[k]->setName(
            QStringLiteral("Beob.-punkt (%1, %2)").arg(Reihen.PunktX(k)).arg(Reihen.PunktY(k)));
        kurven[k]->replace(Punkte);
    }
    ZeitAchse->setRange(anfang, ende);
    WerteBereich(WertAchse, groesste);
}

void TFMesspunkte::ProfileAuffrischen() {
    std::vector<const TGeraderSchnitt*> schnitte;
    for (const auto& c : Simulation->Schnitte)
        if (c->visible) schnitte.push_back(c.get());
    KurvenAnzahl(Profildiagramm, OrtsAchse, ProfilWertAchse, int(schnitte.size()));
    const QList<QLineSeries*> kurven = profilkurven();
    float groesste = 0;
    int laengste = 1;
    for (std::size_t k = 0; k < schnitte.size(); ++k) {
        const TGeraderSchnitt& c = *schnitte[k];
        TMessreihen::Profil(*Simulation, c, Profil);
        Punkte.clear();
        for (std::size_t p = 0; p < Profil.size(); ++p) {
            groesste = std::max(groesste, std::abs(Profil[p]));
            Punkte.append(QPointF(double(p), Profil[p]));
        }
        laengste = std::max(laengste, int(Profil.size()) - 1);
        kurven[int(k)]->setName(
            QStringLiteral("Schnitt (%1, %2) – (%3, %4)").arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2));
        kurven[int(k)]->replace(Punkte);
    }
    OrtsAchse->setRange(0, laengste);
    WerteBereich(ProfilWertAchse, groesste);
}

#include "moc_FMesspunkte.cpp"
