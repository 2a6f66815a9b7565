#include "Trefferfenster.h"

#include "Gestaltung.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

TTrefferfenster::TTrefferfenster(QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Trefferverteilung"));
    setFont(Gestaltung::Schrift(13, false));

    Diagramm = new QChart();
    // The axis labels in German (0,010), not in the C notation the charts use by default.
    Diagramm->setLocale(Gestaltung::Deutsch());
    Diagramm->setLocalizeNumbers(true);
    Diagramm->setTheme(QChart::ChartThemeDark);
    Diagramm->setBackgroundBrush(QColor(51, 51, 51));
    Diagramm->setTitleFont(Gestaltung::Schrift(14, true));
    Diagramm->legend()->setAlignment(Qt::AlignBottom);
    Diagramm->legend()->setFont(Gestaltung::Schrift(12));

    Treffer = new QLineSeries(Diagramm);
    TrefferFlaeche = new QAreaSeries(Treffer);
    TrefferFlaeche->setName(QStringLiteral("gemessene relative Häufigkeit"));
    Verteilung = new QLineSeries();
    Verteilung->setName(QStringLiteral("Wahrscheinlichkeit (Verteilung)"));
    QPen gelb(QColor(255, 255, 0));
    gelb.setWidthF(2.0);
    Verteilung->setPen(gelb);
    Diagramm->addSeries(TrefferFlaeche);
    Diagramm->addSeries(Verteilung);

    AchseX = new QValueAxis();
    AchseX->setTitleText(QStringLiteral("Ort auf dem Schirm [cm]"));
    AchseX->setLabelFormat(QStringLiteral("%.0f"));
    AchseX->setTickType(QValueAxis::TicksDynamic);
    AchseX->setTickAnchor(0.0);
    AchseX->setTickInterval(2.0);
    AchseY = new QValueAxis();
    AchseY->setTitleText(QStringLiteral("relative Häufigkeit"));
    AchseY->setLabelFormat(QStringLiteral("%.3f"));
    AchseY->setTickType(QValueAxis::TicksDynamic);
    AchseY->setTickAnchor(0.0);
    AchseY->setTickInterval(0.01);
    for (QValueAxis* achse : {AchseX, AchseY}) {
        achse->setTitleFont(Gestaltung::Schrift(12));
        achse->setLabelsFont(Gestaltung::Schrift(11));
    }
    Diagramm->addAxis(AchseX, Qt::AlignBottom);
    Diagramm->addAxis(AchseY, Qt::AlignLeft);
    for (QAbstractSeries* reihe : {static_cast<QAbstractSeries*>(TrefferFlaeche),
                                   static_cast<QAbstractSeries*>(Verteilung)}) {
        reihe->attachAxis(AchseX);
        reihe->attachAxis(AchseY);
    }

    Ansicht = new QChartView(Diagramm, this);
    Ansicht->setRenderHint(QPainter::Antialiasing);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(Ansicht);
    resize(640, 380);
}

void TTrefferfenster::Zeigen(const laser::THistogrammkurven& kurven, laser::TFarbe laserfarbe) {
    Treffer->replace(kurven.treffer);
    Verteilung->replace(kurven.verteilung);
    const QColor farbe(laserfarbe.r, laserfarbe.g, laserfarbe.b);
    QColor fuellung = farbe;
    fuellung.setAlpha(150);
    TrefferFlaeche->setBrush(fuellung);
    TrefferFlaeche->setPen(QPen(farbe, 1.0));
    if (kurven.rechtsCm > kurven.linksCm) {
        AchseX->setRange(kurven.linksCm, kurven.rechtsCm);
        // Numbered ticks every 1, 2 or 4 cm from 0, about as many as on the screen's scale.
        const double breite = kurven.rechtsCm - kurven.linksCm;
        AchseX->setTickInterval(breite > 24 ? (breite > 40 ? 4.0 : 2.0) : 1.0);
    }
    // A little room above the highest value, in steps of 0.01 so that the axis does not
    // jitter every tick.
    const double oben = std::max(0.01, std::ceil(kurven.hoechstwert * 1.1 * 100.0) / 100.0);
    AchseY->setRange(0.0, oben);
    AchseY->setTickInterval(oben > 0.05 ? 0.02 : (oben > 0.02 ? 0.01 : 0.005));
    Diagramm->setTitle(
        QStringLiteral("Treffer: %1").arg(Gestaltung::Deutsch().toString(kurven.trefferzahl)));
}

void TTrefferfenster::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    if (Geschlossen) Geschlossen();
}
