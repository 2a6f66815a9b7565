#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs) in the laboratory's
// language, from the translations Qt ships (package qt6-translations-l10n).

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
