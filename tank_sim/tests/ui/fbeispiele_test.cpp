// The gallery "Beispiele" and "Bild speichern ..." of the design window: every shipped
// example is listed with a picture of its developed surface and its statement, found by
// category or by part of its title, and opens like "Öffnen" (with the question before unsaved
// changes are discarded), already run up; the help text lists the examples by category; the
// saved PNG is the design view pixel for pixel.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"
#include "files/Beispielkatalog.h"
#include "ui/Bildexport.h"
#include "ui/FBeispiele.h"
#include "ui/FInfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
    EXPECT_FALSE(g.vorschauenFertig()) << "pictures follow after the gallery is shown";
    g.VorschauenBerechnen();
    EXPECT_TRUE(g.vorschauenFertig());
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

// Share of pixels of a picture that are not still water (pure blue in both colour modes)
// and not the white design sketch: water that is up or down (red, green) or swings.
double Wellenanteil(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            n += c.red() + c.green() > 25 && c.blue() < 250 && c != QColor(128, 128, 128);
        }
    return double(n) / (b.width() * b.height());
}

// The pictures show each example's developed pattern in its colours, and no two look alike.
TEST(FBeispiele, VorschauZeigtDieEntwickelteOberflaeche) {
    AppSicherstellen();
    std::vector<QImage> bilder;
    for (const TBeispiel& b : Beispielkatalog()) {
        const QImage bild = TFBeispiele::Vorschaubild(BeispielPfad(b.datei), 150);
        ASSERT_FALSE(bild.isNull()) << b.datei;
        EXPECT_EQ(std::max(bild.width(), bild.height()), 150) << b.datei;
        // Waves in the picture (some show a faint pattern beside a strong exciter, as the 3D
        // window does); no white sketch.
        EXPECT_GT(Wellenanteil(bild), 0.01) << b.datei;
        EXPECT_NE(bild.pixelColor(0, 0), QColor(Qt::white)) << b.datei;
        if (const char* o = std::getenv("TANK_BILDER"))
            bild.save(QString(o) + "/vorschau_" + QString::fromStdString(b.datei) + ".png");
        bilder.push_back(bild.convertToFormat(QImage::Format_RGB32));
    }
    for (std::size_t a = 0; a < bilder.size(); ++a)
        for (std::size_t b = a + 1; b < bilder.size(); ++b) {
            const bool gleich =
                bilder[a].size() == bilder[b].size() && bilder[a].bits() &&
                std::equal(bilder[a].constBits(), bilder[a].constBits() + bilder[a].sizeInBytes(),
                           bilder[b].constBits());
            EXPECT_FALSE(gleich) << Beispielkatalog()[a].datei << " " << Beispielkatalog()[b].datei;
        }
    EXPECT_TRUE(TFBeispiele::Vorschaubild(QStringLiteral("/gibt/es/nicht.oxq"), 150).isNull());
}

// By category, by part of the title (any case), or both; nothing left: nothing to open.
TEST(FBeispiele, FindetNachKategorieUndTitel) {
    AppSicherstellen();
    TFBeispiele g;
    g.VorschauenBerechnen();
    const auto& katalog = Beispielkatalog();
    auto sichtbareTitel = [&] {
        QStringList t;
        for (int k = 0; k < g.anzahl(); ++k)
            if (!g.liste()->item(k)->isHidden()) t << g.liste()->item(k)->text();
        return t;
    };
    EXPECT_EQ(g.sichtbar(), int(katalog.size()));
    g.kategorie()->setCurrentText(QStringLiteral("Beugung"));
    QStringList soll;
    for (const TBeispiel& b : katalog)
        if (b.kategorie == "Beugung") soll << QString::fromStdString(b.titel);
    EXPECT_EQ(sichtbareTitel(), soll);
    ASSERT_NE(g.liste()->currentItem(), nullptr);
    EXPECT_FALSE(g.liste()->currentItem()->isHidden());
    // In the category and with "spalt" in the title.
    g.suche()->setText(QStringLiteral("SPALT"));
    for (const QString& t : sichtbareTitel())
        EXPECT_TRUE(t.contains(QStringLiteral("spalt"), Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_GE(g.sichtbar(), 5);
    EXPECT_LT(g.sichtbar(), int(soll.size()));
    // All categories, by title only.
    g.kategorie()->setCurrentIndex(0);
    g.suche()->setText(QStringLiteral("mach"));
    EXPECT_EQ(sichtbareTitel(),
              QStringList({QStringLiteral("Machscher Kegel"),
                           QStringLiteral("Machscher Kegel, langsamerer Erreger")}));
    g.liste()->setCurrentRow(g.liste()->row(
        g.liste()->findItems(QStringLiteral("Machscher Kegel"), Qt::MatchExactly).front()));
    EXPECT_EQ(g.notiz()->text(), QString::fromStdString(BeispielZuDatei("29_mach.oxq")->notiz));
    g.suche()->setText(QStringLiteral("gibt es nicht"));
    EXPECT_EQ(g.sichtbar(), 0);
    EXPECT_EQ(g.notiz()->text(), QStringLiteral("Kein Beispiel passt zu dieser Auswahl."));
    g.accept();
    EXPECT_TRUE(g.gewaehlteDatei().isEmpty());
}

// The help text lists every example under its category, in the gallery's order.
TEST(FBeispiele, HilfeNenntDieBeispieleNachKategorien) {
    const QString text = TFInfo::HilfeText();
    qsizetype stelle = text.indexOf(QStringLiteral("Die Beispiele nach Kategorien"));
    ASSERT_GE(stelle, 0);
    std::string kategorie;
    for (const TBeispiel& b : Beispielkatalog()) {
        if (b.kategorie != kategorie) {
            kategorie = b.kategorie;
            stelle = text.indexOf(QString::fromStdString(kategorie), stelle);
            ASSERT_GE(stelle, 0) << kategorie;
        }
        const qsizetype titel = text.indexOf(QString::fromStdString(b.titel), stelle);
        ASSERT_GE(titel, 0) << b.titel;
        stelle = titel;
    }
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
    // Opened after its run-up, so the pattern is there at once.
    EXPECT_NEAR(sim().Zeit, BeispielZuDatei("04_doppelspalt.oxq")->vorlauf * sim().dt, 0.5);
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
