// The windows of the 3D side in German and in English: the graphs, the superposition tab, the
// example gallery, help and information, splash and donation request. Under English no German
// word is left and no caption is cut at projector size (1024 x 768); under German the captions
// are today's; in both every control and every drawn view has an accessible name.
#include "engine/Messreihen.h"
#include "engine/Simulation.h"
#include "files/Beispielkatalog.h"
#include "gemeinsam/Sprachwahl.h"
#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"
#include "ui/Bildexport.h"
#include "ui/FBeispiele.h"
#include "ui/FInfo.h"
#include "ui/FMesspunkte.h"
#include "ui/FSplash.h"
#include "ui/FTratzen.h"
#include "ui/Ueberlagerung.h"
#include "ui/UeberlagerungsBeispiele.h"
#include "ui/Zahleneingabe.h"

#include "Testanwendung.h"

#include <QAbstractButton>
#include <QChart>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Findings, one per line, for the test output.
std::string Liste(const QStringList& l) {
    return l.join(QLatin1Char('\n')).toStdString();
}

// Names of the program and the package, the same in every language.
const QStringList ERLAUBT = {QStringLiteral("Ondrivalsen"), QStringLiteral("Wellenoptik")};

class SpracheTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSicherstellen();
        vorher = QLocale();
    }
    void TearDown() override {
        // The other tests of this program run in German, as they always did.
        Sprache_einstellen(Sprache::Deutsch, QStringLiteral("tank_sim"));
        QLocale::setDefault(vorher);
    }
    static void einstellen(Sprache s) {
        ASSERT_TRUE(Sprache_einstellen(s, QStringLiteral("tank_sim")))
            << "the English catalogue of tank_sim is missing";
    }
    QLocale vorher;
};

// The choice made at start reaches the program's texts, its numbers and Qt's own dialogs.
TEST_F(SpracheTest, TexteZahlenUndDialogeFolgenDerSprache) {
    struct Fall {
        Sprache sprache;
        const char* knopf; // a caption of the 3D window
        const char* zahl;  // QLocale's and the program's own way of writing 2.5
        const char* ja;    // Qt's message-box button
        const char* titel; // "Bild speichern" messages
    };
    const Fall faelle[] = {
        {Sprache::Englisch, "To the design window", "2.50", "Yes", "Save picture"},
        {Sprache::Deutsch, "Zum Entwurfsfenster", "2,50", "Ja", "Bild speichern"},
    };
    for (const Fall& f : faelle) {
        einstellen(f.sprache);
        EXPECT_EQ(QCoreApplication::translate("TFSimu3d", "Zum Entwurfsfenster"), f.knopf);
        EXPECT_EQ(QLocale().toString(2.5, 'f', 2), f.zahl);
        EXPECT_EQ(TZahleneingabe::ReellText(2.5), f.zahl);
        EXPECT_EQ(TFMesspunkte::Zahlformat().toString(2.5, 'f', 2), f.zahl);
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), f.ja)
            << "Qt's German translations (package qt6-translations-l10n) installed?";
        EXPECT_EQ(BildFehlerTitel(), f.titel);
    }
}

// Every example of the gallery, every category and every demonstration of the superposition
// tab has its English title and statement.
TEST_F(SpracheTest, JedesBeispielHatSeinEnglisch) {
    einstellen(Sprache::Englisch);
    auto englisch = [](const char* kontext, const std::string& text) {
        const QString en = QCoreApplication::translate(kontext, text.c_str());
        EXPECT_TRUE(en != QString::fromStdString(text)) << kontext << ": " << text;
        return en;
    };
    for (const std::string& k : Beispielkategorien())
        englisch("Beispielkatalog", k);
    for (const TBeispiel& b : Beispielkatalog()) {
        englisch("Beispielkatalog", b.titel);
        englisch("Beispielkatalog", b.notiz);
    }
    for (const TUeberlagerungsBeispiel& b : UeberlagerungsBeispiele()) {
        EXPECT_TRUE(b.TitelText() != QString::fromUtf8(b.Titel)) << b.Titel;
        EXPECT_TRUE(b.AussageText() != QString::fromUtf8(b.Aussage)) << b.Aussage;
    }
}

// One window of the table below: how to make it, a widget whose caption is known, and that
// caption in German and English.
struct Fenster {
    const char* name;
    friend void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }
    std::function<std::unique_ptr<QWidget>()> bauen;
    const char* knopf;
    const char* deutsch;
    const char* englisch;
};

// The texts a widget walk cannot see: graph and axis titles and the line of an empty graph
// are drawn in the chart's scene. Put on labels, the same check reads them.
class Diagrammtexte : public QWidget {
public:
    explicit Diagrammtexte(const TFMesspunkte& m) {
        auto* l = new QVBoxLayout(this);
        QStringList texte = {m.zeitdiagramm()->title(), m.profildiagramm()->title(),
                             m.zeithinweis(), m.profilhinweis()};
        for (QValueAxis* a : {m.zeitachse(), m.wertachse(), m.ortsachse(), m.profilwertachse()})
            texte << a->titleText();
        for (const QString& t : texte) {
            auto* label = new QLabel(t, this);
            label->setWordWrap(true);
            l->addWidget(label);
        }
    }
};

struct Messfenster : QWidget {
    TSimulation simulation;
    TMessreihen reihen;
    TFMesspunkte* fenster;
    Messfenster() {
        reihen.Einrichten(simulation);
        fenster = new TFMesspunkte(reihen, simulation, this);
        fenster->setWindowFlags(Qt::Widget);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(fenster);
    }
};

const Fenster FENSTER[] = {
    {"Messpunkte", [] { return std::unique_ptr<QWidget>(new Messfenster); }, nullptr, nullptr,
     nullptr},
    {"Ueberlagerung", [] { return std::unique_ptr<QWidget>(new TUeberlagerung); },
     "RBReflexionfest", "Reflexion an festem Ende", "Reflection at a fixed end"},
    {"Beispiele", [] { return std::unique_ptr<QWidget>(new TFBeispiele); }, "BOeffnen", "Öffnen",
     "Open"},
    {"Info", [] { return std::unique_ptr<QWidget>(new TFInfo); }, "BHilfe",
     "Hilfe zum Programm anzeigen", "Show help on the program"},
    {"Splash", [] { return std::unique_ptr<QWidget>(new TFSplash); }, "LabelHinweis2",
     "Programm wird gestartet ...", "Program is starting ..."},
    {"Tratzen", [] { return std::unique_ptr<QWidget>(new TFTratzen); }, "BWeiter", "Weiter ...",
     "Continue ..."},
};

QString Beschriftung(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

// The views a window shows one after the other: the superposition tab in each mode, the help
// window with its information picture and with the help text.
std::vector<std::function<void()>> Ansichten(QWidget* w) {
    if (auto* u = qobject_cast<TUeberlagerung*>(w)) {
        std::vector<std::function<void()>> a;
        for (const char* art : {"RBUeberlagerung", "RBReflexionfest"})
            a.push_back([u, art] { u->findChild<QRadioButton*>(art)->click(); });
        return a;
    }
    if (auto* i = qobject_cast<TFInfo*>(w))
        return {[i] { i->Timer1Timer(); }, [i] { i->BHilfeClick(); }};
    return {[] {}};
}

class SpracheFenster : public SpracheTest, public ::testing::WithParamInterface<Fenster> {};

TEST_P(SpracheFenster, EnglischOhneDeutschUndUngekuerzt) {
    einstellen(Sprache::Englisch);
    const Fenster& f = GetParam();
    std::unique_ptr<QWidget> w = f.bauen();
    w->resize(w->size().boundedTo(QSize(1024, 768)));
    w->show();
    QCoreApplication::processEvents();
    for (const auto& ansicht : Ansichten(w.get())) {
        ansicht();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Deutsche_Texte(w.get(), ERLAUBT).isEmpty())
            << f.name << "\n"
            << Liste(Deutsche_Texte(w.get(), ERLAUBT));
        EXPECT_TRUE(Abgeschnittene_Texte(w.get()).isEmpty())
            << f.name << "\n"
            << Liste(Abgeschnittene_Texte(w.get()));
        EXPECT_TRUE(Unbenannte_Bedienelemente(w.get()).isEmpty())
            << f.name << "\n"
            << Liste(Unbenannte_Bedienelemente(w.get()));
        if (auto* m = w->findChild<TFMesspunkte*>()) {
            Diagrammtexte d(*m);
            d.show();
            EXPECT_TRUE(Deutsche_Texte(&d, ERLAUBT).isEmpty())
                << "\n"
                << Liste(Deutsche_Texte(&d, ERLAUBT));
        }
    }
    if (f.knopf)
        EXPECT_EQ(Beschriftung(w->findChild<QWidget*>(f.knopf)), QString::fromUtf8(f.englisch));
}

TEST_P(SpracheFenster, DeutschWieBisherUndBenannt) {
    einstellen(Sprache::Deutsch);
    const Fenster& f = GetParam();
    std::unique_ptr<QWidget> w = f.bauen();
    w->show();
    QCoreApplication::processEvents();
    for (const auto& ansicht : Ansichten(w.get())) {
        ansicht();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Unbenannte_Bedienelemente(w.get()).isEmpty())
            << f.name << "\n"
            << Liste(Unbenannte_Bedienelemente(w.get()));
    }
    if (f.knopf)
        EXPECT_EQ(Beschriftung(w->findChild<QWidget*>(f.knopf)), QString::fromUtf8(f.deutsch));
    if (auto* m = w->findChild<TFMesspunkte*>())
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Messpunkte"));
}

INSTANTIATE_TEST_SUITE_P(Fenster, SpracheFenster, ::testing::ValuesIn(FENSTER),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
