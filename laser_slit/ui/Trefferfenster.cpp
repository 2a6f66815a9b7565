/*
 * Builds a dark chart window that plots, over the position on the screen in centimetres, the
 * measured hit frequencies as a filled area and the expected distribution as a yellow line, and
 * computes where that window should open. The constructor creates the chart, series and axes once.
 * Zeigen replaces the data, colours the area and rescales both axes on each update. Each resize
 * runs Einpassen, which switches fonts, margins and series names between a small and a large
 * layout and then lets XTeilung choose the x tick step. Lage is static and needs no window: it
 * picks the free room with the largest fitting size and returns the client geometry to place
 * there.
 */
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
    setWindowTitle(tr("Trefferverteilung"));
    setFont(Gestaltung::Schrift(13, false));

    Diagramm = new QChart();
    // The axis labels in the program's language (0,010 in German), not in the C notation the
    // charts use by default.
    Diagramm->setLocale(Gestaltung::Zahlen());
    Diagramm->setLocalizeNumbers(true);
    Diagramm->setTheme(QChart::ChartThemeDark);
    Diagramm->setBackgroundBrush(QColor(51, 51, 51));
    Diagramm->legend()->setAlignment(Qt::AlignBottom);

    // Treffer is only the upper boundary of TrefferFlaeche and is never added to the chart itself,
    // so new data goes into Treffer and the area follows it.
    Treffer = new QLineSeries(Diagramm);
    TrefferFlaeche = new QAreaSeries(Treffer);
    // This series has no parent here; addSeries below hands it to the chart, which then owns it.
    Verteilung = new QLineSeries();
    QPen gelb(QColor(255, 255, 0));
    gelb.setWidthF(2.0);
    Verteilung->setPen(gelb);
    Diagramm->addSeries(TrefferFlaeche);
    Diagramm->addSeries(Verteilung);

    AchseX = new QValueAxis();
    AchseX->setTitleText(tr("Ort auf dem Schirm [cm]"));
    // Whole-centimetre labels; anchored at 0, the ticks fall on integer centimetres for every step
    // XTeilung picks.
    AchseX->setLabelFormat(QStringLiteral("%.0f"));
    AchseX->setTickType(QValueAxis::TicksDynamic);
    AchseX->setTickAnchor(0.0);
    AchseX->setTickInterval(2.0);
    AchseY = new QValueAxis();
    AchseY->setLabelFormat(QStringLiteral("%.3f"));
    AchseY->setTickType(QValueAxis::TicksDynamic);
    AchseY->setTickAnchor(0.0);
    AchseY->setTickInterval(0.01);
    Diagramm->addAxis(AchseX, Qt::AlignBottom);
    Diagramm->addAxis(AchseY, Qt::AlignLeft);
    // The axes must already be added to the chart before attachAxis works, so this loop comes
    // after addAxis.
    for (QAbstractSeries* reihe : {static_cast<QAbstractSeries*>(TrefferFlaeche),
                                   static_cast<QAbstractSeries*>(Verteilung)}) {
        reihe->attachAxis(AchseX);
        reihe->attachAxis(AchseY);
    }

    Ansicht = new QChartView(Diagramm, this);
    Ansicht->setAccessibleName(tr("Trefferverteilung"));
    Ansicht->setAccessibleDescription(
        tr("Diagramm über dem Ort auf dem Schirm in Zentimetern: die relative Häufigkeit der "
           "bisher registrierten Photonen als Stufen in der Farbe des Lasers und die "
           "Wahrscheinlichkeitsverteilung des Doppelspalts als gelbe Kurve."));
    Ansicht->setRenderHint(QPainter::Antialiasing);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(Ansicht);
    // Runs before any resizeEvent so that names and fonts exist from the start; the empty series
    // name lets this first call past Einpassen's early return.
    Einpassen();
    resize(Wunschgroesse);
}

void TTrefferfenster::Einpassen() {
    // Below about 520 x 300 (the room a maximised main window leaves at 1024 x 768) the texts
    // get smaller and shorter and the margins narrow, so that the curves keep most of the room.
    const bool klein = width() < 520 || height() < 300;
    // klein_ starts false, so without the empty-name test a large first layout would return here
    // before any name or font was set.
    if (klein == klein_ && !TrefferFlaeche->name().isEmpty()) return;
    klein_ = klein;
    Diagramm->setMargins(klein ? QMargins(4, 2, 8, 2) : QMargins(20, 20, 20, 20));
    Diagramm->setTitleFont(Gestaltung::Schrift(klein ? 12 : 14, true));
    Diagramm->legend()->setFont(Gestaltung::Schrift(klein ? 10 : 12));
    TrefferFlaeche->setName(klein ? tr("gemessen") : tr("gemessene relative Häufigkeit"));
    Verteilung->setName(klein ? tr("Wahrscheinlichkeit") : tr("Wahrscheinlichkeit (Verteilung)"));
    AchseY->setTitleText(klein ? tr("Anteil") : tr("relative Häufigkeit"));
    for (QValueAxis* achse : {AchseX, AchseY}) {
        achse->setTitleFont(Gestaltung::Schrift(klein ? 10 : 12));
        achse->setLabelsFont(Gestaltung::Schrift(klein ? 10 : 11));
    }
    // XTeilung reads klein_, so it must run after klein_ has been updated.
    XTeilung();
}

void TTrefferfenster::XTeilung() {
    // Numbered ticks every 1, 2 or 4 cm from 0, about as many as on the screen's scale; a
    // small window takes the next wider step.
    const double breite = AchseX->max() - AchseX->min();
    // Before Zeigen has set a range, or with min equal to max, the tick interval is left
    // unchanged.
    if (breite <= 0) return;
    const double schritte[] = {1.0, 2.0, 4.0, 8.0};
    // Example: a range of -15 to 15 cm gives width 30 and k = 1, a 2 cm step; in a small window k
    // = 2, a 4 cm step. The widest case (over 40 cm, small window) gives k = 3, the last entry, so
    // the index stays inside the array.
    int k = breite > 24 ? (breite > 40 ? 2 : 1) : 0;
    if (klein_) ++k;
    AchseX->setTickInterval(schritte[k]);
}

void TTrefferfenster::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    Einpassen();
}

void TTrefferfenster::Zeigen(const laser::THistogrammkurven& kurven, laser::TFarbe laserfarbe) {
    Treffer->replace(kurven.treffer);
    Verteilung->replace(kurven.verteilung);
    const QColor farbe(laserfarbe.r, laserfarbe.g, laserfarbe.b);
    QColor fuellung = farbe;
    fuellung.setAlpha(150);
    TrefferFlaeche->setBrush(fuellung);
    TrefferFlaeche->setPen(QPen(farbe, 1.0));
    // An empty or inverted range leaves the x axis where it was.
    if (kurven.rechtsCm > kurven.linksCm) {
        AchseX->setRange(kurven.linksCm, kurven.rechtsCm);
        XTeilung();
    }
    // A little room above the highest value, in steps of 0.01 so that the axis does not
    // jitter every tick.
    const double oben = std::max(0.01, std::ceil(kurven.hoechstwert * 1.1 * 100.0) / 100.0);
    AchseY->setRange(0.0, oben);
    AchseY->setTickInterval(oben > 0.05 ? 0.02 : (oben > 0.02 ? 0.01 : 0.005));
    Diagramm->setTitle(tr("Treffer: %1").arg(Gestaltung::Zahlen().toString(kurven.trefferzahl)));
}

QRect TTrefferfenster::Lage(const TUmgebung& u) {
    const QRect& frei = u.frei;
    // Sizes are compared as framed sizes: the frame margins are added here and removed again from
    // the result.
    const QSize rahmen(u.rahmen.left() + u.rahmen.right(), u.rahmen.top() + u.rahmen.bottom());
    const QSize wunsch = Wunschgroesse + rahmen;
    const QSize mindest = Mindestgroesse + rahmen;
    // The bounding rectangle of the three parts; the four side rooms lie beyond it, each with the
    // gap a.
    const QRect alle = u.schirm | u.leistung | u.steuerung;
    const int a = Abstand;

    enum Seite { Rechts, Links, Unten, Oben, Ecke };
    struct TRaum {
        Seite seite;
        QRect r;
    };
    // Where a part reaches the desktop edge a room comes out empty or inverted; its size of zero
    // or less then fails the minimum test below.
    const TRaum raeume[] = {
        {Rechts, QRect(QPoint(alle.right() + 1 + a, frei.top()), frei.bottomRight())},
        {Links, QRect(frei.topLeft(), QPoint(alle.left() - 1 - a, frei.bottom()))},
        {Unten, QRect(QPoint(frei.left(), alle.bottom() + 1 + a), frei.bottomRight())},
        {Oben, QRect(frei.topLeft(), QPoint(frei.right(), alle.top() - 1 - a))},
        {Ecke, QRect(QPoint(u.steuerung.right() + 1 + a,
                            std::max(u.schirm.bottom(), u.leistung.bottom()) + 1 + a),
                     frei.bottomRight())},
    };
    // Shrinks the wanted size to the room separately in width and height and never enlarges it.
    auto passend = [&](const QRect& r) { return wunsch.boundedTo(r.size()); };
    const TRaum* bester = nullptr;
    long long besteFlaeche = 0;
    for (const TRaum& raum : raeume) {
        const QSize g = passend(raum.r);
        if (g.width() < mindest.width() || g.height() < mindest.height()) continue;
        const long long flaeche = 1LL * g.width() * g.height();
        // Strictly greater: on equal areas the earlier room in the order right, left, below,
        // above, corner wins.
        if (flaeche > besteFlaeche) {
            besteFlaeche = flaeche;
            bester = &raum;
        }
    }
    // Vertically beside the screen picture, horizontally centred on it, as far as the room
    // allows.
    auto mittig = [](int wunschAnfang, int laenge, int anfang, int ende) {
        // Clamps a wanted start so that the span ends inside the room, and falls back to the
        // room's start when the span is longer. Example: start 100, length 300, room 0 to 349
        // gives min(100, 50) = 50.
        return std::max(anfang, std::min(wunschAnfang, ende - laenge + 1));
    };
    QRect aussen;
    if (bester != nullptr) {
        const QRect& r = bester->r;
        const QSize g = passend(r);
        // The left edge that centres the window horizontally on the screen picture; used for the
        // rooms below and above.
        const int mitteX = u.schirm.center().x() - g.width() / 2;
        switch (bester->seite) {
        case Rechts:
            aussen =
                QRect(QPoint(r.left(), mittig(u.schirm.top(), g.height(), r.top(), r.bottom())), g);
            break;
        case Links:
            // Placed against the right edge of the left room, so the gap to the main window stays
            // a.
            aussen = QRect(QPoint(r.right() - g.width() + 1,
                                  mittig(u.schirm.top(), g.height(), r.top(), r.bottom())),
                           g);
            break;
        case Unten:
            aussen = QRect(QPoint(mittig(mitteX, g.width(), r.left(), r.right()), r.top()), g);
            break;
        case Oben:
            aussen = QRect(
                QPoint(mittig(mitteX, g.width(), r.left(), r.right()), r.bottom() - g.height() + 1),
                g);
            break;
        case Ecke:
            aussen = QRect(r.topLeft(), g);
            break;
        }
    } else {
        // No room that keeps the controls free: below the screen picture at the right edge,
        // where the less used buttons are, and within the desktop whatever it costs.
        const QSize g =
            wunsch
                .boundedTo(QSize(frei.width(),
                                 std::max(mindest.height(), frei.bottom() - u.schirm.bottom() - a)))
                .expandedTo(mindest)
                .boundedTo(frei.size());
        const int x = frei.right() - g.width() + 1;
        // Just below the screen picture, moved up as far as needed to end inside the desktop, but
        // never above its top.
        const int y = std::max(frei.top(),
                               std::min(u.schirm.bottom() + 1 + a, frei.bottom() - g.height() + 1));
        aussen = QRect(QPoint(x, y), g);
    }
    // The result is the client geometry, inside the frame.
    return aussen.marginsRemoved(u.rahmen);
}

void TTrefferfenster::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    // The callback is optional; the close is accepted either way.
    if (Geschlossen) Geschlossen();
}
