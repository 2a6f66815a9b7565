#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own German texts for the standard dialogs (message-box buttons, print dialog), from the
// system's Qt translations, and German as the default locale, so that the numbers Qt formats
// itself (sizes and dates in the file dialog) are German too. The program speaks German
// whatever the desktop's language. Returns
// the installed translator (owned by the application), or nullptr when the translations are
// not installed (the dialogs then stay English).
QTranslator* QtTexteDeutsch(QCoreApplication& anwendung);
