// The player without an audio device: names, lengths, what runs once and what in a loop, and
// that Bis_zum_Ende_spielen waits exactly the clip's length through the replaceable wait.

#include "ui/Klaenge.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <vector>

namespace {

// Fixture: each test gets a fresh TKlaenge and records every wait the player asks for instead of
// sleeping.
class KlaengeSpieler : public testing::Test {
protected:
    void SetUp() override {
        // The wait replacement is static, so it outlives the fixture unless cleared; each
        // requested millisecond count is appended to gewartet instead of being slept.
        TKlaenge::setzeWartefunktion([this](int ms) { gewartet.push_back(ms); });
    }
    // Clears the static replacement so that later tests, including KlaengeWarten, get the real
    // wait again.
    void TearDown() override { TKlaenge::setzeWartefunktion({}); }

    std::vector<int> gewartet;
    TKlaenge klaenge;
};

TEST_F(KlaengeSpieler, ElfNamenInDerSchreibweiseDesProgramms) {
    // The expected list fixes both the order and each name's mixed case, e.g. "Dreh" is
    // capitalized but "pswitch3" is not.
    EXPECT_EQ(TKlaenge::Namen(),
              QStringList({"beep", "blaetter", "Dreh", "eraser", "foto", "Pswitch2", "pswitch3",
                           "Qclick", "Qclick1", "spalt", "voll"}));
}

TEST_F(KlaengeSpieler, NamenSindUnabhaengigVonGrossUndKleinschreibung) {
    struct TFall {
        const char* Gerufen;
        const char* Gespielt;
    };
    // Each pair maps a caller's spelling to the program's spelling; Letzter_Klang, Dauer_ms and
    // Ressource must all resolve to the latter, e.g. "PSWITCH3" gives ":/klaenge/pswitch3.wav".
    const TFall faelle[] = {{"dreh", "Dreh"},         {"DREH", "Dreh"},
                            {"pswitch2", "Pswitch2"}, {"PSWITCH3", "pswitch3"},
                            {"qclick1", "Qclick1"},   {"Voll", "voll"}};
    for (const TFall& f : faelle) {
        klaenge.Spielen(f.Gerufen);
        EXPECT_EQ(klaenge.Letzter_Klang(), f.Gespielt) << f.Gerufen;
        EXPECT_EQ(TKlaenge::Dauer_ms(f.Gerufen), TKlaenge::Dauer_ms(f.Gespielt)) << f.Gerufen;
        EXPECT_EQ(TKlaenge::Ressource(f.Gerufen),
                  QStringLiteral(":/klaenge/%1.wav").arg(f.Gespielt));
    }
}

TEST_F(KlaengeSpieler, UnbekannterNameSpieltNichtsUndDauertNichts) {
    // A known clip is played first, so Letzter_Klang still reading "foto" proves that none of the
    // unknown names replaced it.
    klaenge.Spielen("foto");
    // Covers empty input, a file suffix, a relative path and an unsupported beep-like name; none
    // may match a clip.
    for (const char* name : {"", "klirr", "beep.wav", "../voll", "piep600"}) {
        klaenge.Spielen(name);
        klaenge.Schleife(name);
        klaenge.Bis_zum_Ende_spielen(name);
        EXPECT_EQ(TKlaenge::Dauer_ms(name), 0) << name;
        EXPECT_TRUE(TKlaenge::Ressource(name).isEmpty()) << name;
    }
    EXPECT_EQ(klaenge.Letzter_Klang(), "foto");
    // Bis_zum_Ende_spielen with an unknown name must not call the wait at all.
    EXPECT_TRUE(gewartet.empty());
}

TEST_F(KlaengeSpieler, SchleifeLaeuftBisZumNaechstenSpielen) {
    EXPECT_TRUE(klaenge.Schleifenklang().isEmpty());
    klaenge.Schleife("Qclick1");
    EXPECT_EQ(klaenge.Schleifenklang(), "Qclick1");
    EXPECT_EQ(klaenge.Letzter_Klang(), "Qclick1");
    // Piepen sets Letzter_Klang to "piep500" but leaves the loop name in place.
    klaenge.Piepen(500); // the beep does not end the loop
    EXPECT_EQ(klaenge.Schleifenklang(), "Qclick1");
    EXPECT_EQ(klaenge.Letzter_Klang(), "piep500");

    // The Speed pattern: loop while held, once on release, which ends the loop.
    klaenge.Schleife("Qclick1");
    // Playing any clip once clears the loop.
    klaenge.Spielen("Qclick1");
    EXPECT_TRUE(klaenge.Schleifenklang().isEmpty());
    EXPECT_EQ(klaenge.Letzter_Klang(), "Qclick1");

    // A new loop replaces the old one; a switch played to its end ends it too.
    klaenge.Schleife("Dreh");
    klaenge.Schleife("Qclick1");
    EXPECT_EQ(klaenge.Schleifenklang(), "Qclick1");
    // Like Spielen, Bis_zum_Ende_spielen also clears the loop.
    klaenge.Bis_zum_Ende_spielen("Pswitch2");
    EXPECT_TRUE(klaenge.Schleifenklang().isEmpty());
}

TEST_F(KlaengeSpieler, PiepenKenntNur700Und500Hertz) {
    struct TFall {
        int Hertz;
        const char* Klang; // empty: nothing played
    };
    // Only 700 and 500 map to a clip; zero, negative, in-between and very large values play
    // nothing.
    const TFall faelle[] = {{700, "piep700"}, {500, "piep500"}, {0, ""},
                            {-700, ""},       {600, ""},        {100000, ""}};
    for (const TFall& f : faelle) {
        klaenge.Spielen("spalt");
        klaenge.Piepen(f.Hertz);
        // An empty Klang means the earlier "spalt" must still be the last sound.
        EXPECT_EQ(klaenge.Letzter_Klang(), *f.Klang ? QString(f.Klang) : QString("spalt"))
            << f.Hertz;
    }
    EXPECT_EQ(TKlaenge::Dauer_ms("piep700"), 200);
    EXPECT_EQ(TKlaenge::Dauer_ms("piep500"), 200);
}

TEST_F(KlaengeSpieler, BisZumEndeWartetDieLaengeDesKlangs) {
    for (const char* name : {"Pswitch2", "pswitch3", "voll"}) {
        gewartet.clear();
        klaenge.Bis_zum_Ende_spielen(name);
        // A blocking play makes exactly one wait, equal to that clip's Dauer_ms.
        ASSERT_EQ(gewartet.size(), 1u) << name;
        EXPECT_EQ(gewartet[0], TKlaenge::Dauer_ms(name)) << name;
        EXPECT_GT(gewartet[0], 0) << name;
        EXPECT_EQ(klaenge.Letzter_Klang(), name);
    }
    // Playing in the background never waits.
    gewartet.clear();
    // Spielen, Schleife and Piepen must return without calling the wait.
    klaenge.Spielen("voll");
    klaenge.Schleife("Qclick1");
    klaenge.Piepen(700);
    EXPECT_TRUE(gewartet.empty());
}

TEST(KlaengeWarten, OhneErsatzSchlaeftDerFadenDieLaengeDesKlangs) {
    // Clears any replacement so that the real wait runs.
    TKlaenge::setzeWartefunktion({});
    TKlaenge klaenge;
    const int soll = TKlaenge::Dauer_ms("Pswitch2");
    QElapsedTimer uhr;
    uhr.start();
    klaenge.Bis_zum_Ende_spielen("Pswitch2");
    EXPECT_GE(uhr.elapsed(), soll);
    // The upper bound of one second past the clip length catches a wait that blocks longer than
    // the clip.
    EXPECT_LT(uhr.elapsed(), soll + 1000); // no waiting on a device that never answers
}

} // namespace
