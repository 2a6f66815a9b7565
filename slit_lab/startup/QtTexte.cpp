#include "startup/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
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
    // The program's catalogue alone, installed here rather than through the shared language
    // choice: that one brings Qt's German catalogue along for German, which under a language
    // whose Qt catalogue lacks a text (Swedish has none for the dialogs) would show German
    // buttons, and it sets the default locale. Qt's texts stay with QtTexte_laden.
    static std::unique_ptr<QTranslator> katalog;
    if (katalog) QCoreApplication::removeTranslator(katalog.get());
    katalog.reset();
    if (!Programmtexte_englisch(sprache)) return true;
    auto englisch = std::make_unique<QTranslator>();
    if (!englisch->load(QStringLiteral(":/uebersetzungen/slit_lab_en.qm"))) return false;
    QCoreApplication::installTranslator(englisch.get());
    katalog = std::move(englisch);
    return true;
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
