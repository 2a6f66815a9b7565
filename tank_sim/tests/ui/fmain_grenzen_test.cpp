// The design window within the limits the simulation and the reader keep: files that are no
// regular files, the number of objects of a kind, and what exact mode may compute.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Watches an open that runs on the window's thread. Should it still run after ten seconds,
// a writer comes and goes on the pipe (which releases a reader waiting in its open) and the
// test fails; should it run ten seconds more (a read that never ends), the test program
// ends with a message rather than hang.
class TWache {
public:
    explicit TWache(std::string pfad) : Pfad(std::move(pfad)), Faden([this] { Wachen(); }) {}
    ~TWache() {
        {
            std::lock_guard sperre(Mutex);
            Fertig = true;
        }
        Signal.notify_all();
        Faden.join();
    }
    bool blockiert() const { return Blockiert; }

private:
    void Wachen() {
        std::unique_lock sperre(Mutex);
        if (Signal.wait_for(sperre, std::chrono::seconds(10), [this] { return Fertig; })) return;
        Blockiert = true;
        const int fd = ::open(Pfad.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        if (Signal.wait_for(sperre, std::chrono::seconds(10), [this] { return Fertig; })) return;
        std::fprintf(stderr, "Öffnen von %s hängt\n", Pfad.c_str());
        std::_Exit(1);
    }

    std::string Pfad;
    std::mutex Mutex;
    std::condition_variable Signal;
    bool Fertig = false;
    std::atomic<bool> Blockiert = false;
    std::thread Faden;
};

struct TUnfallFall {
    const char* name;
    // Makes the entry `ziel`; false if that was not possible.
    std::function<bool(const std::string& ziel)> anlegen;
};

void PrintTo(const TUnfallFall& f, std::ostream* os) {
    *os << f.name;
}

class KeineGewoehnlicheDateiTest : public FMainTest,
                                   public ::testing::WithParamInterface<TUnfallFall> {};

TEST_P(KeineGewoehnlicheDateiTest, WirdAbgelehntOhneZuHaengen) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const QString gut = ordner.filePath(QStringLiteral("gut.oxq"));
    ASSERT_TRUE(f->DateiSpeichern(gut));
    meldungen.clear();

    const QString ziel = ordner.filePath(QStringLiteral("x.oxq"));
    ASSERT_TRUE(GetParam().anlegen(QFile::encodeName(ziel).toStdString()));
    gewaehlt = ziel;
    bool blockiert = false;
    {
        TWache wache(QFile::encodeName(ziel).toStdString());
        knopf("SBOpen"); // the open dialog "chooses" the entry
        blockiert = wache.blockiert();
    }
    EXPECT_FALSE(blockiert);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Fehler:"));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("keine gewöhnliche Datei")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(ziel)) << meldungen[0].text.toStdString();
    EXPECT_TRUE(
        meldungen[0].text.contains(QStringLiteral("Das bisherige Szenario bleibt erhalten")));
    EXPECT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(f->dateiname(), gut);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ondrivalsen:") + gut);
    // The window still opens what it can read.
    EXPECT_TRUE(f->DateiOeffnen(gut));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KeineGewoehnlicheDateiTest,
    ::testing::Values(
        TUnfallFall{"Pipe", [](const std::string& z) { return ::mkfifo(z.c_str(), 0600) == 0; }},
        TUnfallFall{"LinkAufDevZero",
                    [](const std::string& z) { return ::symlink("/dev/zero", z.c_str()) == 0; }},
        TUnfallFall{"Ordner", [](const std::string& z) { return ::mkdir(z.c_str(), 0700) == 0; }}),
    [](const ::testing::TestParamInfo<TUnfallFall>& i) { return std::string(i.param.name); });

// --- objects of one kind -------------------------------------------------------------------

struct TArtFall {
    const char* knopf;
    TArt art;
    std::function<std::unique_ptr<TWannenObjekt>(TSimulation*)> neu;
};

void PrintTo(const TArtFall& f, std::ostream* os) {
    *os << f.knopf;
}

class GrenzenTest : public FMainTest {
protected:
    // n objects of one kind, one lattice point each, spread over the tank.
    void Hinzufuegen(int n,
                     const std::function<std::unique_ptr<TWannenObjekt>(TSimulation*)>& neu) {
        for (int i = 0; i < n; ++i) {
            auto o = neu(&sim());
            o->x1 = o->x2 = 2 + (i % 11) * 7;
            o->y1 = o->y2 = 2 + (i / 11) * 7;
            TWannenObjekt* roh = sim().Hinzufuegen(std::move(o));
            roh->Aktualisieren();
        }
        sim().VerstaerkungEintragen();
    }
    void Punkterreger(int n) {
        Hinzufuegen(n, [](TSimulation* s) { return std::make_unique<TPunktErreger>(s); });
    }
    void Gitter(int x, int y, int rand) {
        eingeben("EGitterpunktex", QString::number(x));
        eingeben("EGitterpunktey", QString::number(y));
        eingeben("EDaempfungsbreite", QString::number(rand));
        knopf("BSUebernehmen");
        ASSERT_EQ(sim().xmax, x);
        ASSERT_EQ(sim().Daempfungsrand, rand);
    }
    int alleObjekte() {
        return int(sim().Erreger.size() + sim().Blenden.size() + sim().Schnitte.size() +
                   sim().Verstaerkungszonen.size() + sim().Beobachtungspunkte.size());
    }
    QCheckBox* exakt() { return kind<QCheckBox>("CBexakt"); }
};

class ObjektGrenzeTest : public GrenzenTest, public ::testing::WithParamInterface<TArtFall> {};

TEST_P(ObjektGrenzeTest, HoechstensHundertJeArt) {
    const TArtFall& p = GetParam();
    Hinzufuegen(TSimulation::MAXOBJEKTE - 1, p.neu);
    // The hundredth is placed as ever.
    platzieren(p.knopf, 60, 60, 66, 64);
    ASSERT_EQ(sim().Anzahl(p.art), TSimulation::MAXOBJEKTE);
    EXPECT_TRUE(meldungen.empty());

    const int vorher = alleObjekte();
    knopf(p.knopf);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Höchstens 100 Objekte dieser Art."));
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
    EXPECT_EQ(f->modus(), 0);
    EXPECT_EQ(f->neuobjekt(), nullptr);
    // The next press into the tank selects or does nothing; it places nothing.
    ziehen(pixel(70, 70), pixel(75, 72));
    EXPECT_EQ(alleObjekte(), vorher);
    EXPECT_EQ(meldungen.size(), 1u);
    // Another kind is still welcome.
    const char* anderer =
        p.art == ArtBeobachtungspunkt ? "SBGeradenSchnittsetzen" : "SBBeobPunktsetzen";
    platzieren(anderer, 50, 50, 50, 50);
    EXPECT_EQ(alleObjekte(), vorher + 1);
}

template <class T> std::unique_ptr<TWannenObjekt> Neu(TSimulation* s) {
    return std::make_unique<T>(s);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, ObjektGrenzeTest,
    ::testing::Values(TArtFall{"SBPunktfErregersetzen", ArtPunktErreger, Neu<TPunktErreger>},
                      TArtFall{"SBParallelErrsetzen", ArtParallelErreger, Neu<TParallelErreger>},
                      TArtFall{"SBHorGittersetzen", ArtBlendeGitter, Neu<TBlendeGitter>},
                      TArtFall{"SBVertGittersetzen", ArtBlendeGitter, Neu<TBlendeGitter>},
                      TArtFall{"SBGeradenSchnittsetzen", ArtGeraderSchnitt, Neu<TGeraderSchnitt>},
                      TArtFall{"SBVerstaerkungszonesetzen", ArtVerstaerkungszone,
                               Neu<TVerstaerkungszone>},
                      TArtFall{"SBBeobPunktsetzen", ArtBeobachtungspunkt, Neu<TBeobachtungspunkt>}),
    [](const ::testing::TestParamInfo<TArtFall>& i) { return std::string(i.param.knopf); });

// --- exact mode ------------------------------------------------------------------------------
// On the largest lattice (360 x 360 points and a border of 20: 401 x 401 simulated points)
// exact mode takes 100 exciters and not one more.

TEST_F(GrenzenTest, ImExaktenModusKeinErregerUeberDieGrenze) {
    Gitter(360, 360, 20);
    Punkterreger(99);
    exakt()->click();
    ASSERT_TRUE(sim().exakt);
    meldungen.clear();
    platzieren("SBParallelErrsetzen", 100, 100, 120, 100); // the hundredth
    ASSERT_EQ(sim().Erreger.size(), 100u);
    EXPECT_TRUE(meldungen.empty());

    for (const char* knopfname : {"SBParallelErrsetzen", "SBPunktfErregersetzen"}) {
        meldungen.clear();
        knopf(knopfname);
        ASSERT_EQ(meldungen.size(), 1u) << knopfname;
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
        EXPECT_EQ(meldungen[0].text,
                  QStringLiteral("Für die exakte Berechnung sind es sonst zu viele Erreger."));
        EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
        EXPECT_EQ(f->modus(), 0);
        ziehen(pixel(200, 200), pixel(210, 200));
        EXPECT_EQ(sim().Erreger.size(), 100u);
    }
    // Objects that are no exciters do not count.
    meldungen.clear();
    platzieren("SBBeobPunktsetzen", 150, 150, 150, 150);
    EXPECT_EQ(sim().Beobachtungspunkte.size(), 1u);
    EXPECT_TRUE(meldungen.empty());
    // Without exact mode the exciter is placed.
    exakt()->click();
    platzieren("SBPunktfErregersetzen", 220, 220, 220, 220);
    EXPECT_EQ(sim().Erreger.size(), 101u);
}

TEST_F(GrenzenTest, ErregerWartetUndDerExakteModusKommtDazwischen) {
    Gitter(360, 360, 20);
    Punkterreger(100);
    knopf("SBPunktfErregersetzen");
    // 100 of a kind: the count is the reason, whatever the mode.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Höchstens 100 Objekte dieser Art."));
    meldungen.clear();

    knopf("SBParallelErrsetzen"); // allowed: no exact mode yet
    ASSERT_TRUE(meldungen.empty());
    ASSERT_EQ(f->modus(), 3);
    exakt()->click(); // 100 exciters: still allowed
    ASSERT_TRUE(sim().exakt);
    meldungen.clear();
    druecken(pixel(100, 100));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text,
              QStringLiteral("Für die exakte Berechnung sind es sonst zu viele Erreger."));
    loslassen(pixel(100, 100));
    EXPECT_EQ(sim().Erreger.size(), 100u);
    EXPECT_EQ(f->modus(), 0);
    EXPECT_EQ(f->neuobjekt(), nullptr);
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
}

struct TExaktFall {
    int erreger;
    bool erlaubt;
};

void PrintTo(const TExaktFall& f, std::ostream* os) {
    *os << f.erreger << " Erreger";
}

class ExaktSchalterTest : public GrenzenTest, public ::testing::WithParamInterface<TExaktFall> {};

TEST_P(ExaktSchalterTest, EinschaltenNurInnerhalbDerGrenze) {
    Gitter(360, 360, 20);
    Punkterreger(GetParam().erreger);
    meldungen.clear();
    exakt()->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
    EXPECT_EQ(exakt()->isChecked(), GetParam().erlaubt);
    EXPECT_EQ(sim().exakt, GetParam().erlaubt);
    if (GetParam().erlaubt) {
        EXPECT_EQ(meldungen[0].text,
                  QStringLiteral("Exakte Berechnung ist nur ohne Blenden und Gitter möglich!"));
    } else {
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("zu viele Erreger")))
            << meldungen[0].text.toStdString();
        // The mode really stayed: barriers may still be placed.
        knopf("SBHorGittersetzen");
        EXPECT_EQ(f->modus(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Grenze, ExaktSchalterTest,
                         ::testing::Values(TExaktFall{100, true}, TExaktFall{101, false}),
                         [](const ::testing::TestParamInfo<TExaktFall>& i) {
                             return std::to_string(i.param.erreger) + "Erreger";
                         });

class GitterImExaktenModusTest : public GrenzenTest,
                                 public ::testing::WithParamInterface<TExaktFall> {};

TEST_P(GitterImExaktenModusTest, GroesseresGitterNurInnerhalbDerGrenze) {
    Gitter(80, 80, 20);
    Punkterreger(GetParam().erreger);
    exakt()->click();
    ASSERT_TRUE(sim().exakt);
    const float dtVorher = sim().dt;
    meldungen.clear();

    eingeben("EGitterpunktex", "360");
    eingeben("EGitterpunktey", "360");
    eingeben("EDaempfungsbreite", "20");
    eingeben("EDeltat", "0,5");
    knopf("BSUebernehmen");
    if (GetParam().erlaubt) {
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(sim().xmax, 360);
        EXPECT_EQ(sim().ymax, 360);
        EXPECT_FLOAT_EQ(sim().dt, 0.5f);
    } else {
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("zu viele Erreger")))
            << meldungen[0].text.toStdString();
        // Nothing of the page was taken, and the page shows what is in force.
        EXPECT_EQ(sim().xmax, 80);
        EXPECT_EQ(sim().ymax, 80);
        EXPECT_EQ(sim().Daempfungsrand, 20);
        EXPECT_EQ(sim().dt, dtVorher);
        EXPECT_EQ(kind<QLineEdit>("EGitterpunktex")->text(), QStringLiteral("80"));
        EXPECT_EQ(kind<QLineEdit>("EDaempfungsbreite")->text(), QStringLiteral("20"));
        EXPECT_TRUE(sim().exakt);
        // A smaller lattice is always taken.
        meldungen.clear();
        Gitter(60, 60, 10);
        EXPECT_TRUE(meldungen.empty());
        // Without exact mode the large lattice is taken too.
        exakt()->click();
        meldungen.clear();
        Gitter(360, 360, 20);
        EXPECT_TRUE(meldungen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Grenze, GitterImExaktenModusTest,
                         ::testing::Values(TExaktFall{100, true}, TExaktFall{101, false}),
                         [](const ::testing::TestParamInfo<TExaktFall>& i) {
                             return std::to_string(i.param.erreger) + "Erreger";
                         });

TEST_F(GrenzenTest, DateiMitExaktemModusTrotzVielerErregerVorher) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    exakt()->click();
    const QString klein = ordner.filePath(QStringLiteral("klein.oxq"));
    ASSERT_TRUE(f->DateiSpeichern(klein));
    knopf("SBNeu");

    // The scenario in the window could not be computed exactly; the file's can.
    Gitter(360, 360, 20);
    Punkterreger(101);
    meldungen.clear();
    ASSERT_TRUE(f->DateiOeffnen(klein));
    EXPECT_TRUE(exakt()->isChecked());
    EXPECT_TRUE(sim().exakt);
    EXPECT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(sim().xmax, 80);
    // Nothing is said: neither about too many exciters nor about barriers (the file has none).
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
