// The screen panel and the photo archive: theory, evaluation, zoom, Reset, auto-clear with its
// question, photo strips and legend, the three photos with their legend rows, firing paused
// while a mouse button is held, refusals put back, each change booked once in order.

#include "panels/FormSchirm.h"

#include "panels/FormBlende.h"
#include "panels/Geraetefenster.h"

#include "Kursprotokoll.h"
#include "ZarvoneltikHilfe.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the window: it records every call in order instead of drawing (status texts by
// slot, clip names, timer on/off, legend visibility, removed photo numbers), so tests compare the
// sequences.
struct TFensterprotokoll : TFensterschnittstelle {
    std::map<int, std::string> status;
    std::vector<std::string> klaenge;
    std::vector<bool> timer;
    std::vector<bool> legende;
    std::vector<int> entfernt;
    void Statustext_setzen(int p, const std::string& t) override { status[p] = t; }
    void Klang_spielen(const std::string& n) override { klaenge.push_back(n); }
    void Schusstimer_aktiv_setzen(bool a) override { timer.push_back(a); }
    void Fotolegende_zeigen(bool s) override { legende.push_back(s); }
    void Foto_entfernen(int k) override { entfernt.push_back(k); }
    // Anzahl counts how often one clip name was played, e.g. two photos give "foto" twice.
    int Anzahl(const std::string& n) const {
        return int(std::count(klaenge.begin(), klaenge.end(), n));
    }
};

// Counts full redraws, so the zoom test can show at least one happened.
struct TZeichenzaehler : TZeichenschnittstelle {
    int alles = 0;
    void Alles_zeichnen() override { ++alles; }
};

// The screen panel on a bare model without a laboratory window; the auto-clear confirmation is
// replaced by a lambda that counts the questions and returns antwort, so no dialog ever blocks.
struct FormSchirmTest : testing::Test {
    std::unique_ptr<TLaboraufbau> lab;
    TKursprotokoll kurs;
    TFensterprotokoll fenster;
    TZeichenzaehler zeichner;
    std::unique_ptr<TFormSchirm> panel;
    int fragen = 0;
    bool antwort = true;

    void SetUp() override {
        // Language and program state are globals that the Turkish tests change, so each test
        // starts from German defaults.
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
        lab = std::make_unique<TLaboraufbau>();
        lab->Kurs_setzen(&kurs);
        lab->Fenster_setzen(&fenster);
        lab->Zeichner_setzen(&zeichner);
        // A fixed seed makes the shot sequences, and so the hit counts, repeat from run to run.
        lab->Versuch.Zufall.seed(4711);
        panel = std::make_unique<TFormSchirm>(*lab);
        panel->Autoloeschen_bestaetigen = [this] {
            ++fragen;
            return antwort;
        };
        panel->show();
        // Entries from construction and showing are dropped, so expectations begin with the test's
        // own action.
        kurs.protokoll.clear();
    }
    void TearDown() override {
        // The panel goes first, explicitly, so it is destroyed before the global program state is
        // reset.
        panel.reset();
        Programm() = TProgrammzustand{};
    }
    Tschirm& S() { return lab->Schirm; }
    // Fires n shots directly on the experiment with the source on, without the timer.
    void Schiessen(int n) {
        lab->Quelle.An = true;
        for (int i = 0; i < n; ++i)
            lab->Versuch.Schuss();
    }
};

TEST_F(FormSchirmTest, ZoomChoiceSetsTheFactorOrIsPutBack) {
    kurs.Lehrgang_beginnen({aZoomfaktor});
    // Index 5 sets factor 100000, and status slot 6 shows it with a thousands dot.
    panel->ComboBox_Zoom->setCurrentIndex(5);
    EXPECT_EQ(S().Zoom, 100000);
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"erlaubt 32", "+32", "knoepfe", "nach"}));
    EXPECT_EQ(fenster.status[6].find("100.000") != std::string::npos, true) << fenster.status[6];

    // Refused: the box returns to the model, the booking still follows (the target is met).
    kurs.verboten = {aZoomfaktor};
    // The target equals the kept zoom, so the refused change still books "-32".
    kurs.soll[aZoomfaktor] = 100000;
    kurs.protokoll.clear();
    panel->ComboBox_Zoom->setCurrentIndex(0);
    EXPECT_EQ(S().Zoom, 100000);
    EXPECT_EQ(panel->ComboBox_Zoom->currentIndex(), 5);
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 32", "-32", "knoepfe", "nach"}));
    EXPECT_FALSE(Programm().Rueckstellung);
}

TEST_F(FormSchirmTest, ZoomRedrawsAndKeepsHitsOnlyWithoutAutoClear) {
    for (bool autoloeschen : {false, true}) {
        SCOPED_TRACE(autoloeschen);
        S().Autoloeschen = autoloeschen;
        Schiessen(40);
        const int vorher = lab->Versuch.Schusszahl;
        ASSERT_GT(vorher, 0);
        const int gezeichnet = zeichner.alles;
        // Alternating between indices 2 and 3 makes each pass a real change: setting the current
        // index again would not run the handler.
        panel->ComboBox_Zoom->setCurrentIndex(panel->ComboBox_Zoom->currentIndex() == 2 ? 3 : 2);
        EXPECT_GT(zeichner.alles, gezeichnet);
        // With auto-clear the zoom change empties the hits, without it they are kept. The second
        // pass starts with the first pass's hits plus 40 more.
        EXPECT_EQ(lab->Versuch.Schusszahl, autoloeschen ? 0 : vorher);
    }
}

TEST_F(FormSchirmTest, ResetEmptiesWithAutoClearOnAndOffAndKeepsTheSetting) {
    for (bool autoloeschen : {true, false}) {
        SCOPED_TRACE(autoloeschen);
        S().Autoloeschen = autoloeschen;
        Schiessen(25);
        ASSERT_FALSE(S().Leer);
        kurs.Lehrgang_beginnen({aLoeschen});
        kurs.soll[aLoeschen] = 1;
        // Reset empties the screen in both modes, leaves Autoloeschen as it was and meets the
        // target of 1, booking "-39".
        panel->BitBtn_Versuch_loeschenClick();
        EXPECT_EQ(lab->Versuch.Schusszahl, 0);
        EXPECT_TRUE(S().Leer);
        EXPECT_EQ(S().Autoloeschen, autoloeschen);
        EXPECT_EQ(kurs.protokoll,
                  (std::vector<std::string>{"erlaubt 39", "-39", "knoepfe", "nach"}));
    }
    // Refused: nothing emptied, still booked.
    Schiessen(5);
    kurs.verboten = {aLoeschen};
    kurs.protokoll.clear();
    panel->BitBtn_Versuch_loeschenClick();
    EXPECT_EQ(lab->Versuch.Schusszahl, 5);
    EXPECT_EQ(kurs.Anzahl("knoepfe"), 1);
}

TEST_F(FormSchirmTest, AutoClearAsksBeforeGoingOff) {
    // One case: starting state, the dialog's answer, whether the course allows it, the expected
    // new state and the number of questions. Only a permitted switch from on to off asks.
    struct Fall {
        bool an, antwort, erlaubt;
        bool an_neu;
        int fragen;
    };
    const std::vector<Fall> faelle = {
        {true, true, true, false, 1}, // OK switches it off
        {true, false, true, true, 1}, // Cancel keeps it on
        {false, true, true, true, 0}, // on again without a question
        {true, true, false, true, 0}, // refused: no question, nothing changes
        {false, true, false, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.an << f.antwort << f.erlaubt);
        S().Autoloeschen = f.an;
        // Closing and showing again lets the box start from the value just set in the model.
        panel->close();
        panel->show();
        // The source is on, so firing paused for the question resumes afterwards, giving {false,
        // true}.
        lab->Quelle.An = true;
        fragen = 0;
        antwort = f.antwort;
        fenster.timer.clear();
        kurs.Lehrgang_beginnen({aAutoloeschen});
        if (!f.erlaubt) kurs.verboten = {aAutoloeschen};
        panel->Autoloeschen->click();
        // The ban is lifted after each click so the next case starts unrestricted.
        kurs.verboten.clear();
        EXPECT_EQ(S().Autoloeschen, f.an_neu);
        EXPECT_EQ(panel->Autoloeschen->isChecked(), f.an_neu);
        EXPECT_EQ(fragen, f.fragen);
        if (f.fragen) {
            // Firing stops during the question and runs again afterwards (source on).
            EXPECT_EQ(fenster.timer, (std::vector<bool>{false, true}));
        }
        // A permitted click books "+37" once even when the answer cancels; a refused one books
        // nothing.
        EXPECT_EQ(kurs.Anzahl("+37"), f.erlaubt ? 1 : 0);
    }
}

TEST_F(FormSchirmTest, PhotoStripsSwitchTheOtherBoxesAndTheLegendGroup) {
    // Evaluation on, then strips: evaluation and theory boxes disabled.
    panel->CheckBox_Anzeige_Auswert->setChecked(true);
    EXPECT_TRUE(S().Auswertung_zeigen);
    EXPECT_FALSE(S().Treffer_zeigen);
    EXPECT_FALSE(panel->CheckBox_anzeige_legende->isEnabled());
    panel->CheckBox_anzeige_Fotos->setChecked(true);
    EXPECT_TRUE(S().Fotostreifen_zeigen);
    EXPECT_FALSE(panel->CheckBox_Anzeige_Auswert->isEnabled());
    EXPECT_FALSE(panel->CheckBox_Anzeige_theo->isEnabled());
    EXPECT_TRUE(panel->CheckBox_anzeige_legende->isEnabled());
    // Showing strips tells the window about the legend, false while its box is unticked.
    EXPECT_EQ(fenster.legende.back(), false); // legend not on yet
    panel->CheckBox_anzeige_legende->setChecked(true);
    EXPECT_EQ(fenster.legende.back(), true);
    panel->CheckBox_anzeige_Fotos->setChecked(false);
    // Hiding the strips also hides the legend and re-enables the evaluation and theory boxes.
    EXPECT_EQ(fenster.legende.back(), false);
    EXPECT_TRUE(panel->CheckBox_Anzeige_Auswert->isEnabled());
    EXPECT_TRUE(panel->CheckBox_Anzeige_theo->isEnabled());
    EXPECT_FALSE(panel->CheckBox_anzeige_legende->isEnabled());
    // Without the evaluation the theory box stays usable with the strips.
    panel->CheckBox_Anzeige_Auswert->setChecked(false);
    // The theory box is disabled together with the strips only while the evaluation is on.
    panel->CheckBox_anzeige_Fotos->setChecked(true);
    EXPECT_TRUE(panel->CheckBox_Anzeige_theo->isEnabled());
}

TEST_F(FormSchirmTest, RefusedBoxesArePutBack) {
    struct Fall {
        // A pointer to member lets one loop tick each box on the same panel.
        QCheckBox* TFormSchirm::*kasten;
        int item;
        bool gebucht; // the theory, strips and legend book a refusal too, the evaluation not
    };
    const std::vector<Fall> faelle = {
        {&TFormSchirm::CheckBox_Anzeige_theo, aTheoVerlauf, true},
        {&TFormSchirm::CheckBox_Anzeige_Auswert, aSchirmauswertung, false},
        {&TFormSchirm::CheckBox_anzeige_Fotos, aFotoarchiv, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.item);
        kurs.Lehrgang_beginnen({f.item});
        kurs.verboten = {f.item};
        QCheckBox* k = panel.get()->*f.kasten;
        k->setChecked(true);
        EXPECT_FALSE(k->isChecked());
        // A refused box is unticked again, and none of the three model flags is left set.
        EXPECT_FALSE(S().Theorie_zeigen || S().Auswertung_zeigen || S().Fotostreifen_zeigen);
        EXPECT_EQ(kurs.Anzahl("+" + std::to_string(f.item)), f.gebucht ? 1 : 0);
    }
    // Putting a box back must not leave Rueckstellung set.
    EXPECT_FALSE(Programm().Rueckstellung);
}

TEST_F(FormSchirmTest, PhotoTwoTakenTwiceKeepsTheCountAndItsLegendRow) {
    // 300 shots give photo 2 a hit count to copy.
    Schiessen(300);
    panel->BitBtn_foto_machenClick(2);
    EXPECT_EQ(S().Fotozahl, 1);
    EXPECT_TRUE(S().Foto_vorhanden[2]);
    EXPECT_EQ(S().Fototreffer[2], lab->Versuch.Trefferzahl[2]);
    EXPECT_TRUE(panel->BitBtn_Foto_loeschen[2]->isEnabled());
    EXPECT_FALSE(panel->BitBtn_Foto_loeschen[1]->isEnabled());
    Schiessen(100);
    // Taking photo 2 again overwrites its hits with the current count but does not count a second
    // photo; the "foto" clip plays both times.
    panel->BitBtn_foto_machenClick(2);
    EXPECT_EQ(S().Fotozahl, 1);
    EXPECT_EQ(S().Fototreffer[2], lab->Versuch.Trefferzahl[2]);
    EXPECT_EQ(fenster.Anzahl("foto"), 2);
    const TFotolegendenzeile& z = panel->Legende[2];
    EXPECT_EQ(z.Typ, "Elektronen");
    // The units are preceded by two spaces, and the energy row carries the wavelength text of the
    // source.
    EXPECT_EQ(z.Energie, "100  keV = " + lab->Quelle.Wellenlaengentext());
    EXPECT_EQ(z.Treffer, "Treffer: " + std::to_string(lab->Versuch.Schusszahl));
    EXPECT_EQ(z.Spalten, "Doppelspalt");
    EXPECT_EQ(z.Spaltabstand, "Spaltabstand: 700  nm");
    EXPECT_EQ(z.Spaltbreite, "Spaltbreite: 600  nm");
    EXPECT_EQ(z.Beleuchtung, "Beleuchtung:");
    EXPECT_EQ(z.Beleuchtungsdaten, "aus");
    EXPECT_EQ(z.Zoom, "Zoom:");
    EXPECT_EQ(z.Zoomwert, "10000-fach");
    // Rows of photos not taken read "kein Foto".
    EXPECT_EQ(panel->Legende[1].Typ, "kein Foto");

    // Deleting: count, button, row; the model tells the window.
    panel->BitBtn_foto_loeschenClick(2);
    EXPECT_EQ(S().Fotozahl, 0);
    EXPECT_FALSE(S().Foto_vorhanden[2]);
    EXPECT_FALSE(panel->BitBtn_Foto_loeschen[2]->isEnabled());
    EXPECT_EQ(panel->Legende[2], Leere_Legendenzeile());
    EXPECT_EQ(fenster.entfernt, (std::vector<int>{2}));
}

TEST_F(FormSchirmTest, LegendRowsFollowTheSetUp) {
    // One slit, lamp on, steel balls after electrons: no distance, no energy.
    lab->Blende.Spalt2_offen = false;
    lab->Lampe.An = true;
    panel->BitBtn_foto_machenClick(1);
    EXPECT_EQ(panel->Legende[1].Spalten, "Einzelspalt");
    EXPECT_EQ(panel->Legende[1].Spaltabstand, "");
    EXPECT_EQ(panel->Legende[1].Beleuchtungsdaten, "750 nm bei 85 % Intensität");
    EXPECT_FALSE(panel->Legende[1].Energie.empty());
    // Changing to type 0 affects only later photos: photo 3 gets "Kugeln" with no energy, while
    // photo 1 keeps its energy text.
    lab->Versuch.Teilchentyp_setzen(0);
    panel->BitBtn_foto_machenClick(3);
    EXPECT_EQ(panel->Legende[3].Typ, "Kugeln");
    EXPECT_EQ(panel->Legende[3].Energie, "");
    EXPECT_FALSE(panel->Legende[1].Energie.empty()); // photos keep their data
}

TEST_F(FormSchirmTest, EraserSoundOnlyWithStripsShownAndMoreThan500Hits) {
    struct Fall {
        bool streifen;
        int treffer;
        int radierer;
    };
    // The eraser plays only with strips shown and more than 500 hits: 501 plays, 500 does not, and
    // 900 without strips does not.
    for (const Fall& f : std::vector<Fall>{{true, 501, 1}, {true, 500, 0}, {false, 900, 0}}) {
        SCOPED_TRACE(testing::Message() << f.streifen << " " << f.treffer);
        S().Fotostreifen_zeigen = f.streifen;
        // The hit count is set directly, so the photo copies exactly that number.
        lab->Versuch.Trefferzahl[1] = f.treffer;
        panel->BitBtn_foto_machenClick(1);
        ASSERT_EQ(S().Fototreffer[1], f.treffer);
        fenster.klaenge.clear();
        panel->BitBtn_foto_loeschenClick(1);
        EXPECT_EQ(fenster.Anzahl("eraser"), f.radierer);
    }
}

TEST_F(FormSchirmTest, PhotoBookingFollowsTheTargets) {
    struct Fall {
        bool machen;
        // The entries carry 35 for taking and 41 for deleting photo 2. Meeting the target books
        // "-" of the action's own item; acting against it books "+" of the opposite item.
        int32_t soll; // target of photo 2 (0 none, 1 present)
        std::vector<std::string> protokoll;
    };
    const std::vector<Fall> faelle = {
        {true, 1, {"erlaubt 35", "-35", "knoepfe", "nach"}},
        // A photo against the target must be deleted again.
        {true, 0, {"erlaubt 35", "+41", "knoepfe", "nach"}},
        {false, 0, {"erlaubt 41", "-41", "knoepfe", "nach"}},
        {false, 1, {"erlaubt 41", "+35", "knoepfe", "nach"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.machen << f.soll);
        // In the delete cases a photo is taken before the course begins, so its entries are not
        // part of the expected list.
        if (!f.machen) panel->BitBtn_foto_machenClick(2);
        kurs.Lehrgang_beginnen({aFoto2});
        kurs.soll[aFoto2] = f.soll;
        if (f.machen)
            panel->BitBtn_foto_machenClick(2);
        else
            panel->BitBtn_foto_loeschenClick(2);
        EXPECT_EQ(kurs.protokoll, f.protokoll);
        // Foto_entfernen removes photo 2 without its button, so every case starts without it.
        panel->Foto_entfernen(2);
    }
    // Refused: nothing happens, nothing is booked.
    kurs.verboten = {aFoto3};
    kurs.protokoll.clear();
    panel->BitBtn_foto_machenClick(3);
    EXPECT_FALSE(S().Foto_vorhanden[3]);
    // A refused photo records only the refusal.
    EXPECT_EQ(kurs.protokoll, (std::vector<std::string>{"verboten 36"}));
}

TEST_F(FormSchirmTest, HoldingAMouseButtonPausesFiring) {
    for (bool quelle : {true, false}) {
        SCOPED_TRACE(quelle);
        lab->Quelle.An = quelle;
        fenster.timer.clear();
        // Pressing a button pauses firing at once; releasing restores the timer to the state of
        // the source.
        QTest::mousePress(panel->BitBtn_Foto_machen[1], Qt::LeftButton);
        EXPECT_EQ(fenster.timer, (std::vector<bool>{false}));
        QTest::mouseRelease(panel->BitBtn_Foto_machen[1], Qt::LeftButton);
        EXPECT_EQ(fenster.timer.back(), quelle);
    }
    fenster.timer.clear();
    // A press on a check box pauses firing as well.
    QTest::mousePress(panel->CheckBox_Anzeige_theo, Qt::LeftButton);
    EXPECT_EQ(fenster.timer, (std::vector<bool>{false}));
    QTest::mouseRelease(panel->CheckBox_Anzeige_theo, Qt::LeftButton);
}

TEST_F(FormSchirmTest, ModelResetReachesTheControls) {
    // Resetknopf_aktiv_setzen enables the Reset button directly.
    panel->Resetknopf_aktiv_setzen(true);
    EXPECT_TRUE(panel->BitBtn_Versuch_loeschen->isEnabled());
    panel->CheckBox_anzeige_Fotos->setChecked(true);
    kurs.protokoll.clear();
    // As the experiment's reset does: the model first, then the boxes follow.
    S().Fotostreifen_setzen(false);
    panel->Fotostreifen_haken_setzen(false);
    S().Theorie_setzen(true);
    panel->Theorie_haken_setzen(true);
    EXPECT_FALSE(panel->CheckBox_anzeige_Fotos->isChecked());
    EXPECT_TRUE(panel->CheckBox_Anzeige_Auswert->isEnabled());
    EXPECT_TRUE(panel->CheckBox_Anzeige_theo->isChecked());
    EXPECT_TRUE(kurs.protokoll.empty()); // no handler ran
}

TEST_F(FormSchirmTest, TextsAndResetWidthByLanguage) {
    EXPECT_EQ(panel->windowTitle(), "Schirm");
    EXPECT_EQ(panel->Label3->text(), "Zoom:");
    EXPECT_EQ(panel->BitBtn_Versuch_loeschen->text(), "Reset");
    EXPECT_EQ(panel->BitBtn_Versuch_loeschen->width(), 74);
    EXPECT_FALSE(panel->BitBtn_Foto_machen[1]->toolTip().isEmpty());
    // The panel is closed before the language changes, so showing it again applies the Turkish
    // texts, the wider Reset button and no tooltips.
    panel->close();
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/tuerkish.txt");
    Programm().Sprache = "Tuerkisch";
    panel->show();
    EXPECT_EQ(panel->windowTitle(), "");
    EXPECT_EQ(panel->BitBtn_Versuch_loeschen->width(), 100);
    EXPECT_EQ(panel->BitBtn_Versuch_loeschen->text(), QString::fromUtf8("Sıfırla"));
    // The longer Turkish captions at the larger font still fit their check boxes.
    for (QCheckBox* c : {panel->CheckBox_Anzeige_theo, panel->CheckBox_Anzeige_Auswert,
                         panel->CheckBox_anzeige_Fotos, panel->CheckBox_anzeige_legende})
        EXPECT_LE(c->sizeHint().width(), c->width()) << c->text().toStdString();
    EXPECT_TRUE(panel->BitBtn_Foto_machen[1]->toolTip().isEmpty());
}

// The legend rows in the laboratory window: ten named labels per photo.
TEST(FormSchirmFenster, LegendRowsFillTheLaboratoryWindowsLabels) {
    // A separate panel on the window's laboratory writes its rows into the window: photos count
    // from 1 and panels from 0, so photo 2 goes to Fotopanel[1].
    TFensterprobe p(1280, 1024);
    TFormSchirm panel(p.lab());
    panel.Legende_schreiben = [&](int k, const TFotolegendenzeile& z) {
        Fotolegende_anzeigen(p.w->Fotopanel[k - 1], k, z);
    };
    panel.BitBtn_foto_machenClick(2);
    QFrame* f = p.w->Fotopanel[1];
    // A missing label yields "(fehlt)", so the failure names it instead of crashing.
    auto text = [&](const char* name) {
        QLabel* l = f->findChild<QLabel*>(name);
        return l ? l->text().toStdString() : std::string("(fehlt)");
    };
    EXPECT_EQ(text("Foto_typ2"), "Elektronen");
    EXPECT_EQ(text("foto_spalten2"), "Doppelspalt");
    EXPECT_EQ(text("foto_sa2"), "Spaltabstand: 700  nm");
    // No shots were fired, so the row reads 0 hits.
    EXPECT_EQ(text("Foto_treffer2"), "Treffer: 0");
    EXPECT_EQ(text("foto_zoomwert2"), "10000-fach");
    EXPECT_EQ(text("foto_beleuchtungsdaten2"), "aus");
    // Every line inside its panel, below the one before.
    int y = -1;
    for (const char* n :
         {"Foto_typ2", "foto_energie2", "Foto_treffer2", "foto_spalten2", "foto_sa2", "foto_sb2",
          "foto_beleuchtung2", "foto_beleuchtungsdaten2", "foto_zoom2", "foto_zoomwert2"}) {
        QLabel* l = f->findChild<QLabel*>(n);
        ASSERT_NE(l, nullptr) << n;
        EXPECT_GT(l->y(), y) << n;
        EXPECT_LE(l->geometry().bottom(), f->height()) << n;
        y = l->y();
    }
    panel.BitBtn_foto_loeschenClick(2);
    // Deleting empties the row again, leaving "kein Foto" and empty slit texts.
    EXPECT_EQ(text("Foto_typ2"), "kein Foto");
    EXPECT_EQ(text("foto_sa2"), "");
}

} // namespace

namespace {

// Pictures of both panels in German and Turkish; SLIT_BILDER=<folder> keeps them as PNGs.
TEST(FormSchirmBild, BothPanelsPaintInGermanAndTurkish) {
    for (const char* sprache : {"deutsch", "tuerkish"}) {
        SCOPED_TRACE(sprache);
        Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + sprache + ".txt");
        Programm() = TProgrammzustand{};
        Programm().Sprache = std::string(sprache) == "deutsch" ? "Deutsch" : "Tuerkisch";
        TLaboraufbau lab;
        TFormSchirm schirm(lab);
        TFormBlende blende(lab);
        // With slit 2 closed, the two slit buttons must paint different glyphs.
        lab.Blende.Spalt2_offen = false;
        schirm.show();
        schirm.BitBtn_foto_machenClick(1);
        blende.show();
        const QImage a = schirm.grab().toImage();
        const QImage b = blende.grab().toImage();
        // The design sizes, wider where the language's texts need it.
        EXPECT_EQ(a.height(), TFormSchirm::Hoehe);
        EXPECT_GE(a.width(), TFormSchirm::Breite);
        EXPECT_EQ(b.height(), TFormBlende::Hoehe);
        EXPECT_GE(b.width(), TFormBlende::Breite);
        if (std::string(sprache) == "deutsch") {
            EXPECT_EQ(a.width(), TFormSchirm::Breite);
            EXPECT_EQ(b.width(), TFormBlende::Breite);
        }
        // The slit buttons show different glyphs for the open and the closed slit.
        const QImage k1 = blende.Knopf_Spalt_1->grab().toImage();
        const QImage k2 = blende.Knopf_Spalt_2->grab().toImage();
        EXPECT_NE(k1, k2);
        // PNGs are written only when SLIT_BILDER names a folder.
        if (const char* ordner = std::getenv("SLIT_BILDER")) {
            a.save(QString("%1/schirm_%2.png").arg(ordner, sprache));
            b.save(QString("%1/blende_%2.png").arg(ordner, sprache));
        }
    }
    // Language and program state are restored for the tests that follow.
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
    Programm() = TProgrammzustand{};
}

} // namespace

namespace {

// The laboratory window's own panels: one open at a time, the legend rows in its legend.
TEST(FormSchirmFenster, WindowPanelsOpenOneAtATimeAndShowTheLegend) {
    TFensterprobe p(1280, 1024);
    TGeraetefenster& g = p.w->Geraete();
    g.Oeffnen(Tlabor::Bauteil_Schirm);
    EXPECT_TRUE(g.Offen(Tlabor::Bauteil_Schirm));
    // Opening the slit panel closes the screen panel.
    g.Oeffnen(Tlabor::Bauteil_Blende);
    EXPECT_TRUE(g.Offen(Tlabor::Bauteil_Blende));
    EXPECT_FALSE(g.Offen(Tlabor::Bauteil_Schirm));
    g.Oeffnen(Tlabor::Bauteil_Schirm);
    TFormSchirm& s = g.FormSchirm();
    s.CheckBox_anzeige_Fotos->setChecked(true);
    s.CheckBox_anzeige_legende->setChecked(true);
    // Strips together with legend make the window's legend group visible.
    EXPECT_TRUE(p.w->GroupBox_Fotolegende->isVisible());
    p.lab().Quelle.An = true;
    for (int i = 0; i < 200; ++i)
        p.lab().Versuch.Schuss();
    s.BitBtn_foto_machenClick(1);
    s.BitBtn_foto_machenClick(3);
    // foto_sb1 sits in Fotopanel[0], the panel of photo 1; Foto_Typ[2] belongs to photo 3 and
    // Foto_Typ[1] to photo 2, which was not taken.
    QLabel* sb = p.w->Fotopanel[0]->findChild<QLabel*>("foto_sb1");
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->text(), "Spaltbreite: 600  nm");
    EXPECT_EQ(p.w->Foto_Typ[2]->text(), "Elektronen");
    EXPECT_EQ(p.w->Foto_Typ[1]->text(), "kein Foto");
    if (const char* ordner = std::getenv("SLIT_BILDER"))
        p.w->grab().save(QString("%1/labor_fotos.png").arg(ordner));
    // Deleting through the delete button empties the row again.
    s.BitBtn_foto_loeschenClick(1);
    EXPECT_EQ(p.w->Foto_Typ[0]->text(), "kein Foto");
    // The same label pointer is emptied, so the row is cleared in place rather than rebuilt.
    EXPECT_EQ(sb->text(), "");
}

} // namespace

namespace {

// What the model does by itself reaches the window's screen panel.
TEST(FormSchirmFenster, ModelStatesReachTheWindowsScreenPanel) {
    TFensterprobe p(1280, 1024);
    TFormSchirm& s = p.w->Geraete().FormSchirm();
    EXPECT_FALSE(s.BitBtn_Versuch_loeschen->isEnabled());
    // Switching the source through the model, not the panel, still enables Reset.
    p.lab().Quelle.Schalten(true);
    EXPECT_TRUE(s.BitBtn_Versuch_loeschen->isEnabled());
    s.CheckBox_anzeige_Fotos->setChecked(true);
    s.CheckBox_Anzeige_theo->setChecked(true);
    s.BitBtn_foto_machenClick(2);
    ASSERT_TRUE(s.BitBtn_Foto_loeschen[2]->isEnabled());
    // The experiment's reset as a whole: boxes unticked, photos gone, rows empty.
    p.lab().Versuch.Alles_zuruecksetzen();
    EXPECT_FALSE(s.CheckBox_anzeige_Fotos->isChecked());
    EXPECT_FALSE(s.CheckBox_Anzeige_theo->isChecked());
    EXPECT_FALSE(s.BitBtn_Foto_loeschen[2]->isEnabled());
    EXPECT_EQ(s.Legende[2], Leere_Legendenzeile());
    EXPECT_FALSE(s.BitBtn_Versuch_loeschen->isEnabled());
    EXPECT_EQ(p.lab().Schirm.Fotozahl, 0);
}

} // namespace

namespace {

TEST(FormSchirmFenster, ZoomChangeRenewsTheProbeReadOut) {
    TFensterprobe p(1280, 1024);
    const auto punkt = p.Punkt_von(Tlabor::Bauteil_Schirm);
    ASSERT_TRUE(punkt.has_value());
    // A point 30 pixels to the right of the screen's point; Position_anzeigen must accept it for
    // the read-out to show.
    p.w->Druck_x = punkt->x() + 30;
    p.w->Druck_y = punkt->y();
    ASSERT_TRUE(p.L().Position_anzeigen(p.w->Druck_x, p.w->Druck_y));
    ASSERT_TRUE(p.w->Panel_Position->isVisible());
    const QString vorher = p.w->Panel_Position->text();
    TFormSchirm& s = p.w->Geraete().FormSchirm();
    // Index 0 sets factor 1, and the zoom change renews the shown read-out, which now ends in
    // centimetres.
    s.ComboBox_Zoom->setCurrentIndex(0);
    EXPECT_EQ(p.lab().Schirm.Zoom, 1);
    EXPECT_NE(p.w->Panel_Position->text(), vorher);
    // At zoom 1 the screen spans metres: the read-out is in centimetres now.
    EXPECT_TRUE(p.w->Panel_Position->text().endsWith(" cm"))
        << p.w->Panel_Position->text().toStdString();
    EXPECT_FALSE(vorher.endsWith(" cm")) << vorher.toStdString();
}

} // namespace
