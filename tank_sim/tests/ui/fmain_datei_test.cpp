// Opening, saving and "Neu" in the design window, with damaged files and places that cannot be
// written.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

namespace {

// Everything the file keeps of the scenario, as text, so two states compare in one line.
std::string Fingerabdruck(TSimulation& s) {
    // The first line holds the lattice size and the damping border and factor, then comes one line
    // per object, kind by kind and in list order, so two states with the same objects in a
    // different order also compare unequal.
    std::ostringstream o;
    o << s.xmax << ' ' << s.ymax << ' ' << s.Daempfungsrand << ' ' << s.Daempfungsfaktor << '\n';
    // Writes the fields every object kind shares. These include markiert, so a selected object and
    // the same object unselected give different text.
    const auto gemeinsam = [&](const TWannenObjekt& w) {
        o << int(w.Art) << ' ' << w.enabled << w.visible << ' ' << int(w.Horvert) << ' '
          << w.ganzebreitelaenge << ' ' << w.laenge << ' ' << w.dicke << ' ' << int(w.mausresponse)
          << ' ' << w.x1 << ',' << w.y1 << '-' << w.x2 << ',' << w.y2 << " markiert=" << w.markiert;
    };
    for (auto& e : s.Erreger) {
        gemeinsam(*e);
        o << " l=" << e->lambda << " a=" << e->amplitude << " ph=" << e->phasenverschiebung
          << " f=" << e->frequenz;
        // Only point exciters get a velocity part, so the line of a parallel exciter ends after
        // the frequency.
        if (auto* p = dynamic_cast<TPunktErreger*>(e.get())) o << " v=" << p->vx << ',' << p->vy;
        o << '\n';
    }
    for (auto& b : s.Blenden) {
        gemeinsam(*b);
        // Only the number of obstacle parts of a barrier is written, not where they lie. Two
        // barriers with equally many parts therefore compare equal here.
        o << " n=" << b->anzahlspalte << " s=" << b->spaltbreite << " d=" << b->spaltabstand
          << " teile=" << b->Hindernisse.size() << '\n';
    }
    for (auto& g : s.Schnitte) {
        gemeinsam(*g);
        o << " h=" << g->Hoehe << " null=" << g->Nulllinie << '\n';
    }
    for (auto& z : s.Verstaerkungszonen) {
        gemeinsam(*z);
        o << " k=" << z->faktor << '\n';
    }
    for (auto& b : s.Beobachtungspunkte) {
        gemeinsam(*b);
        o << " h=" << b->Hoehe << " w=" << b->Wellenverfolgen << '\n';
    }
    return o.str();
}

// Each test gets its own temporary directory, which QTemporaryDir removes again when the fixture
// is destroyed.
class DateiTest : public FMainTest {
protected:
    void SetUp() override {
        FMainTest::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test writes files
        // without a usable directory.
        ASSERT_TRUE(ordner.isValid());
    }
    QString pfad(const char* name) { return ordner.filePath(QString::fromUtf8(name)); }
    // EXPECT rather than ASSERT because the function returns a value. On a failed open it returns
    // an empty array, so the content checks that follow fail as well.
    static QByteArray lesen(const QString& p) {
        QFile d(p);
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return d.readAll();
    }
    // The ASSERT here only leaves this helper, not the calling test. The caller carries on after a
    // failed write.
    static void schreiben(const QString& p, const QByteArray& inhalt) {
        QFile d(p);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(inhalt);
    }
    // One object of every kind, every one edited away from its defaults.
    void SzenarioBauen() {
        // The lattice page comes first: its values are applied with BSUebernehmen before any
        // object is placed on the new lattice. Decimal fields are typed with a comma.
        eingeben("EGitterpunktex", "120");
        eingeben("EGitterpunktey", "100");
        eingeben("EDaempfungsbreite", "15");
        eingeben("Edaempfungsfaktor", "0,8");
        knopf("BSUebernehmen");
        // Each placement selects the new object. After the last one the observation point is the
        // single selected object, which the round-trip test relies on.
        platzieren("SBPunktfErregersetzen", 30, 30, 30, 30);
        eingeben("EPEAmplitude", "1,5");
        eingeben("EPEPhasenverschiebung", "45");
        eingeben("EPEvx", "0,5");
        eingeben("EPELambda", "14");
        knopf("CBPEAktiv");
        platzieren("SBParallelErrsetzen", 10, 90, 40, 90);
        // The radio button acts on the parallel exciter just placed, because the page shown
        // belongs to the selected object.
        knopf("RBPWVertikal");
        platzieren("SBHorGittersetzen", 60, 50, 80, 48);
        eingeben("EBGSpaltAnz", "3");
        eingeben("EBGDicke", "2");
        // The barrier and zone values are typed first and then applied with their own Uebernehmen
        // buttons.
        knopf("BBGUebernehmen");
        platzieren("SBGeradenSchnittsetzen", 5, 70, 100, 70);
        knopf("CBNullinie");
        knopf("CBGSsichtbar");
        platzieren("SBVerstaerkungszonesetzen", 70, 90, 90, 75);
        eingeben("EVZFaktor", "3,5");
        knopf("BVZUebernehmen");
        platzieren("SBBeobPunktsetzen", 100, 20, 100, 20);
        eingeben("EBPHoehe", "0,75");
        knopf("CBBPWellenverfolgen");
    }

    // A member, so the files stay in place for the whole test, including after the first save.
    QTemporaryDir ordner;
};

TEST_F(DateiTest, SpeichernUndOeffnenStelltAllesWiederHer) {
    SzenarioBauen();
    ASSERT_NE(f->auswahl(), nullptr);
    const std::string vorher = Fingerabdruck(sim());
    const QString datei = pfad("alles drin.oxq"); // a space in the name
    // A successful save also puts the path into the window title after the fixed prefix.
    ASSERT_TRUE(f->DateiSpeichern(datei));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ondrivalsen:") + datei);

    // "Neu" asks its question, which is recorded in meldungen, and on an OK answer empties the
    // scenario and strips the path from the title.
    knopf("SBNeu");
    ASSERT_TRUE(sim().Erreger.empty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ondrivalsen:"));

    ASSERT_TRUE(f->DateiOeffnen(datei));
    // Opening adds no message of its own, so the question from "Neu" is the only one recorded.
    EXPECT_TRUE(meldungen.size() == 1) << "only the question of \"Neu\"";
    std::string erwartet = vorher;
    // The selection is never stored: the selected object comes back unselected.
    const auto stelle = erwartet.find("markiert=1");
    ASSERT_NE(stelle, std::string::npos);
    // 10 is the length of "markiert=1". Only the first occurrence is replaced, and the built
    // scenario has just one selected object.
    erwartet.replace(stelle, 10, "markiert=0");
    EXPECT_EQ(Fingerabdruck(sim()), erwartet);
    EXPECT_EQ(f->auswahl(), nullptr);
    // Page 4 is the one shown with nothing selected, as the "Neu" and click-beside tests also
    // expect.
    EXPECT_EQ(f->seite(), 4);
    EXPECT_EQ(f->dateiname(), datei);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ondrivalsen:") + datei);
    // The lattice field shows the loaded 120, not the default that "Neu" had put there.
    EXPECT_EQ(kind<QLineEdit>("EGitterpunktex")->text(), QStringLiteral("120"));
}

TEST_F(DateiTest, AbschnitteInDerRichtigenReihenfolge) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const QString datei = pfad("reihenfolge.oxq");
    ASSERT_TRUE(f->DateiSpeichern(datei));
    const QByteArray text = lesen(datei);
    // The exact bytes matter: CRLF line ends, a space after every value and two empty lines before
    // the simulation parameters.
    EXPECT_TRUE(text.startsWith("[Ondrivalsen 1.0] 1 \r\n[Hauptformulardaten]\r\n"
                                "[ExakteBerechnung] false \r\n\r\n\r\n[Simulationsparameter]\r\n"))
        << text.left(120).toStdString();
    // indexOf gives -1 for a missing section. The startsWith check already guarantees the first
    // one, so any later missing section makes one of the comparisons fail.
    const qsizetype sim = text.indexOf("[Simulationsparameter]");
    const qsizetype beob = text.indexOf("[Beobachtungspunkte:]");
    const qsizetype anzeige = text.indexOf("[Anzeigeeigenschaften:]");
    const qsizetype wellen = text.indexOf("[2D-Wellen]");
    EXPECT_LT(sim, beob);
    EXPECT_LT(beob, anzeige);
    EXPECT_LT(anzeige, wellen);
    // An object record lists the shared fields with the coordinates in the order x1, x2, y1, y2,
    // and only then the header of its kind.
    EXPECT_TRUE(text.contains("[Art] 0 [enabled] true [visible] true [Horvert] 0 "
                              "[ganzebreitelaenge] false [laenge] 0 [dicke] 0 [mausresponse] 2 "
                              "[x1] 40 [x2] 40 [y1] 40 [y2] 40 \r\n[PunktErreger:]\r\n"));
}

TEST_F(DateiTest, BlendenBleibenImExaktenModusErhalten) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    // The barrier is placed before exact mode is ticked, so it stays in the list and is written to
    // the file.
    knopf("CBexakt");
    const QString datei = pfad("exakt.oxq");
    ASSERT_TRUE(f->DateiSpeichern(datei));
    EXPECT_TRUE(lesen(datei).contains("[ExakteBerechnung] true "));
    knopf("SBNeu");
    // "Neu" also unticks the exact box and leaves the simulation out of exact mode.
    EXPECT_FALSE(kind<QCheckBox>("CBexakt")->isChecked());
    EXPECT_FALSE(sim().exakt);
    // Cleared so that only messages caused by opening are counted.
    meldungen.clear();
    ASSERT_TRUE(f->DateiOeffnen(datei));
    EXPECT_TRUE(kind<QCheckBox>("CBexakt")->isChecked());
    EXPECT_TRUE(sim().exakt);
    EXPECT_EQ(sim().Blenden.size(), 1u);
    // Ticking the box from the file runs its reaction, note included.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
}

// One damaged-file case. Its name becomes the test name through the lambda of the instantiation.
struct DefektFall {
    const char* name;
    QByteArray inhalt;    // empty name: the file does not exist
    const char* erwartet; // phrase in the message
};

// Lets gtest print a case by its name instead of dumping the struct with its possibly binary
// content.
void PrintTo(const DefektFall& f, std::ostream* os) {
    *os << f.name;
}

class DefekteDateiTest : public DateiTest, public ::testing::WithParamInterface<DefektFall> {};

TEST_P(DefekteDateiTest, AltesSzenarioBleibtUndMeldungSagtWarum) {
    const DefektFall& p = GetParam();
    SzenarioBauen();
    const QString gut = pfad("gut.oxq");
    // A good file is saved first so there is a file name that the failed open must leave
    // unchanged.
    ASSERT_TRUE(f->DateiSpeichern(gut));
    const std::string vorher = Fingerabdruck(sim());
    meldungen.clear();

    const QString datei = pfad("defekt.oxq");
    // The content "-" marks the missing-file case: nothing is written, so defekt.oxq does not
    // exist in the fresh directory.
    if (p.inhalt != "-") schreiben(datei, p.inhalt);
    EXPECT_FALSE(f->DateiOeffnen(datei));
    // The scenario is compared before and after with no reopening in between, so even the
    // selection must survive the failed open.
    EXPECT_EQ(Fingerabdruck(sim()), vorher);
    EXPECT_EQ(f->dateiname(), gut);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Fehler:"));
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8(p.erwartet)))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(
        meldungen[0].text.contains(QStringLiteral("Das bisherige Szenario bleibt erhalten")));
}

// The same opening bytes a save writes, as the order test checks, so the reader gets past the
// header and fails later, in the parameters.
const QByteArray Kopf = "[Ondrivalsen 1.0] 1 \r\n[Hauptformulardaten]\r\n[ExakteBerechnung] "
                        "false \r\n\r\n\r\n[Simulationsparameter]\r\n";

// The binary case passes its length because the literal contains a zero byte. 26 is 22 bytes for
// the first line with its CRLF plus the four bytes after it.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DefekteDateiTest,
    ::testing::Values(
        DefektFall{"GibtEsNicht", "-", "gibt es nicht"},
        DefektFall{"KeinSzenario", "Hallo Welt", "kein Ondrivalsen-Szenario"},
        DefektFall{"Leer", "", "kein Ondrivalsen-Szenario"},
        DefektFall{"GitterZuGross", Kopf + "[xmax] 5000 [ymax] 80 [Daempfungsrand] 10 ",
                   "konnte nicht geladen werden"},
        DefektFall{"MittenImWertAbgeschnitten", Kopf + "[xmax] 80 [ymax]",
                   "konnte nicht geladen werden"},
        DefektFall{"ZahlUnlesbar",
                   Kopf + "[xmax] 80 [ymax] 80 [Daempfungsrand] 10 [Daempfungsfaktor] xyz ",
                   "konnte nicht geladen werden"},
        DefektFall{"BinaerMuell", QByteArray("[Ondrivalsen 1.0] 1 \r\n\x00\xff\x13[", 26),
                   "konnte nicht geladen werden"}),
    [](const ::testing::TestParamInfo<DefektFall>& i) { return std::string(i.param.name); });

TEST_F(DateiTest, SpeichernAnUnbeschreibbaremOrtMeldetEsUndBehaeltDenNamen) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const QString gut = pfad("gut.oxq");
    ASSERT_TRUE(f->DateiSpeichern(gut));
    meldungen.clear();
    // The directories on this path do not exist, and saving does not create them, so the save
    // fails.
    EXPECT_FALSE(f->DateiSpeichern(pfad("fehlt/unter/x.oxq")));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Fehler:"));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("kann nicht")));
    // A failed save keeps the name of the last good file.
    EXPECT_EQ(f->dateiname(), gut);
    // A directory in place of the file cannot be written either.
    QDir(ordner.path()).mkdir(QStringLiteral("ordner.oxq"));
    EXPECT_FALSE(f->DateiSpeichern(pfad("ordner.oxq")));
    // The second failure adds a second message; none were cleared in between.
    EXPECT_EQ(meldungen.size(), 2u);
}

TEST_F(DateiTest, NeuFragtVorher) {
    SzenarioBauen();
    // With a negative answer "Neu" changes nothing. The built scenario still has its point exciter
    // and parallel exciter, hence 2.
    antwortOk = false;
    knopf("SBNeu");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Warnung:"));
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Das bestehende Szenarion wird verworfen. OK?"));
    EXPECT_TRUE(meldungen[0].mitAbbrechen);
    EXPECT_EQ(sim().Erreger.size(), 2u);

    antwortOk = true;
    knopf("SBNeu");
    EXPECT_TRUE(sim().Erreger.empty());
    EXPECT_TRUE(sim().Blenden.empty());
    // The defaults after "Neu" (80 points, border 10) differ from the built scenario's 120 and 15,
    // so the reset is really seen.
    EXPECT_EQ(sim().xmax, 80);
    EXPECT_EQ(sim().Daempfungsrand, 10);
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_EQ(f->seite(), 4);
    EXPECT_TRUE(f->dateiname().isEmpty());
    // The page fields are reset along with the simulation.
    EXPECT_EQ(kind<QLineEdit>("EDaempfungsbreite")->text(), QStringLiteral("10"));
}

TEST_F(DateiTest, SpendenbitteHoechstensEinmalUndVorDemDialog) {
    // A fixed seed makes the random draws the same on every run.
    f->setzeZufallsSaat(12345);
    // Even i clicks Save, odd i clicks Open, so both dialogs take part.
    for (int i = 0; i < 200; ++i)
        knopf(i % 2 ? "SBOpen" : "SBSave");
    int bitten = 0;
    // ablauf records what happened in order. Every "bitte" must be followed by another entry, the
    // dialog, so the request comes before the dialog and is never repeated.
    for (std::size_t i = 0; i < ablauf.size(); ++i) {
        if (ablauf[i] != "bitte") continue;
        ++bitten;
        ASSERT_LT(i + 1, ablauf.size());
        EXPECT_NE(ablauf[i + 1], "bitte");
    }
    // 200 draws with a chance of 3 in 20 each: never drawing is below 1e-14.
    EXPECT_EQ(bitten, 1);
    EXPECT_TRUE(f->bitteGezeigt());
    // One entry per click plus the single request: 200 + 1.
    EXPECT_EQ(ablauf.size(), 201u);
}

TEST_F(DateiTest, SpeicherdialogKenntDenLetztenNamen) {
    const QString datei = pfad("name.oxq");
    ASSERT_TRUE(f->DateiSpeichern(datei));
    // An empty choice makes the dialog yield no file, so this Save click only shows what name the
    // dialog suggested.
    gewaehlt.clear();
    knopf("SBSave");
    EXPECT_EQ(letzterVorschlag, datei);
    gewaehlt = pfad("zweiter.oxq");
    knopf("SBSave");
    // The second click saves to the chosen path and makes it the current name.
    EXPECT_TRUE(QFile::exists(gewaehlt));
    EXPECT_EQ(f->dateiname(), gewaehlt);
    knopf("SBNeu");
    gewaehlt = datei;
    // After "Neu" the name is empty, and opening the first file makes it the name again.
    knopf("SBOpen");
    EXPECT_EQ(f->dateiname(), datei);
}

} // namespace
