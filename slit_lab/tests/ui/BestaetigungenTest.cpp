// The quit confirmation and the new-experiment confirmation: the answer of each button and of
// Esc, the texts of every language (the Turkish quit confirmation without title and at 12
// points), nothing cut in any language, the marked letters alone press their buttons, and the
// place on the screen. Also the shared rules of Dialoghilfe.

#include "startup/Dialoghilfe.h"
#include "startup/FormBestaetigen.h"
#include "startup/FormInfo.h"
#include "startup/FormInfoBox.h"
#include "startup/FormStandWeg.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Loads the language file first and then resets the whole program state, so `Sprache` must be set
// afterwards from text 1 of the file just loaded; swapping the last two steps would wipe it. The
// fatal ASSERT only leaves this helper, so the calling test goes on after a failed load.
void Sprache_waehlen(const std::string& datei) {
    ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + datei + ".txt"));
    Programm() = TProgrammzustand{};
    Programm().Sprache = Sprachtext(1);
}

// These are the six language file names as they stand (the tests compare against the spelling
// "tuerkish"). Every per-language test walks through all six.
const char* const Alle_Sprachen[] = {"deutsch", "english", "francais",
                                     "spanish", "svenska", "tuerkish"};

TBildschirm Schirm1024() {
    return TBildschirm{}; // 1024 x 768 at 96 ppi
}

// Each test starts in German with fresh program state. TearDown reloads German, so a test that
// loops over the languages does not leave the last one loaded for the tests after it.
class Bestaetigungen : public testing::Test {
protected:
    void SetUp() override { Sprache_waehlen("deutsch"); }
    void TearDown() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
    }
};

using TBA = TFormBestaetigen::TAntwort;
using TSA = TForm_StandWeg::TAntwort;

// Runs the dialog modally; once it is up, `handlung` acts on it.
template <class TDialog> auto Fragen_mit(TDialog& d, std::function<void()> handlung) {
    // The zero-delay timer only fires once the event loop of `Fragen()` runs, so the action
    // reaches the dialog while it is shown. Using `&d` as the timer's context drops the call if
    // the dialog is gone first. The result is whatever `Fragen()` returns.
    QTimer::singleShot(0, &d, handlung);
    return d.Fragen();
}

// One dialog object serves every case, so each answer must also close it; otherwise the next
// `Fragen()` would start on a window that is still open. Each answer is checked twice, as the
// return value and through `Antwort()`, so both must agree.
TEST_F(Bestaetigungen, BeendenAntwortJeKnopfUndEsc) {
    TFormBestaetigen d(Schirm1024());
    struct TFall {
        const char* Name;
        std::function<void()> Handlung;
        TBA Antwort;
    };
    const TFall faelle[] = {
        {"Ja", [&] { QTest::mouseClick(d.BitBtn_Ja, Qt::LeftButton); }, TBA::Ja},
        {"Nein", [&] { QTest::mouseClick(d.BitBtn_nein, Qt::LeftButton); }, TBA::Nein},
        {"Abbruch", [&] { QTest::mouseClick(d.BitBtn_abbruch, Qt::LeftButton); }, TBA::Abbruch},
        {"Esc", [&] { QTest::keyClick(&d, Qt::Key_Escape); }, TBA::Abbruch},
        {"j", [&] { QTest::keyClick(&d, Qt::Key_J); }, TBA::Ja},
        {"n", [&] { QTest::keyClick(&d, Qt::Key_N); }, TBA::Nein},
        {"Alt+N", [&] { QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier); }, TBA::Nein},
        // Enter presses the button with the focus, which is Ja when the window comes up.
        {"Enter", [&] { QTest::keyClick(&d, Qt::Key_Return); }, TBA::Ja},
    };
    for (const TFall& t : faelle) {
        EXPECT_EQ(Fragen_mit(d, t.Handlung), t.Antwort) << t.Name;
        EXPECT_EQ(d.Antwort(), t.Antwort) << t.Name;
        EXPECT_FALSE(d.isVisible()) << t.Name;
    }
}

// The new-experiment question has only Ja and Abbruch, so Esc and the Abbruch button both give
// Abbruch. The letter j presses Ja through its marked letter.
TEST_F(Bestaetigungen, NeuerVersuchAntwortJeKnopfUndEsc) {
    TForm_StandWeg d(Schirm1024());
    struct TFall {
        const char* Name;
        std::function<void()> Handlung;
        TSA Antwort;
    };
    const TFall faelle[] = {
        {"Ja", [&] { QTest::mouseClick(d.BitBtn_Ja, Qt::LeftButton); }, TSA::Ja},
        {"Abbruch", [&] { QTest::mouseClick(d.BitBtn_abbruch, Qt::LeftButton); }, TSA::Abbruch},
        {"Esc", [&] { QTest::keyClick(&d, Qt::Key_Escape); }, TSA::Abbruch},
        {"j", [&] { QTest::keyClick(&d, Qt::Key_J); }, TSA::Ja},
        {"n (no such button)",
         [&] {
             // N matches no button here, so nothing happens. The following Esc ends the modal loop
             // with Abbruch; without it `Fragen()` would never return and the test would hang.
             QTest::keyClick(&d, Qt::Key_N);
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         TSA::Abbruch},
    };
    for (const TFall& t : faelle) {
        EXPECT_EQ(Fragen_mit(d, t.Handlung), t.Antwort) << t.Name;
        EXPECT_FALSE(d.isVisible()) << t.Name;
    }
}

// Only the Turkish quit confirmation differs: it has an empty title and a 12-point label. The
// new-experiment confirmation keeps title 202 and 10 points in every language. The button font
// family must equal `Programm().Schriftart`.
TEST_F(Bestaetigungen, TexteJeSprache) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        const bool tuerkisch = std::string(sprache) == "tuerkish";
        TFormBestaetigen b(Schirm1024());
        b.show();
        EXPECT_EQ(b.windowTitle().toStdString(), tuerkisch ? "" : Sprachtext(202)) << sprache;
        EXPECT_EQ(b.Label1->text().toStdString(), Sprachtext(400)) << sprache;
        EXPECT_EQ(b.BitBtn_Ja->text().toStdString(), Sprachtext(220)) << sprache;
        EXPECT_EQ(b.BitBtn_nein->text().toStdString(), Sprachtext(221)) << sprache;
        EXPECT_EQ(b.BitBtn_abbruch->text().toStdString(), Sprachtext(222)) << sprache;
        EXPECT_EQ(b.Label1->font().pointSize(), tuerkisch ? 12 : 10) << sprache;
        EXPECT_EQ(b.BitBtn_Ja->font().family().toStdString(), Programm().Schriftart);
        b.hide();

        TForm_StandWeg s(Schirm1024());
        s.show();
        EXPECT_EQ(s.windowTitle().toStdString(), Sprachtext(202)) << sprache;
        EXPECT_EQ(s.Label1->text().toStdString(), Sprachtext(402)) << sprache;
        EXPECT_EQ(s.BitBtn_Ja->text().toStdString(), Sprachtext(220)) << sprache;
        EXPECT_EQ(s.BitBtn_abbruch->text().toStdString(), Sprachtext(222)) << sprache;
        EXPECT_EQ(s.Label1->font().pointSize(), 10) << sprache;
        s.hide();
    }
}

// Both window sizes are fixed in every language (409×141 and 408×137). So longer translations must
// fit inside the same rectangles: no text may be cut, and no button may leave the window or
// overlap the label.
TEST_F(Bestaetigungen, NichtsAbgeschnittenInKeinerSprache) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        TFormBestaetigen b(Schirm1024());
        b.show();
        EXPECT_EQ(b.size(), QSize(409, 141));
        EXPECT_TRUE(Text_passt(b.Label1)) << sprache;
        for (QPushButton* k : {b.BitBtn_Ja, b.BitBtn_nein, b.BitBtn_abbruch}) {
            EXPECT_TRUE(Text_passt(k)) << sprache << " " << k->objectName().toStdString();
            EXPECT_TRUE(b.rect().contains(k->geometry()));
            EXPECT_FALSE(k->geometry().intersects(b.Label1->geometry()));
        }
        EXPECT_TRUE(b.rect().contains(b.Label1->geometry()));

        TForm_StandWeg s(Schirm1024());
        s.show();
        EXPECT_EQ(s.size(), QSize(408, 137));
        EXPECT_TRUE(Text_passt(s.Label1)) << sprache;
        for (QPushButton* k : {s.BitBtn_Ja, s.BitBtn_abbruch}) {
            EXPECT_TRUE(Text_passt(k)) << sprache << " " << k->objectName().toStdString();
            EXPECT_TRUE(s.rect().contains(k->geometry()));
            EXPECT_FALSE(k->geometry().intersects(s.Label1->geometry()));
        }
        EXPECT_TRUE(s.rect().contains(s.Label1->geometry()));
        // If `SLIT_BILDER` names a folder, a PNG of each window is saved there per language, for
        // looking at by eye.
        if (const char* ordner = std::getenv("SLIT_BILDER")) {
            b.grab().save(QString("%1/beenden_%2.png").arg(ordner, sprache));
            s.grab().save(QString("%1/neuer_versuch_%2.png").arg(ordner, sprache));
        }
    }
}

// `Lage` is (screen width − window width) / 2, (screen height − window height) / 3, with integer
// division that truncates toward zero. At 1024×768 the quit window gives 615/2 = 307 and 627/3 =
// 209. At 300×100 it gives −109/2 = −54, not −55, and −41/3 = −13, not −14.
TEST_F(Bestaetigungen, LageAufDemBildschirmUndOhneRahmenknoepfe) {
    struct TFall {
        QSize Bildschirm;
        QPoint Beenden, Neu;
    };
    const TFall faelle[] = {
        {{1024, 768}, {307, 209}, {308, 210}}, // 615/2 = 307.5, 627/3 = 209; 616/2, 631/3
        {{800, 600}, {195, 153}, {196, 154}},  // 391/2, 459/3; 392/2, 463/3 = 154.3
        {{300, 100}, {-54, -13}, {-54, -12}},  // -109/2 = -54.5, -41/3 = -13.7; -37/3
    };
    for (const TFall& t : faelle) {
        EXPECT_EQ(TFormBestaetigen::Lage(t.Bildschirm), t.Beenden) << t.Bildschirm.width();
        EXPECT_EQ(TForm_StandWeg::Lage(t.Bildschirm), t.Neu) << t.Bildschirm.width();
    }
    // The constructors place each window at its `Lage` for the screen they receive: 800×600 gives
    // (195,153) and (196,154). Both windows are modal and carry neither a close button nor a
    // system menu.
    TBildschirm klein;
    klein.Breite = 800;
    klein.Hoehe = 600;
    TFormBestaetigen b(klein);
    TForm_StandWeg s(klein);
    EXPECT_EQ(b.pos(), QPoint(195, 153));
    EXPECT_EQ(s.pos(), QPoint(196, 154));
    for (QDialog* d : {static_cast<QDialog*>(&b), static_cast<QDialog*>(&s)}) {
        EXPECT_TRUE(d->isModal());
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowSystemMenuHint);
    }
}

// With 96 ppi as the base, 144 ppi gives 10·96/144 = 6.67, which rounds to 7. For Turkish, 120 ppi
// gives 12·96/120 = 9.6, which rounds to 10.
TEST_F(Bestaetigungen, SchriftFolgtDenPunktenJeZoll) {
    struct TFall {
        int ppi;
        const char* Sprache;
        int Punkte;
    };
    // Round(10 * 96 / ppi), Turkish Round(12 * 96 / ppi).
    const TFall faelle[] = {{96, "deutsch", 10},
                            {120, "deutsch", 8},
                            {144, "deutsch", 7},
                            {120, "tuerkish", 10},
                            {144, "tuerkish", 8}};
    for (const TFall& t : faelle) {
        Sprache_waehlen(t.Sprache);
        TBildschirm schirm;
        schirm.ppi = t.ppi;
        TFormBestaetigen b(schirm);
        b.show();
        EXPECT_EQ(b.Label1->font().pointSize(), t.Punkte) << t.ppi << " " << t.Sprache;
        b.hide();
    }
}

// Window managers that draw buttons from the Motif decoration hint get "border and title"
// from the info, progress and both question windows (the intro is checked on the installed
// program under X11 by the install check).
TEST_F(Bestaetigungen, FensterOhneRandknoepfeSagenEsDemFenstermanager) {
    // The hint array is compared as a whole. Then each of the four windows must have a direct
    // child named "Randknopffilter" and must not ask for close, minimize or maximize buttons.
    const std::array<quint32, 5> erwartet = {3, 4, 10, 0, 0};
    EXPECT_EQ(Motif_Hinweise_ohne_Knoepfe(), erwartet);
    TFormBestaetigen b(Schirm1024());
    TForm_StandWeg s(Schirm1024());
    TForm_Info f;
    TFormInfoBox i(Schirm1024());
    for (QWidget* w : {static_cast<QWidget*>(&b), static_cast<QWidget*>(&s),
                       static_cast<QWidget*>(&f), static_cast<QWidget*>(&i)}) {
        EXPECT_NE(w->findChild<QObject*>("Randknopffilter", Qt::FindDirectChildrenOnly), nullptr)
            << w->metaObject()->className();
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }
}

// The marked letter is the one after a single `&`, in lower case. `&&` stands for a literal
// ampersand, and a lone `&` at the end marks nothing. Both of these, and a text without `&`, give
// a null `QChar`. `fromUtf8` keeps the accented letter of "&Sí" intact.
TEST(Dialoghilfe, Kuerzelzeichen) {
    struct TFall {
        const char* Text;
        QChar Zeichen;
    };
    const TFall faelle[] = {{"&Ja", 'j'},        {"Abbruch", QChar()}, {"Ne&in", 'i'},
                            {"A && B", QChar()}, {"A && &B", 'b'},     {"&", QChar()},
                            {"&Sí", 's'},        {"&Evet", 'e'}};
    for (const TFall& t : faelle)
        EXPECT_EQ(Kuerzelzeichen(QString::fromUtf8(t.Text)), t.Zeichen) << t.Text;
}

// A key press counts only if its text matches a marked letter, in either case, with no Ctrl. The
// disabled button never fires and the call returns false for it. Of the six cases, j and Shift+J
// press Ja and n presses Nein, hence the counts 2, 1 and 0.
TEST(Dialoghilfe, BuchstabeDrueckt) {
    QWidget w;
    QPushButton ja("&Ja", &w), nein("&Nein", &w), aus("&Aus", &w);
    aus.setEnabled(false);
    int ja_zahl = 0, nein_zahl = 0, aus_zahl = 0;
    QObject::connect(&ja, &QPushButton::clicked, [&] { ++ja_zahl; });
    QObject::connect(&nein, &QPushButton::clicked, [&] { ++nein_zahl; });
    QObject::connect(&aus, &QPushButton::clicked, [&] { ++aus_zahl; });
    struct TFall {
        Qt::Key Taste;
        Qt::KeyboardModifiers Mod;
        QString Text;
        bool Gedrueckt;
    };
    const TFall faelle[] = {
        {Qt::Key_J, Qt::NoModifier, "j", true},  {Qt::Key_J, Qt::ShiftModifier, "J", true},
        {Qt::Key_N, Qt::NoModifier, "n", true},  {Qt::Key_J, Qt::ControlModifier, "j", false},
        {Qt::Key_X, Qt::NoModifier, "x", false}, {Qt::Key_A, Qt::NoModifier, "a", false},
    };
    for (const TFall& t : faelle) {
        QKeyEvent e(QEvent::KeyPress, t.Taste, t.Mod, t.Text);
        EXPECT_EQ(Kuerzeltaste_druecken(&e, {&ja, &nein, &aus}), t.Gedrueckt)
            << t.Text.toStdString();
    }
    EXPECT_EQ(ja_zahl, 2);
    EXPECT_EQ(nein_zahl, 1);
    EXPECT_EQ(aus_zahl, 0); // disabled
}

// A width of the text's advance plus 4 holds the sentence on one line. At 80 pixels it wraps into
// more lines than one line height holds, and at 20 line heights it fits again. A single word wider
// than the label fails even with room to spare, since a word is not broken.
TEST(Dialoghilfe, TextPasst) {
    QLabel l;
    l.setWordWrap(true);
    l.setText("Ein Satz mit mehreren Wörtern, der umbrochen wird.");
    const int zeile = l.fontMetrics().height();
    l.resize(l.fontMetrics().horizontalAdvance(l.text()) + 4, zeile);
    EXPECT_TRUE(Text_passt(&l)); // one line
    l.resize(80, zeile);
    EXPECT_FALSE(Text_passt(&l)); // wraps into lines the height does not hold
    l.resize(80, 20 * zeile);
    EXPECT_TRUE(Text_passt(&l));
    l.setText("Donaudampfschifffahrtsgesellschaftskapitän");
    EXPECT_FALSE(Text_passt(&l)); // one word wider than the label
}

} // namespace
