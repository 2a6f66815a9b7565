// The laboratory's own texts that no language file numbers (the examples menu with its titles
// and statements, the message for a missing example, the file dialogs' filters, the names of
// the bench components under the pointer, the projection demonstration, accessible names)
// follow the chosen language: English for English, German for every other language. The
// catalogue is chosen when the laboratory is shown, so a language changed in the intro window
// between two showings takes effect.

#include "ZarvoneltikHilfe.h"

#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "model/Beispielversuche.h"
#include "panels/FormFeinheiten.h"
#include "startup/QtTexte.h"
#include "ui/Beispielmenue.h"
#include "ui/Lehrgang.h"
#include "ui/Versuchsablage.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TFall {
    const char* datei;            // language file
    const char* menue;            // "Datei" > examples submenu
    const char* erstes_beispiel;  // its first entry
    const char* hilfe;            // "Hilfe" > the examples overview
    const char* fehlt_anfang;     // start of the message for a missing example
    const char* filter;           // filter of the "Öffnen ..." dialog
    const char* bank;             // name of the bench under the pointer
    const char* feinheiten;       // title of the projection demonstration
    const char* kein_foto;        // a photo legend row after its photo was deleted
};

const TFall Faelle[] = {
    {"english", "Examples", "Steel balls at the double slit", "&Examples ...",
     "The example \u201CSteel balls at the double slit\u201D cannot be opened: ",
     "Zarvoneltik files (*.zmk)", "optical bench", "Demonstration of how d3_nach_d2 works",
     "no photo"},
    {"deutsch", "Beispiele", "Stahlkugeln am Doppelspalt", "&Beispiele ...",
     "Das Beispiel \u201EStahlkugeln am Doppelspalt\u201C kann nicht ge\u00F6ffnet werden: ",
     "Zarvoneltikdateien (*.zmk)", "optische Bank",
     "Demonstration zur Wirkungsweise von d3_nach_d2", "kein Foto"},
    // Languages without a catalogue of their own get the German texts.
    {"francais", "Beispiele", "Stahlkugeln am Doppelspalt", "&Beispiele ...",
     "Das Beispiel \u201EStahlkugeln am Doppelspalt\u201C kann nicht ge\u00F6ffnet werden: ",
     "Zarvoneltikdateien (*.zmk)", "optische Bank",
     "Demonstration zur Wirkungsweise von d3_nach_d2", "pas de photo"},
};

// The language as the program sets it when the laboratory is shown.
void Sprache_waehlen(const std::string& datei) {
    ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + datei + ".txt"));
    Programm().Sprache = Sprachtext(1);
    Programmtexte_einstellen(Programm().Sprache);
}

class Programmtexte : public testing::Test {
protected:
    void TearDown() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programmtexte_einstellen("Deutsch");
    }
};

// Every own text of one window in the language of `f`.
void Pruefen(TFensterprobe& p, const TFall& f) {
    SCOPED_TRACE(f.datei);
    TZarvoneltik& w = *p.w;
    auto* menue = w.findChild<TBeispielmenue*>("Beispielmenue");
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->Beispiele1->title(), QString::fromUtf8(f.menue));
    ASSERT_FALSE(menue->Beispiele1->actions().isEmpty());
    QAction* erstes = menue->Beispiele1->actions().front();
    EXPECT_EQ(erstes->text(), QString::fromUtf8(f.erstes_beispiel));
    EXPECT_EQ(erstes->statusTip(), TBeispielmenue::Aussage(Beispielversuche().front()));
    EXPECT_EQ(menue->Beispielhilfe1->text(), QString::fromUtf8(f.hilfe));
    EXPECT_TRUE(TBeispielmenue::Uebersicht().contains(QString::fromUtf8(f.erstes_beispiel)));

    // A file message: the example's files are not where the menu looks.
    std::vector<std::string> fehler;
    w.Ablage().Fehler_melden = [&](const std::string& t) { fehler.push_back(t); };
    const std::string ordner = menue->Ordner;
    menue->Ordner = "/nicht/vorhanden";
    EXPECT_FALSE(menue->Oeffnen(Beispielversuche().front()));
    menue->Ordner = ordner;
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].rfind(f.fehlt_anfang, 0), 0u) << fehler[0];

    // The filter the "Öffnen ..." dialog offers.
    w.Dateidialog = nullptr;
    EXPECT_EQ(Dateidialog_filter(w.ffnen2), QStringList{QString::fromUtf8(f.filter)});

    // The component names under the pointer.
    p.L().Bauteilhinweise = true;
    const auto bank = p.Punkt_von(Tlabor::Bauteil_Bank);
    ASSERT_TRUE(bank.has_value());
    w.Image1MouseMove(bank->x(), bank->y());
    EXPECT_EQ(w.Image1->toolTip(), QString::fromUtf8(f.bank));

    TFormFeinheiten feinheiten(w.Lab(), QPoint(w.Panelanker_x, w.Panelanker_y), 96);
    EXPECT_EQ(feinheiten.windowTitle(), QString::fromUtf8(f.feinheiten));

    w.Foto_entfernen(2);
    EXPECT_EQ(w.Foto_Typ[1]->text(), QString::fromUtf8(f.kein_foto));
}

TEST_F(Programmtexte, FolgenDerGewaehltenSprache) {
    for (const TFall& f : Faelle) {
        TFensterprobe p(1024, 768, 96, false);
        Sprache_waehlen(f.datei);
        p.w->show();
        Pruefen(p, f);
    }
}

// In English the window shows no German word of its own. What stays German is the course
// (its menu "Lehrgang" hidden without it) and its help pages (menus disabled outside German):
// menus the user cannot open.
TEST_F(Programmtexte, EnglischesFensterOhneDeutscheTexte) {
    TFensterprobe p(1024, 768, 96, false);
    Sprache_waehlen("english");
    p.w->show();
    EXPECT_FALSE(p.w->Lehrgang().Labor4->menuAction()->isEnabled());
    EXPECT_FALSE(p.w->Lehrgang().Lexikon2->menuAction()->isEnabled());
    QStringList verschlossen;
    for (QMenu* m : p.w->menuBar()->findChildren<QMenu*>()) {
        const QAction* a = m->menuAction();
        if (a->isVisible() && a->isEnabled()) continue;
        for (QAction* b : m->findChildren<QAction*>()) verschlossen << b->text().remove('&');
        for (QMenu* u : m->findChildren<QMenu*>()) verschlossen << u->title().remove('&');
    }
    EXPECT_EQ(Deutsche_Texte(p.w.get(), verschlossen).join(" | ").toStdString(), "");
}

// The language chosen in the intro window between two showings of the laboratory.
TEST_F(Programmtexte, SprachwechselZwischenZweiAnzeigen) {
    TFensterprobe p(1024, 768, 96, false);
    Sprache_waehlen("deutsch");
    p.w->show();
    Pruefen(p, Faelle[1]);
    p.w->hide();
    Sprache_waehlen("english");
    p.w->show();
    Pruefen(p, Faelle[0]);
    p.w->hide();
    Sprache_waehlen("deutsch");
    p.w->show();
    Pruefen(p, Faelle[1]);
}

TEST(ProgrammtexteWahl, NurEnglischIstEnglisch) {
    EXPECT_TRUE(Programmtexte_englisch("Englisch"));
    for (const char* s : {"Deutsch", "Tuerkisch", "Svenska", "Español", "Français", ""})
        EXPECT_FALSE(Programmtexte_englisch(s)) << s;
}

} // namespace
