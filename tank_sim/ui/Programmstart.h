#pragma once

#include <QString>
#include <QStringList>

class TFMain;
class TFSplash;

// The start-up hand-over between the windows: the first time the design window is shown the
// splash window appears centred on it; when the splash's two seconds are over, a scenario
// named on the command line is opened (without dialog and without donation request).
class TProgrammstart {
public:
    // The program's first argument (argumente[1]) when its last three characters are "oxq",
    // compared without regard to case; otherwise empty. Later arguments are not looked at. The
    // choice of language ("--sprache en", "--sprache=en", anywhere) is not counted as an
    // argument: "tank_sim --sprache en a.oxq" opens a.oxq.
    static QString SzenarioArgument(const QStringList& argumente);

    static void Verbinden(TFMain& hauptfenster, TFSplash& splash, const QString& szenario);

    // A limit on file sizes (ulimit -f) answers an over-long write with the signal SIGXFSZ,
    // which ends a program with all unsaved work. The program ignores it from the start, so
    // such a write fails like a full disk and the user gets the message.
    static void DateigrenzeAlsFehler();
};
