/*
 * Writes the user-level MIME package and desktop entry for the scenario file type, then refreshes
 * the matching databases. DateitypRegistrieren first asks SystemweitEingerichtet and calls
 * Registrieren only when the installed package lacks its own entries. Registrieren finds the data
 * folder with Datenverzeichnis, builds both texts with MimePaket and DesktopEintrag, and hands
 * each to Abgleichen, which rewrites a file only when its bytes differ. Only a rewritten file
 * starts its refresh tool, through the TAufruf callback, by default ProgrammAusfuehren. Every
 * exception is swallowed, so start-up goes on whatever happens here.
 */
#include "files/RegisterFileType.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed to the child unchanged so that it sees the same variables, PATH
// included, as this program.
extern char** environ;

namespace fs = std::filesystem;

namespace Dateityp {

namespace {

// Checks the lead byte by range: C2–DF takes one continuation byte, E0–EF two, F0–F4 three, and
// C0, C1, F5–FF or a stray continuation byte fails. Following bytes are checked only for the
// 10xxxxxx form, not for overlong or surrogate forms.
bool GueltigesUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int folge;
        if (b < 0x80)
            folge = 0;
        else if (b >= 0xC2 && b <= 0xDF)
            folge = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            folge = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            folge = 3;
        else
            return false;
        // A sequence cut off by the end fails. For a lone two-byte lead at i = 0 in a one-byte
        // text, folge = 1 and 0 + 1 >= 1. With both bytes present the size is 2 and the test
        // passes.
        if (folge > 0 && i + folge >= text.size()) return false;
        for (int k = 1; k <= folge; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += folge + 1;
    }
    return true;
}

// Reads a whole file; false when it cannot be read.
bool Lesen(const fs::path& pfad, std::string& inhalt) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    // Reaching the end of the file is not an error; only badbit counts. An empty file therefore
    // gives true and empty content.
    return !datei.bad();
}

// Writes `inhalt` to `pfad` unless it is there already; the new file is written next to it and
// renamed over it, so a reader never sees half a file. true when the file was (re)written.
bool Abgleichen(const fs::path& pfad, const std::string& inhalt) {
    std::string vorhanden;
    // A missing or unreadable file counts as different and is written.
    if (Lesen(pfad, vorhanden) && vorhanden == inhalt) return false;
    std::error_code fehler;
    // create_directories reports no error when the folders already exist.
    fs::create_directories(pfad.parent_path(), fehler);
    if (fehler) return false;
    fs::path neu = pfad;
    // The temporary file is pfad with ".neu" appended, in the same folder, so the rename replaces
    // the old file in one step.
    neu += ".neu";
    {
        std::ofstream datei(neu, std::ios::binary | std::ios::trunc);
        if (!datei) return false;
        datei << inhalt;
        datei.close();
        // close() flushes the stream, so checking it after close catches a failed final write. The
        // partial temporary file is then removed.
        if (!datei) {
            fs::remove(neu, fehler);
            return false;
        }
    }
    fs::rename(neu, pfad, fehler);
    if (fehler) {
        fs::remove(neu, fehler);
        return false;
    }
    return true;
}

// Escapes the characters that could end a double-quoted attribute value or open markup. The
// extension is placed inside such an attribute.
std::string XmlText(const std::string& text) {
    std::string aus;
    for (char z : text) {
        switch (z) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += z;
        }
    }
    return aus;
}

} // namespace

// argv points into the strings of argumente, which outlive the spawn. posix_spawnp takes a
// null-terminated char* array, hence the const_cast.
bool ProgrammAusfuehren(const std::vector<std::string>& argumente) {
    if (argumente.empty()) return false;
    std::vector<char*> argv;
    for (const auto& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    if (posix_spawn_file_actions_init(&aktionen) != 0) return false;
    // The child's standard input, output and error go to /dev/null, so the tool neither waits for
    // input nor writes into this program's output.
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    // posix_spawnp searches PATH for argv[0]. A nonzero result means the child could not be
    // started, for example when the tool is not installed.
    const int fehler = posix_spawnp(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return false;

    // A database refresh takes well under a second; a tool that hangs must not hold up the
    // start for long.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 10 ms without blocking. Only a normal exit with status 0 gives true; a signal, a
    // nonzero status, a waitpid error or reaching the ten-second limit gives false.
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(kind, &status, WNOHANG);
        if (r == kind) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0) return false;
        if (std::chrono::steady_clock::now() >= ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string Datenverzeichnis() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the base-directory rules and are ignored.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    // Example: HOME=/home/u gives /home/u/.local/share. An unset or relative HOME gives an empty
    // result, and Registrieren then writes nothing.
    if (home && home[0] == '/') return (fs::path(home) / ".local" / "share").string();
    return {};
}

// Only the extension varies between calls; it is XML-escaped because it lands inside the glob
// pattern attribute.
std::string MimePaket(const std::string& endung) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      << "  <mime-type type=\"" << MIMETYP << "\">\n"
      << "    <comment>Ondrivalsen-Szenario (Wellenwanne)</comment>\n"
      << "    <comment xml:lang=\"de\">Ondrivalsen-Szenario (Wellenwanne)</comment>\n"
      << "    <comment xml:lang=\"en\">Ondrivalsen scenario (ripple tank)</comment>\n"
      << "    <sub-class-of type=\"text/plain\"/>\n"
      << "    <magic priority=\"50\">\n"
      << "      <match type=\"string\" offset=\"0\" value=\"[Ondrivalsen\"/>\n"
      << "    </magic>\n"
      << "    <glob pattern=\"*." << XmlText(endung) << "\"/>\n"
      << "  </mime-type>\n"
      << "</mime-info>\n";
    return s.str();
}

// Example: /a b/$x becomes "/a b/\$x" after the first pass and "/a b/\\$x" after the second,
// because the second pass doubles the backslash the first one added. A "%" is doubled only in the
// second pass.
std::string ExecArgument(const std::string& argument) {
    // Quoting rules of the Exec key first ...
    std::string zitiert = "\"";
    for (char z : argument) {
        if (z == '"' || z == '`' || z == '$' || z == '\\') zitiert += '\\';
        zitiert += z;
    }
    zitiert += '"';
    // ... then the escapes of the string value and of field codes, which a reader undoes first.
    std::string aus;
    // The order matters: a reader removes the string escapes before applying the Exec quoting, so
    // they are applied here last.
    for (char z : zitiert) {
        switch (z) {
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '%':
            aus += "%%";
            break;
        default:
            aus += z;
        }
    }
    return aus;
}

// Refuses a path the entry cannot carry: one that is relative, not valid UTF-8, or holds a control
// character other than tab and newline. Tab and newline are escaped by ExecArgument. An empty
// result makes Registrieren skip only the desktop entry.
std::string DesktopEintrag(const std::string& programmpfad) {
    if (programmpfad.empty() || programmpfad[0] != '/') return {};
    if (!GueltigesUtf8(programmpfad)) return {};
    for (char z : programmpfad) {
        const auto b = static_cast<unsigned char>(z);
        if ((b < 0x20 && z != '\n' && z != '\t') || b == 0x7F) return {};
    }
    std::ostringstream s;
    s << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Version=1.0\n"
      << "Name=Ondrivalsen\n"
      << "Name[en]=Ondrivalsen\n"
      << "GenericName=Wellenwanne\n"
      << "GenericName[en]=Ripple Tank\n"
      << "Comment=Wellenwanne: Kreis- und Parallelwellen, Spalte, Gitter und Überlagerung "
         "simulieren\n"
      << "Comment[en]=Ripple tank: simulate circular and plane waves, slits, gratings and "
         "superposition\n"
      << "Icon=" << DESKTOP_ID << "\n"
      << "Exec=" << ExecArgument(programmpfad) << " %f\n"
      << "Terminal=false\n"
      << "MimeType=" << MIMETYP << ";\n"
      << "Categories=Education;Science;Physics;\n"
      << "Keywords=Welle;Wellenwanne;Interferenz;Beugung;Doppelspalt;Huygens;Physik;\n"
      << "Keywords[en]=Wave;Ripple tank;Interference;Diffraction;Double slit;Huygens;Physics;\n";
    return s.str();
}

// Without a data folder nothing is written and both flags stay false.
TErgebnis Registrieren(const std::string& endung, const std::string& programmpfad,
                       const TAufruf& aufruf) {
    TErgebnis ergebnis;
    try {
        const std::string basis = Datenverzeichnis();
        if (basis.empty()) return ergebnis;
        const fs::path daten(basis);
        const fs::path mime = daten / "mime";
        const fs::path anwendungen = daten / "applications";

        // The MIME package does not depend on programmpfad, so it is written even when the desktop
        // entry is refused.
        ergebnis.mimeGeschrieben =
            Abgleichen(mime / "packages" / (std::string(PAKETNAME) + ".xml"), MimePaket(endung));
        const std::string eintrag = DesktopEintrag(programmpfad);
        if (!eintrag.empty())
            ergebnis.desktopGeschrieben =
                Abgleichen(anwendungen / (std::string(PAKETNAME) + ".desktop"), eintrag);

        // A null aufruf skips the refresh. Each tool runs only for the folder whose file changed,
        // and its result is not used.
        if (aufruf) {
            if (ergebnis.mimeGeschrieben) aufruf({"update-mime-database", mime.string()});
            if (ergebnis.desktopGeschrieben)
                aufruf({"update-desktop-database", anwendungen.string()});
        }
    } catch (...) {
        // Nothing about the association may keep the program from starting.
    }
    return ergebnis;
}

} // namespace Dateityp

// Example: /usr/bin/tank_sim gives /usr/bin/../share, where applications/SYSTEMEINTRAG and
// mime/packages/PAKETNAME.xml must both be regular files. The error_code overload reports a
// missing path as false instead of throwing.
bool Dateityp::SystemweitEingerichtet(const std::string& programmpfad) {
    try {
        const fs::path teilen = fs::path(programmpfad).parent_path() / ".." / "share";
        std::error_code f;
        return fs::is_regular_file(teilen / "applications" / SYSTEMEINTRAG, f) &&
               fs::is_regular_file(teilen / "mime" / "packages" / (std::string(PAKETNAME) + ".xml"),
                                   f);
    } catch (...) {
        return false;
    }
}

void DateitypRegistrieren(const std::string& endung, const std::string& programmpfad) {
    // An installed program whose package brought both entries writes nothing in the user's folder.
    // The result of Registrieren is not used.
    if (Dateityp::SystemweitEingerichtet(programmpfad)) return;
    Dateityp::Registrieren(endung, programmpfad);
}
