#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs) in the laboratory's
// language, from the translations Qt ships (package qt6-translations-l10n); and the program's own
// texts that no language file numbers (the examples, file filters, accessible names ...), German
// in the sources and English from the program's catalogue.

#include <string>

class QCoreApplication;
class QTranslator;

// The Qt locale name of a laboratory language (its text 1: "Deutsch", "Englisch", "Français",
// "Español", "Svenska", "Tuerkisch"); empty for English and unknown names, where Qt's own
// English stays.
std::string Qt_Sprachkennung(const std::string& sprache);

// Installs Qt's catalogue of that language in the application; null when there is none (the
// dialogs then stay English). The translator belongs to the application.
QTranslator* QtTexte_laden(QCoreApplication& anwendung, const std::string& sprache);

// Whether the program's own texts are English for a laboratory language (its text 1): for
// "Englisch"; every other language gets the German ones, since only these two exist.
bool Programmtexte_englisch(const std::string& sprache);
// Installs the program's catalogue for that language (replacing the one installed before). Call
// it before QtTexte_laden, whose catalogue then takes precedence for Qt's own texts. False when
// the English catalogue is missing (the texts stay German).
bool Programmtexte_einstellen(const std::string& sprache);
