// The gallery "Beispiele" and "Bild speichern ..." of the design window: every shipped
// example is listed with thumbnail and note and opens like "Öffnen" (with the question
// before unsaved changes are discarded); the saved PNG is the design view pixel for pixel.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "ui/Bildexport.h"
#include "ui/FBeispiele.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString BeispielPfad(const std::string& datei) {
    return QDir(TFBeispiele::Beispielordner()).filePath(QString::fromStdString(datei));
}

TEST(FBeispiele, ZeigtJedesBeispielMitVorschauUndNotiz) {
    AppSicherstellen();
    ASSERT_FALSE(TFBeispiele::Beispielordner().isEmpty()) << "examples beside the program";
    TFBeispiele g;
    const auto& katalog = Beispielkatalog();
    ASSERT_EQ(g.anzahl(), int(katalog.size()));
    for (int k = 0; k < g.anzahl(); ++k) {
        const QListWidgetItem* e = g.liste()->item(k);
        EXPECT_EQ(e->text(), QString::fromStdString(katalog[std::size_t(k)].titel));
        EXPECT_FALSE(e->icon().isNull());
        g.liste()->setCurrentRow(k);
        EXPECT_EQ(g.notiz()->text(), QString::fromStdString(katalog[std::size_t(k)].notiz));
    }
    if (const char* o = std::getenv("TANK_BILDER")) {
        g.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
        g.grab().save(QString(o) + "/galerie.png");
    }
    // Not accepted: nothing chosen.
    EXPECT_TRUE(g.gewaehlteDatei().isEmpty());
    g.liste()->setCurrentRow(3);
    g.accept();
    EXPECT_EQ(g.gewaehlteDatei(), BeispielPfad(katalog[3].datei));
}

TEST(FBeispiele, VorschauIstDieVerkleinerteEntwurfsansicht) {
    AppSicherstellen();
    const QImage bild = TFBeispiele::Vorschaubild(BeispielPfad("01_kreiswellen.oxq"), 150);
    ASSERT_EQ(bild.size(), QSize(150, 150));
    // The red exciter sits in the middle of the lattice, the corners stay white.
    const QColor mitte = bild.pixelColor(75, 75);
    EXPECT_GT(mitte.red(), 150);
    EXPECT_LT(mitte.green(), 150);
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_TRUE(TFBeispiele::Vorschaubild(QStringLiteral("/gibt/es/nicht.oxq"), 150).isNull());
}

TEST(FBeispiele, LeererOrdnerSagtEs) {
    AppSicherstellen();
    QTemporaryDir leer;
    TFBeispiele g(leer.path());
    EXPECT_EQ(g.anzahl(), 0);
    EXPECT_TRUE(g.notiz()->text().contains(QStringLiteral("keine Beispiele")));
}

class FMainBeispieleTest : public FMainTest {};

TEST_F(FMainBeispieleTest, BeispielOeffnenWieOeffnen) {
    QString wahl = BeispielPfad("04_doppelspalt.oxq");
    f->setzeBeispielwahl([&] { return wahl; });
    knopf("BBeispiele");
    EXPECT_TRUE(meldungen.empty()) << "nothing to discard yet";
    EXPECT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(sim().Blenden.size(), 1u);
    EXPECT_EQ(sim().Beobachtungspunkte.size(), 1u);
    // An example opens as a template: its name without the installed folder.
    EXPECT_EQ(f->dateiname(), QFileInfo(wahl).fileName());
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral("04_doppelspalt.oxq")));

    // Another example right away: unchanged, so no question.
    wahl = BeispielPfad("01_kreiswellen.oxq");
    knopf("BBeispiele");
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(sim().Erreger.size(), 1u);
    EXPECT_TRUE(sim().Blenden.empty());

    // A change, then an example: asked first; Cancel keeps the changed scenario.
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    ASSERT_EQ(sim().Erreger.size(), 2u);
    antwortOk = false;
    wahl = BeispielPfad("08_reflexion.oxq");
    knopf("BBeispiele");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Warnung:"));
    EXPECT_TRUE(meldungen[0].mitAbbrechen);
    EXPECT_EQ(sim().Erreger.size(), 2u);
    EXPECT_TRUE(sim().Blenden.empty());
    // OK discards it.
    antwortOk = true;
    knopf("BBeispiele");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(sim().Blenden.size(), 1u);

    // The gallery closed without a choice changes nothing.
    wahl.clear();
    knopf("BBeispiele");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(sim().Blenden.size(), 1u);
}

// Opening a scenario replaces the one loaded: an exact-mode example opened over one with
// barriers says nothing about the old barriers, which are gone with it.
TEST_F(FMainBeispieleTest, ExaktesBeispielNachBlendenOhneBemerkung) {
    const struct {
        const char *vorher, *nachher;
    } faelle[] = {{"05_gitter.oxq", "02_zwei_erreger.oxq"},
                  {"06_spalt_schmal.oxq", "10_huygens.oxq"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.nachher);
        QString wahl = BeispielPfad(fall.vorher);
        f->setzeBeispielwahl([&] { return wahl; });
        knopf("BBeispiele");
        ASSERT_FALSE(sim().Blenden.empty());
        ASSERT_FALSE(sim().exakt);
        meldungen.clear();
        wahl = BeispielPfad(fall.nachher);
        knopf("BBeispiele");
        EXPECT_TRUE(sim().exakt);
        EXPECT_TRUE(sim().Blenden.empty());
        for (const auto& m : meldungen)
            ADD_FAILURE() << m.titel.toStdString() << " " << m.text.toStdString();
    }
}

TEST_F(FMainBeispieleTest, OeffnenFragtVorDemVerwerfen) {
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    gewaehlt = BeispielPfad("01_kreiswellen.oxq");
    antwortOk = false;
    knopf("SBOpen");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Warnung:"));
    ASSERT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(sim().Erreger[0]->x1, 20);
}

TEST_F(FMainBeispieleTest, BildSpeichernSchreibtDieEntwurfsansicht) {
    f->setzeBeispielwahl([] { return BeispielPfad("05_gitter.oxq"); });
    knopf("BBeispiele");
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gitter.png"));
    QString vorschlag;
    f->setzeBildwahl([&](const QString& v) {
        vorschlag = v;
        return pfad;
    });
    knopf("BBildSpeichern");
    EXPECT_TRUE(meldungen.empty());
    // Named after the example, in the pictures folder, not beside the installed example.
    EXPECT_EQ(vorschlag, BildVorschlag(QStringLiteral("05_gitter.oxq"), QString()));
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("/05_gitter.png"))) << vorschlag.toStdString();
    const QImage gespeichert(pfad);
    ASSERT_FALSE(gespeichert.isNull());
    const QImage eigen = f->entwurfsbild().convertToFormat(gespeichert.format());
    ASSERT_EQ(gespeichert.size(), eigen.size());
    EXPECT_EQ(gespeichert.size(), ansicht()->size());
    EXPECT_TRUE(gespeichert == eigen) << "pixel for pixel";
    if (const char* o = std::getenv("TANK_BILDER")) gespeichert.save(QString(o) + "/entwurf.png");
}

TEST_F(FMainBeispieleTest, BildSpeichernOhneSchreibrechtMeldetEs) {
    const struct {
        QString pfad;
        TBildFehler grund;
    } faelle[] = {{QStringLiteral("/gibt/es/nicht/bild.png"), TBildFehler::OrdnerFehlt},
                  {QStringLiteral("/proc/tank_sim_entwurf.png"), TBildFehler::NichtErlaubt}};
    for (const auto& fall : faelle) {
        meldungen.clear();
        f->setzeBildwahl([&](const QString&) { return fall.pfad; });
        knopf("BBildSpeichern");
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bild speichern"));
        EXPECT_EQ(meldungen[0].text, BildFehlerText(fall.pfad, fall.grund));
        EXPECT_FALSE(meldungen[0].mitAbbrechen);
    }
    // Without a recorder the window shows the warning box itself: closed at once here.
    f->setzeMeldung(nullptr);
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titel = box->windowTitle();
            symbol = box->icon();
            box->accept();
        }
    });
    knopf("BBildSpeichern");
    EXPECT_EQ(titel, QStringLiteral("Bild speichern"));
    EXPECT_EQ(symbol, QMessageBox::Warning);
    meldungen.clear();
    f->setzeMeldung([this](const QString& t, const QString& text, bool mitAbbrechen) {
        meldungen.push_back({t, text, mitAbbrechen});
        return true;
    });
    // Cancelled dialog: nothing written, nothing said.
    f->setzeBildwahl([](const QString&) { return QString(); });
    knopf("BBildSpeichern");
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
