// What the design window asks of the 3D window, and in which order: halting before the lattice
// changes, resuming only what was running, rebuilding after edits, captions.
#include "fmain_test_hilfen.h"

#include "ui/Simu3dAnbindung.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Records each call's name in log, in call order, and keeps a running flag. Anhalten clears the
// flag, Fortsetzen sets it, and Laeuft reports it, so a test steers the window's decision to
// resume by setting laeuft beforehand.
class TSimu3dProtokoll : public TSimu3dAnbindung {
public:
    void Zeigen(TSimulation&) override { log.push_back("Zeigen"); }
    void Verbergen() override { log.push_back("Verbergen"); }
    bool Laeuft() const override { return laeuft; }
    void Anhalten() override {
        log.push_back("Anhalten");
        laeuft = false;
    }
    void Fortsetzen() override {
        log.push_back("Fortsetzen");
        laeuft = true;
    }
    void SamplingBereichSetzen() override { log.push_back("Sampling"); }
    void HoehenfeldInitialisieren() override { log.push_back("Hoehenfeld"); }
    void BlendenAufbauen() override { log.push_back("Blenden"); }
    void NeuesSzenario() override { log.push_back("Neu"); }
    // An empty name is logged as "Titel:".
    void TitelSetzen(const QString& name) override { log.push_back("Titel:" + name.toStdString()); }

    std::vector<std::string> log;
    bool laeuft = false;
};

using Log = std::vector<std::string>;

class Simu3dTest : public FMainTest {
protected:
    void SetUp() override {
        FMainTest::SetUp();
        // The recorder is attached only after the base SetUp has created the window.
        f->setzeSimu3d(&simu3d);
    }
    void TearDown() override {
        // Detached before the base TearDown destroys the window, so the window no longer points at
        // this fixture member.
        f->setzeSimu3d(nullptr);
        FMainTest::TearDown();
    }
    TSimu3dProtokoll simu3d;
};

TEST_F(Simu3dTest, GitterAendernHaeltAnUndSetztFort) {
    simu3d.laeuft = true;
    eingeben("EGitterpunktex", "100");
    knopf("BSUebernehmen");
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Sampling", "Hoehenfeld", "Fortsetzen"}));
    EXPECT_TRUE(simu3d.laeuft);

    simu3d.log.clear();
    simu3d.laeuft = false;
    // The fields are unchanged here, yet the press still halts and rebuilds; because nothing was
    // running, no Fortsetzen follows.
    knopf("BSUebernehmen");
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Sampling", "Hoehenfeld"}));
}

TEST_F(Simu3dTest, ExaktUmschaltenSetztNurFortWasLief) {
    simu3d.laeuft = true;
    kind<QCheckBox>("CBexakt")->click();
    // Only the height field is rebuilt here; unlike the lattice change, there is no Sampling step.
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Hoehenfeld", "Fortsetzen"}));
}

TEST_F(Simu3dTest, LoeschenHaeltAnOhneFortzusetzen) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    // The placement's release itself logs Blenden, so the log is cleared before the deletion.
    EXPECT_EQ(simu3d.log.back(), "Blenden"); // every release rebuilds the barrier blocks
    simu3d.log.clear();
    simu3d.laeuft = true;
    knopf("BLoeschen");
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Hoehenfeld", "Blenden"}));
    EXPECT_FALSE(simu3d.laeuft);
}

// Undo and redo follow the rule of the edit they take back or do again: the lattice halts and
// resumes what ran, a deletion halts for good, putting an object back only rebuilds the
// barrier blocks.
TEST_F(Simu3dTest, RueckgaengigFolgtDerAnhalteregel) {
    eingeben("EGitterpunktex", "100");
    knopf("BSUebernehmen");
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    simu3d.log.clear();
    simu3d.laeuft = true;
    knopf("BLoeschen");
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Hoehenfeld", "Blenden"}));
    simu3d.log.clear();
    simu3d.laeuft = true;
    // Restoring a deleted object only rebuilds the barrier blocks and leaves laeuft untouched.
    f->Rueckgaengig(); // the barrier is back
    EXPECT_EQ(simu3d.log, (Log{"Blenden"}));
    EXPECT_TRUE(simu3d.laeuft);
    f->Rueckgaengig(); // placing it taken back: as a deletion
    // The log was not cleared after the previous undo, so its Blenden still leads.
    EXPECT_EQ(simu3d.log, (Log{"Blenden", "Anhalten", "Hoehenfeld", "Blenden"}));
    simu3d.log.clear();
    simu3d.laeuft = true;
    f->Rueckgaengig(); // the lattice
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Sampling", "Hoehenfeld", "Fortsetzen"}));
    // Undoing the lattice edit brings xmax back from 100 to 80 and resumes, because laeuft was
    // true.
    EXPECT_EQ(sim().xmax, 80);
    EXPECT_TRUE(simu3d.laeuft);
}

TEST_F(Simu3dTest, BlendenseiteBautDieBloeckeNeu) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    simu3d.log.clear();
    knopf("BBGUebernehmen");
    EXPECT_EQ(simu3d.log, (Log{"Blenden"}));
}

TEST_F(Simu3dTest, SimulationsknopfZeigtDas3dFenster) {
    knopf("BSimulation");
    EXPECT_EQ(simu3d.log, (Log{"Zeigen"}));
}

TEST_F(Simu3dTest, NeuVerbirgtUndSetztZurueck) {
    simu3d.laeuft = true;
    knopf("SBNeu");
    // Even while running, Neu halts without resuming, hides the window and sets an empty caption.
    EXPECT_EQ(simu3d.log, (Log{"Anhalten", "Verbergen", "Neu", "Titel:"}));
}

TEST_F(Simu3dTest, TitelNachSpeichernOhnePfad) {
    QTemporaryDir ordner;
    ASSERT_TRUE(f->DateiSpeichern(ordner.filePath(QStringLiteral("welle.oxq"))));
    // Only the file name reaches the caption, not the temporary directory.
    EXPECT_EQ(simu3d.log, (Log{"Titel:welle.oxq"}));
}

TEST_F(Simu3dTest, SchliessenHaeltAnUndZeigtDieUeberlagerung) {
    simu3d.laeuft = true;
    // close() halts the 3D window, hides it and switches the main tabs to TSUeberlagerung.
    f->close();
    EXPECT_FALSE(simu3d.laeuft);
    EXPECT_EQ(simu3d.log.back(), "Verbergen");
    EXPECT_EQ(kind<QTabWidget>("PCMain")->currentWidget()->objectName(),
              QStringLiteral("TSUeberlagerung"));
}

} // namespace

namespace {

TEST_F(FMainTest, ErstesZeigenMeldetSichNurEinmal) {
    // A second window, apart from the fixture's, so its first show happens after the spy is
    // connected.
    TFMain zweites;
    QSignalSpy spion(&zweites, &TFMain::ErstmalsGezeigt);
    zweites.show();
    zweites.hide();
    zweites.show();
    // Showing again after hide does not emit ErstmalsGezeigt again.
    EXPECT_EQ(spion.count(), 1);
    EXPECT_EQ(zweites.windowTitle(), QStringLiteral("Ondrivalsen 1.2 Hauptfenster"));
}

} // namespace
