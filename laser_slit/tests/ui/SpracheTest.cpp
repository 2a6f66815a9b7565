// Every window of laser_slit in both languages: under English no German word is left, under
// German the known captions are there; in both no text is cut off at 1024 x 768 and every
// control has a name a screen reader can read, the views the program paints themselves also a
// description of what they show.

#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/SchirmPaintBox.h"
#include "ui/Trefferfenster.h"

#include "drawing/AnzeigetexteQt.h"
#include "gemeinsam/Sprachwahl.h"
#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"
#include "model/Voreinstellungen.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <memory>
#include <ostream>

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* aus) {
    *aus << text.toStdString();
}

namespace {

// Names, not words of either language.
const QStringList Namen{"Zavuveduvi am Zarvoneltik", "Zavuveduvi", "Zarvoneltik", "Wellenoptik"};

std::string Liste(const QStringList& l) {
    return l.join(QStringLiteral(" | ")).toStdString();
}

// German texts among `texte` that do not stand in widgets the walk reads (the chart's scene,
// a QPlainTextEdit): shown as labels, the same walk reads them.
QStringList Deutsche_Texte_in(const QStringList& texte) {
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    for (const QString& text : texte)
        spalte->addWidget(new QLabel(text));
    fenster.show();
    return Deutsche_Texte(&fenster, Namen);
}

class Sprachen : public testing::TestWithParam<Sprache> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Sprache_einstellen(GetParam(), QStringLiteral("laser_slit")))
            << "the English catalogue is not in the program's resources";
    }
    // The other tests were written against the program's German.
    void TearDown() override { Sprache_einstellen(Sprache::Deutsch, QStringLiteral("laser_slit")); }

    bool Englisch() const { return GetParam() == Sprache::Englisch; }

    // The checks of one shown window in one situation (`lage`). `deutsch`: German texts of the
    // window that the walk must find under German.
    void Pruefen(QWidget* fenster, const char* lage, const QStringList& deutsch = {}) {
        SCOPED_TRACE(lage);
        const QStringList funde = Deutsche_Texte(fenster, Namen);
        if (Englisch()) {
            EXPECT_TRUE(funde.isEmpty()) << Liste(funde);
        } else {
            for (const QString& text : deutsch)
                EXPECT_TRUE(funde.contains(text)) << text.toStdString() << ": " << Liste(funde);
        }
        const QStringList abgeschnitten = Abgeschnittene_Texte(fenster);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << Liste(abgeschnitten);
        const QStringList unbenannt = Unbenannte_Bedienelemente(fenster);
        EXPECT_TRUE(unbenannt.isEmpty()) << Liste(unbenannt);
        // The walk leaves scroll bars out, as those of scrolled views need no name; ours that
        // stand alone set values (amplification, the parameters) and are controls.
        for (QScrollBar* schieber : fenster->findChildren<QScrollBar*>()) {
            if (!schieber->isVisibleTo(fenster) || InRollbereich(schieber, fenster)) continue;
            EXPECT_FALSE(Name(schieber).isEmpty())
                << schieber->parentWidget()->metaObject()->className();
        }
    }

    static bool InRollbereich(QWidget* w, QWidget* fenster) {
        for (QWidget* e = w->parentWidget(); e != nullptr && e != fenster; e = e->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(e)) return true;
        return false;
    }

    static QString Name(QWidget* w, QAccessible::Text art = QAccessible::Name) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        return zugang != nullptr ? zugang->text(art).trimmed() : QString();
    }

    // A view the program paints itself: its name and what it shows, for a screen reader.
    void Ansicht(QWidget* w, const char* name) {
        EXPECT_EQ(Name(w), QString::fromUtf8(name));
        EXPECT_GT(Name(w, QAccessible::Description).size(), 80) << name;
    }
};

TEST_P(Sprachen, Hauptfenster) {
    TForm1 form;
    form.Starten(false, false);
    form.resize(1024, 768);
    form.show();
    form.Modell().ZufallVonUhr = false;
    form.Modell().Zufall.Saeen(5);
    Ansicht(form.SchirmPaintBox, Englisch() ? "Screen picture" : "Schirmbild");
    Pruefen(&form, "Laser aus",
            {"Frontalansicht des Schirms:", "Auf den Schirm treffende Leistung:",
             "Parameter ändern", " Wellenlänge: 632nm", "Intensität erhöhen"});

    // Laser on at a level of single hits, amplified, with the long exposure counting.
    form.EinAusButtonClick();
    form.Timer1->stop();
    while (form.Modell().Stufe > 9)
        form.IntensitaetErniedrigenBitBtnClick();
    form.VerstaerkungScrollBarChange(6);
    form.LangzeitCheckBox->setChecked(true);
    form.Timer1Timer();
    form.Timer1->stop();
    Pruefen(&form, "Laser an, Langzeitbelichtung", {"Photonen: 2.430"});
    EXPECT_EQ(form.PhotonenLabel->text(), Englisch() ? "Photons: 2,430" : "Photonen: 2.430");

    form.EinfrierenButtonClick();
    EXPECT_EQ(form.EinfrierenButton->text(), Englisch() ? "Continue" : "weiter machen");
    Pruefen(&form, "eingefroren", {"Schirm drucken"});
}

// Fault pinned: " Pixels per cm: 30" ran past the end of the status bar, which cuts its last
// panel (the panel widths add up to more than the bar), so the number was half hidden; the
// walk above measures each panel on its own and cannot see that.
TEST_P(Sprachen, StatusleisteZeigtJedeAngabeGanz) {
    TForm1 form;
    form.Starten(false, false);
    form.show();
    laser::TVariablen& v = form.Modell();
    // The widest values the parameter dialog allows.
    v.Spaltabstand = 80;
    v.Spaltbreite = 10;
    v.Schirmabstand = 1000;
    v.Wellenlaenge = 632;
    v.PixelJeCm = 75;
    form.ZeigeParameter();
    for (QLabel* feld : form.StatusPanels) {
        const int sichtbar =
            std::min(feld->width(), form.StatusBar1->width() - feld->x()) - 2 * feld->frameWidth();
        EXPECT_LE(feld->fontMetrics().horizontalAdvance(feld->text()), sichtbar)
            << feld->text().toStdString();
    }
}

TEST_P(Sprachen, Trefferverteilung) {
    TForm1 form;
    form.Starten(false, false);
    form.show();
    form.Modell().ZufallVonUhr = false;
    form.EinAusButtonClick();
    form.Timer1->stop();
    form.TrefferCheckBox->setChecked(true);
    for (int t = 0; t < 3; ++t)
        form.Timer1Timer();
    TTrefferfenster& graph = *form.Trefferfenster;
    Ansicht(graph.Ansicht, Englisch() ? "Hit distribution" : "Trefferverteilung");
    // As it opens beside a large main window, and shrunk into the corner a maximised main
    // window leaves at 1024 x 768.
    for (const QSize groesse : {TTrefferfenster::Wunschgroesse, QSize(400, 230)}) {
        graph.resize(groesse);
        QCoreApplication::processEvents();
        SCOPED_TRACE(groesse.width());
        Pruefen(&graph, "Fenster", QStringList{graph.Ansicht->accessibleDescription()});
        const QStringList funde = Deutsche_Texte_in(
            {graph.Diagramm->title(), graph.AchseX->titleText(), graph.AchseY->titleText(),
             graph.TrefferFlaeche->name(), graph.Verteilung->name()});
        if (Englisch())
            EXPECT_TRUE(funde.isEmpty()) << Liste(funde);
        else
            EXPECT_TRUE(funde.contains(graph.AchseX->titleText())) << Liste(funde);
    }
    // The short texts of the small graph.
    EXPECT_EQ(graph.AchseY->titleText(), Englisch() ? "fraction" : "Anteil");
    EXPECT_EQ(graph.AchseX->titleText(),
              Englisch() ? "Position on the screen [cm]" : "Ort auf dem Schirm [cm]");
    form.Timer1->stop();
}

TEST_P(Sprachen, Parameterdialog) {
    laser::TVariablen v;
    v.Startwerte();
    v.PixelJeCmEinsZuEins = 37;
    TForm2 form(v);
    form.show();
    Ansicht(form.Image1, Englisch() ? "Sketch of the set-up" : "Skizze des Versuchsaufbaus");
    Pruefen(&form, "gezeigt",
            {"Festlegung der Parameter:", "Wellenlänge des Lichts:", "Maßstab auf dem Schirm:",
             "Abbrechen", "Grüner Laser"});
    // Value labels stand right of their captions, in the panel, whatever the caption's
    // length.
    for (const auto& [titel, wert] :
         {std::pair{form.Label1, form.Label2}, std::pair{form.Label4, form.Label3},
          std::pair{form.Label7, form.Label5}}) {
        EXPECT_GT(wert->x(), titel->geometry().right()) << titel->text().toStdString();
        EXPECT_LE(wert->geometry().right(), wert->parentWidget()->contentsRect().right())
            << wert->text().toStdString();
    }
    form.ListBox1->setCurrentRow(laser::TVoreinstellung::SCHIRM_FERN);
    Pruefen(&form, "Voreinstellung gewählt", {"Schirm fern"});
    form.reject();
}

TEST_P(Sprachen, KleineFenster) {
    TForm3 fortschritt;
    fortschritt.Zeigen(TForm3::Minimum);
    Pruefen(&fortschritt, "Fortschritt", {"Bitte warten. Versuch wird vorbereitet ..."});
    fortschritt.Schliessen();

    TForm4 start;
    start.show();
    Pruefen(&start, "Start", {"Eine Simulation zur", "der Quantentheorie"});
    start.accept();

    TForm5 info;
    info.show();
    Pruefen(&info, "Info", {"Eine Simulation zur"});
    const QStringList funde = Deutsche_Texte_in(info.Memo1->toPlainText().split('\n'));
    if (Englisch())
        EXPECT_TRUE(funde.isEmpty()) << Liste(funde);
    else
        EXPECT_GE(funde.size(), 10) << Liste(funde);
    // The description names the presets as the list does.
    EXPECT_TRUE(TForm5::Beschreibung().contains(Englisch() ? "Screen near" : "Schirm nah"));
    info.accept();
}

TEST_P(Sprachen, MeldungBeimSpeichern) {
    TForm1 form;
    form.Starten(false, false);
    form.show();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A folder that is not there; no German word in the names, which the message repeats.
    const QString pfad = ordner.filePath(QStringLiteral("x/y.png"));
    form.Dateidialog = [&](const QString&) { return pfad; };
    bool gezeigt = false;
    form.Meldung = [&](QMessageBox& fenster) {
        gezeigt = true;
        fenster.show();
        Pruefen(&fenster, "Meldung", {"Bild speichern"});
        EXPECT_TRUE(fenster.text().startsWith(Englisch() ? "The picture could not be saved"
                                                         : "Das Bild konnte nicht"))
            << fenster.text().toStdString();
        fenster.hide();
    };
    form.BildSpeichernButton->click();
    EXPECT_TRUE(gezeigt);
}

TEST_P(Sprachen, TexteDesModells) {
    // The power texts with the numbers of the language: at 632 nm, level 1 and level 17.
    struct TFall {
        int stufe;
        const char* deutsch;
        const char* englisch;
    };
    const TFall faelle[] = {
        {1,
         "Auf den Schirm treffende Leistung: 1 Teilchen pro Sekunde  bzw.  3,1*10^-19 Watt  bzw.  "
         "2,0*10^00 eV pro Sekunde",
         "Power reaching the screen: 1 photon per second  or  3.1*10^-19 watts  or  2.0*10^00 eV "
         "per second"},
        {17,
         "Auf den Schirm treffende Leistung: 3,2*10^18 Teilchen pro Sekunde  bzw.  1 Watt  bzw.  "
         "6.2*10^18 eV pro Sekunde",
         "Power reaching the screen: 3.2*10^18 photons per second  or  1 watt  or  6.2*10^18 eV "
         "per second"},
    };
    TForm1 form;
    form.Starten(false, false);
    for (const TFall& f : faelle) {
        form.Modell().Stufe = f.stufe;
        EXPECT_EQ(laser::DruckLeistungszeile(form.Modell()),
                  QString::fromUtf8(Englisch() ? f.englisch : f.deutsch));
    }
    EXPECT_EQ(laser::DruckParameterzeile(form.Modell()),
              QString::fromUtf8(Englisch()
                                    ? "Slit separation: 60µm;  Slit width: 8µm;  Screen distance: "
                                      "250cm;  Wavelength: 632nm;  Pixels/cm: 30"
                                    : "Spaltabstand: 60µm;  Spaltbreite: 8µm;  Schirmabstand: "
                                      "250cm;  Wellenlänge: 632nm;  Pixel je cm: 30"));
}

INSTANTIATE_TEST_SUITE_P(LaserSlit, Sprachen, testing::Values(Sprache::Deutsch, Sprache::Englisch),
                         [](const testing::TestParamInfo<Sprache>& info) {
                             return info.param == Sprache::Englisch ? "Englisch" : "Deutsch";
                         });

} // namespace
