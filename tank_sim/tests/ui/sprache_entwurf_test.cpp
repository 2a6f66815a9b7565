// The design window in German and in English: both tabs and every property page at projector
// size (1024 x 768). Under English no German word is left, no caption is cut and every control
// is named; under German the captions are the ones the window always had. The undo buttons
// name their command in the user's language, and the boxes the window raises (a file that
// cannot be read, a save that fails, the question before "Neu") and its file dialog read
// English in full, the file layer's message included.
#include "gemeinsam/Sprachwahl.h"
#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"
#include "ui/Ueberlagerung.h"

#include "fmain_test_hilfen.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <ostream>

namespace {

std::string Liste(const QStringList& l) {
    return l.join(QLatin1Char('\n')).toStdString();
}

// Names of the program and the package, the same in every language.
const QStringList ERLAUBT = {QStringLiteral("Ondrivalsen"), QStringLiteral("Wellenoptik")};

// Captions of the window in German and English: buttons, check boxes, group boxes and the
// headings of the pages (the first label of each).
struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
};
const Beschriftung BESCHRIFTUNGEN[] = {
    {"GroupBox3", "Elemente in die Wanne setzen:", "Place objects in the tank:"},
    {"BLoeschen", "Markiertes Objekt löschen", "Delete selected object"},
    {"BInformation", "Information, Hilfe", "Information, help"},
    {"BSimulation", "Simulation (3D)", "Simulation (3D)"},
    {"CBexakt", "Exakte Berechnung", "Exact calculation"},
    {"BBeispiele", "Beispiele ...", "Examples ..."},
    {"BBildSpeichern", "Bild speichern ...", "Save picture ..."},
    {"SBPunktfErregersetzen", "Punktf. Erreger", "Point source"},
    {"SBVertGittersetzen", "Vert. Gitter", "Vert. grating"},
    {"SBHorGittersetzen", "Horiz. Gitter", "Horiz. grating"},
    {"SBParallelErrsetzen", "Parallelerreger", "Line source"},
    {"SBGeradenSchnittsetzen", "Geraden Schnitt", "Straight cut"},
    {"SBVerstaerkungszonesetzen", "Verstärkungszone", "Amplification zone"},
    {"SBBeobPunktsetzen", "Beob.-punkt", "Obs. point"},
    {"BSUebernehmen", "Übernehmen", "Apply"},
    {"BPEUebernehmen", "Übernehmen", "Apply"},
    {"CBPEAktiv", "Aktiv", "Active"},
    {"CBGSsichtbar", "sichtbar", "visible"},
    {"CBBPsichtbar", "sichtbar", "visible"},
    {"CBBPWellenverfolgen",
     "Wellenanteile von den\nPunktsendern her verfolgen\n(Nur bei exakter Berechnung)",
     "Follow the wave components\nfrom the point sources\n(exact calculation only)"},
    {"CBGanzeBreiteLaenge", "Über die ganze Breite/Länge", "Over the whole width/length"},
    {"RBVertikal", "Vertikal", "Vertical"},
    {"TSSimulation", "Simulation", "Simulation"},
    {"TSPunktErreger", "Punktf. Erreger", "Point source"},
    {"TSParallelWellenErreger", "Parallelwelle", "Line source"},
    {"TSBlendeGitter", "Blende/Gitter", "Barrier/grating"},
    {"TSSchnitt", "gerader Schnitt", "Straight cut"},
    {"TSVerstaerkungszone", "Verstaerkungszone", "Amplification zone"},
    {"TSBeobachtungspunkt", "Beobachtungspunkt", "Observation point"},
};

QString Text(QWidget* w);

template <Sprache S> class SpracheEntwurfTest : public FMainTest {
protected:
    void SetUp() override {
        AppSicherstellen();
        // Before the window is built: it takes its captions when it is made.
        ASSERT_TRUE(Sprache_einstellen(S, QStringLiteral("tank_sim")))
            << "the English catalogue of tank_sim is missing";
        FMainTest::SetUp();
        f->resize(1024, 768);
        QApplication::processEvents();
    }
    void TearDown() override {
        FMainTest::TearDown();
        // The other tests of this program run in German, as they always did.
        Sprache_einstellen(Sprache::Deutsch, QStringLiteral("tank_sim"));
    }

    // One object of each kind, placed as the user places it; afterwards the selection is
    // the last one and its page is shown.
    struct Seite {
        const char* name;     // the page's object name
        const char* knopf;    // placement button
        int ax, ay, bx, by;   // press and release on the lattice
    };
    static constexpr Seite SEITEN[] = {
        {"TSPunktErreger", "SBPunktfErregersetzen", 20, 20, 20, 20},
        {"TSParallelWellenErreger", "SBParallelErrsetzen", 10, 60, 40, 60},
        {"TSBlendeGitter", "SBVertGittersetzen", 50, 30, 53, 10},
        {"TSSchnitt", "SBGeradenSchnittsetzen", 10, 70, 60, 70},
        {"TSVerstaerkungszone", "SBVerstaerkungszonesetzen", 60, 60, 75, 45},
        {"TSBeobachtungspunkt", "SBBeobPunktsetzen", 30, 40, 30, 40},
    };

    QString seiteVorn() { return kind<QStackedWidget>("PCEigenschaften")->currentWidget()->objectName(); }

    // Runs `pruefen` for each view of the window: the design tab with the simulation page,
    // with each object page, and the superposition tab.
    void JedeAnsicht(const std::function<void(const QString&)>& pruefen) {
        QApplication::processEvents();
        ASSERT_EQ(seiteVorn(), QStringLiteral("TSSimulation"));
        pruefen(QStringLiteral("TSSimulation"));
        for (const Seite& s : SEITEN) {
            platzieren(s.knopf, s.ax, s.ay, s.bx, s.by);
            QApplication::processEvents();
            ASSERT_EQ(seiteVorn(), QString::fromLatin1(s.name));
            pruefen(QString::fromLatin1(s.name));
        }
        auto* tabs = kind<QTabWidget>("PCMain");
        tabs->setCurrentWidget(f->ueberlagerung());
        QApplication::processEvents();
        pruefen(QStringLiteral("TSUeberlagerung"));
        tabs->setCurrentIndex(0);
    }

    void BeschriftungenPruefen(bool englisch) {
        for (const Beschriftung& b : BESCHRIFTUNGEN) {
            auto* w = f->findChild<QWidget*>(QString::fromLatin1(b.name));
            ASSERT_NE(w, nullptr) << b.name;
            EXPECT_EQ(Text(w), QString::fromUtf8(englisch ? b.englisch : b.deutsch)) << b.name;
        }
        auto* tabs = kind<QTabWidget>("PCMain");
        const QStringList reiter = {tabs->tabText(0), tabs->tabText(1)};
        const QStringList erwartet =
            englisch ? QStringList{QStringLiteral("Two-dimensional waves (Ondrivalsen)"),
                                   QStringLiteral("One-dimensional waves (superposition, reflection)")}
                     : QStringList{QStringLiteral("Zweidimensionale Wellen (Ondrivalsen)"),
                                   QStringLiteral("Eindimensionale Wellen (Überlagerung, Reflexion)")};
        EXPECT_EQ(reiter, erwartet);
        EXPECT_EQ(f->windowTitle(), englisch ? QStringLiteral("Ondrivalsen 1.2 main window")
                                             : QStringLiteral("Ondrivalsen 1.2 Hauptfenster"));
        EXPECT_EQ(kind<QWidget>("SBOpen")->toolTip(),
                  englisch ? QStringLiteral("Open scenario ...")
                           : QStringLiteral("Szenario Öffnen ..."));
    }
};

using EnglischEntwurf = SpracheEntwurfTest<Sprache::Englisch>;
using DeutschEntwurf = SpracheEntwurfTest<Sprache::Deutsch>;

TEST_F(EnglischEntwurf, JedeSeiteOhneDeutschUngekuerztUndBenannt) {
    JedeAnsicht([this](const QString& ansicht) {
        EXPECT_TRUE(Deutsche_Texte(f.get(), ERLAUBT).isEmpty())
            << ansicht.toStdString() << "\n" << Liste(Deutsche_Texte(f.get(), ERLAUBT));
        EXPECT_TRUE(Abgeschnittene_Texte(f.get()).isEmpty())
            << ansicht.toStdString() << "\n" << Liste(Abgeschnittene_Texte(f.get()));
        EXPECT_TRUE(Unbenannte_Bedienelemente(f.get()).isEmpty())
            << ansicht.toStdString() << "\n" << Liste(Unbenannte_Bedienelemente(f.get()));
    });
}

TEST_F(DeutschEntwurf, JedeSeiteBenannt) {
    JedeAnsicht([this](const QString& ansicht) {
        EXPECT_TRUE(Unbenannte_Bedienelemente(f.get()).isEmpty())
            << ansicht.toStdString() << "\n" << Liste(Unbenannte_Bedienelemente(f.get()));
    });
}

QString Text(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = w->findChild<QLabel*>()) return l->text(); // a page: its heading
    return {};
}

TEST_F(EnglischEntwurf, Beschriftungen) {
    BeschriftungenPruefen(true);
}
TEST_F(DeutschEntwurf, BeschriftungenWieImmer) {
    BeschriftungenPruefen(false);
}

// The undo and redo buttons name the command, in the user's language.
TEST_F(EnglischEntwurf, RueckgaengigKnoepfeNennenDenBefehl) {
    auto* zurueck = kind<QToolButton>("SBRueckgaengig");
    auto* vor = kind<QToolButton>("SBWiederholen");
    EXPECT_EQ(zurueck->accessibleName(), QStringLiteral("Undo"));
    EXPECT_EQ(vor->accessibleName(), QStringLiteral("Redo"));
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    EXPECT_EQ(zurueck->accessibleName(), QStringLiteral("Undo: Place point source"));
    EXPECT_TRUE(zurueck->toolTip().startsWith(QStringLiteral("Undo: Place point source (")))
        << zurueck->toolTip().toStdString();
    zurueck->click();
    EXPECT_EQ(vor->accessibleName(), QStringLiteral("Redo: Place point source"));
    EXPECT_EQ(zurueck->accessibleName(), QStringLiteral("Undo"));
}

TEST_F(DeutschEntwurf, RueckgaengigKnoepfeNennenDenBefehl) {
    auto* zurueck = kind<QToolButton>("SBRueckgaengig");
    auto* vor = kind<QToolButton>("SBWiederholen");
    platzieren("SBPunktfErregersetzen", 20, 20, 20, 20);
    EXPECT_EQ(zurueck->accessibleName(), QStringLiteral("Rückgängig: Punkterreger setzen"));
    zurueck->click();
    EXPECT_EQ(vor->accessibleName(), QStringLiteral("Wiederholen: Punkterreger setzen"));
}

// --- boxes and the file dialog, as the user sees them ---------------------------------------

// What a modal box or dialog showed: found when it opens, read, then closed.
struct TGesehen {
    QString titel, text;
    QStringList deutsch;
    QStringList filter;
    bool gesehen = false;
};

// Runs `aktion`, which opens a modal message box or file dialog; reads and closes it.
TGesehen Ansehen(const std::function<void()>& aktion) {
    TGesehen g;
    auto* wache = new QTimer;
    wache->setInterval(10);
    QObject::connect(wache, &QTimer::timeout, [&g, wache] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || g.gesehen) return;
        g.gesehen = true;
        g.titel = dialog->windowTitle();
        g.deutsch = Deutsche_Texte(dialog, ERLAUBT);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) g.text = box->text();
        if (auto* datei = qobject_cast<QFileDialog*>(dialog)) g.filter = datei->nameFilters();
        dialog->reject();
        wache->stop();
    });
    wache->start();
    aktion();
    delete wache;
    return g;
}

struct Kasten {
    const char* name;
    friend void PrintTo(const Kasten& k, std::ostream* os) { *os << k.name; }
    // What the window is asked to do; `ordner` is an empty temporary folder.
    std::function<void(TFMain&, const QString& ordner)> aktion;
    const char* titel;
    const char* anfang; // how the text begins,
    const char* mitte;  // what it says in between
    const char* ende;   // and how it ends
    // Done before, its own boxes closed unread.
    std::function<void(TFMain&)> vorher = nullptr;
};

QString Datei(const QString& ordner, const char* name, const QByteArray& inhalt) {
    const QString pfad = ordner + QLatin1Char('/') + QString::fromLatin1(name);
    QFile d(pfad);
    if (d.open(QIODevice::WriteOnly)) d.write(inhalt);
    return pfad;
}

// The window's own scenario with a lattice of 5 points in x, which no file may ask for.
QString BeschaedigteDatei(TFMain& f, const QString& ordner) {
    QByteArray text = QByteArray::fromStdString(f.szenarioText());
    text.replace("[xmax] 80", "[xmax] 5");
    return Datei(ordner, "kaputt.oxq", text);
}

const Kasten KAESTEN[] = {
    {"Fehlt",
     [](TFMain& f, const QString& o) { f.DateiOeffnen(o + QStringLiteral("/fehlt.oxq")); },
     "Error:", "", "fehlt.oxq", "The previous scenario is kept."},
    {"KeinSzenario",
     [](TFMain& f, const QString& o) {
         f.DateiOeffnen(Datei(o, "brief.oxq", "Liebe Grüße aus der Wanne\n"));
     },
     "Error:", "The file “", "brief.oxq” is not an Ondrivalsen scenario.",
     "The previous scenario is kept."},
    {"Beschaedigt", [](TFMain& f, const QString& o) { f.DateiOeffnen(BeschaedigteDatei(f, o)); },
     "Error:", "The file “", "kaputt.oxq” could not be loaded.\n\n",
     "\n\nThe previous scenario is kept."},
    {"SpeichernOhneOrdner",
     [](TFMain& f, const QString& o) { f.DateiSpeichern(o + QStringLiteral("/weg/x.oxq")); },
     "Error:", "The scenario cannot be saved as “", "x.oxq”", "or the folder is missing."},
    {"Neu", [](TFMain& f, const QString&) { f.SBNeuClick(); }, "Warning:",
     "The present scenario will be discarded. OK?", "", ""},
    {"BlendeBeiExakt", [](TFMain& f, const QString&) { f.SBVertGittersetzenClick(); }, "Note:",
     "Barriers and gratings cannot be simulated with the exact calculation!", "", "",
     [](TFMain& f) { f.findChild<QCheckBox*>(QStringLiteral("CBexakt"))->click(); }},
};

class EnglischeKaesten : public EnglischEntwurf, public ::testing::WithParamInterface<Kasten> {};

TEST_P(EnglischeKaesten, LesenSichGanzEnglisch) {
    // The boxes themselves, not the recorder of the other tests.
    f->setzeMeldung(nullptr);
    QTemporaryDir ordner;
    const Kasten& k = GetParam();
    if (k.vorher) Ansehen([&] { k.vorher(*f); });
    const TGesehen g = Ansehen([&] { k.aktion(*f, ordner.path()); });
    ASSERT_TRUE(g.gesehen) << "no box";
    EXPECT_EQ(g.titel, QString::fromUtf8(k.titel));
    EXPECT_TRUE(g.text.startsWith(QString::fromUtf8(k.anfang))) << g.text.toStdString();
    EXPECT_TRUE(g.text.contains(QString::fromUtf8(k.mitte))) << g.text.toStdString();
    EXPECT_TRUE(g.text.endsWith(QString::fromUtf8(k.ende))) << g.text.toStdString();
    EXPECT_TRUE(g.deutsch.isEmpty()) << Liste(g.deutsch);
}

INSTANTIATE_TEST_SUITE_P(Kaesten, EnglischeKaesten, ::testing::ValuesIn(KAESTEN),
                         [](const auto& info) { return std::string(info.param.name); });

// The damaged file's box under German: the window's wrapper around the file layer's message.
TEST_F(DeutschEntwurf, BeschaedigteDateiDeutsch) {
    f->setzeMeldung(nullptr);
    QTemporaryDir ordner;
    const QString pfad = BeschaedigteDatei(*f, ordner.path());
    const TGesehen g = Ansehen([&] { f->DateiOeffnen(pfad); });
    EXPECT_EQ(g.titel, QStringLiteral("Fehler:"));
    EXPECT_TRUE(g.text.startsWith(QStringLiteral("Die Datei „"))) << g.text.toStdString();
    EXPECT_TRUE(g.text.contains(QStringLiteral("kaputt.oxq“ konnte nicht geladen werden.\n\n")));
    EXPECT_TRUE(g.text.endsWith(QStringLiteral("\n\nDas bisherige Szenario bleibt erhalten.")));
}

// The open and save dialogs: English title and filter, Qt's own texts English too.
TEST_F(EnglischEntwurf, DateidialogEnglisch) {
    f->setzeDateiwahl(nullptr);
    // An empty folder: the dialog lists no file names of this machine.
    QTemporaryDir ordner;
    const QString bisher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    struct Fall {
        std::function<void()> aktion;
        const char* titel;
    };
    const Fall faelle[] = {{[this] { f->SBOpenClick(); }, "Open scenario"},
                           {[this] { f->SBSaveClick(); }, "Save scenario"}};
    for (const Fall& fall : faelle) {
        const TGesehen g = Ansehen(fall.aktion);
        EXPECT_TRUE(g.gesehen);
        EXPECT_EQ(g.titel, QString::fromLatin1(fall.titel));
        EXPECT_EQ(g.filter, QStringList{QStringLiteral("Ondrivalsen file (*.oxq)")});
        EXPECT_TRUE(g.deutsch.isEmpty()) << Liste(g.deutsch);
    }
    QDir::setCurrent(bisher);
}

} // namespace
