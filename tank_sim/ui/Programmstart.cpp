#include "ui/Programmstart.h"

#include "ui/FMain.h"
#include "ui/FSplash.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <csignal>

QString TProgrammstart::SzenarioArgument(const QStringList& argumente) {
    if (argumente.size() < 2) return {};
    const QString& erstes = argumente.at(1);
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

QTranslator* TProgrammstart::QtTexteDeutsch(QCoreApplication& anwendung) {
    // "qt_de" gathers the catalogues of Qt's modules (qtbase, qtmultimedia).
    auto* uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}

void TProgrammstart::ZahlenDeutsch() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TProgrammstart::DateigrenzeAlsFehler() {
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    sigaction(SIGXFSZ, &ignorieren, nullptr);
}
