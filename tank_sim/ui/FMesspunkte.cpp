#include "ui/FMesspunkte.h"

#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/Zahleneingabe.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QTextDocument>
#include <QTextOption>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// Refresh interval of the graphs in ms: smooth to the eye, far below the frame rate.
constexpr int TAKT_MS = 100;
// Ticks of the time axis, s: on whole multiples however the 20 s window slides.
constexpr double ZEITTAKT = 5.0;

// Placement: the inner window below a title bar of about this height, this far from
// neighbours; graphs below these sizes are hard to read.
constexpr int TITELLEISTE = 30;
constexpr int ABSTAND = 8;
constexpr int DIAGRAMM_B = 300, DIAGRAMM_H = 200;
constexpr int DANEBEN_B = 420, DANEBEN_H = 600;

// The line of an empty graph: centred in the plot area, wrapped to its width.
void HinweisPlatzieren(QChart* d, QGraphicsTextItem* hinweis) {
    const QRectF f = d->plotArea();
    hinweis->setTextWidth(std::max(80.0, f.width() - 20.0));
    const QRectF b = hinweis->boundingRect();
    hinweis->setPos(f.center().x() - b.width() / 2, f.center().y() - b.height() / 2);
}

QChart* Diagramm(const QString& titel, QValueAxis*& x, QValueAxis*& y, const QString& xText,
                 const QString& yText, QGraphicsTextItem*& hinweis) {
    auto* d = new QChart;
    d->setTitle(titel);
    d->legend()->setAlignment(Qt::AlignBottom);
    // Narrow frames: on a small screen the graphs get little room and need all of it.
    d->setMargins(QMargins(4, 4, 4, 4));
    d->setBackgroundRoundness(0);
    d->layout()->setContentsMargins(0, 0, 0, 0);
    // Axis numbers in the program's language, whatever the system's.
    d->setLocale(TFMesspunkte::Zahlformat());
    d->setLocalizeNumbers(true);
    x = new QValueAxis;
    x->setTitleText(xText);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0.0);
    x->setLabelFormat(QStringLiteral("%.0f"));
    y = new QValueAxis;
    y->setTitleText(yText);
    y->setTickType(QValueAxis::TicksFixed);
    y->setTickCount(5);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);
    hinweis = new QGraphicsTextItem(d);
    hinweis->setZValue(10);
    QTextOption mitte(Qt::AlignHCenter);
    mitte.setWrapMode(QTextOption::WordWrap);
    hinweis->document()->setDefaultTextOption(mitte);
    hinweis->hide();
    QObject::connect(d, &QChart::plotAreaChanged, hinweis,
                     [d, hinweis](const QRectF&) { HinweisPlatzieren(d, hinweis); });
    return d;
}

// Round tick steps for the position axis: about eight ticks at most.
double Ortstakt(int laenge) {
    for (double t : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (laenge / t <= 8.0) return t;
    return 1000.0;
}
} // namespace

QLocale TFMesspunkte::Zahlformat() {
    return TZahleneingabe::Zahlformat();
}

double TFMesspunkte::Wertgrenze(double bisher, double groesste) {
    // A little room above the highest point of a curve.
    const double noetig = std::max({MINWERT, bisher, groesste * 1.05});
    if (!std::isfinite(noetig)) return bisher;
    double zehner = std::pow(10.0, std::floor(std::log10(noetig)));
    for (;;) {
        for (double m : {1.0, 2.0, 4.0})
            if (m * zehner >= noetig * (1.0 - 1e-12)) return m * zehner;
        zehner *= 10.0;
    }
}

void TFMesspunkte::WertachseSetzen(QValueAxis* achse, double grenze) {
    // Five ticks: ±grenze, ±grenze/2 and 0, written with as many decimals as the tick step
    // needs (0,005 → 3, 0,1 → 1, 2 → 0).
    const double schritt = grenze / 2.0;
    const int stellen = std::max(0, int(-std::floor(std::log10(schritt) + 1e-9)));
    achse->setLabelFormat(QStringLiteral("%.%1f").arg(stellen));
    achse->setRange(-grenze, grenze);
}

void TFMesspunkte::HinweisSetzen(QChart* d, QGraphicsTextItem* hinweis, const QString& text) {
    if (text.isEmpty()) {
        hinweis->hide();
        return;
    }
    if (hinweis->toPlainText() != text) hinweis->setPlainText(text);
    HinweisPlatzieren(d, hinweis);
    hinweis->show();
}

TFMesspunkte::TPlatz TFMesspunkte::Platz(const QRect& b, const QRect& f, const QRect& v) {
    // Beside the 3D window, right or left, when the screen has room there.
    const int hoehe = std::min(DANEBEN_H, b.bottom() - (b.top() + TITELLEISTE) + 1);
    const int oben = std::clamp(f.top() + TITELLEISTE, b.top() + TITELLEISTE,
                                std::max(b.top() + TITELLEISTE, b.bottom() - hoehe + 1));
    if (b.right() - f.right() - ABSTAND >= DANEBEN_B)
        return {QRect(f.right() + ABSTAND + 1, oben, DANEBEN_B, hoehe), false};
    if (f.left() - ABSTAND - b.left() >= DANEBEN_B)
        return {QRect(f.left() - ABSTAND - DANEBEN_B, oben, DANEBEN_B, hoehe), false};

    // Otherwise over the 3D window, outside the middle third of its view: a strip on the
    // right (graphs stacked) or at the bottom (side by side), whichever is larger and fits.
    const QRect mitte(v.left() + v.width() / 3, v.top() + v.height() / 3, v.width() / 3,
                      v.height() / 3);
    const int rx = std::max(mitte.right() + 1 + ABSTAND, b.left());
    const QRect rechts(rx, b.top() + TITELLEISTE, b.right() - rx + 1, b.height() - TITELLEISTE);
    const int uy = std::max(mitte.bottom() + 1 + ABSTAND + TITELLEISTE, b.top() + TITELLEISTE);
    const QRect unten(b.left(), uy, b.width(), b.bottom() - uy + 1);
    const bool rechtsPasst = rechts.width() >= DIAGRAMM_B && rechts.height() >= 2 * DIAGRAMM_H;
    const bool untenPasst = unten.width() >= 2 * DIAGRAMM_B && unten.height() >= DIAGRAMM_H;
    const auto flaeche = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    if (rechtsPasst && (!untenPasst || flaeche(rechts) > flaeche(unten))) return {rechts, false};
    if (untenPasst) return {unten, true};
    // A small screen: a strip at the bottom just high enough, even if it reaches the middle.
    const int h = std::min(DIAGRAMM_H, b.height() - TITELLEISTE);
    return {QRect(b.left(), b.bottom() - h + 1, b.width(), h), true};
}

void TFMesspunkte::Platzieren(const QRect& bildschirm, const QRect& fenster3d,
                              const QRect& ansicht) {
    const TPlatz p = Platz(bildschirm, fenster3d, ansicht);
    Nebeneinander = p.nebeneinander;
    Anordnung->setDirection(Nebeneinander ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    BeschriftungenSetzen();
    setGeometry(p.rechteck);
}

QString TFMesspunkte::Einheit() {
    // The displacement is the number the engine holds, in the unit in which the exciters'
    // amplitude is entered: in small steps a point exciter of amplitude 0,3 drives its point
    // between −0,3 and 0,3; the 3D view draws the same number as height.
    return tr("(Einheit der Erreger-Amplitude)");
}

void TFMesspunkte::BeschriftungenSetzen() {
    // Stacked, the value axes are long enough for the unit; side by side in a low strip they
    // are not, and the unit goes into the titles above.
    const QString auslenkung = tr("Auslenkung");
    if (Nebeneinander) {
        Zeitdiagramm->setTitle(tr("Beobachtungspunkte: Auslenkung %1").arg(Einheit()));
        Profildiagramm->setTitle(tr("Profil der Schnitte: Auslenkung %1").arg(Einheit()));
        WertAchse->setTitleText(auslenkung);
        ProfilWertAchse->setTitleText(auslenkung);
    } else {
        Zeitdiagramm->setTitle(tr("Beobachtungspunkte: Auslenkung der letzten 20 s"));
        Profildiagramm->setTitle(tr("Gerade Schnitte: Profil"));
        const QString mitEinheit = tr("Auslenkung %1").arg(Einheit());
        WertAchse->setTitleText(mitEinheit);
        ProfilWertAchse->setTitleText(mitEinheit);
    }
}

TFMesspunkte::TFMesspunkte(const TMessreihen& reihen, const TSimulation& simulation,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), Reihen(reihen), Simulation(&simulation) {
    setObjectName(QStringLiteral("FMesspunkte"));
    setWindowTitle(tr("Messpunkte"));
    Anordnung = new QBoxLayout(QBoxLayout::TopToBottom, this);
    Anordnung->setContentsMargins(2, 2, 2, 2);
    Anordnung->setSpacing(2);
    Zeitdiagramm = Diagramm(QString(), ZeitAchse, WertAchse, tr("t in s"), QString(), ZeitHinweis);
    ZeitAchse->setRange(0, TMessreihen::FENSTER);
    ZeitAchse->setTickInterval(ZEITTAKT);
    WertachseSetzen(WertAchse, ZeitGrenze);
    Profildiagramm =
        Diagramm(QString(), OrtsAchse, ProfilWertAchse,
                 tr("Ort längs des Schnitts (Gitterkonstanten)"), QString(), ProfilHinweis);
    BeschriftungenSetzen();
    OrtsAchse->setTickInterval(Ortstakt(1));
    OrtsAchse->setRange(0, 1);
    WertachseSetzen(ProfilWertAchse, ProfilGrenze);
    ZeitAnsicht = new QChartView(Zeitdiagramm);
    ZeitAnsicht->setObjectName(QStringLiteral("Zeitdiagramm"));
    ProfilAnsicht = new QChartView(Profildiagramm);
    ProfilAnsicht->setObjectName(QStringLiteral("Profildiagramm"));
    ZeitAnsicht->setAccessibleName(tr("Diagramm der Beobachtungspunkte"));
    ZeitAnsicht->setAccessibleDescription(
        tr("Auslenkung jedes sichtbaren Beobachtungspunkts über den letzten 20 s simulierter "
           "Zeit, eine Kurve je Punkt."));
    ProfilAnsicht->setAccessibleName(tr("Diagramm der geraden Schnitte"));
    ProfilAnsicht->setAccessibleDescription(
        tr("Augenblickliches Profil der Wasseroberfläche längs jedes sichtbaren geraden "
           "Schnitts, eine Kurve je Schnitt."));
    for (QChartView* a : {ZeitAnsicht, ProfilAnsicht}) {
        a->setRenderHint(QPainter::Antialiasing);
        a->setMinimumSize(DIAGRAMM_B - 20, DIAGRAMM_H - 20);
        Anordnung->addWidget(a, 1);
    }
    Punkte.reserve(int(TMessreihen::MAXPROBEN));
    Takt.setInterval(TAKT_MS);
    connect(&Takt, &QTimer::timeout, this, &TFMesspunkte::Auffrischen);
    resize(DANEBEN_B, DANEBEN_H);
}

TFMesspunkte::~TFMesspunkte() = default;

void TFMesspunkte::setzeSimulation(const TSimulation& simulation) {
    Simulation = &simulation;
    LetzterStand = ~std::uint64_t(0);
    LetzteZeit = -1.0f;
    ZeitGrenze = ProfilGrenze = MINWERT;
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

QString TFMesspunkte::zeithinweis() const {
    return ZeitHinweis->isVisible() ? ZeitHinweis->toPlainText() : QString();
}

QString TFMesspunkte::profilhinweis() const {
    return ProfilHinweis->isVisible() ? ProfilHinweis->toPlainText() : QString();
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
    // Reset or another scenario: the scales start small again.
    if (Simulation->Zeit < LetzteZeit) ZeitGrenze = ProfilGrenze = MINWERT;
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
        kurven[k]->setName(tr("Beob.-punkt (%1, %2)").arg(Reihen.PunktX(k)).arg(Reihen.PunktY(k)));
        kurven[k]->replace(Punkte);
    }
    ZeitAchse->setRange(anfang, ende);
    ZeitGrenze = Wertgrenze(ZeitGrenze, groesste);
    WertachseSetzen(WertAchse, ZeitGrenze);

    QString hinweis;
    if (n == 0) {
        const auto& punkte = Simulation->Beobachtungspunkte;
        if (punkte.empty())
            hinweis = tr("Kein Beobachtungspunkt in der Wanne: Setzen Sie im "
                         "Entwurfsfenster einen mit „Beob.-punkt“.");
        else if (std::none_of(punkte.begin(), punkte.end(),
                              [](const auto& b) { return b->enabled; }))
            hinweis = tr("Kein Beobachtungspunkt ist „sichtbar“ (Seite "
                         "„Beobachtungspunkt“ im Entwurfsfenster).");
    }
    if (hinweis.isEmpty() && Reihen.Anzahl() == 0)
        hinweis = tr("Noch keine Messwerte: Starten Sie die Simulation mit „Start“.");
    HinweisSetzen(Zeitdiagramm, ZeitHinweis, hinweis);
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
            tr("Schnitt (%1, %2) – (%3, %4)").arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2));
        kurven[int(k)]->replace(Punkte);
    }
    OrtsAchse->setTickInterval(Ortstakt(laengste));
    OrtsAchse->setRange(0, laengste);
    ProfilGrenze = Wertgrenze(ProfilGrenze, groesste);
    WertachseSetzen(ProfilWertAchse, ProfilGrenze);

    QString hinweis;
    if (schnitte.empty())
        hinweis = Simulation->Schnitte.empty()
                      ? tr("Kein gerader Schnitt in der Wanne: Setzen Sie im "
                           "Entwurfsfenster einen mit „Geraden Schnitt“.")
                      : tr("Kein gerader Schnitt ist „sichtbar“ (Seite „gerader "
                           "Schnitt“ im Entwurfsfenster).");
    HinweisSetzen(Profildiagramm, ProfilHinweis, hinweis);
}

#include "moc_FMesspunkte.cpp"
