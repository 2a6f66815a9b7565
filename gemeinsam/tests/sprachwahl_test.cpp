// The choice of language and the catalogues it installs.

#include "gemeinsam/Sprachwahl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Creates a QApplication only when the process has none yet, otherwise hands back the existing
// one; argc and argv are static because QApplication keeps referring to them for as long as it
// lives.
QApplication& anwendung() {
    static int argc = 1;
    static char name[] = "gemeinsam_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *qobject_cast<QApplication*>(QApplication::instance());
}

// A text of Qt's own catalogue (kept out of reach of lupdate, it is not ours).
QString qt_text(const char* kontext, const char* text) {
    // translate searches every installed translator, so the result shows which of Qt's catalogues
    // Sprache_einstellen left installed at the moment of the call.
    return QCoreApplication::translate(kontext, text);
}

}  // namespace

TEST(Sprachwahl, DieErsteSystemspracheEntscheidet) {
    struct Fall {
        QStringList ui;
        Sprache erwartet;
    };
    // Only the first entry counts: "en-US-u-va-posix" contains "posix" and so stays German, and
    // "eng" neither equals "en" nor starts with "en-" or "en_", so it is German too.
    const Fall faelle[] = {
        {{"en-US"}, Sprache::Englisch},          {{"en-GB", "de-DE"}, Sprache::Englisch},
        {{"en"}, Sprache::Englisch},             {{"en_AU"}, Sprache::Englisch},
        {{"de-DE"}, Sprache::Deutsch},           {{"de-AT", "en-US"}, Sprache::Deutsch},
        {{"fr-FR", "en-US"}, Sprache::Deutsch},  {{"C"}, Sprache::Deutsch},
        {{"en-US-u-va-posix"}, Sprache::Deutsch}, {{}, Sprache::Deutsch},
        {{"eng"}, Sprache::Deutsch},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Sprache_aus_System(f.ui), f.erwartet) << f.ui.join(',').toStdString();
}

TEST(Sprachwahl, DieOptionSprache) {
    struct Fall {
        QStringList argumente;
        std::optional<Sprache> erwartet;
        bool meldung;
    };
    // "EN" passes because aus_Kuerzel lowers the value, and "datei.oxq" before the option is
    // skipped; "--sprache=" hands an empty value to aus_Kuerzel, which rejects it with a message;
    // a trailing "--sprache" gets the missing-value message.
    const Fall faelle[] = {
        {{"p", "--sprache", "en"}, Sprache::Englisch, false},
        {{"p", "--sprache=de"}, Sprache::Deutsch, false},
        {{"p", "datei.oxq", "--sprache", "EN"}, Sprache::Englisch, false},
        {{"p", "--sprache", "fr"}, std::nullopt, true},
        {{"p", "--sprache"}, std::nullopt, true},
        {{"p", "--sprache="}, std::nullopt, true},
        {{"p", "datei.oxq"}, std::nullopt, false},
    };
    for (const auto& f : faelle) {
        QString fehler;
        EXPECT_EQ(Sprache_aus_Argumenten(f.argumente, &fehler), f.erwartet)
            << f.argumente.join(' ').toStdString();
        // A message is expected only for a wrong or missing value, never when the option is
        // absent.
        EXPECT_EQ(!fehler.isEmpty(), f.meldung) << fehler.toStdString();
    }
}

// Run in a child process with the environment of the case (see the next test); on its own it
// runs in the tests' environment, whose locale is C.
TEST(SprachwahlKind, WaehltNachUmgebung) {
    const QByteArray erwartet = qgetenv("SPRACHWAHL_ERWARTET");
    QStringList argumente{QStringLiteral("p")};
    const QString zusatz = QString::fromLocal8Bit(qgetenv("SPRACHWAHL_ARGUMENTE"));
    // Split on spaces so that "--sprache en" reaches Sprache_waehlen as two arguments, as on a
    // command line.
    if (!zusatz.isEmpty()) argumente += zusatz.split(QLatin1Char(' '));
    const Sprache s = Sprache_waehlen(argumente);
    EXPECT_EQ(s == Sprache::Englisch ? "en" : "de",
              erwartet.isEmpty() ? std::string("de") : erwartet.toStdString());
}

TEST(Sprachwahl, UmgebungUndOptionEntscheidenImProgramm) {
    struct Fall {
        const char* lang;
        const char* language;
        const char* argumente;
        const char* erwartet;
    };
    // "--sprache xx" with en_US expects "en": the bad option is reported and the system language
    // decides; the last case expects LANGUAGE's first entry to outrank LANG.
    const Fall faelle[] = {
        {"en_US.UTF-8", "", "", "en"},      {"en_GB.UTF-8", "", "", "en"},
        {"de_DE.UTF-8", "", "", "de"},      {"fr_FR.UTF-8", "", "", "de"},
        {"C", "", "", "de"},                {"C.UTF-8", "", "", "de"},
        {"POSIX", "", "", "de"},            {"de_DE.UTF-8", "", "--sprache en", "en"},
        {"en_US.UTF-8", "", "--sprache=de", "de"}, {"en_US.UTF-8", "", "--sprache xx", "en"},
        {"de_DE.UTF-8", "en_GB:de", "", "en"},
    };
    // applicationFilePath below needs an application object.
    anwendung();
    for (const auto& f : faelle) {
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES would override LANG in the child, so only LANG and LANGUAGE are
        // left to decide.
        umgebung.remove(QStringLiteral("LC_ALL"));
        umgebung.remove(QStringLiteral("LC_MESSAGES"));
        umgebung.insert(QStringLiteral("LANG"), QString::fromLatin1(f.lang));
        umgebung.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(f.language));
        umgebung.insert(QStringLiteral("SPRACHWAHL_ERWARTET"), QString::fromLatin1(f.erwartet));
        umgebung.insert(QStringLiteral("SPRACHWAHL_ARGUMENTE"), QString::fromLatin1(f.argumente));
        kind.setProcessEnvironment(umgebung);
        // Reruns this same test binary, filtered to the child test, which checks its environment's
        // expectation; a failed expectation shows as a nonzero exit code.
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SprachwahlKind.*")});
        ASSERT_TRUE(kind.waitForFinished(30000));
        EXPECT_EQ(kind.exitCode(), 0) << f.lang << " " << f.language << " " << f.argumente
                                      << "\n" << kind.readAllStandardOutput().toStdString();
    }
}

TEST(Sprachwahl, KatalogeUndZahlenFolgenDerSprache) {
    anwendung();
    // Needs ":/uebersetzungen/probe_en.qm" among the resources, else Sprache_einstellen returns
    // false and the test stops here.
    ASSERT_TRUE(Sprache_einstellen(Sprache::Englisch, QStringLiteral("probe")));
    EXPECT_EQ(Aktuelle_Sprache(), Sprache::Englisch);
    EXPECT_EQ(QCoreApplication::translate("Probe", "Wellenlänge"), QStringLiteral("Wavelength"));
    // The default locale set to en_US writes a decimal point; after German it becomes a comma.
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(qt_text("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    ASSERT_TRUE(Sprache_einstellen(Sprache::Deutsch, QStringLiteral("probe")));
    EXPECT_EQ(Aktuelle_Sprache(), Sprache::Deutsch);
    EXPECT_EQ(QCoreApplication::translate("Probe", "Wellenlänge"), QStringLiteral("Wellenlänge"));
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    // Qt's own dialogs speak German.
    EXPECT_EQ(qt_text("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    // Back to English: the German catalogue of Qt is gone again.
    ASSERT_TRUE(Sprache_einstellen(Sprache::Englisch, QStringLiteral("probe")));
    // Each call removes the catalogues of the previous one first, so "qt_de" no longer translates
    // "Cancel".
    EXPECT_EQ(qt_text("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // A program without its English catalogue stays German.
    EXPECT_FALSE(Sprache_einstellen(Sprache::Englisch, QStringLiteral("gibt_es_nicht")));
    // The failed load switched to German by calling Sprache_einstellen itself, which also removed
    // the probe catalogue installed before.
    EXPECT_EQ(Aktuelle_Sprache(), Sprache::Deutsch);
    EXPECT_EQ(QCoreApplication::translate("Probe", "Wellenlänge"), QStringLiteral("Wellenlänge"));
    // Leaves the process in German with Qt's German catalogue, so later tests do not inherit
    // English.
    Sprache_einstellen(Sprache::Deutsch, QStringLiteral("probe"));
}
