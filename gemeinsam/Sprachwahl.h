#pragma once
// Which language tank_sim and laser_slit speak, and the catalogues that make them speak it.
// German is the programs' own language (the source texts); English comes from a catalogue.

#include <QString>
#include <QStringList>

#include <optional>

enum class Sprache { Deutsch, Englisch };

// "--sprache de|en" or "--sprache=de|en" among the arguments; nullopt without the option. A
// wrong or missing value also gives nullopt, with a message for the user in *fehler.
std::optional<Sprache> Sprache_aus_Argumenten(const QStringList& argumente,
                                              QString* fehler = nullptr);

// The first of the system's UI languages decides: English for "en…", German for everything
// else, the C/POSIX locale and languages without a catalogue included.
Sprache Sprache_aus_System(const QStringList& uiSprachen);

// The option first, else the system's UI languages; a wrong option is reported on stderr.
Sprache Sprache_waehlen(const QStringList& argumente);

// Installs the catalogues for `sprache`: the program's ":/uebersetzungen/<programm>_en.qm" and
// Qt's own in English, Qt's own "qt_de" in German; sets the default locale the numbers are
// written in (de_DE or en_US). A second call replaces what the first installed. False when the
// program's English catalogue is missing (the program then stays German).
bool Sprache_einstellen(Sprache sprache, const QString& programm);

Sprache Aktuelle_Sprache();
