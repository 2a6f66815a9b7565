// The info window: German is 636 wide with the German note and no credit lines, every other
// language 300 wide with the credit lines; the Turkish, English and Swedish title fonts; nothing
// is cut or overlaps in any language; fonts follow the screen's ppi; place on the screen; OK
// and Esc close it.

#include "startup/FormInfoBox.h"
#include "startup/Dialoghilfe.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

// Loads a language file from the source tree and makes it the program's language, as the intro
// window does (Programm().Sprache is the language's text 1).
void Sprache_waehlen(const std::string& datei) {
    // ASSERT_TRUE in a void helper only leaves this helper when the file fails to load; the
    // calling test then goes on with whatever language was loaded before, so failures can show up
    // later as wrong texts.
    ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + datei + ".txt"));
    // The whole program state is reset before the language is set, so a value left by an earlier
    // loop pass or an earlier test cannot change the window built next.
    Programm() = TProgrammzustand{};
    Programm().Sprache = Sprachtext(1);
}

// The six shipped language files by file name. Each loop below builds one window per entry, and
// only "deutsch" is expected to get the wide layout with the note.
const char* const Alle_Sprachen[] = {"deutsch", "english", "francais",
                                     "spanish", "svenska", "tuerkish"};

// Builds a screen description with only width, height and ppi set; the defaults 96 ppi and a 1024
// x 768 screen are what most cases below use.
TBildschirm Schirm(int breite, int hoehe, int ppi = 96) {
    TBildschirm b;
    b.Breite = breite;
    b.Hoehe = hoehe;
    b.ppi = ppi;
    return b;
}

class FormInfoBox : public testing::Test {
protected:
    // German is loaded again and the state reset after every test, so the language a test switched
    // to does not reach the next test.
    void TearDown() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
    }
};

TEST_F(FormInfoBox, DeutschBreitMitHinweisSonstSchmalMitNachweisen) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        TFormInfoBox f(Schirm(1024, 768));
        // The place is decided on showing; the test platform may move a shown window.
        f.FormShow();
        // Expected place: x centres the window, e.g. (1024 - 636) / 2 = 194 for German or (1024 -
        // 300) / 2 = 362 otherwise, and y leaves a third of the free height above it, (768 - 306)
        // / 3 = 154.
        EXPECT_EQ(f.pos(), QPoint((1024 - f.width()) / 2, (768 - 306) / 3)) << sprache;
        f.show();
        // Only the file named "deutsch" counts as German; every other language expects the
        // 300-wide window with the credit lines and without the note.
        const bool deutsch = std::string(sprache) == "deutsch";
        EXPECT_EQ(f.size(), QSize(deutsch ? 636 : 300, 306)) << sprache;
        EXPECT_EQ(f.Memo2->isVisible(), deutsch) << sprache;
        EXPECT_EQ(f.Label_programmer->isVisible(), !deutsch) << sprache;
        EXPECT_EQ(f.Label_translator->isVisible(), !deutsch) << sprache;
        // The title and both credit lines come from language texts 11, 40 and 41 of the loaded
        // file, compared as std::string, so they follow whichever language file is loaded.
        EXPECT_EQ(f.Memo1->text().toStdString(), Sprachtext(11)) << sprache;
        EXPECT_EQ(f.Label1->text(), "Version 3.3");
        EXPECT_EQ(f.Label_programmer->text().toStdString(), Sprachtext(40)) << sprache;
        EXPECT_EQ(f.Label_translator->text().toStdString(), Sprachtext(41)) << sprache;
        f.hide();
    }
}

// Beside the program's own "Version 3.3" the installed package's version stands in the same
// row, right-aligned, its text clear of "Version 3.3" in every language.
TEST_F(FormInfoBox, NenntDieVersionDesPakets) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        TFormInfoBox f(Schirm(1024, 768));
        f.show();
        ASSERT_NE(f.LabelPaket, nullptr);
        // The label shows the package name followed by SUITE_VERSION, the same in every language.
        EXPECT_EQ(f.LabelPaket->text(), QStringLiteral("Wellenoptik ") + SUITE_VERSION);
        EXPECT_TRUE(f.LabelPaket->isVisible()) << sprache;
        const QRect r = f.LabelPaket->geometry();
        // The label is right-aligned, so its text begins at the right edge minus the text's
        // advance, not at the left edge of its geometry.
        const int paket_links = r.right() - f.LabelPaket->fontMetrics().horizontalAdvance(
                                                f.LabelPaket->text());
        const int version_rechts = f.Label1->geometry().left() +
                                   f.Label1->fontMetrics().horizontalAdvance(f.Label1->text());
        // At least 8 pixels between the end of "Version 3.3" and the start of the package text;
        // text advances are compared because either label's rectangle may be wider than its text.
        EXPECT_GT(paket_links, version_rechts + 8) << sprache;
        EXPECT_GE(paket_links, 0);
        EXPECT_LE(r.right(), f.width());
        EXPECT_FALSE(r.intersects(f.BitBtn1->geometry())) << sprache;
        f.hide();
    }
}

TEST_F(FormInfoBox, NichtsAbgeschnittenNichtsUeberlappt) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        TFormInfoBox f(Schirm(1024, 768));
        f.show();
        std::vector<QWidget*> teile = {f.Memo1, f.Label1, f.BitBtn1};
        // Hidden labels are skipped: German hides the credit labels and the other languages hide
        // Memo2, so each language checks only what it shows.
        for (QLabel* l : {f.Memo1, f.Label1, f.Memo2, f.Label_programmer, f.Label_translator}) {
            if (!l->isVisible()) continue;
            EXPECT_TRUE(Text_passt(l)) << sprache << " " << l->objectName().toStdString();
            EXPECT_TRUE(f.rect().contains(l->geometry()))
                << sprache << " " << l->objectName().toStdString();
        }
        EXPECT_TRUE(Text_passt(f.BitBtn1));
        // The credit labels join the overlap check only when visible, that is outside German.
        if (f.Label_programmer->isVisible()) {
            teile.push_back(f.Label_programmer);
            teile.push_back(f.Label_translator);
        }
        // The left half stacks title, version, credits and OK without overlap.
        for (std::size_t i = 0; i < teile.size(); ++i)
            for (std::size_t j = i + 1; j < teile.size(); ++j)
                EXPECT_FALSE(teile[i]->geometry().intersects(teile[j]->geometry()))
                    << sprache << " " << teile[i]->objectName().toStdString() << " / "
                    << teile[j]->objectName().toStdString();
        // The title stays within the left 300 pixels, which is the whole narrow window and the
        // left part of the German one.
        EXPECT_LE(f.Memo1->geometry().right(), 300) << sprache;
        // With SLIT_BILDER set, a picture of each language's window is saved into that folder; the
        // test passes or fails the same without it.
        if (const char* ordner = std::getenv("SLIT_BILDER"))
            f.grab().save(QString("%1/infofenster_%2.png").arg(ordner, sprache));
        f.hide();
    }
}

TEST_F(FormInfoBox, TitelschriftenJeSprache) {
    struct TFall {
        const char* Datei;
        int Links;  // left of the title
        int Punkte; // the rule's title size (smaller only when it would not fit)
        int Kreditpunkte;
        bool Leerer_titel;
    };
    // English and Swedish expect 28 point at x 20, Turkish 32 point at x 18 with 9-point credits
    // and an empty window title, the other three 15 point at x 16.
    const TFall faelle[] = {
        {"deutsch", 16, 15, 7, false},  {"english", 20, 28, 7, false},
        {"svenska", 20, 28, 7, false},  {"tuerkish", 18, 32, 9, true},
        {"francais", 16, 15, 7, false}, {"spanish", 16, 15, 7, false},
    };
    for (const TFall& t : faelle) {
        Sprache_waehlen(t.Datei);
        TFormInfoBox f(Schirm(1024, 768));
        f.show();
        EXPECT_EQ(f.Memo1->x(), t.Links) << t.Datei;
        EXPECT_TRUE(f.Memo1->font().bold()) << t.Datei;
        EXPECT_LE(f.Memo1->font().pointSize(), t.Punkte) << t.Datei;
        // A title keeps the rule's size when it fits; else the largest size that fits.
        EXPECT_TRUE(TFormInfoBox::Titel_passt(f.Memo1->font(), f.Memo1->width(), f.Memo1->text()))
            << t.Datei;
        // When the size was lowered, one point more must fail Titel_passt, so e.g. 27 under a rule
        // of 28 is accepted only if 28 does not fit the label's width.
        if (f.Memo1->font().pointSize() < t.Punkte) {
            QFont groesser = f.Memo1->font();
            groesser.setPointSize(groesser.pointSize() + 1);
            EXPECT_FALSE(TFormInfoBox::Titel_passt(groesser, f.Memo1->width(), f.Memo1->text()))
                << t.Datei;
        }
        EXPECT_EQ(f.Label_programmer->font().pointSize(), t.Kreditpunkte) << t.Datei;
        EXPECT_EQ(f.windowTitle().isEmpty(), t.Leerer_titel) << t.Datei;
        if (!t.Leerer_titel) {
            EXPECT_EQ(f.windowTitle(), "Info");
        }
        // The title font family is checked for every language, including those with a different
        // size rule.
        EXPECT_EQ(f.Memo1->font().family(), "Liberation Sans") << t.Datei;
        f.hide();
    }
}

TEST_F(FormInfoBox, SchriftenFolgenDenPunktenJeZoll) {
    Sprache_waehlen("deutsch");
    struct TFall {
        int ppi, Fenster, Titel, Kredit;
    };
    // Round(n * 96 / ppi): 10, 15, 7 at 96; at 120: 8, 12, 5.6 -> 6; at 144: 6.67 -> 7, 10,
    // 4.67 -> 5.
    const TFall faelle[] = {{96, 10, 15, 7}, {120, 8, 12, 6}, {144, 7, 10, 5}};
    for (const TFall& t : faelle) {
        TFormInfoBox f(Schirm(1024, 768, t.ppi));
        f.show();
        // Window, note and credits scale from 10, 15 and 7 points, while Label1 keeps a pixel size
        // of 16 at every ppi and so does not follow the screen.
        EXPECT_EQ(f.font().pointSize(), t.Fenster) << t.ppi;
        EXPECT_EQ(f.Memo2->font().pointSize(), t.Fenster) << t.ppi;
        EXPECT_EQ(f.Memo1->font().pointSize(), t.Titel) << t.ppi;
        EXPECT_EQ(f.Label_programmer->font().pointSize(), t.Kredit) << t.ppi;
        EXPECT_EQ(f.Label1->font().pixelSize(), 16) << t.ppi;
        f.hide();
    }
}

TEST_F(FormInfoBox, LageAufDemBildschirm) {
    struct TFall {
        QSize Bildschirm;
        int Breite;
        QPoint Lage;
    };
    const TFall faelle[] = {
        {{1024, 768}, 636, {194, 154}}, // (1024 - 636) / 2, (768 - 306) / 3
        {{1024, 768}, 300, {362, 154}},  {{800, 600}, 636, {82, 98}},
        {{1281, 1025}, 300, {490, 239}}, // 490.5 and 239.67 truncated
        {{500, 200}, 636, {-68, -35}},   // smaller than the window: towards zero
    };
    // Lage depends only on screen size and window width: e.g. 800 x 600 with 636 gives (800 - 636)
    // / 2 = 82 and (600 - 306) / 3 = 98, and 500 x 200 gives -68 and -106 / 3 = -35.33, truncated
    // to -35.
    for (const TFall& t : faelle)
        EXPECT_EQ(TFormInfoBox::Lage(t.Bildschirm, t.Breite), t.Lage)
            << t.Bildschirm.width() << "x" << t.Bildschirm.height() << " " << t.Breite;

    Sprache_waehlen("deutsch");
    TFormInfoBox f(Schirm(800, 600));
    // Built but not shown, the German window already stands at the place for 800 x 600 and its
    // width 636.
    EXPECT_EQ(f.pos(), QPoint(82, 98));
}

TEST_F(FormInfoBox, OkUndEscSchliessen) {
    Sprache_waehlen("english");
    TFormInfoBox f(Schirm(1024, 768));
    EXPECT_TRUE(f.isModal());
    EXPECT_TRUE(f.BitBtn1->isDefault());
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

    // exec() runs its own event loop and blocks, so the click is queued with a zero-delay timer
    // that fires once that loop runs.
    QTimer::singleShot(0, &f, [&] { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); });
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());

    // Esc rejects while OK accepts, so the return value of exec tells which way the dialog was
    // closed.
    QTimer::singleShot(0, &f, [&] { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());

    // Return triggers the default button OK, checked above with isDefault, so it accepts like a
    // click.
    QTimer::singleShot(0, &f, [&] { QTest::keyClick(&f, Qt::Key_Return); });
    EXPECT_EQ(f.exec(), QDialog::Accepted);
}

TEST_F(FormInfoBox, DeutscherHinweis) {
    const QString h = TFormInfoBox::Hinweis();
    EXPECT_TRUE(h.contains("Doppelspalt"));
    EXPECT_TRUE(h.contains("Interferenz"));
    EXPECT_TRUE(h.contains("Orvendahl"));
    // Sentences are counted as occurrences of ". " plus one when the text ends with a period; the
    // note must have four to eight.
    const qsizetype saetze = h.count(". ") + (h.endsWith('.') ? 1 : 0);
    EXPECT_GE(saetze, 4);
    EXPECT_LE(saetze, 8);
}

} // namespace
