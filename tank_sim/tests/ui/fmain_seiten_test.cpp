// The property pages: what an entry does to the field, by the number-entry rules.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <functional>

namespace {

// One row of the page test: the optional placement, the line edit to type into, a reader for the
// resulting value and the value expected.
struct SeitenFall {
    const char* name;       // test name
    const char* platzknopf; // placement button, or nullptr for the simulation page
    // Object name of the QLineEdit, looked up through kind.
    const char* feld;
    const char* text;
    // Returns the value as double; float fields are listed as double(0.3f) and the like, so the
    // widened float compares exactly.
    std::function<double(TFMain&)> wert;
    double erwartet;
};

// Google Test prints a failing parameter through this overload, so only the case name appears.
void PrintTo(const SeitenFall& f, std::ostream* os) {
    *os << f.name;
}

class SeitenTest : public FMainTest, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(SeitenTest, EnterUebernimmtDieEingabe) {
    const SeitenFall& p = GetParam();
    // A placement from a point to itself is a single press and release; the new object becomes the
    // selection that the readers cast.
    if (p.platzknopf) platzieren(p.platzknopf, 40, 40, 40, 40);
    auto* feld = kind<QLineEdit>(p.feld);
    feld->setFocus();
    feld->setText(QString::fromUtf8(p.text));
    // Return applies just this field; most other tests apply a whole page by a button.
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(p.wert(*f), p.erwartet);
}

// Each reader static_casts auswahl() to the type that its case's placement button creates; the
// cast does no check, so a case must pair them correctly.
const auto phase = [](TFMain& f) {
    return double(static_cast<TErreger*>(f.auswahl())->phasenverschiebung);
};
const auto amplitude = [](TFMain& f) {
    return double(static_cast<TErreger*>(f.auswahl())->amplitude);
};
const auto vx = [](TFMain& f) { return double(static_cast<TPunktErreger*>(f.auswahl())->vx); };
const auto lambda = [](TFMain& f) { return double(static_cast<TErreger*>(f.auswahl())->lambda); };
// The simulation-page readers need no selection, so their cases pass nullptr as the button.
const auto xmax = [](TFMain& f) { return double(f.simulation().xmax); };
const auto ymax = [](TFMain& f) { return double(f.simulation().ymax); };
const auto dt = [](TFMain& f) { return double(f.simulation().dt); };
const auto faktor = [](TFMain& f) {
    return double(static_cast<TVerstaerkungszone*>(f.auswahl())->faktor);
};

// Rejected entries keep the old value. "4" leaves the amplitude at 0.3f, "1" leaves lambda at 10,
// and "51" leaves the factor at 2. "-90" becomes 90 because the sign is dropped. For the lattice,
// 95 becomes 90. 360 is exactly 400 - 2 * 20, so it is accepted. 380 is above that and 19 is below
// 20, so both keep 80. Each test is named after SeitenFall::name.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, SeitenTest,
    ::testing::Values(
        SeitenFall{"PhaseOhneVorzeichen", "SBPunktfErregersetzen", "EPEPhasenverschiebung", "-90",
                   phase, 90},
        SeitenFall{"AmplitudeKomma", "SBPunktfErregersetzen", "EPEAmplitude", "2,5", amplitude,
                   2.5},
        SeitenFall{"AmplitudePunkt", "SBPunktfErregersetzen", "EPEAmplitude", "2.5", amplitude,
                   2.5},
        SeitenFall{"AmplitudeZuGross", "SBPunktfErregersetzen", "EPEAmplitude", "4", amplitude,
                   double(0.3f)},
        SeitenFall{"GeschwindigkeitUngueltig", "SBPunktfErregersetzen", "EPEvx", "schnell", vx, 0},
        SeitenFall{"Geschwindigkeit", "SBPunktfErregersetzen", "EPEvx", "1,5", vx, 1.5},
        SeitenFall{"WellenlaengeZuKlein", "SBPunktfErregersetzen", "EPELambda", "1", lambda, 10},
        SeitenFall{"WellenlaengeBisXmax", "SBPunktfErregersetzen", "EPELambda", "80", lambda, 80},
        SeitenFall{"ParallelAmplitude", "SBParallelErrsetzen", "EPWAmplitude", "0.25", amplitude,
                   double(0.25f)},
        SeitenFall{"ZoneFaktorOhneVorzeichen", "SBVerstaerkungszonesetzen", "EVZFaktor", "-3",
                   faktor, 3},
        SeitenFall{"ZoneFaktorZuGross", "SBVerstaerkungszonesetzen", "EVZFaktor", "51", faktor, 2},
        // Lattice: 20..400 - 2 * border (20 at start), lowered to a multiple of 10.
        SeitenFall{"GitterpunkteAbgerundet", nullptr, "EGitterpunktex", "95", xmax, 90},
        SeitenFall{"GitterpunkteZuViele", nullptr, "EGitterpunktex", "380", xmax, 80},
        SeitenFall{"GitterpunkteGrenze", nullptr, "EGitterpunktey", "360", ymax, 360},
        SeitenFall{"GitterpunkteZuWenige", nullptr, "EGitterpunktey", "19", ymax, 80},
        SeitenFall{"DeltaT", nullptr, "EDeltat", "0,05", dt, double(0.05f)}),
    [](const ::testing::TestParamInfo<SeitenFall>& i) { return std::string(i.param.name); });

TEST_F(FMainTest, SimulationsseiteZeigtDieWerte) {
    eingeben("EGitterpunktex", "95");
    // BSUebernehmen reads every field of the simulation page and writes the held values back, so
    // 95 reappears as 90 and decimals with two places and a comma.
    knopf("BSUebernehmen");
    EXPECT_EQ(kind<QLineEdit>("EGitterpunktex")->text(), QStringLiteral("90"));
    EXPECT_EQ(kind<QLineEdit>("EDeltat")->text(), QStringLiteral("0,10"));
    EXPECT_EQ(kind<QLineEdit>("Edaempfungsfaktor")->text(), QStringLiteral("0,95"));
    EXPECT_EQ(kind<QLineEdit>("EDaempfungsbreite")->text(), QStringLiteral("20"));
}

TEST_F(FMainTest, DaempfungsrandNurWennDasGitterPasst) {
    // 360 points with a border of 100 would need 560 array points; the arrays have 401.
    eingeben("EGitterpunktex", "360");
    knopf("BSUebernehmen");
    // ASSERT, because the border check below depends on the lattice being 360.
    ASSERT_EQ(sim().xmax, 360);
    eingeben("EDaempfungsbreite", "100");
    knopf("BSUebernehmen");
    // 360 + 2 * 100 = 560 exceeds the 401 array points, so the border stays 20.
    EXPECT_EQ(sim().Daempfungsrand, 20);
    eingeben("EGitterpunktex", "80");
    eingeben("EDaempfungsbreite", "100");
    // Both fields are entered before one press. The border of 100 is accepted because 80 + 200 =
    // 280 fits, so the lattice value is taken before the border is checked.
    knopf("BSUebernehmen");
    EXPECT_EQ(sim().xmax, 80);
    EXPECT_EQ(sim().Daempfungsrand, 100);
    // The new border limits the next lattice entry: 400 - 200 = 200.
    eingeben("EGitterpunktex", "210");
    // 210 is above 200, so the lattice keeps 80.
    knopf("BSUebernehmen");
    EXPECT_EQ(sim().xmax, 80);
}

TEST_F(FMainTest, ZonenkantenWerdenGeordnet) {
    platzieren("SBVerstaerkungszonesetzen", 40, 40, 40, 40);
    eingeben("EVZlinks", "30");
    eingeben("EVZrechts", "10");
    eingeben("EVZoben", "50");
    eingeben("EVZUnten", "20");
    // Left 30 and right 10 are swapped into x1 = 10 and x2 = 30, and top 50 and bottom 20 into y1
    // = 20 and y2 = 50.
    knopf("BVZUebernehmen");
    auto* z = sim().Verstaerkungszonen.at(0).get();
    EXPECT_EQ(z->x1, 10);
    EXPECT_EQ(z->x2, 30);
    EXPECT_EQ(z->y1, 20);
    EXPECT_EQ(z->y2, 50);
}

TEST_F(FMainTest, SchnitthoeheNurMitDerGanzenSeite) {
    platzieren("SBGeradenSchnittsetzen", 10, 10, 20, 10);
    auto* g = sim().Schnitte.at(0).get();
    auto* hoehe = kind<QLineEdit>("EGSHoehe");
    hoehe->setFocus();
    hoehe->setText(QStringLiteral("2,5"));
    QTest::keyClick(hoehe, Qt::Key_Return);
    // Return in this field alone leaves the default 0.4f; only Button2, which applies the whole
    // page, stores 2.5.
    EXPECT_FLOAT_EQ(g->Hoehe, 0.4f);
    knopf("Button2");
    EXPECT_FLOAT_EQ(g->Hoehe, 2.5f);
}

TEST_F(FMainTest, ParallelerregerUeberDieGanzeBreite) {
    platzieren("SBParallelErrsetzen", 5, 30, 10, 30);
    auto* w = sim().Erreger.at(0).get();
    knopf("CBPWGanzeLaengeBreite"); // a check box applies the whole page
    // Whole width on an 80-point tank: x1 = 5 is moved to 1, x2 = 80.
    EXPECT_TRUE(w->ganzebreitelaenge);
    EXPECT_EQ(w->x1, 1);
    EXPECT_EQ(w->x2, 80);
    EXPECT_EQ(kind<QLineEdit>("EPWLaenge")->text(), QStringLiteral("80"));
}

TEST_F(FMainTest, BlendeSenkrechtStellen) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    auto* b = sim().Blenden.at(0).get();
    eingeben("EBGposx", "30");
    eingeben("EBGposy", "10");
    // A length of 41 from y1 = 10 gives y2 = 10 + 41 - 1 = 50.
    eingeben("EBGLaenge", "41");
    eingeben("EBGSpaltAnz", "2");
    eingeben("EBGSpaltbreite", "4");
    eingeben("EBGSpaltabstand", "10");
    knopf("RBVertikal");
    EXPECT_EQ(b->Horvert, 1);
    EXPECT_EQ(b->x1, 30);
    EXPECT_EQ(b->y1, 10);
    EXPECT_EQ(b->y2, 50);
    // laenge 41, slits 4 wide 10 apart, 2 slits: obstacles (0,13), (17,23), (27,41) along y.
    ASSERT_EQ(b->Hindernisse.size(), 3u);
    EXPECT_EQ(b->Hindernisse[1].y1, 17);
    EXPECT_EQ(b->Hindernisse[1].y2, 23);
}

TEST_F(FMainTest, UebernehmenWaehrendDesPlatzierensLiestNichts) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    // The pointer is taken before the next button press switches to placing, while the exciter is
    // still the selection.
    auto* p = static_cast<TPunktErreger*>(f->auswahl());
    knopf("SBBeobPunktsetzen"); // placing: Modus 6
    eingeben("EPEAmplitude", "1");
    knopf("BPEUebernehmen");
    // The amplitude stays at the placement default because the press reads nothing.
    EXPECT_FLOAT_EQ(p->amplitude, 0.3f);
}

TEST_F(FMainTest, BeobachtungspunktSeite) {
    platzieren("SBBeobPunktsetzen", 40, 40, 40, 40);
    auto* b = sim().Beobachtungspunkte.at(0).get();
    eingeben("EBPx", "12");
    eingeben("EBPy", "81"); // outside 0..ymax: kept
    eingeben("EBPHoehe", "1,25");
    knopf("CBBPWellenverfolgen");
    EXPECT_EQ(b->x1, 12);
    EXPECT_EQ(b->x2, 12);
    // y1 keeps 40 because 81 is above ymax 80.
    EXPECT_EQ(b->y1, 40);
    EXPECT_FLOAT_EQ(b->Hoehe, 1.25f);
    EXPECT_TRUE(b->Wellenverfolgen);
}

} // namespace

namespace {

// The program's own numbers are German also where the program runs with English as its
// default language: the pages' decimals and the superposition tab's time.
class EnglischesSystem : public FMainTest {
protected:
    // The default locale is set before the base SetUp, so the window is built under English.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FMainTest::SetUp();
    }
    // The previous default is restored only after the base TearDown has destroyed the window.
    void TearDown() override {
        FMainTest::TearDown();
        QLocale::setDefault(vorher);
    }
    // A default-constructed QLocale is a copy of the default in effect when the fixture is
    // constructed, which is before SetUp changes it.
    const QLocale vorher;
};

TEST_F(EnglischesSystem, ZahlenMitDezimalkomma) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const struct {
        const char* feld;
        const char* text;
    } felder[] = {{"EPEAmplitude", "0,30"}, {"EPEvx", "0,00"}, {"EPELambda", "10"}};
    // The loop variable f shadows the fixture's window pointer only inside this loop.
    for (const auto& f : felder)
        EXPECT_EQ(kind<QLineEdit>(f.feld)->text(), QString::fromUtf8(f.text)) << f.feld;
    // SBNeu resets to a new scenario, whose damping factor is 0,97 rather than the 0,95 seen at
    // start.
    f->findChild<QAbstractButton*>(QStringLiteral("SBNeu"))->click();
    EXPECT_EQ(kind<QLineEdit>("EDeltat")->text(), QStringLiteral("0,10"));
    EXPECT_EQ(kind<QLineEdit>("Edaempfungsfaktor")->text(), QStringLiteral("0,97"));
    EXPECT_EQ(kind<QLineEdit>("Edt")->text(), QStringLiteral("0,100"));
    EXPECT_TRUE(kind<QLabel>("Label58")->text().contains(QStringLiteral("0,000")))
        << kind<QLabel>("Label58")->text().toStdString();
}

} // namespace
