#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;
class TFMain;
class TFSplash;

// The start-up hand-over between the windows: the first time the design window is shown the
// splash window appears centred on it; when the splash's two seconds are over, a scenario
// named on the command line is opened (without dialog and without donation request).
class TProgrammstart {
public:
    // The program's first argument (argumente[1]) when its last three characters are "oxq",
    // compared without regard to case; otherwise empty. Later arguments are not looked at.
    static QString SzenarioArgument(const QStringList& argumente);

    static void Verbinden(TFMain& hauptfenster, TFSplash& splash, const QString& szenario);

    // Qt's own German texts for the standard dialogs (message-box buttons, file and print
    // dialogs), from the system's Qt translations. The program speaks German whatever the
    // desktop's language. Returns the installed translator (owned by the application), or
    // nullptr when the translations are not installed (the dialogs then stay English).
    static QTranslator* QtTexteDeutsch(QCoreApplication& anwendung);

    // Numbers that Qt writes by itself (file sizes in the file dialog and the like) in German
    // too, whatever the desktop's language: German becomes the default locale. The program's
    // own numbers are German in any case.
    static void ZahlenDeutsch();

    // A limit on file sizes (ulimit -f) answers an over-long write with the signal SIGXFSZ,
    // which ends a program with all unsaved work. The program ignores it from the start, so
    // such a write fails like a full disk and the user gets the message.
    static void DateigrenzeAlsFehler();
};
