// Undo and redo in the design window: every edit of the scenario is one command whose undo
// gives back the scenario file byte for byte and whose redo gives back the edited one; random
// edit/undo/redo sequences end where replaying only the edits still in force ends; the
// unsaved-changes question follows the stack.
#include "fmain_test_hilfen.h"

#include "engine/WannenObjekt.h"
#include "ui/FBeispiele.h"
#include "ui/Objektort.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <random>
#include <sstream>

namespace {

class RueckgaengigTest : public FMainTest {
protected:
    void SetUp() override {
        FMainTest::SetUp();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    // The scenario as the file holds it, and dt, which the file does not keep.
    std::string stand() {
        std::ostringstream dt;
        dt << sim().dt;
        return f->szenarioText() + "\ndt " + dt.str();
    }
    QUndoStack& stapel() { return f->stapel(); }
    void rueckgaengig() { f->Rueckgaengig(); }
    void wiederholen() { f->Wiederholen(); }
    void enter(const char* name) {
        QLineEdit* feld = kind<QLineEdit>(name);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
    }
    // Three objects of different kinds; the barrier is selected last.
    void Grundszenario() {
        platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
        platzieren("SBVerstaerkungszonesetzen", 60, 60, 65, 55);
        platzieren("SBHorGittersetzen", 40, 40, 40, 40);
    }
    void ansichtTaste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        ansicht()->setFocus();
        QTest::keyClick(ansicht(), taste, mod);
    }
};

class BearbeitungTest;

struct TBearbeitung {
    const char* name;
    std::function<void(BearbeitungTest&)> tun;
};

class BearbeitungTest : public RueckgaengigTest,
                        public ::testing::WithParamInterface<TBearbeitung> {
public:
    // The fixture's helpers for the table below.
    using RueckgaengigTest::ansichtTaste;
    using RueckgaengigTest::eingeben;
    using RueckgaengigTest::enter;
    using RueckgaengigTest::f;
    using RueckgaengigTest::kind;
    using RueckgaengigTest::knopf;
    using RueckgaengigTest::pixel;
    using RueckgaengigTest::platzieren;
    using RueckgaengigTest::sim;
    using RueckgaengigTest::ziehen;
    using RueckgaengigTest::gewaehlt;
};

void PrintTo(const TBearbeitung& b, std::ostream* os) {
    *os << b.name;
}

// Each edit is one command: undone, the scenario file is the one before byte for byte; done
// again, the one after; and so on as often as wished.
TEST_P(BearbeitungTest, RueckgaengigUndWiederholenGebenDieDateiZurueck) {
    Grundszenario();
    const std::string vorher = stand();
    const int index = stapel().index();
    GetParam().tun(*this);
    const std::string nachher = stand();
    ASSERT_NE(nachher, vorher) << "the edit changes the scenario";
    EXPECT_EQ(stapel().index(), index + 1) << "one command, not one per mouse or key event";
    for (int runde = 0; runde < 2; ++runde) {
        rueckgaengig();
        EXPECT_EQ(stand(), vorher) << "undo, round " << runde;
        wiederholen();
        EXPECT_EQ(stand(), nachher) << "redo, round " << runde;
    }
    EXPECT_EQ(f->modus(), 0);
}

QString BeispielPfad(const char* datei) {
    return QDir(TFBeispiele::Beispielordner()).filePath(QString::fromLatin1(datei));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, BearbeitungTest,
    ::testing::Values(
        TBearbeitung{"PunkterregerSetzen",
                     [](auto& t) { t.platzieren("SBPunktfErregersetzen", 70, 10, 70, 10); }},
        TBearbeitung{"ParallelerregerSetzen",
                     [](auto& t) { t.platzieren("SBParallelErrsetzen", 5, 75, 30, 75); }},
        TBearbeitung{"VertikalesGitterSetzen",
                     [](auto& t) { t.platzieren("SBVertGittersetzen", 10, 50, 12, 45); }},
        TBearbeitung{"SchnittSetzen",
                     [](auto& t) { t.platzieren("SBGeradenSchnittsetzen", 10, 70, 40, 70); }},
        TBearbeitung{"BeobachtungspunktSetzen",
                     [](auto& t) { t.platzieren("SBBeobPunktsetzen", 75, 75, 75, 75); }},
        TBearbeitung{"ZiehenVerschiebt",
                     [](auto& t) { t.ziehen(t.pixel(20, 20), t.pixel(27, 31)); }},
        TBearbeitung{"GriffAendertDieGroesse",
                     [](auto& t) {
                         // The barrier's right middle handle (drag kind 9).
                         auto* b = t.sim().Blenden.at(0).get();
                         const TRechteck& g = b->Griffe[8];
                         const QPoint p((g.links + g.rechts) / 2, (g.oben + g.unten) / 2);
                         t.ziehen(p, p + QPoint(6 * t.sim().Zellbreite, 0));
                     }},
        TBearbeitung{"Loeschknopf", [](auto& t) { t.knopf("BLoeschen"); }},
        TBearbeitung{"EntfLoescht", [](auto& t) { t.ansichtTaste(Qt::Key_Delete); }},
        TBearbeitung{"PfeiltasteVerschiebt", [](auto& t) { t.ansichtTaste(Qt::Key_Up); }},
        TBearbeitung{"UmschaltPfeilZehnPunkte",
                     [](auto& t) { t.ansichtTaste(Qt::Key_Left, Qt::ShiftModifier); }},
        TBearbeitung{"BlendenseiteSpaltanzahl",
                     [](auto& t) {
                         t.eingeben("EBGSpaltAnz", "3");
                         t.enter("EBGSpaltAnz");
                     }},
        TBearbeitung{"RichtungsknopfWendetDieBlende", [](auto& t) { t.knopf("RBVertikal"); }},
        TBearbeitung{"ErregerseiteAmplitude",
                     [](auto& t) {
                         t.ziehen(t.pixel(20, 20), t.pixel(20, 20)); // select it
                         t.eingeben("EPEAmplitude", "2,5");
                         t.enter("EPEAmplitude");
                     }},
        TBearbeitung{"ZonenseiteFaktor",
                     [](auto& t) {
                         t.ziehen(t.pixel(60, 57), t.pixel(60, 57)); // its left edge
                         ASSERT_EQ(t.f->auswahl(), t.sim().Verstaerkungszonen.at(0).get());
                         t.eingeben("EVZFaktor", "-4");
                         t.eingeben("EVZoben", "50");
                         t.knopf("BVZUebernehmen");
                     }},
        TBearbeitung{"GittergroesseUndRand",
                     [](auto& t) {
                         t.ziehen(t.pixel(5, 78), t.pixel(5, 78)); // nothing: simulation page
                         t.eingeben("EGitterpunktex", "120");
                         t.eingeben("EDaempfungsbreite", "30");
                         t.knopf("BSUebernehmen");
                     }},
        TBearbeitung{"ZeitschrittAllein",
                     [](auto& t) {
                         t.ziehen(t.pixel(5, 78), t.pixel(5, 78));
                         t.eingeben("EDeltat", "0,25");
                         t.enter("EDeltat");
                     }},
        TBearbeitung{"ExakteBerechnung", [](auto& t) { t.knopf("CBexakt"); }},
        TBearbeitung{"Neu", [](auto& t) { t.knopf("SBNeu"); }},
        TBearbeitung{"DateiOeffnen",
                     [](auto& t) {
                         ASSERT_TRUE(t.f->DateiOeffnen(BeispielPfad("04_doppelspalt.oxq")));
                     }},
        TBearbeitung{"BeispielOeffnen",
                     [](auto& t) {
                         t.f->setzeBeispielwahl([] { return BeispielPfad("02_zwei_erreger.oxq"); });
                         t.knopf("BBeispiele");
                     }}),
    [](const ::testing::TestParamInfo<TBearbeitung>& i) { return std::string(i.param.name); });

// Undoing "Öffnen" brings back the scenario and the file it came from, and with it the state
// that matches that file: nothing is unsaved, closing asks nothing.
TEST_F(RueckgaengigTest, OeffnenRueckgaengigGibtDateinamenUndGespeichertZurueck) {
    QTemporaryDir ordner;
    Grundszenario();
    const QString eigene = ordner.filePath(QStringLiteral("eigene.oxq"));
    ASSERT_TRUE(f->DateiSpeichern(eigene));
    EXPECT_FALSE(f->Geaendert());
    const std::string gespeichert = stand();
    ASSERT_TRUE(f->DateiOeffnen(BeispielPfad("05_gitter.oxq")));
    EXPECT_FALSE(f->Geaendert());
    rueckgaengig();
    EXPECT_EQ(stand(), gespeichert);
    EXPECT_EQ(f->dateiname(), eigene);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ondrivalsen:") + eigene);
    EXPECT_FALSE(f->Geaendert());
    wiederholen();
    EXPECT_TRUE(f->dateiname().endsWith(QStringLiteral("05_gitter.oxq")));
    EXPECT_FALSE(f->Geaendert());
    // An edit after the file was opened is unsaved until it is undone again.
    platzieren("SBBeobPunktsetzen", 10, 10, 10, 10);
    EXPECT_TRUE(f->Geaendert());
    rueckgaengig();
    EXPECT_FALSE(f->Geaendert());
}

// A file keeps point exciters before parallel ones, while the tank keeps them in the order
// they were placed. Once "Neu" or an opening is undone, the edits below it must still meet
// their own objects: every state on the way back and forth is the one the edits made.
TEST_F(RueckgaengigTest, UnterNeuUndOeffnenTreffenDieBefehleIhreObjekte) {
    const std::function<void()> wechsel[] = {
        [&] { knopf("SBNeu"); },
        [&] { ASSERT_TRUE(f->DateiOeffnen(BeispielPfad("04_doppelspalt.oxq"))); },
    };
    for (const auto& szenarioWechsel : wechsel) {
        std::vector<std::string> staende{stand()};
        platzieren("SBParallelErrsetzen", 10, 70, 30, 70);
        staende.push_back(stand());
        platzieren("SBPunktfErregersetzen", 50, 20, 50, 20);
        staende.push_back(stand());
        platzieren("SBParallelErrsetzen", 10, 40, 25, 40);
        staende.push_back(stand());
        // The point exciter by the keys, the first parallel one by its page.
        ansichtTaste(Qt::Key_Escape);
        ansichtTaste(Qt::Key_Tab);
        ansichtTaste(Qt::Key_Tab);
        ASSERT_EQ(f->auswahl(), sim().Erreger.at(1).get());
        ansichtTaste(Qt::Key_Right);
        staende.push_back(stand());
        ansichtTaste(Qt::Key_Escape);
        ansichtTaste(Qt::Key_Tab);
        ASSERT_EQ(f->auswahl(), sim().Erreger.at(0).get());
        eingeben("EPWx", QStringLiteral("3"));
        enter("EPWx");
        staende.push_back(stand());
        // The second parallel one goes; the first still stands before the point exciter.
        ansichtTaste(Qt::Key_Escape);
        for (int i = 0; i < 3; ++i)
            ansichtTaste(Qt::Key_Tab);
        ASSERT_EQ(f->auswahl(), sim().Erreger.at(2).get());
        ansichtTaste(Qt::Key_Delete);
        ASSERT_EQ(sim().Erreger.at(0)->Art, ArtParallelErreger);
        staende.push_back(stand());
        szenarioWechsel();
        const std::string danach = stand();
        for (int i = static_cast<int>(staende.size()) - 1; i >= 0; --i) {
            rueckgaengig();
            EXPECT_EQ(stand(), staende[static_cast<std::size_t>(i)]) << "undone down to " << i;
        }
        for (std::size_t i = 1; i < staende.size(); ++i) {
            wiederholen();
            EXPECT_EQ(stand(), staende[i]) << "redone up to " << i;
        }
        wiederholen();
        EXPECT_EQ(stand(), danach);
        for (std::size_t i = 0; i < staende.size(); ++i)
            rueckgaengig();
        EXPECT_EQ(stand(), staende.front());
        stapel().clear();
    }
}

TEST_F(RueckgaengigTest, SchliessenFragtNurBeiUngespeichertem) {
    QTemporaryDir ordner;
    platzieren("SBPunktfErregersetzen", 30, 30, 30, 30);
    ASSERT_TRUE(f->DateiSpeichern(ordner.filePath(QStringLiteral("a.oxq"))));
    ansichtTaste(Qt::Key_Right);
    ansichtTaste(Qt::Key_Right);
    EXPECT_TRUE(f->Geaendert());
    // Two steps back is the saved state, even though the stack moved.
    rueckgaengig();
    rueckgaengig();
    EXPECT_FALSE(f->Geaendert());
    meldungen.clear();
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(meldungen.empty());

    // Shown again; closing brought the superposition tab to front.
    f->show();
    kind<QTabWidget>("PCMain")->setCurrentIndex(0);
    wiederholen();
    antwortOk = false;
    EXPECT_FALSE(f->close()) << "changed and not saved: the question, and Abbrechen keeps it";
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Warnung:"));
    EXPECT_TRUE(meldungen[0].mitAbbrechen);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(RueckgaengigTest, MenuetexteNennenDenBefehlUndDieTasten) {
    auto* zurueck = f->findChild<QAction*>(QStringLiteral("ARueckgaengig"));
    auto* vor = f->findChild<QAction*>(QStringLiteral("AWiederholen"));
    ASSERT_NE(zurueck, nullptr);
    ASSERT_NE(vor, nullptr);
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_EQ(zurueck->text(), QStringLiteral("Rückgängig"));
    platzieren("SBVerstaerkungszonesetzen", 40, 40, 45, 35);
    EXPECT_EQ(zurueck->text(), QStringLiteral("Rückgängig: Verstärkungszone setzen"));
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(kind<QToolButton>("SBRueckgaengig")->accessibleName(), zurueck->text());
    rueckgaengig();
    EXPECT_EQ(vor->text(), QStringLiteral("Wiederholen: Verstärkungszone setzen"));
    EXPECT_EQ(zurueck->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    EXPECT_EQ(vor->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

// Strg+Z, Strg+Y and Strg+Umschalt+Z as keys; in a property field Strg+Z belongs to the field.
TEST_F(RueckgaengigTest, TastenkuerzelWirken) {
    platzieren("SBPunktfErregersetzen", 30, 30, 30, 30);
    auto* o = sim().Erreger.at(0).get();
    ansichtTaste(Qt::Key_Right);
    ASSERT_EQ(o->x1, 31);
    QTest::keyClick(ansicht(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o->x1, 30);
    QTest::keyClick(ansicht(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(o->x1, 31);
    QTest::keyClick(ansicht(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(ansicht(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(o->x1, 31);
    auto* feld = kind<QLineEdit>("EPEAmplitude");
    feld->setFocus();
    QTest::keyClicks(feld, "9");
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o->x1, 31) << "the field's own undo, not the scenario's";
}

// A held arrow key is one command; separate presses are one each.
TEST_F(RueckgaengigTest, GehalteneTasteIstEinBefehl) {
    platzieren("SBBeobPunktsetzen", 30, 30, 30, 30);
    auto* o = sim().Beobachtungspunkte.at(0).get();
    const int index = stapel().index();
    ansicht()->setFocus();
    QTest::keyPress(ansicht(), Qt::Key_Down);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent wiederholung(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ansicht(), &wiederholung);
    }
    QTest::keyRelease(ansicht(), Qt::Key_Down);
    EXPECT_EQ(o->y1, 36);
    EXPECT_EQ(stapel().index(), index + 1);
    QTest::keyClick(ansicht(), Qt::Key_Down);
    EXPECT_EQ(stapel().index(), index + 2);
    rueckgaengig();
    rueckgaengig();
    EXPECT_EQ(o->y1, 30);
}

// --- random sequences

// One edit, described so that it does the same to the same scenario.
struct TZufallsschritt {
    int art;       // 0..10 what, see Ausfuehren
    int a, b, c;   // its numbers
};

class ZufallsTest : public RueckgaengigTest {
protected:
    // Applies `s`; true when the scenario changed (a command was pushed).
    bool Ausfuehren(const TZufallsschritt& s) {
        const int index = stapel().index();
        static const char* const knoepfe[] = {"SBPunktfErregersetzen", "SBParallelErrsetzen",
                                              "SBHorGittersetzen",     "SBVertGittersetzen",
                                              "SBGeradenSchnittsetzen", "SBVerstaerkungszonesetzen",
                                              "SBBeobPunktsetzen"};
        static const char* const xfelder[] = {"EPEx", "EPWx", "EBGposx", "EGsx",
                                              "",     "EVZlinks", "EBPx"};
        const auto waehlen = [&](int n) {
            // Esc, then Tab until the n-th object of those in the tank is selected.
            ansichtTaste(Qt::Key_Escape);
            const int anzahl = static_cast<int>(Objektfolge(sim()).size());
            for (int i = 0; i <= n % std::max(1, anzahl); ++i)
                QTest::keyClick(ansicht(), Qt::Key_Tab);
        };
        // Weights: placing 2, arrow keys 2, deleting 1, the page 1, the lattice 1, exact
        // calculation 1, dragging 2, "Neu" or opening a file 1.
        static const int arten[11] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 6, 7};
        switch (arten[s.art % 11]) {
        case 0: // place
            platzieren(knoepfe[s.a % 7], 5 + s.b % 70, 5 + s.c % 70, 8 + (s.b * 7) % 70,
                       5 + (s.c * 3) % 70);
            break;
        case 1: // arrow key, maybe with Umschalt
            waehlen(s.a);
            QTest::keyClick(ansicht(), Qt::Key(Qt::Key_Left + s.b % 4),
                            s.c % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 2: // delete
            waehlen(s.a);
            QTest::keyClick(ansicht(), Qt::Key_Delete);
            break;
        case 3: // x on the page
            waehlen(s.a);
            if (f->auswahl() && *xfelder[f->auswahl()->Art]) {
                const char* feld = xfelder[f->auswahl()->Art];
                eingeben(feld, QString::number(s.b % 90));
                enter(feld);
            }
            break;
        case 4: // lattice
            ansichtTaste(Qt::Key_Escape);
            eingeben("EGitterpunktex", QString::number(60 + 10 * (s.b % 5)));
            eingeben("EDaempfungsbreite", QString::number(5 * (s.c % 6)));
            knopf("BSUebernehmen");
            break;
        case 5: // exact calculation
            knopf("CBexakt");
            break;
        case 7: // the whole scenario replaced
            if (s.b % 3 == 0)
                knopf("SBNeu");
            else
                f->DateiOeffnen(BeispielPfad(s.b % 3 == 1 ? "02_zwei_erreger.oxq"
                                                          : "15_ebene_welle.oxq"));
            break;
        default: // drag the body of the n-th object by (b, c) lattice points
            waehlen(s.a);
            if (TWannenObjekt* o = f->auswahl()) {
                const QPoint p = pixel(o->x1, o->y1);
                if (o->TreffTest(p.x(), p.y()) == 1)
                    ziehen(p, pixel(o->x1 + s.b % 7 - 3, o->y1 + s.c % 7 - 3));
            }
            break;
        }
        return stapel().index() != index;
    }
};

TEST_F(ZufallsTest, ZweihundertFolgenEndenWieDieNachgespielten) {
    std::mt19937 zufall(20240601);
    for (int folge = 0; folge < 200; ++folge) {
        SCOPED_TRACE(folge);
        // The edits in force, the ones undone (redo order) and the file after each in force.
        std::vector<TZufallsschritt> inKraft, zurueckgenommen;
        std::vector<std::string> staende{stand()}, zurueckgenommeneStaende;
        const int laenge = 6 + static_cast<int>(zufall() % 10);
        for (int i = 0; i < laenge; ++i) {
            const int wuerfel = static_cast<int>(zufall() % 10);
            if (wuerfel < 2) {
                rueckgaengig();
                if (!inKraft.empty()) {
                    zurueckgenommen.push_back(inKraft.back());
                    inKraft.pop_back();
                    zurueckgenommeneStaende.push_back(staende.back());
                    staende.pop_back();
                }
                ASSERT_EQ(stand(), staende.back()) << "after undo, step " << i;
            } else if (wuerfel < 3) {
                wiederholen();
                if (!zurueckgenommen.empty()) {
                    inKraft.push_back(zurueckgenommen.back());
                    zurueckgenommen.pop_back();
                    staende.push_back(zurueckgenommeneStaende.back());
                    zurueckgenommeneStaende.pop_back();
                }
                ASSERT_EQ(stand(), staende.back()) << "after redo, step " << i;
            } else {
                const TZufallsschritt s{static_cast<int>(zufall() % 11),
                                        static_cast<int>(zufall() % 1000),
                                        static_cast<int>(zufall() % 1000),
                                        static_cast<int>(zufall() % 1000)};
                if (Ausfuehren(s)) {
                    inKraft.push_back(s);
                    zurueckgenommen.clear();
                    zurueckgenommeneStaende.clear();
                    staende.push_back(stand());
                } else {
                    ASSERT_EQ(stand(), staende.back()) << "no command, no change, step " << i;
                }
            }
        }
        const std::string ende = stand();

        // A new window, only the edits in force.
        TearDown();
        meldungen.clear();
        SetUp();
        for (const TZufallsschritt& s : inKraft) ASSERT_TRUE(Ausfuehren(s));
        ASSERT_EQ(stand(), ende);
        TearDown();
        SetUp();
    }
}

} // namespace
