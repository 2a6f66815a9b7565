// "Bild speichern ..." in the "Datei" menu: the laboratory picture as PNG, pixel for pixel, and
// a German message when the file cannot be written.

#include "ZarvoneltikHilfe.h"

#include <QAction>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TBildprobe {
    TFensterprobe p{1024, 768};
    QTemporaryDir ordner;
    std::vector<std::string> vorschlaege;
    std::vector<std::string> meldungen;

    TBildprobe() {
        p.w->Bildmeldung = [this](const std::string& t) { meldungen.push_back(t); };
    }
    // The command with the dialog answering `pfad`.
    void Speichern(const std::string& pfad) {
        p.w->Bilddialog = [this, pfad](const std::string& v) {
            vorschlaege.push_back(v);
            return pfad;
        };
        p.w->Bildspeichern1->trigger();
    }
};

TEST(Bildspeichern, EintragNachSpeichernUnterUndImmerDeutsch) {
    TBildprobe b;
    TZarvoneltik& w = *b.p.w;
    const QList<QAction*> punkte = w.Datei1->actions();
    const auto stelle = punkte.indexOf(w.Speichernunter1);
    ASSERT_GE(stelle, 0);
    ASSERT_LT(stelle + 1, punkte.size());
    EXPECT_EQ(punkte[stelle + 1], w.Bildspeichern1);
    EXPECT_EQ(w.Bildspeichern1->text(), "Bild speichern ...");
    EXPECT_TRUE(w.Bildspeichern1->shortcut().isEmpty());
    // Another language renames the other entries; this one has no language text.
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/english.txt");
    w.Menues_beschriften();
    EXPECT_EQ(w.Datei1->menuAction()->text().trimmed(), "&File");
    EXPECT_EQ(w.Bildspeichern1->text(), "Bild speichern ...");
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

TEST(Bildspeichern, PngGleichDemLaborbildInVollbildUndFenster) {
    TBildprobe b;
    TZarvoneltik& w = *b.p.w;
    Programm().Benutzername = "Klasse10b";
    for (const bool fenster : {false, true}) {
        SCOPED_TRACE(fenster ? "Fenster" : "Vollbild");
        if (fenster) w.Fenster1Click();
        const QImage gezeigt = w.Laborbild().Bild().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(gezeigt.isNull());
        const QString pfad = b.ordner.filePath(fenster ? "fenster.png" : "vollbild.bild");
        b.Speichern(pfad.toStdString());
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), QByteArray("png")); // PNG whatever the name ends with
        const QImage gespeichert = leser.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gespeichert.size(), gezeigt.size());
        EXPECT_TRUE(gespeichert == gezeigt);
    }
    EXPECT_TRUE(b.meldungen.empty());
    ASSERT_EQ(b.vorschlaege.size(), 2u);
    EXPECT_EQ(b.vorschlaege.front(), "Klasse10b.png");
}

TEST(Bildspeichern, AbbruchUndNichtSchreibbar) {
    TBildprobe b;
    b.Speichern("");
    EXPECT_TRUE(b.meldungen.empty());
    EXPECT_TRUE(QDir(b.ordner.path()).entryList(QDir::Files).isEmpty());
    // A missing folder, a folder in the file's place, and /proc (no new files, even for root).
    const struct {
        QString pfad;
        const char* grund;
    } faelle[] = {
        {b.ordner.filePath("fehlt/labor.png"), "gibt es nicht"},
        {b.ordner.path(), "steht ein Ordner"},
        {QStringLiteral("/proc/slit_lab_labor.png"), "nicht schreiben"},
    };
    for (const auto& f : faelle) {
        b.meldungen.clear();
        b.Speichern(f.pfad.toStdString());
        ASSERT_EQ(b.meldungen.size(), 1u) << f.pfad.toStdString();
        const QString text = QString::fromStdString(b.meldungen.front());
        EXPECT_TRUE(text.startsWith("Das Bild konnte nicht als „" + f.pfad + "“"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(f.grund)) << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists("/proc/slit_lab_labor.png"));
}

} // namespace
