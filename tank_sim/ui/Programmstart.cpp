#include "ui/Programmstart.h"

#include "ui/FMain.h"
#include "ui/FSplash.h"

#include <QTimer>

#include <csignal>

QString TProgrammstart::SzenarioArgument(const QStringList& argumente) {
    QStringList uebrige;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == QLatin1String("--sprache")) {
            ++i; // its value
            continue;
        }
        if (argumente[i].startsWith(QLatin1String("--sprache="))) continue;
        uebrige << argumente[i];
    }
    if (uebrige.size() < 2) return {};
    const QString& erstes = uebrige.at(1);
    // Only the ending counts, as the shell association passes the file as first argument.
    if (!erstes.endsWith(QStringLiteral("oxq"), Qt::CaseInsensitive)) return {};
    return erstes;
}

void TProgrammstart::Verbinden(TFMain& hauptfenster, TFSplash& splash, const QString& szenario) {
    QObject::connect(&hauptfenster, &TFMain::ErstmalsGezeigt, &splash, [&hauptfenster, &splash] {
        // Centre on the main window once it has its place on the screen.
        QTimer::singleShot(0, &splash, [&hauptfenster, &splash] { splash.Zeigen(&hauptfenster); });
    });
    QObject::connect(&splash, &TFSplash::Abgelaufen, &hauptfenster, [&hauptfenster, szenario] {
        if (!szenario.isEmpty()) hauptfenster.DateiOeffnen(szenario);
    });
}

void TProgrammstart::DateigrenzeAlsFehler() {
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    sigaction(SIGXFSZ, &ignorieren, nullptr);
}
