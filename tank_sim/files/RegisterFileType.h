#pragma once
// Associates scenario files with the program on freedesktop desktops (the counterpart of the
// classic registry association): a shared-mime-info package that names the file type and a
// desktop entry that opens such files with the program, both at user level under
// $XDG_DATA_HOME (default ~/.local/share):
//   mime/packages/ondrivalsen.xml     type application/x-ondrivalsen-szenario, glob *.<endung>
//   applications/ondrivalsen.desktop  Exec="<programmpfad>" %f
// A file is written only when it is missing or differs; after a change the matching database
// is refreshed with update-mime-database / update-desktop-database when those tools can be
// found on PATH. The tools are started with an argument vector, never through a shell.
//
// Registration is a courtesy: every failure is silent and the program starts normally.

#include <functional>
#include <string>
#include <vector>

namespace Dateityp {

inline constexpr const char* MIMETYP = "application/x-ondrivalsen-szenario";
inline constexpr const char* PAKETNAME = "ondrivalsen"; // file names of both entries

// Runs a program (argumente[0], looked up on PATH) with the given arguments and waits for it;
// false when it cannot be started. Replaceable for tests.
using TAufruf = std::function<bool(const std::vector<std::string>& argumente)>;

// Starts argumente[0] via posix_spawnp with output discarded and waits up to ten seconds.
bool ProgrammAusfuehren(const std::vector<std::string>& argumente);

// $XDG_DATA_HOME when set and absolute, else $HOME/.local/share; empty when neither is usable.
std::string Datenverzeichnis();

// Contents of the two files.
std::string MimePaket(const std::string& endung);
// Empty when programmpfad cannot be put into a desktop entry (not absolute, not UTF-8, or
// containing control characters other than tab and newline).
std::string DesktopEintrag(const std::string& programmpfad);

// One argument of a desktop entry's Exec key: always in double quotes, with the characters
// double quote, backtick, dollar and backslash escaped by a backslash, then the string escapes of
// the entry format (\ as \\, newline as \n, tab as \t) and "%" doubled, as desktop-entry readers
// undo them in the opposite order.
std::string ExecArgument(const std::string& argument);

struct TErgebnis {
    bool mimeGeschrieben = false;
    bool desktopGeschrieben = false;
};

// Writes what is missing or different and refreshes the databases of what was written.
TErgebnis Registrieren(const std::string& endung, const std::string& programmpfad,
                       const TAufruf& aufruf = ProgrammAusfuehren);

// The installed package's own entries: desktop entry and MIME package beside the program, in
// <prefix>/share when the program is <prefix>/bin/tank_sim.
#ifndef TANK_DESKTOP_ID
#define TANK_DESKTOP_ID "org.example.Ondrivalsen"
#endif
inline constexpr const char* DESKTOP_ID = TANK_DESKTOP_ID; // also the icon's name
inline constexpr const char* SYSTEMEINTRAG = TANK_DESKTOP_ID ".desktop";
bool SystemweitEingerichtet(const std::string& programmpfad);

} // namespace Dateityp

// Called once at start with "oxq" and the full path of the running program. An installed
// program whose package brought the desktop entry and the MIME package writes nothing at user
// level (it would only duplicate them); a program run from the build tree registers itself.
void DateitypRegistrieren(const std::string& endung, const std::string& programmpfad);
