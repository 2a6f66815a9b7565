// The intro window: the checks at creation (screen width and colour depth, command line,
// language files, user name), its captions and fonts per language, the hot spots of the title
// picture with their notes, the marquee of the goodbye screen tick by tick, and the way to the
// laboratory and back.
//
// With SLIT_INTRO_BILDER set to a folder, the test "Ansichten" writes the window in course mode,
// in free mode with a note, and as the goodbye screen as PNG files there.

#include "startup/FormIntro.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/Titelbild.h"
#include "ui/Zarvoneltik.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// One message box call as captured by Aufnehmer: its kind, title and text, kept in call order in
// meldungen_.
struct TAufgezeichnet {
    TMeldungsart Art;
    QString Titel;
    QString Text;
};

class FormIntro : public testing::Test {
protected:
    // The program state is saved before and restored after every test, because building a
    // TForm_Intro writes into Programm(): course flag, colour flag, language, user name and the
    // reward flag.
    void SetUp() override { gesichert_ = Programm(); }
    void TearDown() override {
        Programm() = gesichert_;
        // German is reloaded because several tests switch the language or load files from a
        // temporary folder.
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
    }

    // A start on a 1024 x 768 screen in full colour with all shipped languages.
    static TIntrostart Start(std::vector<std::string> parameter = {}) {
        // These defaults pass every start check: width 1024 is at least 1000, depth 24 is at least
        // 15, the shipped language folder is used and the login name is not empty.
        TIntrostart s;
        s.Bildschirm.Breite = 1024;
        s.Bildschirm.Hoehe = 768;
        s.Bildschirm.Farbtiefe = 24;
        s.Bildschirm.ppi = 96;
        s.Parameter = std::move(parameter);
        s.Sprachordner = {SLIT_SOURCE_LANGUAGES};
        s.Anmeldename = "anna";
        return s;
    }

    // Records every message box and answers with the next prepared answer (Ignore when none).
    TMeldung Aufnehmer() {
        // Each call is appended to meldungen_ and answers are taken front first, so a case with
        // two prompts lists the width answer before the depth answer.
        return [this](TMeldungsart art, const QString& titel, const QString& text) {
            meldungen_.push_back({art, titel, text});
            // With no prepared answer Ignore is returned, which lets the start go on past any
            // Cancel/Ignore prompt.
            if (antworten_.empty()) return TAntwort::Ignorieren;
            const TAntwort a = antworten_.front();
            antworten_.pop_front();
            return a;
        };
    }

    // A folder with the given language files (name -> content).
    static void Datei_schreiben(const QString& ordner, const char* name,
                                const std::string& inhalt) {
        // Binary mode writes the content byte for byte, without newline translation, so the
        // language file holds exactly the given text.
        std::ofstream aus(QDir(ordner).filePath(name).toStdString(), std::ios::binary);
        aus << inhalt;
    }

    // Both containers are open to the tests; each case clears or refills them before it builds a
    // window.
    std::vector<TAufgezeichnet> meldungen_;
    std::deque<TAntwort> antworten_;

private:
    TProgrammzustand gesichert_;
};

// Text of the Cancel/Ignore prompt shown for widths from 701 to 999, shared by the width and the
// colour-depth tests.
const QString Text_Breite_klein =
    "Das Programm ist für eine Bildschirmauflösung von 1024x768 Pixeln optimiert.\nFalls möglich "
    "brechen Sie bitte an dieser Stelle ab und nehmen unter "
    "START/EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/EINSTELLUNGEN entsprechende Änderungen vor.";

// ------------------------------------------------------------------------------ command line

TEST_F(FormIntro, Kommandozeile) {
    struct TFall {
        std::vector<std::string> Parameter;
        bool Kurs;
        const char* Meldung; // nullptr: none
    };
    // Parameters are matched whole per argument and case-sensitively: "-l" enables course mode,
    // "-d" is accepted without visible effect here, anything else ends the start with one error.
    const TFall faelle[] = {
        {{}, false, nullptr},
        {{"-l"}, true, nullptr},
        {{"-d"}, false, nullptr},
        {{"-l", "-d"}, true, nullptr},
        {{"-d", "-l"}, true, nullptr},
        {{"-L"}, false, "Unbekannter Parameter : -L"},
        {{"x"}, false, "Unbekannter Parameter : x"},
        {{"-l -d"}, false, "Unbekannter Parameter : -l -d"}, // one argument: compared whole
        {{"-l", "-D"}, true, "Unbekannter Parameter : -D"},  // "-l" was seen before
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.Parameter));
        meldungen_.clear();
        // The flag is first set to the opposite of the expected result, so the check below shows
        // that the constructor wrote it.
        Programm().Kurs_moeglich = !f.Kurs;
        TForm_Intro intro(Start(f.Parameter), Aufnehmer());
        EXPECT_EQ(Programm().Kurs_moeglich, f.Kurs);
        if (f.Meldung) {
            ASSERT_EQ(meldungen_.size(), 1u);
            EXPECT_EQ(meldungen_[0].Art, TMeldungsart::Fehler);
            EXPECT_EQ(meldungen_[0].Titel, "FEHLER");
            EXPECT_EQ(meldungen_[0].Text, f.Meldung);
            EXPECT_TRUE(intro.Beenden_verlangt());
            EXPECT_EQ(intro.Exitcode(), 1);
            // The command line is checked before the language files are looked up, so an error
            // leaves the library list empty.
            EXPECT_TRUE(intro.Bibliotheksnamen().empty()); // ended before the languages
        } else {
            EXPECT_TRUE(meldungen_.empty());
            EXPECT_FALSE(intro.Beenden_verlangt());
            EXPECT_EQ(intro.Exitcode(), 0);
            // Course: the name is asked; free mode: the language.
            EXPECT_EQ(intro.Edit_Name->isVisibleTo(&intro), f.Kurs);
            EXPECT_EQ(intro.Label_IhrName->isVisibleTo(&intro), f.Kurs);
            EXPECT_EQ(intro.ComboBox_Sprache->isVisibleTo(&intro), !f.Kurs);
            EXPECT_EQ(intro.Label_IhreSprache->isVisibleTo(&intro), !f.Kurs);
        }
    }
}

// An experiment's settings file on the command line (the desktop's "open with"): taken when it
// exists and ends in ".zmk"; anything else stays an unknown parameter.
TEST_F(FormIntro, VersuchsdateiAufDerKommandozeile) {
    // Only leer.zmk is a file that exists and ends in ".zmk"; the loop below tries a language
    // file, a missing ".zmk" and a folder.
    const std::string leer = SLIT_SOURCE_LANGUAGES "/../leer.zmk";
    const std::string sprache = SLIT_SOURCE_LANGUAGES "/deutsch.txt";
    const std::string fehlt = SLIT_SOURCE_LANGUAGES "/../gibt_es_nicht.zmk";
    {
        meldungen_.clear();
        TForm_Intro intro(Start({"-l", leer}), Aufnehmer());
        EXPECT_TRUE(meldungen_.empty());
        EXPECT_FALSE(intro.Beenden_verlangt());
        EXPECT_TRUE(Programm().Kurs_moeglich);
        EXPECT_EQ(intro.Versuchsdatei, leer);
    }
    // Each of these is reported as an unknown parameter, ends the start and leaves Versuchsdatei
    // empty.
    for (const std::string& p : {sprache, fehlt, std::string(SLIT_SOURCE_LANGUAGES "/..")}) {
        SCOPED_TRACE(p);
        meldungen_.clear();
        TForm_Intro intro(Start({p}), Aufnehmer());
        ASSERT_EQ(meldungen_.size(), 1u);
        EXPECT_EQ(meldungen_[0].Text, QString::fromStdString("Unbekannter Parameter : " + p));
        EXPECT_TRUE(intro.Beenden_verlangt());
        EXPECT_TRUE(intro.Versuchsdatei.empty());
    }
    // One experiment only: a second file is unknown.
    meldungen_.clear();
    // A second settings file is an unknown parameter, so the window asks to end.
    TForm_Intro zwei(Start({leer, leer}), Aufnehmer());
    EXPECT_TRUE(zwei.Beenden_verlangt());
}

// ------------------------------------------------------------------------ screen and colours

TEST_F(FormIntro, Bildschirmbreite) {
    struct TFall {
        int Breite;
        std::vector<TAntwort> Antworten;
        TMeldungsart Art; // of the one message, when there is one
        bool Meldung;
        bool Ende;
    };
    using A = TAntwort;
    using M = TMeldungsart;
    // Width ranges: up to 700 a plain error that always ends; 701 to 999 a Cancel/Ignore prompt
    // whose answer decides; from 1000 no message.
    const TFall faelle[] = {
        {640, {}, M::Fehler, true, true},
        {700, {}, M::Fehler, true, true},
        {701, {A::Abbrechen}, M::Abbrechen_Ignorieren, true, true},
        {701, {A::Ignorieren}, M::Abbrechen_Ignorieren, true, false},
        {800, {A::Ignorieren}, M::Abbrechen_Ignorieren, true, false},
        {999, {A::Abbrechen}, M::Abbrechen_Ignorieren, true, true},
        {999, {A::Ignorieren}, M::Abbrechen_Ignorieren, true, false},
        {1000, {}, M::Fehler, false, false},
        {1920, {}, M::Fehler, false, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Breite);
        meldungen_.clear();
        antworten_.assign(f.Antworten.begin(), f.Antworten.end());
        TIntrostart s = Start();
        s.Bildschirm.Breite = f.Breite;
        TForm_Intro intro(s, Aufnehmer());
        EXPECT_EQ(intro.Beenden_verlangt(), f.Ende);
        // The exit code is 1 whenever the window asks to end and 0 otherwise.
        EXPECT_EQ(intro.Exitcode(), f.Ende ? 1 : 0);
        ASSERT_EQ(meldungen_.size(), f.Meldung ? 1u : 0u);
        if (!f.Meldung) continue;
        EXPECT_EQ(meldungen_[0].Art, f.Art);
        if (f.Art == M::Fehler) {
            EXPECT_EQ(meldungen_[0].Titel, "FEHLER");
            EXPECT_EQ(meldungen_[0].Text,
                      "Das Programm ist ab einer Bildschirmauflösung von 800x600 Pixeln lauffähig. "
                      "Ihre aktuelle Konfiguration ist somit nicht ausreichend. Bitte nehmen Sie "
                      "unter EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/EINSTELLUNGEN entsprechende "
                      "Änderungen vor.");
        } else {
            EXPECT_EQ(meldungen_[0].Text, Text_Breite_klein);
        }
    }
}

TEST_F(FormIntro, Farbtiefe) {
    struct TFall {
        int Breite, Tiefe;
        std::vector<TAntwort> Antworten;
        std::size_t Meldungen;
        bool Ende, Farbarm;
    };
    using A = TAntwort;
    // Depth below 15 bit asks Cancel/Ignore: Ignore continues with Farbarm set, Cancel ends. At
    // 800 pixels the width prompt comes first, and cancelling it ends before the depth is checked.
    const TFall faelle[] = {
        {1024, 8, {A::Ignorieren}, 1, false, true},
        {1024, 8, {A::Abbrechen}, 1, true, false},
        {1024, 14, {A::Ignorieren}, 1, false, true},
        {1024, 15, {}, 0, false, false},
        {1024, 32, {}, 0, false, false},
        {800, 8, {A::Ignorieren, A::Ignorieren}, 2, false, true}, // width first, then depth
        {800, 8, {A::Abbrechen}, 1, true, false},                 // abort at the width
    };
    const QString text =
        "Das Programm ist für eine Farbtiefe von mindestens 15 bit (=32768 Farben) "
        "optimiert.\nFalls möglich brechen Sie bitte an dieser Stelle ab und "
        "nehmen unter START/EINSTELLUNGEN/SYSTEMSTEUERUNG/ANZEIGE/"
        "EINSTELLUNGEN\nentsprechende Änderungen vor.";
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Breite << " px, " << f.Tiefe << " bit");
        meldungen_.clear();
        antworten_.assign(f.Antworten.begin(), f.Antworten.end());
        // Preset to the opposite, as in Kommandozeile, so a value the constructor did not write
        // fails the check for the cases that go on.
        Programm().Farbarm = !f.Farbarm;
        TIntrostart s = Start();
        s.Bildschirm.Breite = f.Breite;
        s.Bildschirm.Farbtiefe = f.Tiefe;
        TForm_Intro intro(s, Aufnehmer());
        EXPECT_EQ(intro.Beenden_verlangt(), f.Ende);
        ASSERT_EQ(meldungen_.size(), f.Meldungen);
        if (!f.Ende) {
            EXPECT_EQ(Programm().Farbarm, f.Farbarm);
        }
        // The depth text is checked only when that prompt was shown: depth below 15, at least one
        // message, and not the case that ended at the width prompt.
        if (f.Tiefe < 15 && f.Meldungen > 0 && !(f.Breite < 1000 && f.Ende)) {
            EXPECT_EQ(meldungen_.back().Art, TMeldungsart::Abbrechen_Ignorieren);
            EXPECT_EQ(meldungen_.back().Text, text);
        }
        if (f.Breite < 1000) {
            EXPECT_EQ(meldungen_.front().Text, Text_Breite_klein);
        }
    }
}

TEST_F(FormIntro, MittigAufDemBildschirm) {
    struct TFall {
        int Breite, Hoehe;
        QPoint Lage;
    };
    // Halves round to the even neighbour: 234.5 gives 234 and 362.5 gives 362, but 235.5 gives
    // 236, while 104.5 gives 104.
    const TFall faelle[] = {
        {1024, 768, {234, 104}},  // 234.5 -> 234 (ties to even), 104
        {1280, 1024, {362, 232}}, // 362.5 -> 362
        {1026, 769, {236, 104}},  // 235.5 -> 236, 104.5 -> 104
        {1600, 900, {522, 170}},
    };
    for (const TFall& f : faelle) {
        TBildschirm b;
        b.Breite = f.Breite;
        b.Hoehe = f.Hoehe;
        EXPECT_EQ(TForm_Intro::Mittige_Lage(b), f.Lage) << f.Breite << "x" << f.Hoehe;
    }
    TForm_Intro intro(Start(), Aufnehmer());
    // The constructor places the window itself, at the centred place for 1024 x 768.
    EXPECT_EQ(intro.pos(), QPoint(234, 104));
    EXPECT_EQ(intro.size(), QSize(552, 543));
    EXPECT_FALSE(intro.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(intro.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// ---------------------------------------------------------------------------------- languages

TEST_F(FormIntro, KeineSprachdateiBeendet) {
    // An empty temporary folder: no language file is found even in course mode, the start ends
    // with an error and the language box holds a single placeholder entry.
    QTemporaryDir leer;
    ASSERT_TRUE(leer.isValid());
    TIntrostart s = Start({"-l"});
    s.Sprachordner = {leer.path().toStdString()};
    TForm_Intro intro(s, Aufnehmer());
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Art, TMeldungsart::Fehler);
    EXPECT_EQ(meldungen_[0].Titel, "FEHLER");
    EXPECT_EQ(meldungen_[0].Text, "Keine Sprachdatei (deutsch.txt, english.txt, ...) gefunden.");
    EXPECT_TRUE(intro.Beenden_verlangt());
    EXPECT_EQ(intro.Exitcode(), 1);
    EXPECT_EQ(intro.ComboBox_Sprache->count(), 1);
    EXPECT_EQ(intro.ComboBox_Sprache->itemText(0), "keine Sprache");
}

TEST_F(FormIntro, NurEnglisch) {
    QTemporaryDir ordner;
    // Only the English file is copied, so it becomes the language in both modes and
    // Programm().Sprache takes English's text 1.
    ASSERT_TRUE(QFile::copy(SLIT_SOURCE_LANGUAGES "/english.txt", ordner.filePath("english.txt")));
    for (const bool kurs : {false, true}) {
        SCOPED_TRACE(kurs ? "-l" : "free");
        TIntrostart s = Start(kurs ? std::vector<std::string>{"-l"} : std::vector<std::string>{});
        s.Sprachordner = {ordner.path().toStdString()};
        TForm_Intro intro(s, Aufnehmer());
        EXPECT_TRUE(meldungen_.empty());
        EXPECT_FALSE(intro.Beenden_verlangt());
        ASSERT_EQ(intro.ComboBox_Sprache->count(), 1);
        EXPECT_EQ(intro.ComboBox_Sprache->currentText(), "English");
        EXPECT_EQ(intro.Bibliotheksnamen(), std::vector<std::string>{"english"});
        EXPECT_EQ(intro.Aktuelle_Bibliothek(), "english");
        EXPECT_EQ(Programm().Sprache, "Englisch");
        EXPECT_EQ(Programm().Kurs_moeglich, kurs);
        EXPECT_EQ(intro.windowTitle(), "The Quantum Mechanical Zarvoneltik Experiment");
        EXPECT_EQ(intro.Label_IhrName->text(), "Your name:");
        EXPECT_EQ(intro.CloseButton->text(), "Exit");
    }
}

TEST_F(FormIntro, AlleSprachenUndWechsel) {
    TForm_Intro intro(Start(), Aufnehmer());
    // The box lists the languages in this order, and index 0, German, is chosen at the start.
    const QStringList erwartet = {"Deutsch", "English", "Turkish",
                                  "Svenska", "Español", "Francais"};
    QStringList liste;
    for (int i = 0; i < intro.ComboBox_Sprache->count(); ++i)
        liste << intro.ComboBox_Sprache->itemText(i);
    EXPECT_EQ(liste, erwartet);
    EXPECT_EQ(intro.ComboBox_Sprache->currentIndex(), 0);
    EXPECT_EQ(Programm().Sprache, "Deutsch");
    EXPECT_EQ(intro.windowTitle(), "Der quantenmechanische Zarvoneltikversuch");
    EXPECT_EQ(intro.Label_Einfuehrung->text(),
              "Die multimediale Einführung in die Welt der Quantenmechanik.");
    EXPECT_EQ(intro.StartButton->text(), "Start");
    EXPECT_EQ(intro.CloseButton->text(), "Ende");
    EXPECT_EQ(intro.Label_Dank->text(), "Vielen Dank für Ihren Besuch im Zarvoneltik-Labor!");

    struct TFall {
        int Index;
        const char* Bibliothek;
        const char* Sprache;
        const char* Titel;
        const char* Start;
    };
    const TFall faelle[] = {
        {2, "tuerkish", "Tuerkisch", "", "Başlat"}, // no caption in Turkish
        {3, "svenska", "Svenska", "Det kvantmekaniska Zarvoneltikexperimentet", "Starta"},
        {4, "spanish", "Español", "El experimento Zarvoneltik de la mecánica cuántica", "Iniciar"},
        {0, "Deutsch", "Deutsch", "Der quantenmechanische Zarvoneltikversuch", "Start"},
    };
    for (const TFall& f : faelle) {
        // The change handler is called directly after each index change; it loads that language
        // and renames the captions, including the empty Turkish title.
        intro.ComboBox_Sprache->setCurrentIndex(f.Index);
        intro.ComboBox_SpracheChange();
        EXPECT_EQ(intro.Aktuelle_Bibliothek(), f.Bibliothek);
        EXPECT_EQ(Programm().Sprache, f.Sprache);
        EXPECT_EQ(intro.windowTitle(), QString::fromUtf8(f.Titel));
        EXPECT_EQ(intro.StartButton->text(), QString::fromUtf8(f.Start));
    }
}

TEST_F(FormIntro, SchriftenUndFeldlagen) {
    struct TFall {
        int ppi, Fenster, Untertitel;
    };
    // Round(11 * 96 / ppi) and Round(14 * 96 / ppi) points.
    const TFall faelle[] = {{96, 11, 14}, {120, 9, 11}, {144, 7, 9}, {72, 15, 19}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.ppi);
        TIntrostart s = Start();
        s.Bildschirm.ppi = f.ppi;
        TForm_Intro intro(s, Aufnehmer());
        EXPECT_EQ(intro.font().family(), "Liberation Sans");
        EXPECT_EQ(intro.font().pointSize(), f.Fenster);
        EXPECT_EQ(intro.Label_Einfuehrung->font().pointSize(), f.Untertitel);
        EXPECT_EQ(intro.Daten->font().pixelSize(), 12); // the notes keep their own font
        const QFontMetrics fm(intro.font());
        // The name field and the language box start 30 pixels after their caption's text width, so
        // they move with language and font size.
        EXPECT_EQ(intro.Edit_Name->x(), fm.horizontalAdvance(intro.Label_IhrName->text()) + 30);
        EXPECT_EQ(intro.ComboBox_Sprache->x(),
                  fm.horizontalAdvance(intro.Label_IhreSprache->text()) + 30);
        EXPECT_EQ(intro.Edit_Name->geometry().size(), QSize(165, 25));
        EXPECT_EQ(intro.ComboBox_Sprache->geometry().size(), QSize(149, 25));
        // The marquee uses a monospaced font here, at the window's point size for each ppi.
        EXPECT_EQ(intro.laufband->font().family(), "Liberation Mono");
        EXPECT_EQ(intro.laufband->font().pointSize(), f.Fenster);
    }
}

TEST_F(FormIntro, BenutzernameAufZwanzigZeichen) {
    struct TFall {
        std::string Anmeldename;
        QString Feld;
    };
    // Names longer than 20 characters are cut to their first 20; shorter and empty names pass
    // unchanged.
    const TFall faelle[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"}, // 25 -> 20
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"anna", "anna"},
        {"", ""},
        // Characters, not bytes: 22 characters with umlauts keep 20 whole ones.
        {"Jürgen_Müller_Schäfer", QString::fromUtf8("Jürgen_Müller_Schäfe")},
    };
    for (const TFall& f : faelle) {
        TIntrostart s = Start({"-l"});
        s.Anmeldename = f.Anmeldename;
        TForm_Intro intro(s, Aufnehmer());
        EXPECT_EQ(intro.Edit_Name->text(), f.Feld) << f.Anmeldename;
        EXPECT_EQ(Programm().Benutzername, f.Feld.toStdString()); // every change sets it
    }
    TForm_Intro intro(Start({"-l"}), Aufnehmer());
    // A later edit of the field reaches the program state at once, without the start button.
    intro.Edit_Name->setText("Ben");
    EXPECT_EQ(Programm().Benutzername, "Ben");
}

TEST_F(FormIntro, RueckkehrtasteSchaltetWeiter) {
    TForm_Intro intro(Start({"-l"}), Aufnehmer());
    // A letter key is not taken by the handler, so it reaches the field; Return, tested below, is
    // taken and moves the focus.
    EXPECT_FALSE(intro.Edit_NameKeyPress(Qt::Key_A));
    intro.show();
    intro.activateWindow();
    // Focus checks need a shown, active window; the test stops here if the platform never
    // activates it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&intro));
    intro.Edit_Name->setFocus();
    ASSERT_TRUE(intro.Edit_Name->hasFocus());
    QTest::keyClick(intro.Edit_Name, Qt::Key_Return);
    EXPECT_FALSE(intro.Edit_Name->hasFocus());
    EXPECT_TRUE(intro.StartButton->hasFocus());
    EXPECT_EQ(intro.Edit_Name->text(), "anna"); // the key did not reach the field
    intro.hide();
}

// ---------------------------------------------------------------------------------- hot spots

TEST_F(FormIntro, HeisserPunktNurUnterFuenfzigPixeln) {
    // A spot is hit only when the distance, cut to whole pixels, is below 50: 49.497 counts, while
    // 50.21 and exactly 50 do not.
    struct TFall {
        QPoint Zeiger;
        int Punkt;
    };
    // Spot 3 is at (300, 135).
    const TFall faelle[] = {
        {{300, 184}, 3},  // 49 below spot 3
        {{300, 185}, -1}, // exactly 50 below it
        {{335, 170}, 3},  // sqrt(35^2 + 35^2) = 49.497 -> 49
        {{336, 170}, -1}, // sqrt(36^2 + 35^2) = 50.21 -> 50
        {{300, 135}, 3},  {{20, 440}, -1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Zeiger.x() << "," << f.Zeiger.y());
        // No other spot is nearer than 50 pixels to these points.
        for (std::size_t i = 0; i < Gruender().size(); ++i) {
            // A check on the table itself: every other spot is at least 50 away, so the expected
            // index is the only possible hit.
            if (static_cast<int>(i) == f.Punkt) continue;
            const QPoint d = f.Zeiger - Gruender()[i].Mitte;
            EXPECT_GE(std::hypot(d.x(), d.y()), 50.0) << i;
        }
        EXPECT_EQ(TForm_Intro::Punkt_unter(f.Zeiger.x(), f.Zeiger.y()), f.Punkt);
    }
    // Every centre is its own spot.
    for (std::size_t i = 0; i < Gruender().size(); ++i)
        EXPECT_EQ(TForm_Intro::Punkt_unter(Gruender()[i].Mitte.x(), Gruender()[i].Mitte.y()),
                  static_cast<int>(i));

    TForm_Intro intro(Start(), Aufnehmer());
    // Moving over the image shows the note of the spot underneath; leaving the 50-pixel range
    // hides it and the shown index becomes -1.
    intro.Image1MouseMove(300, 184);
    EXPECT_EQ(intro.Gezeigter_Punkt(), 3);
    EXPECT_TRUE(intro.Daten->isVisibleTo(&intro));
    EXPECT_EQ(intro.Daten->text(), QString::fromUtf8(Gruender()[3].Notiz));
    intro.Image1MouseMove(300, 185);
    EXPECT_EQ(intro.Gezeigter_Punkt(), -1);
    EXPECT_FALSE(intro.Daten->isVisibleTo(&intro));
}

TEST_F(FormIntro, NotizLageUndGroesse) {
    TForm_Intro intro(Start(), Aufnehmer()); // German
    struct TSchritt {
        int Punkt;
        QRect Notiz;
    };
    // The left edge uses the width the note had before: 233 at first, then the last spot's.
    const TSchritt schritte[] = {
        {3, {300 - 233 / 2, 135 + 80, 273, 83}}, // 184
        {6, {255, 125 + 80, 283, 96}},           // Round(465 - 273 * 10/13) = 465 - 210
        {7, {264, 303 + 70, 283, 112}},          // Round(490 - 283 * 0.8) = Round(263.6)
        {0, {99 - 283 / 3, 92 + 70, 263, 96}},   // 99 - 94
        {1, {81 - 263 / 3, 257 + 70, 233, 96}},  // 81 - 87
        {4, {270 - 233 / 2, 290 + 75, 283, 112}},
        {5, {376 - 283 / 2, 230 + 80, 283, 83}},
        {2, {195 - 283 / 2, 185 + 80, 253, 83}},
    };
    // Each left edge uses the width of the note shown before, so the steps must run in this order;
    // reordering them changes every expected x.
    for (const TSchritt& s : schritte) {
        const QPoint m = Gruender()[static_cast<std::size_t>(s.Punkt)].Mitte;
        intro.Image1MouseMove(m.x(), m.y());
        EXPECT_EQ(intro.Daten->geometry(), s.Notiz) << s.Punkt;
        EXPECT_EQ(intro.Daten->text(),
                  QString::fromUtf8(Gruender()[static_cast<std::size_t>(s.Punkt)].Notiz));
    }

    // Another language: the small size and the first line only.
    intro.ComboBox_Sprache->setCurrentIndex(1);
    // English shrinks the note to one line of 136 x 20, yet its left edge still uses the last
    // German width 253 from spot 2: 376 - 126 = 250.
    intro.ComboBox_SpracheChange();
    ASSERT_EQ(Programm().Sprache, "Englisch");
    intro.Image1MouseMove(376, 230);
    EXPECT_EQ(intro.Daten->size(), QSize(136, 20));
    EXPECT_EQ(intro.Daten->x(), 376 - 253 / 2); // the width before was spot 2's German width
    EXPECT_EQ(intro.Daten->text(), "Max Born (1882–1970)");
}

TEST_F(FormIntro, NotizenPassenInIhreKaesten) {
    // German notes: name line plus a wrapped sentence of two to five lines inside the German box;
    // other languages: the name line inside the one-line box.
    TForm_Intro intro(Start(), Aufnehmer());
    const QFontMetrics fm(intro.Daten->font());
    // Margin and frame count on both sides, leaving the width and height that the text itself can
    // use.
    const int rand = 2 * (intro.Daten->margin() + intro.Daten->frameWidth());
    for (std::size_t i = 0; i < Gruender().size(); ++i) {
        SCOPED_TRACE(i);
        const QString notiz = QString::fromUtf8(Gruender()[i].Notiz);
        const QStringList zeilen = notiz.split('\n');
        ASSERT_EQ(zeilen.size(), 2);
        // First line: a name without digits, then a birth year from 1800 to 1999 and a death year
        // from 1900 to 1999 in brackets.
        EXPECT_TRUE(zeilen[0].contains(QRegularExpression(R"(^\D+ \(1[89]\d\d–19\d\d\)$)")))
            << zeilen[0].toStdString();
        const TForm_Intro::TNotizlage& lage = TForm_Intro::Notizlagen()[i];
        // Wrapped at the German box width inside a 1000-pixel tall rectangle, so the height
        // reached tells how many lines the note needs.
        const QRect deutsch = fm.boundingRect(QRect(0, 0, lage.Deutsch.width() - rand, 1000),
                                              Qt::TextWordWrap, notiz);
        EXPECT_LE(deutsch.height(), lage.Deutsch.height() - rand);
        // Integer division by the line spacing gives the number of whole lines the wrapped note
        // takes.
        const int zeilenzahl = deutsch.height() / fm.lineSpacing();
        EXPECT_GE(zeilenzahl, 2);
        EXPECT_LE(zeilenzahl, 5);
        EXPECT_LE(fm.horizontalAdvance(zeilen[0]), lage.Andere.width() - rand);
    }
}

// ------------------------------------------------------------------------------------ marquee

TEST_F(FormIntro, LaufbandSchrittFuerSchritt) {
    QTemporaryDir ordner;
    // Line 32 is missing, so the marquee never reaches line 33.
    Datei_schreiben(ordner.path(), "deutsch.txt",
                    "1 Deutsch\n2 Liberation Sans\n30 ab\n31 c\n33 xyz\n300 Quelle\n");
    TIntrostart s = Start();
    s.Sprachordner = {ordner.path().toStdString()};
    TForm_Intro intro(s, Aufnehmer());
    ASSERT_FALSE(intro.Beenden_verlangt());
    const QString raute = QString::fromUtf8("\u2666");
    // The marquee starts as 60 blanks and a diamond and ticks every 110 ms.
    EXPECT_EQ(intro.laufband->text(), QString(60, ' ') + raute);
    EXPECT_EQ(intro.Timer_laufband->interval(), 110);

    struct TTakt {
        QString Text;
        int Zeile, Zaehler;
    };
    // The first tick drops the first blank and cuts to 58 characters, which takes the diamond
    // off; from then on each tick drops one character and appends one.
    const TTakt takte[] = {
        {QString(58, ' ') + "a", 0, 1},     {QString(57, ' ') + "ab", 0, 2},
        {QString(56, ' ') + "abc", 1, 1},   {QString(55, ' ') + "abca", 0, 1}, // wrap at 32
        {QString(54, ' ') + "abcab", 0, 2}, {QString(53, ' ') + "abcabc", 1, 1},
    };
    for (std::size_t n = 0; n < std::size(takte); ++n) {
        // Every tick keeps 59 characters: one blank fewer, one character more.
        intro.Timer_laufbandTimer();
        EXPECT_EQ(intro.laufband->text(), takte[n].Text) << "tick " << n + 1;
        EXPECT_EQ(intro.Laufbandzeile(), takte[n].Zeile) << "tick " << n + 1;
        EXPECT_EQ(intro.Laufbandzaehler(), takte[n].Zaehler) << "tick " << n + 1;
    }
    EXPECT_EQ(intro.Timer_laufband->interval(), 110);
    // The cursor stays at 0, which keeps the start of the text in view.
    EXPECT_EQ(intro.laufband->cursorPosition(), 0);
}

TEST_F(FormIntro, LaufbandBisZumLetztenEintrag) {
    // All five lines present: after line 34 back to line 30.
    QTemporaryDir ordner;
    Datei_schreiben(ordner.path(), "deutsch.txt",
                    "1 Deutsch\n2 Liberation Sans\n30 a\n31 b\n32 c\n33 d\n34 e\n");
    TIntrostart s = Start();
    s.Sprachordner = {ordner.path().toStdString()};
    TForm_Intro intro(s, Aufnehmer());
    for (int n = 0; n < 7; ++n)
        intro.Timer_laufbandTimer();
    EXPECT_EQ(intro.laufband->text(), QString(52, ' ') + "abcdeab");
    EXPECT_EQ(intro.Laufbandzeile(), 1);
}

TEST_F(FormIntro, LaufbandKaynak) {
    QTemporaryDir ordner;
    Datei_schreiben(ordner.path(), "tuerkish.txt",
                    "1 Tuerkisch\n2 Liberation Sans\n30 ab\n300 Kaynak\n");
    TIntrostart s = Start();
    s.Sprachordner = {ordner.path().toStdString()};
    TForm_Intro intro(s, Aufnehmer());
    ASSERT_EQ(Programm().Sprache, "Tuerkisch");
    EXPECT_EQ(intro.laufband->font().family(), "Liberation Sans");
    const QString raute = QString::fromUtf8("\u2666");
    // In Turkish the marquee starts with 132 blanks and a diamond instead of 60.
    EXPECT_EQ(intro.laufband->text(), QString(132, ' ') + raute);
    const QFontMetrics fm(intro.laufband->font());

    intro.Timer_laufbandTimer();
    // 200 characters are kept, so the diamond stays and moves left.
    EXPECT_EQ(intro.laufband->text(), QString(131, ' ') + raute + "a");
    // The interval is 25 times the advance of the current first character, here a blank; it
    // changes once the diamond leads.
    EXPECT_EQ(intro.Timer_laufband->interval(), 25 * fm.horizontalAdvance(' '));
    // Lines 31 to 34 are missing: "ab" repeats.
    for (int n = 2; n <= 131; ++n)
        intro.Timer_laufbandTimer();
    // After 131 ticks one blank is left before the diamond; the length stays at 133 because
    // nothing beyond 200 characters is cut.
    EXPECT_EQ(intro.laufband->text().left(2), QString(" ") + raute);
    intro.Timer_laufbandTimer(); // tick 132: the diamond is the first character
    EXPECT_TRUE(intro.laufband->text().startsWith(raute));
    EXPECT_EQ(intro.laufband->text().size(), 133);
    EXPECT_EQ(intro.Timer_laufband->interval(), 25 * fm.horizontalAdvance(raute));
    EXPECT_NE(fm.horizontalAdvance(raute), fm.horizontalAdvance(' '));
    EXPECT_TRUE(intro.laufband->text().endsWith("abab"));
}

// --------------------------------------------------------------------- start and goodbye

TEST_F(FormIntro, StartUndAbschied) {
    // Set before, so the constructor's reset to false can be seen.
    Programm().Belohnung_gezeigt = true;
    TForm_Intro intro(Start({"-l"}), Aufnehmer());
    EXPECT_FALSE(Programm().Belohnung_gezeigt); // the tag starts at 0
    intro.show();
    intro.Image1MouseMove(300, 135);
    intro.Edit_Name->setText("Lisa");
    // Overwritten after the field edit, so the name seen inside Labor_zeigen shows that the start
    // reads the field again.
    Programm().Benutzername = "jemand"; // the start reads the field again

    int aufrufe = 0;
    std::string name_beim_aufruf;
    // The hook records how often it runs and which name is stored at that moment.
    intro.Labor_zeigen = [&] {
        ++aufrufe;
        name_beim_aufruf = Programm().Benutzername;
    };
    intro.StartButtonClick();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(name_beim_aufruf, "Lisa");
    EXPECT_EQ(Programm().Benutzername, "Lisa");
    EXPECT_FALSE(intro.isVisible());
    // After the start only the goodbye text and the close button stay visible to the window; the
    // marquee timer is off.
    for (QWidget* w : std::initializer_list<QWidget*>{
             intro.Daten, intro.ComboBox_Sprache, intro.Label_IhreSprache, intro.Label_IhrName,
             intro.Edit_Name, intro.Label_Einfuehrung, intro.StartButton, intro.laufband})
        EXPECT_FALSE(w->isVisibleTo(&intro)) << w->metaObject()->className();
    EXPECT_TRUE(intro.Label_Dank->isVisibleTo(&intro));
    EXPECT_TRUE(intro.CloseButton->isVisibleTo(&intro));
    EXPECT_FALSE(intro.Timer_laufband->isActive());

    // Closed by its system menu: back without the marquee.
    intro.Abschied_zeigen(false);
    EXPECT_TRUE(intro.isVisible());
    EXPECT_FALSE(intro.laufband->isVisible());
    EXPECT_FALSE(intro.Timer_laufband->isActive());
    EXPECT_TRUE(intro.CloseButton->isVisible());
    EXPECT_FALSE(intro.StartButton->isVisible());

    // After the quit confirmation: the marquee runs.
    intro.Abschied_zeigen(true);
    EXPECT_TRUE(intro.laufband->isVisible());
    EXPECT_TRUE(intro.Timer_laufband->isActive());
    EXPECT_EQ(intro.Timer_laufband->interval(), 110);

    // Closing hides the window and stops the timer.
    intro.CloseButtonClick();
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(intro.Timer_laufband->isActive());
}

TEST_F(FormIntro, StartknopfOhneLabor) {
    // Without a laboratory hooked in the button still prepares the goodbye screen.
    TForm_Intro intro(Start(), Aufnehmer());
    intro.show();
    // A real mouse click with Labor_zeigen unset still hides the intro and keeps the login name.
    QTest::mouseClick(intro.StartButton, Qt::LeftButton);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_TRUE(intro.CloseButton->isVisibleTo(&intro));
    EXPECT_EQ(Programm().Benutzername, "anna");
}

TEST_F(FormIntro, LaborUndZurueck) {
    // The laboratory hooked in as the program does it: created at the start, back to the intro
    // without the marquee when it is closed by its system menu.
    TForm_Intro intro(Start({"-l"}), Aufnehmer());
    intro.show();
    std::unique_ptr<TZarvoneltik> labor;
    intro.Labor_zeigen = [&] {
        labor = std::make_unique<TZarvoneltik>(TBildschirm{1100, 800, 96});
        // The laboratory hands back to the intro through this hook; closing it by its system menu
        // passes false, so the intro returns without the marquee.
        labor->Zurueck_zum_Intro = [&intro](bool mit_abschied) {
            intro.Abschied_zeigen(mit_abschied);
        };
        labor->show();
    };
    intro.StartButtonClick();
    ASSERT_TRUE(labor);
    EXPECT_TRUE(labor->isVisible());
    EXPECT_FALSE(intro.isVisible());
    EXPECT_TRUE(Programm().Kurs_moeglich);

    // close() returns true, so the laboratory accepts closing and the hook shows the intro.
    EXPECT_TRUE(labor->close());
    EXPECT_FALSE(labor->isVisible());
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(intro.CloseButton->isVisible());
    EXPECT_TRUE(intro.Label_Dank->isVisible());
    EXPECT_FALSE(intro.laufband->isVisible());
    EXPECT_FALSE(intro.Timer_laufband->isActive());
    intro.CloseButtonClick();
    EXPECT_FALSE(intro.isVisible());
}

// ------------------------------------------------------------------------------------- picture

TEST_F(FormIntro, Titelbild) {
    // The same title draws the same 553 x 553 picture every time.
    const QImage a = Titelbild_zeichnen("Der quantenmechanische Zarvoneltikversuch");
    EXPECT_EQ(a.size(), QSize(553, 553));
    EXPECT_EQ(a,
              Titelbild_zeichnen("Der quantenmechanische Zarvoneltikversuch")); // same each start
    for (const TGruender& g : Gruender()) {
        // Gold in the middle of each medallion (between the letters: 12 pixels off the centre).
        const QColor c = a.pixelColor(g.Mitte + QPoint(0, -Medaillon_Radius + 8));
        EXPECT_GT(c.red(), 150) << g.Initialen;
        EXPECT_GT(c.red(), c.blue()) << g.Initialen;
    }
    // Dark night field above, light band below for the controls.
    EXPECT_LT(a.pixelColor(5, 60).lightness(), 80);
    EXPECT_GT(a.pixelColor(5, 520).lightness(), 200);
    TForm_Intro intro(Start(), Aufnehmer());
    // The picture sits 8 pixels above the window's top edge.
    EXPECT_EQ(intro.Image1->geometry(), QRect(0, -8, 553, 553));
}

TEST_F(FormIntro, Ansichten) {
    // The views below are built and checked either way; the folder only decides whether PNG files
    // are written.
    const char* ziel = std::getenv("SLIT_INTRO_BILDER");
    TForm_Intro kurs(Start({"-l"}), Aufnehmer());
    TForm_Intro frei(Start(), Aufnehmer());
    frei.Image1MouseMove(300, 150);
    TForm_Intro abschied(Start(), Aufnehmer());
    abschied.StartButtonClick();
    abschied.Abschied_zeigen(true);
    for (int n = 0; n < 40; ++n)
        abschied.Timer_laufbandTimer();
    // After 40 ticks the last 40 characters equal the first 40 of the first marquee line.
    EXPECT_EQ(abschied.laufband->text().right(40),
              QString::fromStdU32String(abschied.Laufbandzeilen()[0].substr(0, 40)));
    abschied.hide();

    // Turkish: the goodbye screen with the longer run of blanks in a proportional font, and the
    // one-line notes of a language other than German.
    TForm_Intro tuerkisch(Start(), Aufnehmer());
    tuerkisch.ComboBox_Sprache->setCurrentIndex(2);
    tuerkisch.ComboBox_SpracheChange();
    tuerkisch.Image1MouseMove(465, 125);
    EXPECT_EQ(tuerkisch.Daten->text(), "Louis de Broglie (1892–1987)");
    tuerkisch.StartButtonClick();
    tuerkisch.Abschied_zeigen(true);
    for (int n = 0; n < 100; ++n)
        tuerkisch.Timer_laufbandTimer();
    // The Turkish marquee keeps its length of 133 over 100 ticks.
    EXPECT_EQ(tuerkisch.laufband->text().size(), 133);
    tuerkisch.hide();

    // Without SLIT_INTRO_BILDER the checks above have still run; only the PNG output is skipped.
    if (!ziel) return;
    const QDir d(ziel);
    EXPECT_TRUE(kurs.grab().save(d.filePath("intro_kurs.png")));
    EXPECT_TRUE(frei.grab().save(d.filePath("intro_frei.png")));
    EXPECT_TRUE(abschied.grab().save(d.filePath("intro_abschied.png")));
    EXPECT_TRUE(tuerkisch.grab().save(d.filePath("intro_tuerkisch.png")));
}

} // namespace
