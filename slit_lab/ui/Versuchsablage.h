#pragma once
// Opening and saving an experiment in the laboratory window.
//
// The file layer (model/Versuchsdatei.h) turns the three files into a TVersuchsdaten and back;
// this class puts such data into the laboratory and collects them from it. Loading never parses
// values into the model directly: it sets the device panels' controls and lets their own
// handlers apply each change, in a fixed order (source, aperture, lamp, screen, legend, hits,
// course), so that wavelengths, ranges, distributions and status texts come out as if the user
// had made the settings. While it runs the course is off, so every handler permits the change
// and no task is booked.
//
// A file is read completely before anything is changed: a damaged or short file is refused
// with a message in the chosen language and the current experiment stays as it was.
//
// Besides what the files hold, loading mends what the settings alone would leave wrong: the
// lamp is switched on only when it is on the bench, the auto-clear question is not asked, the
// source is switched on last (after the zoom), the evaluation histogram and the "screen full"
// mark are derived from the loaded hits, and history entries with page numbers outside the
// course are dropped (with a note) while the rest of the experiment loads.

#include "model/Versuchsdatei.h"

#include <filesystem>
#include <functional>
#include <string>

class TZarvoneltik;

class TVersuchsablage {
public:
    explicit TVersuchsablage(TZarvoneltik& fenster);

    // Reads the experiment of `pfad` (its settings file; the companions replace its last
    // character) and rebuilds the laboratory, the photos and the course. A path whose file name
    // is "leer.zmk" is the empty experiment of "Neu ...": it keeps the course setting of this
    // program run instead of the file's. false: the file was refused (the message has been
    // shown) and the laboratory is unchanged.
    bool Versuch_laden(const std::string& pfad);
    // Writes the three files of `pfad`. false: the message has been shown; old files are kept.
    bool Versuch_speichern(const std::string& pfad);

    // The laboratory as file data, and file data into the laboratory (the two halves of the
    // above without the files).
    TVersuchsdaten Sammeln() const;
    // `leer`: the "leer.zmk" rule. `mit_verlauf`: d.Verlauf came from a history file (false:
    // none was found; the course starts again at page 1).
    void Anwenden(const TVersuchsdaten& d, bool leer, bool mit_verlauf);

    // The empty experiment beside the program's data: <dir>/share/slit_lab/leer.zmk (build
    // tree) or <dir>/../share/slit_lab/leer.zmk (installed under <prefix>/bin); "leer.zmk" in
    // the working directory when neither exists.
    static std::string Leerversuch_finden(const std::filesystem::path& programmordner);

    // A history's page numbers lie within the course (0: no course, up to the last page 1999);
    // an entry with any other number is damaged and goes, the others keep their order. When the
    // newest went, the course continues on the newest good page, as after "zurück"; when none
    // is left, as without a history file.
    struct TBereinigung {
        std::size_t Entfernt = 0;
        bool Neueste_entfernt = false;
    };
    static TBereinigung Verlauf_bereinigen(std::vector<TVerlaufseintrag>& verlauf);

    // How messages reach the user: an error (the file was refused or not written) and notes on
    // values that were corrected while reading. Null: a message box over the window.
    std::function<void(const std::string&)> Fehler_melden;
    std::function<void(const std::string&)> Hinweise_melden;
    // An error as the storage reports it: through Fehler_melden, else a message box titled with
    // language text 421.
    void Fehler(const std::string& text);

private:
    TZarvoneltik& F;
};
