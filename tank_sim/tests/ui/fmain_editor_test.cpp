// The design tab driven like a user: placement buttons, press-drag-release on the view,
// handles, keys, the property pages and the exact-calculation switch.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Expected corners in lattice points after the release. For example, a horizontal barrier pressed
// at (5,79) starts with x2 = 4 and y1 = 81. Width 8 would give x1 = -4, so it is pushed to 0..8,
// and y1 is held at 80.
struct TRechteckErwartet {
    int x1, y1, x2, y2;
};

// art is compared with the object's kind and with the page shown. warum is printed when a check
// fails.
struct PlatzierFall {
    const char* knopf;
    int art;
    int ax, ay, bx, by; // press at a, drag to b, release (lattice points)
    TRechteckErwartet erwartet;
    const char* warum;
};

class PlatzierTest : public FMainTest, public ::testing::WithParamInterface<PlatzierFall> {};

// Collects the objects of all five lists and returns one only if there is exactly one. A placement
// that made none or two fails the ASSERT in the test.
TWannenObjekt* einziges(TSimulation& s) {
    std::vector<TWannenObjekt*> alle;
    for (auto& o : s.Erreger)
        alle.push_back(o.get());
    for (auto& o : s.Blenden)
        alle.push_back(o.get());
    for (auto& o : s.Schnitte)
        alle.push_back(o.get());
    for (auto& o : s.Verstaerkungszonen)
        alle.push_back(o.get());
    for (auto& o : s.Beobachtungspunkte)
        alle.push_back(o.get());
    return alle.size() == 1 ? alle.front() : nullptr;
}

TEST_P(PlatzierTest, RechteckNachDruckZiehenLoslassen) {
    const PlatzierFall& p = GetParam();
    // Press at a, drag to b, release there, all given in lattice points.
    platzieren(p.knopf, p.ax, p.ay, p.bx, p.by);
    TWannenObjekt* o = einziges(sim());
    ASSERT_NE(o, nullptr) << p.warum;
    // The kind is compared as a number, and the same number is expected as the page index below.
    EXPECT_EQ(o->Art, p.art);
    EXPECT_EQ(o->x1, p.erwartet.x1) << p.warum;
    EXPECT_EQ(o->y1, p.erwartet.y1) << p.warum;
    EXPECT_EQ(o->x2, p.erwartet.x2) << p.warum;
    EXPECT_EQ(o->y2, p.erwartet.y2) << p.warum;
    // After the release the object is placed, selected and shown on its page; the buttons
    // are up again.
    EXPECT_EQ(f->modus(), 0);
    // The pending object has been handed to its list, so none is left waiting.
    EXPECT_EQ(f->neuobjekt(), nullptr);
    EXPECT_EQ(f->auswahl(), o);
    EXPECT_TRUE(o->markiert);
    EXPECT_EQ(f->seite(), p.art);
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
}

// Expected rectangles worked out from the placement rules: point objects follow the pointer
// (drag kind 1); a barrier is put down with x2 = gx - 1, y1 = gy + 2 and its smallest size
// (horizontal: minBreite 8, vertical: minHoehe 8) and the drag moves x2 and y1 (kind 5);
// parallel exciters and cuts stretch x2 (kind 9); zones move x2 and y1 (kind 5).
INSTANTIATE_TEST_SUITE_P(
    AlleArten, PlatzierTest,
    ::testing::Values(PlatzierFall{"SBPunktfErregersetzen",
                                   ArtPunktErreger,
                                   40,
                                   40,
                                   45,
                                   43,
                                   {45, 43, 45, 43},
                                   "point exciter follows the pointer"},
                      PlatzierFall{"SBHorGittersetzen",
                                   ArtBlendeGitter,
                                   40,
                                   40,
                                   45,
                                   38,
                                   {31, 40, 44, 42},
                                   "horizontal barrier: (31,42)-(39,42), then x2 +5, y1 -2"},
                      PlatzierFall{"SBHorGittersetzen",
                                   ArtBlendeGitter,
                                   5,
                                   79,
                                   5,
                                   79,
                                   {0, 80, 8, 80},
                                   "horizontal barrier at the left and bottom edges"},
                      PlatzierFall{"SBVertGittersetzen",
                                   ArtBlendeGitter,
                                   40,
                                   40,
                                   43,
                                   36,
                                   {39, 38, 42, 50},
                                   "vertical barrier: (39,42)-(39,50), then x2 +3, y1 -4"},
                      PlatzierFall{"SBParallelErrsetzen",
                                   ArtParallelErreger,
                                   40,
                                   40,
                                   52,
                                   44,
                                   {40, 40, 52, 40},
                                   "parallel exciter stretches to the right only"},
                      PlatzierFall{"SBGeradenSchnittsetzen",
                                   ArtGeraderSchnitt,
                                   20,
                                   60,
                                   30,
                                   65,
                                   {20, 60, 30, 60},
                                   "cut stretches to the right only"},
                      PlatzierFall{"SBVerstaerkungszonesetzen",
                                   ArtVerstaerkungszone,
                                   40,
                                   40,
                                   50,
                                   30,
                                   {40, 30, 50, 40},
                                   "zone: right and top edge follow"},
                      PlatzierFall{"SBBeobPunktsetzen",
                                   ArtBeobachtungspunkt,
                                   10,
                                   70,
                                   10,
                                   70,
                                   {10, 70, 10, 70},
                                   "observation point"}));

TEST_F(FMainTest, PlatzierteObjekteHabenDieVorgabewerte) {
    platzieren("SBPunktfErregersetzen", 10, 10, 10, 10);
    platzieren("SBParallelErrsetzen", 20, 20, 30, 20);
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    platzieren("SBGeradenSchnittsetzen", 50, 50, 55, 50);
    platzieren("SBVerstaerkungszonesetzen", 60, 60, 65, 55); // (60,55)-(65,60)
    ASSERT_EQ(sim().Erreger.size(), 2u);
    // Both exciter kinds share one list in placement order: [0] is the point exciter and [1] is
    // the parallel one.
    auto* p = dynamic_cast<TPunktErreger*>(sim().Erreger[0].get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lambda, 10);
    EXPECT_FLOAT_EQ(p->amplitude, 0.3f);
    EXPECT_FLOAT_EQ(p->frequenz, 0.18f);
    auto* w = dynamic_cast<TParallelErreger*>(sim().Erreger[1].get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lambda, 5);
    EXPECT_FLOAT_EQ(w->amplitude, 0.1f);
    // The length counts both end points: 30 - 20 + 1 = 11.
    EXPECT_EQ(w->laenge, 11); // 20..30
    ASSERT_EQ(sim().Blenden.size(), 1u);
    const TBlendeGitter& b = *sim().Blenden[0];
    EXPECT_EQ(b.anzahlspalte, 1);
    EXPECT_EQ(b.spaltbreite, 2);
    EXPECT_EQ(b.spaltabstand, 6);
    // A barrier gets its obstacle parts as soon as it is placed, without pressing Uebernehmen.
    EXPECT_FALSE(b.Hindernisse.empty());
    ASSERT_EQ(sim().Schnitte.size(), 1u);
    EXPECT_FLOAT_EQ(sim().Schnitte[0]->Hoehe, 0.4f);
    ASSERT_EQ(sim().Verstaerkungszonen.size(), 1u);
    EXPECT_FLOAT_EQ(sim().Verstaerkungszonen[0]->faktor, 2.0f);
    // The zone's gain is in the array: tank point (62, 57) lies inside.
    const int r = sim().Daempfungsrand;
    EXPECT_FLOAT_EQ(sim().Verstaerkung[62 + r][57 + r], 2.0f);
    EXPECT_FLOAT_EQ(sim().Verstaerkung[62 + r][61 + r], 1.0f);
}

TEST_F(FMainTest, DruckAusserhalbDerWanneVerwirftDasNeueObjekt) {
    knopf("SBPunktfErregersetzen");
    EXPECT_EQ(f->modus(), 1);
    ASSERT_NE(f->neuobjekt(), nullptr);
    // Three cells left of lattice column 0, on row 40, so GitterX gives a negative column.
    const QPoint draussen(sim().PixelX(0) - 3 * sim().Zellbreite, sim().PixelY(40));
    ASSERT_LT(sim().GitterX(draussen.x()), 0);
    // The press outside drops the pending object and ends the mode at once, before any release.
    druecken(draussen);
    EXPECT_EQ(f->modus(), 0);
    EXPECT_EQ(f->neuobjekt(), nullptr);
    EXPECT_TRUE(sim().Erreger.empty());
    loslassen(draussen);
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
    // The next press inside places nothing.
    druecken(pixel(40, 40));
    loslassen(pixel(40, 40));
    EXPECT_TRUE(sim().Erreger.empty());
}

TEST_F(FMainTest, EscapeBrichtDasPlatzierenAb) {
    knopf("SBVerstaerkungszonesetzen");
    // Mode 5 is zone placement, matching the zone's drag kind named in the comment above the
    // cases.
    ASSERT_EQ(f->modus(), 5);
    auto* gruppe = kind<QGroupBox>("GroupBox3");
    gruppe->setFocus();
    // Escape reaches the window's key handling, which puts the key code into the title, and it
    // ends placement mode.
    QTest::keyClick(gruppe, Qt::Key_Escape);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("27"));
    EXPECT_EQ(f->modus(), 0);
    EXPECT_EQ(f->neuobjekt(), nullptr);
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
    // A press after Escape must not place the dropped zone.
    druecken(pixel(40, 40));
    loslassen(pixel(40, 40));
    EXPECT_TRUE(sim().Verstaerkungszonen.empty());
}

TEST_F(FMainTest, LoeschknopfNurMitAuswahl) {
    auto* loeschen = kind<QPushButton>("BLoeschen");
    EXPECT_FALSE(loeschen->isEnabled());
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    // Placing selects the new object, and the delete button follows the selection.
    EXPECT_TRUE(loeschen->isEnabled());
    // After a click into the view the arrow keys move the object even if a property field
    // had the focus before.
    kind<QLineEdit>("EPEx")->setFocus();
    // The press on the object itself moves keyboard focus into the view.
    druecken(pixel(40, 40));
    loslassen(pixel(40, 40));
    // The key goes to whatever has focus. Had the line edit kept it, Right would move its text
    // cursor and leave x1 at 40.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(sim().Erreger[0]->x1, 41);
    knopf("BLoeschen");
    // After the delete there is no selection, so the button is disabled again.
    EXPECT_FALSE(loeschen->isEnabled());
}

TEST_F(FMainTest, ZweiterPlatzierknopfErsetztDasUnplatzierteObjekt) {
    knopf("SBPunktfErregersetzen");
    knopf("SBBeobPunktsetzen");
    // Mode 6 is observation point placement: the second button replaces the first.
    EXPECT_EQ(f->modus(), 6);
    EXPECT_FALSE(kind<QToolButton>("SBPunktfErregersetzen")->isChecked());
    EXPECT_TRUE(kind<QToolButton>("SBBeobPunktsetzen")->isChecked());
    druecken(pixel(30, 30));
    loslassen(pixel(30, 30));
    // The unplaced exciter was dropped, not added to the list.
    EXPECT_TRUE(sim().Erreger.empty());
    EXPECT_EQ(sim().Beobachtungspunkte.size(), 1u);
}

// A horizontal barrier 20..40 at y = 40, selected; its handles are computed by the redraw.
class GriffTest : public FMainTest {
protected:
    // Places a barrier at (40,40), then moves it with the page: x 20 and length 21 give x2 = 20 +
    // 21 - 1 = 40. The returned pointer refers to the object in the simulation's list.
    TBlendeGitter* blende() {
        platzieren("SBHorGittersetzen", 40, 40, 40, 40);
        eingeben("EBGposx", "20");
        eingeben("EBGposy", "40");
        eingeben("EBGLaenge", "21");
        knopf("BBGUebernehmen");
        auto* b = sim().Blenden.at(0).get();
        EXPECT_EQ(b->x1, 20);
        EXPECT_EQ(b->x2, 40);
        EXPECT_EQ(b->y1, 40);
        EXPECT_EQ(b->y2, 40);
        EXPECT_TRUE(b->markiert);
        return b;
    }
    static QPoint mitte(const TRechteck& r) {
        // Integer middle of a handle's pixel rectangle, always inside it.
        return {(r.links + r.rechts) / 2, (r.oben + r.unten) / 2};
    }
};

TEST_F(GriffTest, LinkerGriffHaeltBeiAchtGitterkonstanten) {
    TBlendeGitter* b = blende();
    const QPoint start = mitte(b->Griffe[7]); // left middle: drag kind 8 moves x1
    bewegen(start, Qt::NoButton);
    // Resting over the left handle shows the horizontal resize cursor before any button is
    // pressed.
    EXPECT_EQ(ansicht()->cursor().shape(), Qt::SizeHorCursor);
    // 25 cells to the right would put x1 at 45, past x2. It stops at x2 - 8 = 32.
    ziehen(start, start + QPoint(25 * sim().Zellbreite, 0));
    EXPECT_EQ(b->x1, 32);
    EXPECT_EQ(b->x2, 40);
    EXPECT_EQ(b->x2 - b->x1, 8);
    // Length counts both ends: 40 - 32 + 1 = 9.
    EXPECT_EQ(b->laenge, 9);
}

TEST_F(GriffTest, RechterGriffHaeltBeiAchtGitterkonstanten) {
    TBlendeGitter* b = blende();
    const QPoint start = mitte(b->Griffe[8]); // right middle: kind 9 moves x2
    // 25 cells to the left would put x2 at 15. It stops at x1 + 8 = 28.
    ziehen(start, start - QPoint(25 * sim().Zellbreite, 0));
    EXPECT_EQ(b->x1, 20);
    EXPECT_EQ(b->x2, 28);
}

TEST_F(GriffTest, KoerperVerschiebtDasGanzeObjekt) {
    TBlendeGitter* b = blende();
    // A point on the body between the handles, where the hand cursor shows.
    const QPoint start = pixel(30, 40);
    bewegen(start, Qt::NoButton);
    EXPECT_EQ(ansicht()->cursor().shape(), Qt::PointingHandCursor);
    // Moving by (+3, +5) shifts all four corners: x 20..40 becomes 23..43, and y 40 becomes 45.
    ziehen(start, pixel(33, 45));
    EXPECT_EQ(b->x1, 23);
    EXPECT_EQ(b->x2, 43);
    EXPECT_EQ(b->y1, 45);
    EXPECT_EQ(b->y2, 45);
    EXPECT_EQ(f->auswahl(), b);
}

TEST_F(GriffTest, CursorUeberDenGriffen) {
    TBlendeGitter* b = blende();
    // Handles 1 to 8 pair up by cursor shape: two for each diagonal, two vertical and two
    // horizontal.
    struct {
        int griff;
        Qt::CursorShape form;
    } const faelle[] = {{1, Qt::SizeFDiagCursor}, {2, Qt::SizeFDiagCursor},
                        {3, Qt::SizeBDiagCursor}, {4, Qt::SizeBDiagCursor},
                        {5, Qt::SizeVerCursor},   {6, Qt::SizeVerCursor},
                        {7, Qt::SizeHorCursor},   {8, Qt::SizeHorCursor}};
    for (const auto& fall : faelle) {
        bewegen(mitte(b->Griffe[fall.griff]), Qt::NoButton);
        EXPECT_EQ(ansicht()->cursor().shape(), fall.form) << "Griffe[" << fall.griff << "]";
    }
    // A pixel far from the barrier and its handles gets the plain arrow.
    bewegen(QPoint(2, 2), Qt::NoButton);
    EXPECT_EQ(ansicht()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FMainTest, KoordinatenanzeigeFolgtDerMaus) {
    // pixel turns lattice points into view pixels, and the labels turn them back, so the round
    // trip must give 12 and 34.
    bewegen(pixel(12, 34), Qt::NoButton);
    EXPECT_EQ(kind<QLabel>("Labelx")->text(), QStringLiteral("x: 12"));
    EXPECT_EQ(kind<QLabel>("Labely")->text(), QStringLiteral("y: 34"));
}

TEST_F(FMainTest, KlickDanebenHebtDieAuswahlAuf) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    ASSERT_NE(f->auswahl(), nullptr);
    // (10,70) holds no object, so the press selects nothing and clears the old selection.
    druecken(pixel(10, 70));
    loslassen(pixel(10, 70));
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_FALSE(sim().Erreger[0]->markiert);
    EXPECT_EQ(f->seite(), 4);
}

TEST_F(FMainTest, ZoneNurAmRahmenGreifbar) {
    // The drag moves the right and top edges: from (20, 40) up to (40, 20).
    platzieren("SBVerstaerkungszonesetzen", 20, 40, 40, 20);
    druecken(pixel(10, 70)); // deselect
    loslassen(pixel(10, 70));
    // A press inside the zone but away from its frame selects nothing.
    druecken(pixel(30, 30)); // well inside the frame
    loslassen(pixel(30, 30));
    EXPECT_EQ(f->auswahl(), nullptr);
    // x = 20 is the zone's left edge x1, so this press hits the frame.
    druecken(pixel(20, 30)); // on the left edge
    loslassen(pixel(20, 30));
    EXPECT_EQ(f->auswahl(), sim().Verstaerkungszonen[0].get());
}

// --- keys

TEST_F(FMainTest, TitelZeigtDenTastencode) {
    // The keys go to the group box, whose key presses set the title to the listed code.
    auto* gruppe = kind<QGroupBox>("GroupBox3");
    gruppe->setFocus();
    struct {
        Qt::Key taste;
        const char* code;
    } const faelle[] = {{Qt::Key_Left, "37"}, {Qt::Key_Up, "38"},     {Qt::Key_Right, "39"},
                        {Qt::Key_Down, "40"}, {Qt::Key_A, "65"},      {Qt::Key_Space, "32"},
                        {Qt::Key_F1, "112"},  {Qt::Key_Delete, "46"}, {Qt::Key_5, "53"}};
    for (const auto& fall : faelle) {
        QTest::keyClick(gruppe, fall.taste);
        EXPECT_EQ(f->windowTitle(), QString::fromLatin1(fall.code));
    }
}

TEST_F(FMainTest, TastenImEingabefeldAendernDenTitelNicht) {
    const QString vorher = f->windowTitle();
    auto* feld = kind<QLineEdit>("EGitterpunktex");
    feld->setFocus();
    // Keys typed into a line edit stay there and never reach the title.
    QTest::keyClick(feld, Qt::Key_Left);
    QTest::keyClick(feld, Qt::Key_A);
    EXPECT_EQ(f->windowTitle(), vorher);
}

TEST_F(FMainTest, PfeiltastenVerschiebenDieAuswahlBisZumRand) {
    platzieren("SBVerstaerkungszonesetzen", 1, 10, 3, 5); // (1,5)-(3,10)
    auto* z = sim().Verstaerkungszonen.at(0).get();
    ASSERT_EQ(z->x1, 1);
    auto* gruppe = kind<QGroupBox>("GroupBox3");
    gruppe->setFocus();
    // One key step moves the whole zone by one lattice point, so its width of 2 is kept.
    QTest::keyClick(gruppe, Qt::Key_Left);
    EXPECT_EQ(z->x1, 0);
    EXPECT_EQ(z->x2, 2);
    QTest::keyClick(gruppe, Qt::Key_Left); // x1 is 0: no further
    EXPECT_EQ(z->x1, 0);
    EXPECT_EQ(z->x2, 2);
    // y grows downward: Down adds 1 to both y1 and y2.
    QTest::keyClick(gruppe, Qt::Key_Down);
    EXPECT_EQ(z->y1, 6);
    EXPECT_EQ(z->y2, 11);
    QTest::keyClick(gruppe, Qt::Key_Right);
    EXPECT_EQ(z->x1, 1);
    // The page shows the moved rectangle.
    EXPECT_EQ(kind<QLineEdit>("EVZlinks")->text(), QStringLiteral("1"));
    EXPECT_EQ(kind<QLineEdit>("EVZUnten")->text(), QStringLiteral("11"));
}

TEST_F(FMainTest, EntfLoeschtDieAuswahl) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    // The last placed object is the selected one, so Delete removes only the observation point.
    platzieren("SBBeobPunktsetzen", 20, 20, 20, 20);
    auto* gruppe = kind<QGroupBox>("GroupBox3");
    gruppe->setFocus();
    QTest::keyClick(gruppe, Qt::Key_Delete);
    EXPECT_TRUE(sim().Beobachtungspunkte.empty());
    EXPECT_EQ(sim().Erreger.size(), 1u);
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_EQ(f->seite(), 4);
}

TEST_F(FMainTest, LoeschknopfEntferntAuchDieAnzeigeverstaerkung) {
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const int r = sim().Daempfungsrand;
    // Outside exact mode a point exciter lowers the display gain at its point to 0.4. Deleting it
    // restores 1.0.
    EXPECT_FLOAT_EQ(sim().Verstaerkung[40 + r][40 + r], 0.4f);
    knopf("BLoeschen");
    EXPECT_TRUE(sim().Erreger.empty());
    EXPECT_FLOAT_EQ(sim().Verstaerkung[40 + r][40 + r], 1.0f);
}

// --- exact calculation

TEST_F(FMainTest, ExakteBerechnungMitHinweisUndOhneBlenden) {
    // Ticking the box shows a note once and switches the simulation to exact mode.
    knopf("CBexakt");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
    EXPECT_EQ(meldungen[0].text,
              QStringLiteral("Exakte Berechnung ist nur ohne Blenden und Gitter möglich!"));
    // The note offers no cancel; it cannot stop the switch.
    EXPECT_FALSE(meldungen[0].mitAbbrechen);
    EXPECT_TRUE(sim().exakt);

    // In exact mode both barrier buttons are refused with the same note and leave no pending
    // barrier.
    for (const char* name : {"SBHorGittersetzen", "SBVertGittersetzen"}) {
        meldungen.clear();
        knopf(name);
        ASSERT_EQ(meldungen.size(), 1u) << name;
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Bemerkung:"));
        EXPECT_EQ(
            meldungen[0].text,
            QStringLiteral("Bei exakter Berechnung können Blenden/Gitter nicht simuliert werden!"));
        EXPECT_EQ(f->modus(), 0);
        EXPECT_EQ(f->neuobjekt(), nullptr);
        EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
        // A press afterwards confirms that no barrier is waiting to be placed.
        druecken(pixel(40, 40));
        loslassen(pixel(40, 40));
        EXPECT_TRUE(sim().Blenden.empty());
    }
    // Unticking says nothing.
    meldungen.clear();
    knopf("CBexakt");
    EXPECT_FALSE(sim().exakt);
    EXPECT_TRUE(meldungen.empty());
    // In exact mode a point exciter does not lower the display gain.
    platzieren("SBPunktfErregersetzen", 40, 40, 40, 40);
    const int r = sim().Daempfungsrand;
    // Placed outside exact mode, the exciter first lowers the gain. Ticking the box afterwards
    // lifts it back to 1.0.
    EXPECT_FLOAT_EQ(sim().Verstaerkung[40 + r][40 + r], 0.4f);
    knopf("CBexakt");
    EXPECT_FLOAT_EQ(sim().Verstaerkung[40 + r][40 + r], 1.0f);
}

TEST_F(FMainTest, ExakterModusLaesstKeineBlendeAusgewaehltOderWartend) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    ASSERT_NE(f->auswahl(), nullptr);
    // The vertical barrier is still waiting to be placed when exact mode is switched on.
    knopf("SBVertGittersetzen"); // pending
    // Switching on drops both the selected barrier and the pending one. The placed barrier stays
    // in its list.
    knopf("CBexakt");
    EXPECT_EQ(f->auswahl(), nullptr);
    EXPECT_EQ(f->seite(), 4);
    EXPECT_EQ(f->modus(), 0);
    EXPECT_EQ(f->neuobjekt(), nullptr);
    EXPECT_FALSE(irgendeinPlatzierknopfGedrueckt());
    EXPECT_EQ(sim().Blenden.size(), 1u);
}

TEST_F(FMainTest, UnsichtbareBlendeImExaktenModusNichtGreifbar) {
    platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    // Deselect first, so the later press is a fresh hit test.
    druecken(pixel(10, 70));
    loslassen(pixel(10, 70));
    knopf("CBexakt");
    // (35,42) lies on the barrier, which by the placement rule spans x 31..39 on y 42.
    druecken(pixel(35, 42));
    loslassen(pixel(35, 42));
    EXPECT_EQ(f->auswahl(), nullptr);
}

} // namespace
