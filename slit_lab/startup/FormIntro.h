#pragma once
// The intro window: the program's first and last window.
//
// What the user sees: the square title picture `Image1` (553 x 553, see Titelbild.h) with eight
// medallions; moving the pointer near one shows a note `Daten` on a founder of quantum theory.
// Below the picture the subtitle and, in course mode (command line "-l"), a field for the
// user's name, otherwise the list of the installed languages, and the start button. After the
// start the window hides itself while the laboratory runs. When the user quits the laboratory it
// comes back as the goodbye screen: a thanks line, the marquee `laufband` with the credit lines
// (language texts 30 to 34) and the end button, which ends the program.
//
// What it drives: the program-wide state Programm() (Kurs_moeglich, Benutzername, Sprache,
// Schriftart, Farbarm, and Belohnung_gezeigt, the window's "tag" of old) and the language table
// behind Sprachtext(). The checks at creation (screen width and colour depth, command line, the
// language files) run on what the caller hands in (TIntrostart), and every message goes through
// the replaceable TMeldung, so tests run them on any screen and record the messages. When a check
// ends the program, Beenden_verlangt() is true and the caller returns Exitcode() instead of
// showing the window.
//
// The laboratory is reached through the hook Labor_zeigen (called by the start button) and comes
// back through Abschied_zeigen (the laboratory's way back to the intro).

#include "model/Sprache.h"
#include "ui/Bildschirm.h"

#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// What the intro window learns about the world when it is created.
struct TIntrostart {
    TBildschirm Bildschirm;             // width, height, pixels per inch, colour depth
    std::vector<std::string> Parameter; // the command line without the program's own name
    std::vector<std::filesystem::path> Sprachordner; // folders searched for the language files
    std::string Anmeldename; // the logged-in system user (cut to 20 characters)
};

// The two kinds of message box at start-up: an error with an OK button, and the question with
// the buttons Abort and Ignore.
enum class TMeldungsart { Fehler, Abbrechen_Ignorieren };
enum class TAntwort { OK, Abbrechen, Ignorieren };
using TMeldung =
    std::function<TAntwort(TMeldungsart art, const QString& titel, const QString& text)>;

// The message boxes of the platform (QMessageBox); the default of TForm_Intro.
TAntwort Meldung_zeigen(TMeldungsart art, const QString& titel, const QString& text);

// The logged-in user's name: $USER, else the password database; empty when neither is known.
std::string Anmeldename_des_Systems();

class TForm_Intro : public QWidget {
    Q_OBJECT
public:
    // Creates the window and runs FormCreate. Without a message function the platform's message
    // boxes are used.
    explicit TForm_Intro(const TIntrostart& start, TMeldung meldung = {},
                         QWidget* eltern = nullptr);
    ~TForm_Intro() override;

    // Design sizes: the client area and the outer size the window is centred with.
    static constexpr int Clientbreite = 552;
    static constexpr int Clienthoehe = 543;
    static constexpr int Aussenbreite = 555;
    static constexpr int Aussenhoehe = 560;
    // The user name keeps at most this many characters (the old 21-byte buffer).
    static constexpr int Namenslaenge = 20;

    // A check at creation ended the program: the caller shows nothing and returns Exitcode().
    bool Beenden_verlangt() const { return beenden_; }
    // The experiment named on the command line (empty: none); the laboratory opens it.
    std::string Versuchsdatei;
    int Exitcode() const { return exitcode_; }

    // Called by the start button after Benutzername is set: the program creates and shows the
    // laboratory here.
    std::function<void()> Labor_zeigen;

    // The way back from the laboratory: shows the goodbye screen prepared at the start; with
    // mit_laufband (after the quit confirmation) the marquee is shown and runs, without it (the
    // laboratory was closed by its system menu) the marquee stays hidden and still.
    void Abschied_zeigen(bool mit_laufband);

    // Reads the chosen language's texts: Sprache, Schriftart, the window's captions and fonts,
    // the credit lines of the marquee; the marquee starts again at its first line.
    void Sprachtexte_laden();

    // --- controls (names as designed) ---
    QLabel* Image1;
    QLabel* Label_Einfuehrung;
    QLabel* Label_IhrName;
    QLineEdit* Edit_Name;
    QLabel* Label_IhreSprache;
    QComboBox* ComboBox_Sprache;
    QPushButton* StartButton;
    QPushButton* CloseButton;
    QLabel* Label_Dank;
    QLineEdit* laufband;
    QLabel* Daten;
    QTimer* Timer_laufband;

    // --- handlers (public: the tests call them as the events would) ---
    void StartButtonClick();
    void CloseButtonClick();
    void Edit_NameChange();
    // Enter moves the focus to the next control; returns whether the key was used.
    bool Edit_NameKeyPress(int taste);
    bool ComboBox_SpracheKeyPress(int taste);
    void ComboBox_SpracheChange();
    void Timer_laufbandTimer();
    // x, y in picture pixels.
    void Image1MouseMove(int x, int y);

    // --- state open to tests ---
    // The library names behind the language list ("Deutsch", "english", ...).
    const std::vector<std::string>& Bibliotheksnamen() const { return bibliotheksnamen_; }
    const std::string& Aktuelle_Bibliothek() const { return aktuelle_bibliothek_; }
    // The hot spot whose note is shown, -1 for none.
    int Gezeigter_Punkt() const { return gezeigter_punkt_; }
    // The marquee: credit lines, current line and character counter.
    const std::vector<std::u32string>& Laufbandzeilen() const { return laufbandzeilen_; }
    int Laufbandzeile() const { return laufbandzeile_; }
    int Laufbandzaehler() const { return laufbandzaehler_; }

    // Where the window goes: Round((screen - outer size) / 2) in both directions.
    static QPoint Mittige_Lage(const TBildschirm& b);

    // The note of hot spot i: left edge rule, offset below the centre, sizes (German, other).
    enum class TLinksregel { Drittel, Haelfte, Zehn_Dreizehntel, Vier_Fuenftel };
    struct TNotizlage {
        TLinksregel Regel;
        int Versatz;
        QSize Deutsch;
        QSize Andere;
    };
    static const std::array<TNotizlage, 8>& Notizlagen();
    // The note's left edge for a spot centre x and the note's width before it is resized.
    static int Notiz_links(TLinksregel regel, int x, int breite);
    // The spot nearest to (x, y) with a rounded distance below 50 (the first of equal ones),
    // -1 for none.
    static int Punkt_unter(int x, int y);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    // Runs the message function; false when the program is to end.
    bool Meldung_OK(TMeldungsart art, const QString& titel, const QString& text);
    void Beenden(int code);
    bool Bildschirm_pruefen();
    bool Parameter_pruefen();
    // A parameter that names an existing settings file of an experiment ("*.zmk", not starting
    // with "-"): the desktop passes it when such a file is opened with the program.
    static bool Ist_Versuchsdatei(const std::string& parameter);
    bool Sprachen_einlesen();
    void Laufband_setzen(const std::u32string& text);

    TIntrostart start_;
    TMeldung meldung_;
    bool beenden_ = false;
    int exitcode_ = 0;

    std::vector<std::string> bibliotheksnamen_;
    std::string aktuelle_bibliothek_;
    int gezeigter_punkt_ = -1;

    std::vector<std::u32string> laufbandzeilen_;
    std::u32string laufbandtext_;
    int laufbandzeile_ = 0;
    int laufbandzaehler_ = 0;
    // The credit list is Turkish-sized (200 characters, interval from the first character).
    bool laufband_kaynak_ = false;
};
