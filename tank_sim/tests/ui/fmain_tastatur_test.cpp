// The design window without a mouse and for a screen reader: Tab walks through the objects,
// the arrow keys move the selected one, Entf deletes it, Eingabe goes to its page, Esc lets it
// go, each change undoable; every control of the window and of each property page has a name,
// and the design view says which objects it shows.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"

#include <QAccessible>
#include <QUndoStack>

#include <cstdlib>

namespace {

class TastaturTest : public FMainTest {
protected:
    void SetUp() override {
        FMainTest::SetUp();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
};

TEST_F(TastaturTest, ObjekteNurMitDerTastaturBearbeiten) {
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    platzieren("SBVerstaerkungszonesetzen", 60, 60, 65, 55); // (60,55)-(65,60)
    platzieren("SBBeobPunktsetzen", 70, 10, 70, 10);
    TWannenObjekt* erreger = sim().Erreger.at(0).get();
    TWannenObjekt* zone = sim().Verstaerkungszonen.at(0).get();
    TWannenObjekt* punkt = sim().Beobachtungspunkte.at(0).get();
    ansicht()->setFocus();
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_EQ(f->seite(), 4);

    // Tab in the order exciters, barriers, cuts, zones, observation points.
    taste(Qt::Key_Tab);
    EXPECT_EQ(f->auswahl(), erreger);
    EXPECT_TRUE(erreger->markiert);
    EXPECT_EQ(f->seite(), ArtPunktErreger);
    taste(Qt::Key_Tab);
    EXPECT_EQ(f->auswahl(), zone);
    EXPECT_FALSE(erreger->markiert);
    taste(Qt::Key_Tab);
    EXPECT_EQ(f->auswahl(), punkt);
    taste(Qt::Key_Backtab);
    EXPECT_EQ(f->auswahl(), zone);
    EXPECT_EQ(QApplication::focusWidget(), ansicht());

    // Arrows: one lattice point, with Umschalt ten; the page follows.
    const int index = f->stapel().index();
    taste(Qt::Key_Right);
    EXPECT_EQ(zone->x1, 61);
    EXPECT_EQ(zone->x2, 66);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(zone->y1, 65);
    EXPECT_EQ(zone->y2, 70);
    EXPECT_EQ(kind<QLineEdit>("EVZoben")->text(), QStringLiteral("65"));
    // Up to the edge (ymax 80), then no further and nothing to undo.
    taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(zone->y2, 80);
    taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(zone->y2, 80);
    EXPECT_EQ(zone->y1, 75);
    EXPECT_EQ(f->stapel().index(), index + 3) << "one command per key press that moved";
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(zone->y1, 65);
    taste(Qt::Key_Z, Qt::ControlModifier);
    taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(zone->x1, 60);
    EXPECT_EQ(zone->y1, 55);
    EXPECT_EQ(f->auswahl(), zone) << "undo selects what it changed";

    // Eingabe: to the page of the selection, at its first field.
    ansicht()->setFocus();
    taste(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), kind<QLineEdit>("EVZlinks"));

    // Esc lets go; Entf deletes the selection, Strg+Z brings it back where it was.
    ansicht()->setFocus();
    taste(Qt::Key_Escape);
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_FALSE(zone->markiert);
    EXPECT_EQ(f->seite(), 4);
    taste(Qt::Key_Tab);
    ASSERT_EQ(f->auswahl(), erreger);
    taste(Qt::Key_Delete);
    EXPECT_TRUE(sim().Erreger.empty());
    EXPECT_EQ(f->auswahl(), nullptr);
    taste(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(sim().Erreger[0]->x1, 20);
    EXPECT_EQ(f->auswahl(), sim().Erreger[0].get());

    // Past the last object the focus moves on: the keyboard is never caught in the view.
    ansicht()->setFocus();
    taste(Qt::Key_Escape);
    for (int i = 0; i < 3; ++i) taste(Qt::Key_Tab);
    EXPECT_EQ(f->auswahl(), punkt);
    taste(Qt::Key_Tab);
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), ansicht());
}

TEST_F(TastaturTest, AnsichtZeigtDenFokus) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    platzieren("SBPunktfErregersetzen", 20, 60, 20, 60);
    kind<QWidget>("BInformation")->setFocus();
    const QImage ohne = ansicht()->grab().toImage();
    ansicht()->setFocus();
    const QImage mit = ansicht()->grab().toImage();
    // The frame runs one pixel inside the edge; the picture itself is unchanged.
    int rahmen = 0;
    for (int y = 0; y < mit.height(); ++y) rahmen += ohne.pixel(1, y) != mit.pixel(1, y);
    EXPECT_GT(rahmen, mit.height() / 4);
    EXPECT_EQ(ohne.pixel(ohne.width() / 2, ohne.height() / 2),
              mit.pixel(mit.width() / 2, mit.height() / 2));
    if (const char* o = std::getenv("TANK_BILDER")) {
        taste(Qt::Key_Tab);
        f->grab().save(QString::fromLocal8Bit(o) + QStringLiteral("/entwurf_tastatur.png"));
    }
}

// Every control of the design tab, its tool row and each property page has a German name; the
// view names itself and lists the objects, and the list follows every change.
TEST_F(TastaturTest, AllesBenanntUndDieAnsichtBeschrieben) {
    EXPECT_EQ(Unbenannte_Bedienelemente(f.get()), QStringList()) << "simulation page";
    struct {
        const char* knopf;
        int ax, ay, bx, by;
    } const arten[] = {{"SBPunktfErregersetzen", 20, 20, 20, 20},
                       {"SBParallelErrsetzen", 5, 75, 30, 75},
                       {"SBVertGittersetzen", 50, 40, 50, 40},
                       {"SBGeradenSchnittsetzen", 10, 70, 40, 70},
                       {"SBVerstaerkungszonesetzen", 60, 60, 65, 55},
                       {"SBBeobPunktsetzen", 75, 10, 75, 10}};
    for (const auto& a : arten) {
        platzieren(a.knopf, a.ax, a.ay, a.bx, a.by);
        EXPECT_EQ(Unbenannte_Bedienelemente(f.get()), QStringList()) << a.knopf;
    }
    QAccessibleInterface* ansichtZugang = QAccessible::queryAccessibleInterface(ansicht());
    ASSERT_NE(ansichtZugang, nullptr);
    EXPECT_EQ(ansichtZugang->text(QAccessible::Name), QStringLiteral("Entwurfsansicht der Wanne"));
    const QString beschreibung = ansichtZugang->text(QAccessible::Description);
    EXPECT_TRUE(beschreibung.startsWith(QStringLiteral("Wanne mit 80 mal 80 Gitterpunkten. 6 Objekte: ")))
        << beschreibung.toStdString();
    for (const char* teil : {"Punkterreger bei (20, 20)", "Parallelerreger von (5, 75) bis (30, 75)",
                             "Gerader Schnitt von (10, 70) bis (40, 70)",
                             "Verstärkungszone von (60, 55) bis (65, 60)",
                             "Beobachtungspunkt bei (75, 10), ausgewählt"})
        EXPECT_TRUE(beschreibung.contains(QString::fromUtf8(teil))) << teil;
    knopf("BLoeschen");
    const QString danach = ansichtZugang->text(QAccessible::Description);
    EXPECT_FALSE(danach.contains(QStringLiteral("Beobachtungspunkt"))) << danach.toStdString();
    f->Rueckgaengig();
    EXPECT_TRUE(ansichtZugang->text(QAccessible::Description)
                    .contains(QStringLiteral("Beobachtungspunkt bei (75, 10)")));
}

// German has no catalogue to pick a plural form from: the count reads as German, not "1 Objekt(e)".
TEST_F(TastaturTest, DieBeschreibungZaehltDieObjekteInGutemDeutsch) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansicht());
    ASSERT_NE(zugang, nullptr);
    const auto nach_dem_Gitter = [&] {
        const QString b = zugang->text(QAccessible::Description);
        return b.mid(b.indexOf(QLatin1String(". ")) + 2);
    };
    EXPECT_TRUE(nach_dem_Gitter().startsWith(QStringLiteral("Keine Objekte."))) << nach_dem_Gitter().toStdString();
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    EXPECT_TRUE(nach_dem_Gitter().startsWith(QStringLiteral("Ein Objekt: Punkterreger bei (20, 20)")))
        << nach_dem_Gitter().toStdString();
    platzieren("SBBeobPunktsetzen", 75, 10, 75, 10);
    EXPECT_TRUE(nach_dem_Gitter().startsWith(QStringLiteral("2 Objekte: Punkterreger bei (20, 20); ")))
        << nach_dem_Gitter().toStdString();
}

} // namespace
