// Experiments saved from and opened into the laboratory window: the round trip of a worked
// laboratory, the "Neu ..." rule, refused files that leave the laboratory as it was, and the
// file commands of the "Datei" menu.

#include "ZarvoneltikHilfe.h"

#include "course/Assi.h"
#include "course/Kurs.h"
#include "panels/FormBlende.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "ui/Assipanel.h"
#include "ui/Lehrgang.h"
#include "ui/Versuchsablage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

class Versuchsablage : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("versuchsablage_" + std::to_string(std::random_device{}()));
        fs::create_directories(ordner);
        // The course neither waits nor asks here (a damaged file may mark every chapter done,
        // which brings the reward's question).
        TAssipanel::Wartefaktor = 0;
        TAssipanel::Meldungsersatz = [](const std::string&, const std::string&) {};
    }
    void TearDown() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        TAssipanel::Wartefaktor = 1.0;
        TAssipanel::Meldungsersatz = nullptr;
        std::error_code f;
        fs::remove_all(ordner, f);
    }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }

    // A window whose file messages are recorded instead of shown.
    std::unique_ptr<TFensterprobe> Fenster(bool kurs = false) {
        auto p = std::make_unique<TFensterprobe>(1024, 768, 96, true, kurs);
        p->w->Ablage().Fehler_melden = [this](const std::string& t) { fehler.push_back(t); };
        p->w->Ablage().Hinweise_melden = [this](const std::string& t) { hinweise.push_back(t); };
        TLehrgang& l = p->w->Lehrgang();
        l.Frage_stellen = [](const std::string&) { return false; };
        l.Mitteilung_zeigen = [](const std::string&) {};
        l.Laufwerk_oeffnen = [](bool) {};
        return p;
    }

    // A worked laboratory: neutrons at a changed energy, slit 2 closed, lamp suppressed, theory
    // on, zoom 1000, auto-clear off, hits in all four strips, three photos with legends, photo
    // strips and legend shown.
    static void Bearbeiten(TFensterprobe& p) {
        TGeraetefenster& g = p.w->Geraete();
        g.FormQuelle().Typ_waehlen(3);
        g.FormQuelle().ScrollBar_energie->setValue(137);
        // The aperture's bars get the type's ranges when the panel is shown.
        g.FormBlende().Scrollbars_aktualisieren();
        g.FormBlende().ScrollBar_Spaltabstand->setValue(900);
        g.FormBlende().ScrollBar_Spaltbreite->setValue(250);
        g.FormLampe().ScrollBar_welllang->setValue(512);
        g.FormLampe().ScrollBar_Intens->setValue(40);
        TFormSchirm& s = g.FormSchirm();
        s.ComboBox_Zoom->setCurrentIndex(3);
        s.Autoloeschen_bestaetigen = [] { return true; };
        s.AutoloeschenClick();
        p.w->Quelle_schalten();
        for (int i = 0; i < 700; ++i)
            p.lab().Versuch.Schuss();
        for (int k = 1; k <= 3; ++k)
            s.BitBtn_foto_machenClick(k);
        g.FormBlende().Knopf_Spalt_2Click();
        for (int i = 0; i < 200; ++i)
            p.lab().Versuch.Schuss();
        s.CheckBox_Anzeige_theo->setChecked(true);
        s.CheckBox_anzeige_Fotos->setChecked(true);
        s.CheckBox_anzeige_legende->setChecked(true);
        p.w->Quelle_schalten();
        p.w->Lampeunterdrcken1Click();
    }

    fs::path ordner;
    std::vector<std::string> fehler, hinweise;
};

TEST_F(Versuchsablage, AWorkedLaboratoryComesBackUnchanged) {
    auto a = Fenster();
    Bearbeiten(*a);
    TLaboraufbau& A = a->lab();
    for (int k = 1; k <= 4; ++k)
        ASSERT_GT(A.Versuch.Trefferzahl[k], 0) << "strip " << k;
    ASSERT_EQ(A.Schirm.Fotozahl, 3);
    ASSERT_TRUE(a->w->Lampe_unterdrueckt());
    // The course state travels too: chapters done and a history.
    TAssi& assi_a = a->w->Lehrgang().Assi();
    assi_a.Kapitel_Labor = 0x0005;
    assi_a.Kapitel_Klassisch = 0;
    assi_a.Kapitel_Quanten = 0x0A00;
    const TVersuchsdaten vorher = a->w->Ablage().Sammeln();
    ASSERT_TRUE(a->w->Versuch_speichern(Pfad("lauf.zmk")));
    EXPECT_TRUE(fehler.empty());
    const auto histogramm = A.Versuch.Histogramm;
    const auto trefferzahl = A.Versuch.Trefferzahl;
    const auto fototreffer = A.Schirm.Fototreffer;
    const auto legende = a->w->Geraete().FormSchirm().Legende;
    a.reset();

    auto b = Fenster();
    ASSERT_TRUE(b->w->Versuch_laden(Pfad("lauf.zmk")));
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(hinweise.empty()) << (hinweise.empty() ? "" : hinweise.front());
    TLaboraufbau& B = b->lab();
    EXPECT_EQ(b->w->Ablage().Sammeln(), vorher);
    EXPECT_EQ(B.Versuch.Trefferzahl, trefferzahl);
    EXPECT_EQ(B.Versuch.Trefferzahl[0], B.Versuch.Schusszahl);
    EXPECT_EQ(B.Versuch.Histogramm, histogramm);
    EXPECT_EQ(B.Schirm.Fototreffer, fototreffer);
    EXPECT_EQ(B.Schirm.Fotozahl, 3);
    // The legend rows, lamp data and zoom value included, as the window shows them.
    EXPECT_EQ(b->w->Geraete().FormSchirm().Legende, legende);
    EXPECT_FALSE(legende[2].Beleuchtungsdaten.empty());
    EXPECT_FALSE(legende[2].Zoomwert.empty());
    // The controls show the model: the handlers ran.
    TGeraetefenster& g = b->w->Geraete();
    EXPECT_EQ(g.FormQuelle().ScrollBar_energie->value(), 137);
    EXPECT_EQ(g.FormBlende().ScrollBar_Spaltabstand->value(), B.Blende.Spaltabstand);
    EXPECT_EQ(g.FormSchirm().ComboBox_Zoom->currentIndex(), 3);
    EXPECT_EQ(B.Schirm.Zoom, 1000);
    EXPECT_FALSE(B.Schirm.Autoloeschen);
    EXPECT_TRUE(b->w->Lampe_unterdrueckt());
    EXPECT_FALSE(B.Lampe.Vorhanden);
    EXPECT_TRUE(g.FormSchirm().BitBtn_Foto_loeschen[2]->isEnabled());
    EXPECT_EQ(b->w->Statuspanel[2]->text().toStdString(),
              Sprachtext(349) + ": " + std::to_string(B.Versuch.Schusszahl));
    // Chapters as saved.
    TAssi& assi_b = b->w->Lehrgang().Assi();
    EXPECT_EQ(assi_b.Kapitel_Labor, 0x0005);
    EXPECT_EQ(assi_b.Kapitel_Klassisch, 0);
    EXPECT_EQ(assi_b.Kapitel_Quanten, 0x0A00);
}

TEST_F(Versuchsablage, TheCourseContinuesOnTheSavedPageWithItsHistory) {
    auto a = Fenster(true);
    TAssi& assi = a->w->Lehrgang().Assi();
    TKurs& kurs = a->w->Lehrgang().Kurs();
    kurs.Kursschritt();
    kurs.assi_neinClick();
    kurs.assi_jaClick();
    ASSERT_EQ(assi.Dialognummer, 11);
    std::vector<int> verlauf;
    for (auto* n = assi.Verlauf.get(); n; n = n->Vorgaenger.get())
        verlauf.push_back(n->Nummer);
    ASSERT_GE(verlauf.size(), 3u);
    ASSERT_TRUE(a->w->Versuch_speichern(Pfad("kurs.zmk")));
    a.reset();

    // Opened in a run without the course switch: the file makes the course possible.
    auto b = Fenster(false);
    ASSERT_TRUE(b->w->Versuch_laden(Pfad("kurs.zmk")));
    TAssi& assi_b = b->w->Lehrgang().Assi();
    EXPECT_TRUE(Programm().Kurs_moeglich);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(assi_b.Dialognummer, 11);
    std::vector<int> geladen;
    for (auto* n = assi_b.Verlauf.get(); n; n = n->Vorgaenger.get())
        geladen.push_back(n->Nummer);
    EXPECT_EQ(geladen, verlauf);
    EXPECT_TRUE(b->w->Lehrgang().Lehrgang1->menuAction()->isVisible());
    EXPECT_FALSE(b->w->Lampeunterdrcken1->isEnabled());
    // zurück goes back along the loaded history.
    b->w->Lehrgang().Kurs().Assi_backClick();
    EXPECT_EQ(assi_b.Verlauf->Nummer, verlauf[1]);
    std::vector<int> danach;
    for (auto* n = assi_b.Verlauf.get(); n; n = n->Vorgaenger.get())
        danach.push_back(n->Nummer);
    EXPECT_EQ(danach, std::vector<int>(verlauf.begin() + 1, verlauf.end()));
}

TEST_F(Versuchsablage, NewRestartsTheCourseAtPageOneWithoutAHistoryFile) {
    auto p = Fenster(true);
    TAssi& assi = p->w->Lehrgang().Assi();
    p->w->Lehrgang().Kurs().Kursschritt();
    p->w->Lehrgang().Kurs().assi_neinClick();
    ASSERT_GT(assi.Dialognummer, 1);
    // The shipped empty experiment (found beside the program in the build tree).
    p->w->Leerversuch = SLIT_SOURCE_LANGUAGES "/../leer.zmk";
    Programm().Dateiname = Pfad("alt.zmk");
    p->w->Neu_fragen = [] { return true; };
    p->lab().Schirm.Autoloeschen = false;
    p->w->Neu1Click();
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(assi.Dialognummer, 1);
    EXPECT_EQ(assi.Verlauf->Nummer, 1);
    EXPECT_EQ(assi.Verlauf->Vorgaenger, nullptr);
    // The run keeps its course setting ("leer.zmk" says the course is not possible).
    EXPECT_TRUE(Programm().Kurs_moeglich);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    EXPECT_EQ(Programm().Dateiname, "*.zmk");
    EXPECT_EQ(p->w->Statuspanel[7]->text(), "*.zmk");
    EXPECT_TRUE(p->lab().Schirm.Autoloeschen);
    EXPECT_EQ(p->w->Ablage().Sammeln().Energie, 100);

    // "Abbruch" changes nothing.
    p->w->Neu_fragen = [] { return false; };
    Programm().Dateiname = Pfad("alt.zmk");
    p->w->Neu1Click();
    EXPECT_EQ(Programm().Dateiname, Pfad("alt.zmk"));
}

TEST_F(Versuchsablage, NewWithoutAnEmptyExperimentFileTakesTheDefaults) {
    auto p = Fenster();
    Bearbeiten(*p);
    p->w->Leerversuch = Pfad("leer.zmk"); // not there
    p->w->Neu_fragen = [] { return true; };
    p->w->Neu1Click();
    TVersuchsdaten erwartet;
    erwartet.Verlauf = {{0, false}};
    // Without the course in this run nothing of it is possible after "Neu".
    EXPECT_EQ(p->w->Ablage().Sammeln(), erwartet);
    EXPECT_EQ(p->lab().Versuch.Schusszahl, 0);
    EXPECT_FALSE(p->w->Lampe_unterdrueckt());
    EXPECT_TRUE(p->w->Lampeunterdrcken1->isEnabled());
}

// Files the laboratory refuses: the message comes and the experiment stays exactly as it was.
TEST_F(Versuchsablage, RefusedFilesLeaveTheLaboratoryAsItWas) {
    auto quelle = Fenster();
    Bearbeiten(*quelle);
    ASSERT_TRUE(quelle->w->Versuch_speichern(Pfad("gut.zmk")));
    quelle.reset();
    const auto kopieren = [&](const std::string& name) {
        for (const char* e : {".zmk", ".zmd", ".zml"})
            fs::copy_file(Pfad(std::string("gut") + e), Pfad(name + e));
    };
    // Hit file shorter than its counts.
    kopieren("kurz");
    fs::resize_file(Pfad("kurz.zmd"), fs::file_size(Pfad("kurz.zmd")) - 6);
    // A folder in the place of the settings file.
    fs::create_directory(Pfad("ordner.zmk"));

    auto p = Fenster();
    p->lab().Versuch.Zufall.seed(99);
    p->w->Geraete().FormBlende().ScrollBar_Spaltbreite->setValue(300);
    p->w->Quelle_schalten();
    for (int i = 0; i < 50; ++i)
        p->lab().Versuch.Schuss();
    const TVersuchsdaten vorher = p->w->Ablage().Sammeln();
    const auto histogramm = p->lab().Versuch.Histogramm;
    for (const char* name : {"kurz.zmk", "ordner.zmk"}) {
        SCOPED_TRACE(name);
        fehler.clear();
        EXPECT_FALSE(p->w->Versuch_laden(Pfad(name)));
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_FALSE(fehler.front().empty());
        EXPECT_EQ(p->w->Ablage().Sammeln(), vorher);
        EXPECT_EQ(p->lab().Versuch.Histogramm, histogramm);
        EXPECT_TRUE(p->lab().Quelle.An);
    }
    // Opening such a file from the menu keeps the experiment's name.
    Programm().Dateiname = Pfad("mein.zmk");
    p->w->Dateidialog = [&](bool, const std::string&) { return Pfad("kurz.zmk"); };
    p->w->Laden1Click();
    EXPECT_EQ(Programm().Dateiname, Pfad("mein.zmk"));
}

// A history entry with a page number outside the course (0..1999) used to refuse the whole
// experiment. Now only that entry goes, with a note; settings, hits and photos load as saved.
// A damaged newest entry: the course continues on the newest good page (as after "zurück");
// nothing good left: the course starts again at page 1, as without a history file.
TEST_F(Versuchsablage, AHistoryEntryOutsideTheCourseCostsOnlyThatEntry) {
    auto quelle = Fenster();
    Bearbeiten(*quelle);
    TVersuchsdaten gespeichert = quelle->w->Ablage().Sammeln();
    quelle.reset();
    gespeichert.Kurs_moeglich = true;
    gespeichert.Lehrgang_aktiv = true;
    struct TFall {
        const char* name;
        std::vector<TVerlaufseintrag> verlauf;
        std::vector<int> geladen; // newest first
        const char* hinweis;
    };
    const TFall faelle[] = {
        {"aelter", {{13, false}, {12, false}, {5000, true}, {11, true}, {2, false}, {1, false}},
         {13, 12, 11, 2, 1}, "dieser Eintrag wurde übergangen."},
        {"mehrere", {{13, false}, {-1, false}, {12, false}, {1 << 30, true}, {11, true}},
         {13, 12, 11}, "2 Seiten, die es im Lehrgang nicht gibt; diese Einträge wurden"},
        {"neueste", {{-7, true}, {13, false}, {12, false}, {11, true}, {2, false}, {1, false}},
         {13, 12, 11, 2, 1}, "auf der letzten gültigen Seite weiter"},
        {"alle", {{70000, true}, {-1, false}}, {1}, "beginnt wieder auf Seite 1"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TVersuchsdaten d = gespeichert;
        d.Verlauf = f.verlauf;
        std::string meldung;
        const std::string pfad = Pfad(std::string(f.name) + ".zmk");
        ASSERT_TRUE(Versuch_schreiben(pfad, d, meldung)) << meldung;

        auto p = Fenster();
        fehler.clear();
        hinweise.clear();
        ASSERT_TRUE(p->w->Versuch_laden(pfad)) << (fehler.empty() ? "" : fehler.front());
        EXPECT_TRUE(fehler.empty());
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_NE(hinweise.front().find(f.hinweis), std::string::npos) << hinweise.front();
        EXPECT_NE(hinweise.front().find(Begleitname(pfad, 'l')), std::string::npos);

        // The course continues on the newest good page with the good part of the history.
        TAssi& assi = p->w->Lehrgang().Assi();
        std::vector<int> geladen;
        for (auto* n = assi.Verlauf.get(); n; n = n->Vorgaenger.get())
            geladen.push_back(n->Nummer);
        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(assi.Dialognummer, f.geladen.front());
        EXPECT_TRUE(Programm().Kurs_moeglich);
        EXPECT_TRUE(Programm().Lehrgang_aktiv);

        // Everything else is the experiment as it was saved.
        TVersuchsdaten erwartet = gespeichert;
        const TVersuchsdaten jetzt = p->w->Ablage().Sammeln();
        erwartet.Verlauf = jetzt.Verlauf;
        EXPECT_EQ(jetzt, erwartet);
        EXPECT_GT(p->lab().Versuch.Schusszahl, 0);
    }
}

// Damaged copies of a saved experiment (bytes changed, cut off or added in any of the three
// files): each is opened or refused, and the laboratory stays consistent and usable.
TEST_F(Versuchsablage, DamagedCopiesAreOpenedOrRefusedNeverBroken) {
    auto p = Fenster(true);
    Bearbeiten(*p);
    ASSERT_TRUE(p->w->Versuch_speichern(Pfad("gut.zmk")));
    std::string gut[3];
    const char* endungen[3] = {".zmk", ".zmd", ".zml"};
    for (int i = 0; i < 3; ++i) {
        std::ifstream f(Pfad(std::string("gut") + endungen[i]), std::ios::binary);
        gut[i].assign(std::istreambuf_iterator<char>(f), {});
    }
    std::mt19937 zufall(20261216);
    int geladen = 0, abgewiesen = 0;
    for (int lauf = 0; lauf < 80; ++lauf) {
        std::string teile[3] = {gut[0], gut[1], gut[2]};
        std::string& t = teile[zufall() % 3];
        switch (zufall() % 4) {
        case 0: // a few bytes changed
            for (int n = 0; n < 1 + int(zufall() % 8) && !t.empty(); ++n)
                t[zufall() % t.size()] = char(zufall());
            break;
        case 1: // cut off
            t.resize(t.empty() ? 0 : zufall() % t.size());
            break;
        case 2: // garbage added
            for (int n = 0; n < 1 + int(zufall() % 40); ++n)
                t.push_back(char(zufall()));
            break;
        default: // a digit of the settings changed into a large number
            if (auto i = teile[0].find_first_of("0123456789", zufall() % teile[0].size());
                i != std::string::npos)
                teile[0].insert(i, "99999");
        }
        for (int i = 0; i < 3; ++i) {
            std::ofstream f(Pfad(std::string("kaputt") + endungen[i]), std::ios::binary);
            f << teile[i];
        }
        fehler.clear();
        const bool ok = p->w->Versuch_laden(Pfad("kaputt.zmk"));
        (ok ? geladen : abgewiesen) += 1;
        EXPECT_EQ(ok, fehler.empty()) << lauf;
        const TVersuch& v = p->lab().Versuch;
        EXPECT_EQ(v.Trefferzahl[0], v.Schusszahl) << lauf;
        int64_t summe = 0;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_GE(v.Trefferzahl[k], 0) << lauf;
            EXPECT_LT(v.Trefferzahl[k], TVersuch::Listenplaetze) << lauf;
            summe += v.Trefferzahl[k];
        }
        EXPECT_EQ(summe, v.Schusszahl) << lauf;
        for (int k = 1; k <= 3; ++k)
            EXPECT_LT(p->lab().Schirm.Fototreffer[k], Tschirm::Fotoplaetze) << lauf;
        EXPECT_GE(p->w->Lehrgang().Assi().Dialognummer, 0) << lauf;
    }
    EXPECT_GT(geladen, 0);
    EXPECT_GT(abgewiesen, 0);
    // Still usable: the good file opens and firing goes on.
    ASSERT_TRUE(p->w->Versuch_laden(Pfad("gut.zmk")));
    p->w->Quelle_schalten();
    p->lab().Versuch.Schuss();
}

TEST_F(Versuchsablage, LoadingMendsWhatTheSettingsAloneWouldLeaveWrong) {
    // Lamp on but suppressed, auto-clear off, source on, evaluation on, a full strip.
    TVersuchsdaten d;
    d.Teilchentyp = 3;
    d.Lampe_vorhanden = false;
    d.Lampe_an = true;
    d.Autoloeschen = false;
    d.Quelle_an = true;
    d.Auswertung_zeigen = true;
    for (int i = 0; i < 9500; ++i)
        d.Trefferliste[1].push_back({int16_t(90 + i % 90), int16_t(i % 401 - 200)});
    d.Trefferliste[3].push_back({-50, 17});
    d.Schusszahl = 9501;
    std::string f;
    ASSERT_TRUE(Versuch_schreiben(Pfad("d.zmk"), d, f)) << f;

    auto p = Fenster();
    bool gefragt = false;
    p->w->Geraete().FormSchirm().Autoloeschen_bestaetigen = [&] {
        gefragt = true;
        return false;
    };
    ASSERT_TRUE(p->w->Versuch_laden(Pfad("d.zmk")));
    TLaboraufbau& A = p->lab();
    EXPECT_FALSE(gefragt);
    EXPECT_FALSE(A.Schirm.Autoloeschen);
    EXPECT_FALSE(A.Lampe.An);
    EXPECT_TRUE(p->w->Lampe_unterdrueckt());
    // The histogram and the full mark come from the hits; a full screen keeps the source off.
    std::array<int32_t, 401> h{};
    for (const auto& t : d.Trefferliste[1])
        ++h[size_t(t.x + 200)];
    ++h[17 + 200];
    EXPECT_EQ(A.Versuch.Histogramm, h);
    EXPECT_TRUE(A.Versuch.Voll);
    EXPECT_FALSE(A.Quelle.An);
    EXPECT_EQ(A.Versuch.Trefferzahl[0], 9501);
    EXPECT_TRUE(A.Schirm.Auswertung_zeigen);
}

TEST_F(Versuchsablage, TheSourceRunsAfterLoadingWhenTheFileSaysSo) {
    TVersuchsdaten d;
    d.Quelle_an = true;
    d.Zoomindex = 2;
    std::string f;
    ASSERT_TRUE(Versuch_schreiben(Pfad("an.zmk"), d, f)) << f;
    auto p = Fenster();
    ASSERT_TRUE(p->w->Versuch_laden(Pfad("an.zmk")));
    EXPECT_TRUE(p->lab().Quelle.An);
    EXPECT_TRUE(p->w->Timer_schuss.isActive());
    EXPECT_EQ(p->lab().Schirm.Zoom, 100);
}

TEST_F(Versuchsablage, SavingFollowsTheFileName) {
    auto p = Fenster();
    TProgrammzustand& prog = Programm();
    prog.Benutzername = "Kim";
    std::vector<std::string> vorschlaege;
    std::string antwort;
    p->w->Dateidialog = [&](bool speichern, const std::string& v) {
        EXPECT_TRUE(speichern);
        vorschlaege.push_back(v);
        return antwort;
    };
    // No name yet, dialog cancelled: nothing written, the name stays "*.zmk".
    p->w->Speichern1Click();
    EXPECT_EQ(vorschlaege.back(), "Kim.zmk");
    EXPECT_EQ(prog.Dateiname, "*.zmk");
    EXPECT_TRUE(fs::is_empty(ordner));
    // A name chosen: written, shown in the status bar.
    antwort = Pfad("kim.zmk");
    p->w->Speichern1Click();
    EXPECT_EQ(prog.Dateiname, antwort);
    EXPECT_EQ(p->w->Statuspanel[7]->text(), "kim.zmk");
    EXPECT_TRUE(fs::exists(Pfad("kim.zmd")));
    EXPECT_TRUE(fs::exists(Pfad("kim.zml")));
    // With a name: saved there without a dialog.
    const auto n = vorschlaege.size();
    fs::remove(Pfad("kim.zmd"));
    p->w->Speichern1Click();
    EXPECT_EQ(vorschlaege.size(), n);
    EXPECT_TRUE(fs::exists(Pfad("kim.zmd")));
    // "Speichern unter" proposes the current name; a cancel keeps it, a name ending in "d" is
    // refused with a message and keeps it too.
    antwort.clear();
    p->w->Speichernunter1Click();
    EXPECT_EQ(vorschlaege.back(), Pfad("kim.zmk"));
    EXPECT_EQ(prog.Dateiname, Pfad("kim.zmk"));
    antwort = Pfad("falsch.zmd");
    p->w->Speichernunter1Click();
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(prog.Dateiname, Pfad("kim.zmk"));
    EXPECT_FALSE(fs::exists(Pfad("falsch.zmd")));
    antwort = Pfad("zwei.zmk");
    p->w->Speichernunter1Click();
    EXPECT_EQ(prog.Dateiname, antwort);
    EXPECT_EQ(p->w->Statuspanel[7]->text(), "zwei.zmk");
}

TEST_F(Versuchsablage, QuittingSavesOrStays) {
    auto p = Fenster();
    std::vector<bool> intro;
    p->w->Zurueck_zum_Intro = [&](bool abschied) { intro.push_back(abschied); };
    p->w->Quelle_schalten();
    ASSERT_TRUE(p->w->Timer_schuss.isActive());
    // Ja before any file was chosen, save dialog cancelled: the laboratory stays and fires.
    p->w->Beenden_fragen = [] { return 0; };
    p->w->Beenden1Click();
    EXPECT_TRUE(intro.empty());
    EXPECT_TRUE(p->w->isVisible());
    EXPECT_TRUE(p->w->Timer_schuss.isActive());
    // Abbruch: the same.
    p->w->Beenden_fragen = [] { return 2; };
    p->w->Beenden1Click();
    EXPECT_TRUE(intro.empty());
    EXPECT_TRUE(p->w->Timer_schuss.isActive());
    // Ja with a name: saved, then the goodbye screen.
    p->w->Dateidialog = [&](bool, const std::string&) { return Pfad("ende.zmk"); };
    p->w->Beenden_fragen = [] { return 0; };
    p->w->Beenden1Click();
    EXPECT_TRUE(fs::exists(Pfad("ende.zmk")));
    EXPECT_EQ(intro, std::vector<bool>{true});
    EXPECT_FALSE(p->w->isVisible());
    EXPECT_FALSE(p->w->Timer_schuss.isActive());
}

TEST_F(Versuchsablage, QuittingWithoutSavingAndClosingTheWindow) {
    auto p = Fenster();
    std::vector<bool> intro;
    p->w->Zurueck_zum_Intro = [&](bool abschied) { intro.push_back(abschied); };
    p->w->Beenden_fragen = [] { return 1; };
    p->w->Beenden1Click();
    EXPECT_EQ(intro, std::vector<bool>{true});
    EXPECT_TRUE(fs::is_empty(ordner));
    // The system menu's close: the intro comes back without the goodbye marquee.
    p->w->show();
    p->w->close();
    EXPECT_EQ(intro, (std::vector<bool>{true, false}));
}

// The messages of opening and saving used to stay German in every language. Now a refused
// file, a failed save and the note on a dropped history entry come in the chosen language, its
// sentences filled with the file names and numbers.
TEST_F(Versuchsablage, FileMessagesComeInTheChosenLanguage) {
    auto quelle = Fenster();
    Bearbeiten(*quelle);
    TVersuchsdaten gespeichert = quelle->w->Ablage().Sammeln();
    ASSERT_TRUE(quelle->w->Versuch_speichern(Pfad("gut.zmk")));
    quelle.reset();
    // Hit file cut by 6 bytes: two records fewer than announced.
    for (const char* e : {".zmk", ".zmd", ".zml"})
        fs::copy_file(Pfad(std::string("gut") + e), Pfad(std::string("kurz") + e));
    const auto angekuendigt = fs::file_size(Pfad("gut.zmd")) / 4;
    fs::resize_file(Pfad("kurz.zmd"), fs::file_size(Pfad("kurz.zmd")) - 6);
    // One history entry outside the course.
    gespeichert.Verlauf = {{13, false}, {5000, true}, {12, false}};
    std::string meldung;
    ASSERT_TRUE(Versuch_schreiben(Pfad("seite.zmk"), gespeichert, meldung)) << meldung;
    // A folder where the history file of a save would go.
    fs::create_directory(Pfad("ordner.zml"));

    const std::vector<std::string> deutsche_woerter = {"Datei",   "konnte",   "nicht", "wurde",
                                                       "Versuch", "Lehrgang", "Seite", "Beim"};
    const std::string ordnername = ordner.string();
    auto p = Fenster();
    for (const auto& k : Bekannte_Sprachen()) {
        SCOPED_TRACE(k.Dateiname);
        const fs::path sprachdatei = fs::path(SLIT_SOURCE_LANGUAGES) / k.Dateiname;
        TSprache s;
        ASSERT_TRUE(s.Laden(sprachdatei));
        ASSERT_TRUE(Sprache_laden_aus(sprachdatei));
        const bool deutsch = k.Dateiname == std::string("deutsch.txt");
        const auto pruefen = [&](const std::string& text, const std::vector<std::string>& saetze) {
            SCOPED_TRACE(text);
            for (const std::string& satz : saetze)
                EXPECT_NE(text.find(satz), std::string::npos) << satz;
            EXPECT_EQ(text.find('%'), std::string::npos);
            std::string ohne_namen = text;
            for (std::size_t a; (a = ohne_namen.find(ordnername)) != std::string::npos;) {
                std::size_t e = a;
                while (e < ohne_namen.size() && ohne_namen[e] != ' ' &&
                       static_cast<unsigned char>(ohne_namen[e]) < 0x80 && ohne_namen[e] != ')')
                    ++e;
                ohne_namen.erase(a, e - a);
            }
            if (deutsch) return;
            for (const std::string& w : deutsche_woerter)
                EXPECT_EQ(ohne_namen.find(w), std::string::npos) << w;
        };

        fehler.clear();
        hinweise.clear();
        EXPECT_FALSE(p->w->Versuch_laden(Pfad("kurz.zmk")));
        ASSERT_EQ(fehler.size(), 1u);
        pruefen(fehler.front(),
                {Platzhalter_fuellen(
                     s.Text(443), {std::to_string(angekuendigt), std::to_string(angekuendigt - 2)}),
                 s.Text(444), Pfad("kurz.zmd")});

        fehler.clear();
        EXPECT_FALSE(p->w->Versuch_speichern(Pfad("ordner.zmk")));
        ASSERT_EQ(fehler.size(), 1u);
        pruefen(fehler.front(),
                {Platzhalter_fuellen(s.Text(454), {s.Text(429), Pfad("ordner.zml")}), s.Text(466)});

        fehler.clear();
        ASSERT_TRUE(p->w->Versuch_laden(Pfad("seite.zmk")));
        EXPECT_TRUE(fehler.empty());
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_EQ(hinweise.front().rfind(s.Text(422), 0), 0u) << hinweise.front();
        pruefen(hinweise.front(), {Platzhalter_fuellen(s.Text(423), {Pfad("seite.zml")})});
    }
}

} // namespace
