// The window "Messpunkte": what the curves are fed (values and time axis, the 20 s window,
// standing still without new samples, one curve per visible point, the profile of each
// visible cut), checked on the chart's series without drawing them.
#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "ui/FMesspunkte.h"

#include "Testanwendung.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QRegularExpression>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

template <typename T> T& neu(TSimulation& s) {
    return *static_cast<T*>(s.Hinzufuegen(std::make_unique<T>(&s)));
}

class Messpunkte : public ::testing::Test {
protected:
    void SetUp() override {
        AppSicherstellen();
        s = std::make_unique<TSimulation>();
        s->Zuruecksetzen();
        auto& e = neu<TPunktErreger>(*s);
        e.x1 = e.x2 = e.y1 = e.y2 = 40;
        e.lambda = 10;
        e.amplitude = 0.3f;
        e.Aktualisieren();
        for (auto [x, y] : {std::pair{44, 40}, std::pair{40, 50}}) {
            auto& b = neu<TBeobachtungspunkt>(*s);
            b.x1 = b.x2 = x;
            b.y1 = b.y2 = y;
        }
        auto& c = neu<TGeraderSchnitt>(*s);
        c.x1 = 20, c.x2 = 60, c.y1 = c.y2 = 45;
        c.Aktualisieren();
        s->VerstaerkungEintragen();
        r.Einrichten(*s);
        f = std::make_unique<TFMesspunkte>(r, *s);
    }
    void Schritte(int n) {
        for (int k = 0; k < n; ++k) {
            s->Schritt(false);
            r.Aufnehmen(*s);
        }
    }
    std::unique_ptr<TSimulation> s;
    TMessreihen r;
    std::unique_ptr<TFMesspunkte> f;
};

TEST_F(Messpunkte, EineKurveJePunktMitWertenUndZeiten) {
    Schritte(60);
    f->Auffrischen();
    const auto kurven = f->zeitkurven();
    ASSERT_EQ(kurven.size(), 2);
    EXPECT_EQ(kurven[0]->name(), QStringLiteral("Beob.-punkt (44, 40)"));
    EXPECT_EQ(kurven[1]->name(), QStringLiteral("Beob.-punkt (40, 50)"));
    for (int k = 0; k < 2; ++k) {
        const QList<QPointF> p = kurven[k]->points();
        ASSERT_EQ(p.size(), 60);
        for (int i = 0; i < 60; ++i) {
            EXPECT_FLOAT_EQ(float(p[i].x()), r.Zeitpunkt(std::size_t(i)));
            EXPECT_FLOAT_EQ(float(p[i].y()), r.Wert(k, std::size_t(i)));
        }
    }
    // Before 20 s have passed the axis shows 0..20 s; the values fit inside the value axis.
    EXPECT_DOUBLE_EQ(f->zeitachse()->min(), 0.0);
    EXPECT_DOUBLE_EQ(f->zeitachse()->max(), 20.0);
    for (const QPointF& p : kurven[0]->points()) {
        EXPECT_LE(p.y(), f->wertachse()->max());
        EXPECT_GE(p.y(), f->wertachse()->min());
    }
}

TEST_F(Messpunkte, ZeigtDieLetzten20Sekunden) {
    Schritte(350); // 35 s
    f->Auffrischen();
    const double ende = r.Neueste();
    EXPECT_NEAR(f->zeitachse()->max(), ende, 1e-4);
    EXPECT_NEAR(f->zeitachse()->min(), ende - 20.0, 1e-4);
    const QList<QPointF> p = f->zeitkurven()[0]->points();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_GE(p.first().x(), ende - 20.0 - 1e-4);
    EXPECT_NEAR(p.last().x(), ende, 1e-6);
    // 20 s at dt = 0.1 s: 200 intervals, both ends included.
    EXPECT_GE(p.size(), 200);
    EXPECT_LE(p.size(), 202);
}

TEST_F(Messpunkte, OhneNeueSchritteBleibtDasBildStehen) {
    Schritte(30);
    f->Auffrischen();
    const QList<QPointF> vorher = f->zeitkurven()[0]->points();
    // Halted: no samples, the graph keeps what it showed.
    f->Auffrischen();
    EXPECT_EQ(f->zeitkurven()[0]->points(), vorher);
    Schritte(1);
    f->Auffrischen();
    EXPECT_EQ(f->zeitkurven()[0]->points().size(), vorher.size() + 1);
}

TEST_F(Messpunkte, ProfilDesSchnitts) {
    Schritte(40);
    f->Auffrischen();
    const auto kurven = f->profilkurven();
    ASSERT_EQ(kurven.size(), 1);
    EXPECT_EQ(kurven[0]->name(), QStringLiteral("Schnitt (20, 45) – (60, 45)"));
    std::vector<float> profil;
    TMessreihen::Profil(*s, *s->Schnitte[0], profil);
    const QList<QPointF> p = kurven[0]->points();
    ASSERT_EQ(p.size(), 41);
    for (int i = 0; i < 41; ++i) {
        EXPECT_EQ(p[i].x(), double(i));
        EXPECT_FLOAT_EQ(float(p[i].y()), profil[std::size_t(i)]);
    }
    EXPECT_DOUBLE_EQ(f->ortsachse()->max(), 40.0);
    // A cut that is not "sichtbar" has no curve.
    s->Schnitte[0]->visible = false;
    Schritte(1);
    f->Auffrischen();
    EXPECT_TRUE(f->profilkurven().isEmpty());
}

TEST_F(Messpunkte, UnsichtbarePunkteHabenKeineKurve) {
    s->Beobachtungspunkte[1]->enabled = false;
    Schritte(5);
    f->Auffrischen();
    ASSERT_EQ(f->zeitkurven().size(), 1);
    EXPECT_EQ(f->zeitkurven()[0]->name(), QStringLiteral("Beob.-punkt (44, 40)"));
}

// Whether v is 1, 2 or 4 times a power of ten.
bool Rund(double v) {
    const double zehner = std::pow(10.0, std::floor(std::log10(v) + 1e-9));
    const double m = v / zehner;
    return std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 4) < 1e-9;
}

// The labels the axes of a chart show (Qt Charts draws them as text items of the scene).
QStringList Achsenbeschriftungen(QChart* d) {
    QStringList texte;
    for (QGraphicsItem* i : d->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible())
            texte << t->toPlainText();
    return texte;
}

TEST(MesspunkteAchsen, WertgrenzeWaechstNurUndBleibtRund) {
    // {so far, largest value, expected half height of the axis}
    const struct {
        double bisher, groesste, erwartet;
    } faelle[] = {
        {0.0, 0.0, 0.01},  {0.01, 0.004, 0.01}, {0.01, 0.0149, 0.02}, {0.01, 0.03, 0.04},
        {0.04, 0.28, 0.4}, {0.4, 0.37, 0.4},    {0.4, 0.31, 0.4},     {0.4, 0.02, 0.4},
        {0.4, 0.5, 1.0},   {1.0, 1.5, 2.0},     {2.0, 3.0, 4.0},      {0.01, 7.0, 10.0},
    };
    for (const auto& f : faelle) {
        const double g = TFMesspunkte::Wertgrenze(f.bisher, f.groesste);
        EXPECT_NEAR(g, f.erwartet, 1e-12) << f.bisher << " " << f.groesste;
        EXPECT_TRUE(Rund(g)) << g;
        EXPECT_GE(g, f.bisher);
        EXPECT_GE(g, f.groesste);
    }
}

// While the waves come and go the value axes stay put or grow to round values; the numbers
// are German even where the program runs with English as its default language; a reset
// starts the scales small again.
TEST_F(Messpunkte, AchsenRundWachsendUndDeutsch) {
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    f->resize(500, 600);
    f->show();
    double zeit = 0, profil = 0;
    for (int k = 0; k < 30; ++k) {
        Schritte(10);
        f->Auffrischen();
        for (auto [achse, letzte] :
             {std::pair{f->wertachse(), &zeit}, std::pair{f->profilwertachse(), &profil}}) {
            EXPECT_DOUBLE_EQ(achse->min(), -achse->max());
            EXPECT_GE(achse->max(), *letzte) << "refresh " << k << ": the axis shrank";
            EXPECT_TRUE(Rund(achse->max())) << achse->max();
            EXPECT_EQ(achse->tickCount(), 5);
            *letzte = achse->max();
        }
    }
    for (const QPointF& p : f->profilkurven()[0]->points())
        EXPECT_LE(std::abs(p.y()), profil);
    EXPECT_GT(zeit, TFMesspunkte::MINWERT);

    QApplication::processEvents();
    for (QChart* d : {f->zeitdiagramm(), f->profildiagramm()}) {
        const QStringList texte = Achsenbeschriftungen(d);
        int mitKomma = 0;
        for (const QString& t : texte) {
            EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
                << t.toStdString();
            mitKomma += t.contains(QRegularExpression(QStringLiteral("^-?\\d+,\\d+$")));
        }
        EXPECT_GE(mitKomma, 2) << texte.join(QStringLiteral(" | ")).toStdString();
    }
    // Both value axes say what is measured and in which unit.
    for (QValueAxis* a : {f->wertachse(), f->profilwertachse()})
        EXPECT_EQ(a->titleText(), QStringLiteral("Auslenkung (Einheit der Erreger-Amplitude)"));
    EXPECT_FALSE(f->nebeneinander());

    s->Zuruecksetzen();
    Schritte(1);
    f->Auffrischen();
    EXPECT_DOUBLE_EQ(f->wertachse()->max(), TFMesspunkte::MINWERT);
    EXPECT_DOUBLE_EQ(f->profilwertachse()->max(), TFMesspunkte::MINWERT);
    QLocale::setDefault(vorher);
}

// An empty graph says in one German line why it is empty.
TEST_F(Messpunkte, LeereDiagrammeSagenWarum) {
    f->Auffrischen();
    EXPECT_EQ(f->zeithinweis(),
              QStringLiteral("Noch keine Messwerte: Starten Sie die Simulation mit „Start“."));
    EXPECT_EQ(f->profilhinweis(), QString()) << "a cut has its profile from the start";
    Schritte(1);
    f->Auffrischen();
    EXPECT_EQ(f->zeithinweis(), QString());

    for (auto& b : s->Beobachtungspunkte)
        b->enabled = false;
    s->Schnitte[0]->visible = false;
    Schritte(1);
    f->Auffrischen();
    EXPECT_EQ(f->zeithinweis(), QStringLiteral("Kein Beobachtungspunkt ist „sichtbar“ (Seite "
                                               "„Beobachtungspunkt“ im Entwurfsfenster)."));
    EXPECT_EQ(f->profilhinweis(), QStringLiteral("Kein gerader Schnitt ist „sichtbar“ (Seite "
                                                 "„gerader Schnitt“ im Entwurfsfenster)."));

    s->Beobachtungspunkte.clear();
    s->Schnitte.clear();
    Schritte(1);
    f->Auffrischen();
    EXPECT_EQ(f->zeithinweis(), QStringLiteral("Kein Beobachtungspunkt in der Wanne: Setzen Sie "
                                               "im Entwurfsfenster einen mit „Beob.-punkt“."));
    EXPECT_EQ(f->profilhinweis(),
              QStringLiteral("Kein gerader Schnitt in der Wanne: Setzen Sie "
                             "im Entwurfsfenster einen mit „Geraden Schnitt“."));
}

// Where the graphs go: never over the middle of the 3D view on the usual screens, always on
// the screen, and large enough to read.
TEST(MesspunkteAchsen, PlatzLaesstDieMitteDer3dAnsichtFrei) {
    // The 3D window as it opens (1000 × 700, or the screen less a margin), its viewer right
    // of the control column of about 150 pixels.
    const QSize bildschirme[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}};
    for (const QSize& g : bildschirme) {
        SCOPED_TRACE(std::to_string(g.width()) + "x" + std::to_string(g.height()));
        const QRect b(QPoint(0, 0), g);
        const QRect fenster(10, 30, std::min(1000, g.width() - 20), std::min(700, g.height() - 40));
        const QRect ansicht = fenster.adjusted(150, 3, -6, -6);
        const TFMesspunkte::TPlatz p = TFMesspunkte::Platz(b, fenster, ansicht);
        const QRect r = p.rechteck;
        // On the screen, with the title bar.
        EXPECT_TRUE(b.contains(r.adjusted(0, -30, 0, 0)))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QSize diagramm =
            p.nebeneinander ? QSize(r.width() / 2, r.height()) : QSize(r.width(), r.height() / 2);
        EXPECT_GE(diagramm.width(), 280);
        EXPECT_GE(diagramm.height(), 180);
        if (g.width() < 1024) continue; // too small for both; the graphs stay readable
        const QRect mitte(ansicht.left() + ansicht.width() / 3,
                          ansicht.top() + ansicht.height() / 3, ansicht.width() / 3,
                          ansicht.height() / 3);
        EXPECT_FALSE(r.adjusted(0, -30, 0, 0).intersects(mitte));
        if (g.width() >= 1920) {
            EXPECT_FALSE(r.intersects(fenster)) << "beside the 3D window";
        }
    }
}

TEST_F(Messpunkte, PlatzierenSetztGeometrieUndAnordnung) {
    const QRect b(0, 0, 1024, 768), fenster(10, 30, 1000, 700);
    const QRect ansicht = fenster.adjusted(150, 3, -6, -6);
    f->Platzieren(b, fenster, ansicht);
    const TFMesspunkte::TPlatz p = TFMesspunkte::Platz(b, fenster, ansicht);
    EXPECT_EQ(f->geometry(), p.rechteck);
    EXPECT_EQ(f->nebeneinander(), p.nebeneinander);
    Schritte(150);
    f->show();
    f->Auffrischen();
    QApplication::processEvents();
    if (const char* o = std::getenv("TANK_BILDER"))
        f->grab().save(QString::fromLocal8Bit(o) + "/messpunkte_1024x768.png");

    const QWidget* zeit = f->findChild<QWidget*>(QStringLiteral("Zeitdiagramm"));
    const QWidget* profil = f->findChild<QWidget*>(QStringLiteral("Profildiagramm"));
    ASSERT_TRUE(zeit && profil);
    if (p.nebeneinander)
        EXPECT_LT(zeit->geometry().right(), profil->geometry().left());
    else
        EXPECT_LT(zeit->geometry().bottom(), profil->geometry().top());
    // The unit is written where there is room for it: on the value axes when the graphs are
    // stacked, in the titles when they stand side by side in a low strip.
    for (bool nebeneinander : {true, false}) {
        const QRect streifen = nebeneinander ? QRect(0, 530, 1024, 238) : QRect(700, 30, 320, 738);
        f->Platzieren(streifen, streifen, QRect(-9000, -9000, 30, 30)); // no room beside
        ASSERT_EQ(f->nebeneinander(), nebeneinander);
        for (auto [d, a] : {std::pair{f->zeitdiagramm(), f->wertachse()},
                            std::pair{f->profildiagramm(), f->profilwertachse()}}) {
            EXPECT_TRUE(
                (nebeneinander ? d->title() : a->titleText()).endsWith(TFMesspunkte::Einheit()));
            EXPECT_TRUE(a->titleText().startsWith(QStringLiteral("Auslenkung")));
        }
    }
}

} // namespace
