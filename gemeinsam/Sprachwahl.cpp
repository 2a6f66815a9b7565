#include "gemeinsam/Sprachwahl.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

Sprache aktuelle = Sprache::Deutsch;
// What the last call installed, removed again by the next one.
std::unique_ptr<QTranslator> programmkatalog;
std::unique_ptr<QTranslator> qtkatalog;

std::optional<Sprache> aus_Kuerzel(const QString& kuerzel) {
    const QString k = kuerzel.trimmed().toLower();
    if (k == QLatin1String("de")) return Sprache::Deutsch;
    if (k == QLatin1String("en")) return Sprache::Englisch;
    return std::nullopt;
}

void entfernen(std::unique_ptr<QTranslator>& katalog) {
    if (katalog) QCoreApplication::removeTranslator(katalog.get());
    katalog.reset();
}

}  // namespace

std::optional<Sprache> Sprache_aus_Argumenten(const QStringList& argumente, QString* fehler) {
    static const QString option = QStringLiteral("--sprache");
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        QString wert;
        if (a == option) {
            if (i + 1 >= argumente.size()) {
                if (fehler)
                    *fehler = QStringLiteral(
                        "--sprache braucht einen Wert: de oder en / --sprache needs a value: de or en");
                return std::nullopt;
            }
            wert = argumente[i + 1];
        } else if (a.startsWith(option + QLatin1Char('='))) {
            wert = a.mid(option.size() + 1);
        } else {
            continue;
        }
        if (auto s = aus_Kuerzel(wert)) return s;
        if (fehler)
            *fehler = QStringLiteral("Unbekannte Sprache \"%1\" (de oder en) / "
                                     "unknown language \"%1\" (de or en)")
                          .arg(wert);
        return std::nullopt;
    }
    return std::nullopt;
}

Sprache Sprache_aus_System(const QStringList& uiSprachen) {
    if (uiSprachen.isEmpty()) return Sprache::Deutsch;
    const QString erste = uiSprachen.first().toLower();
    // "en", "en-GB", "en_US"; but not the C locale, which Qt may spell as an English variant.
    if (erste == QLatin1String("en") || erste.startsWith(QLatin1String("en-")) ||
        erste.startsWith(QLatin1String("en_"))) {
        if (erste.contains(QLatin1String("posix"))) return Sprache::Deutsch;
        return Sprache::Englisch;
    }
    return Sprache::Deutsch;
}

Sprache Sprache_waehlen(const QStringList& argumente) {
    QString fehler;
    if (auto s = Sprache_aus_Argumenten(argumente, &fehler)) return *s;
    if (!fehler.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(fehler));
    // The C/POSIX locale has no UI language of its own; Qt reports it as "C" or as an English
    // variant depending on the version, so it is recognised by the locale itself.
    if (QLocale::system().language() == QLocale::C) return Sprache::Deutsch;
    return Sprache_aus_System(QLocale::system().uiLanguages());
}

bool Sprache_einstellen(Sprache sprache, const QString& programm) {
    entfernen(programmkatalog);
    entfernen(qtkatalog);
    if (sprache == Sprache::Englisch) {
        auto katalog = std::make_unique<QTranslator>();
        if (!katalog->load(QStringLiteral(":/uebersetzungen/%1_en.qm").arg(programm))) {
            // Without its catalogue the program can only speak German.
            Sprache_einstellen(Sprache::Deutsch, programm);
            return false;
        }
        QCoreApplication::installTranslator(katalog.get());
        programmkatalog = std::move(katalog);
        // Qt's own texts are English already.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        aktuelle = Sprache::Englisch;
        return true;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // "qt_de" gathers the catalogues of Qt's modules (qtbase with the file and print dialogs).
    auto katalog = std::make_unique<QTranslator>();
    if (katalog->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(katalog.get());
        qtkatalog = std::move(katalog);
    }
    aktuelle = Sprache::Deutsch;
    return true;
}

Sprache Aktuelle_Sprache() { return aktuelle; }
