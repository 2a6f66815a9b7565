#include "startup/QtTexte.h"

#include "gemeinsam/Sprachwahl.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

std::string Qt_Sprachkennung(const std::string& sprache) {
    static const std::pair<const char*, const char*> kennungen[] = {
        {"Deutsch", "de_DE"}, {"Français", "fr_FR"},  {"Español", "es_ES"},
        {"Svenska", "sv_SE"}, {"Tuerkisch", "tr_TR"},
    };
    for (const auto& [name, kennung] : kennungen)
        if (sprache == name) return kennung;
    return {};
}

bool Programmtexte_englisch(const std::string& sprache) {
    return sprache == "Englisch";
}

bool Programmtexte_einstellen(const std::string& sprache) {
    return Sprache_einstellen(Programmtexte_englisch(sprache) ? Sprache::Englisch
                                                              : Sprache::Deutsch,
                              QStringLiteral("slit_lab"));
}

QTranslator* QtTexte_laden(QCoreApplication& anwendung, const std::string& sprache) {
    const std::string kennung = Qt_Sprachkennung(sprache);
    if (kennung.empty()) return nullptr;
    // "qt_<language>" gathers the catalogues of Qt's modules (qtbase with the print dialog).
    auto* uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(QLocale(QString::fromStdString(kennung)), QStringLiteral("qt"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}
