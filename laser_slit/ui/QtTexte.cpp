/*
 * Sets German as the default locale and installs Qt's German catalogue, which is found from the
 * "qt" name, the "_" prefix and the locale in Qt's translations directory.
 */
#include "QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* QtTexteDeutsch(QCoreApplication& anwendung) {
    // The default locale is set first, so it holds even when the catalogue is missing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // "qt_de" gathers the catalogues of Qt's modules (qtbase with the print dialog).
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
