// The frame shared by the device panels: refusal with snapping back, one panel at a time with
// the visibility booking, booking after a change, language and title, keys, placement.

#include "panels/Panelrahmen.h"

#include "Kursprotokoll.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/Tastenweiterleitung.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A panel with one scroll bar over a plain model value, handled as the real panels do.
struct TProbepanel : TPanelrahmen {
    QScrollBar* Schieber;
    QRadioButton* Knopf;
    int32_t Modellwert = 40;
    int Annahmen = 0;

    TProbepanel(TLaboraufbau& a, int item) : TPanelrahmen(a, item, nullptr) {
        Klientgroesse_setzen(200, 100);
        Schieber = new QScrollBar(Qt::Horizontal, this);
        Schieber->setGeometry(10, 60, 180, 16);
        Schieber->setRange(1, 100);
        Schieber->setValue(Modellwert);
        Knopf = new QRadioButton("a", this);
        Knopf->move(10, 10);
        Abbruchknopf("OK", 300, 10);
        connect(Schieber, &QScrollBar::valueChanged, this, [this](int) { Aenderung(); });
        Tasten_anmelden();
    }
    void Aenderung() {
        if (!Schieber_pruefen(Schieber, aEnergie, Modellwert)) return;
        Modellwert = Schieber->value();
        ++Annahmen;
        Buchen(aEnergie, Modellwert);
    }
};

struct PanelrahmenTest : testing::Test {
    std::unique_ptr<TLaboraufbau> lab = std::make_unique<TLaboraufbau>();
    TKursprotokoll kurs;
    void SetUp() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
        lab->Kurs_setzen(&kurs);
    }
    void TearDown() override { Programm() = TProgrammzustand{}; }
};

TEST_F(PanelrahmenTest, RefusedMoveSnapsBackAndKeepsSnappingUntilFocusLeaves) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    kurs.verboten = {aEnergie};
    p.Schieber->setValue(70);
    EXPECT_EQ(p.Schieber->value(), 40);
    EXPECT_EQ(p.Verweigerungsmarke(p.Schieber), 1);
    // The course now permits, but the mark makes the next movements snap back unasked.
    kurs.verboten.clear();
    p.Schieber->setValue(75);
    p.Schieber->setValue(80);
    EXPECT_EQ(p.Schieber->value(), 40);
    EXPECT_EQ(p.Modellwert, 40);
    EXPECT_EQ(kurs.Anzahl("verboten 3"), 1);
    EXPECT_EQ(kurs.Anzahl("erlaubt 3"), 0);
    EXPECT_FALSE(Programm().Rueckstellung);

    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(p.Schieber, &weg);
    EXPECT_EQ(p.Verweigerungsmarke(p.Schieber), 0);
    p.Schieber->setValue(80);
    EXPECT_EQ(p.Modellwert, 80);
    EXPECT_EQ(kurs.Anzahl("erlaubt 3"), 1);
}

TEST_F(PanelrahmenTest, CourseCanClearTheRefusalMarks) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    kurs.verboten = {aEnergie};
    p.Schieber->setValue(70);
    kurs.verboten.clear();
    p.Verweigerungsmarken_loeschen();
    p.Schieber->setValue(71);
    EXPECT_EQ(p.Modellwert, 71);
}

TEST_F(PanelrahmenTest, GuardSilencesTheHandler) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    TPanelrahmen::Zurueckstellen([&] { p.Schieber->setValue(90); });
    EXPECT_EQ(p.Schieber->value(), 90);
    EXPECT_EQ(p.Modellwert, 40);
    EXPECT_TRUE(kurs.protokoll.empty());
    EXPECT_FALSE(Programm().Rueckstellung);
}

TEST_F(PanelrahmenTest, AcceptedChangeIsBookedOnceByTarget) {
    struct Fall {
        bool lehrgang;
        bool beobachtet;
        int32_t soll;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {false, true, 55, {}},
        {true, false, 55, {"-3", "knoepfe"}},
        {true, true, 55, {"-3", "knoepfe", "nach"}},
        {true, true, 99, {"+3", "knoepfe", "nach"}},
        {true, false, 99, {"knoepfe"}},
    };
    for (const Fall& f : faelle) {
        TKursprotokoll k;
        k.lehrgang = f.lehrgang;
        if (f.beobachtet) k.beobachtet = {aEnergie};
        k.soll[aEnergie] = f.soll;
        lab->Kurs_setzen(&k);
        TProbepanel p(*lab, aBedienfensterQuelle);
        p.Schieber->setValue(55);
        EXPECT_EQ(p.Annahmen, 1);
        EXPECT_EQ(k.Buchungen(), f.erwartet) << f.lehrgang << f.beobachtet << f.soll;
        lab->Kurs_setzen(&kurs);
    }
}

TEST_F(PanelrahmenTest, OnlyOnePanelOpenAndVisibilityBooked) {
    TProbepanel q(*lab, aBedienfensterQuelle);
    TProbepanel l(*lab, aBedienfensterLampe);
    TLaboraufbau anderes;
    TProbepanel fremd(anderes, aBedienfensterBlende);
    kurs.lehrgang = true;
    kurs.beobachtet = {aBedienfensterQuelle};
    kurs.soll[aBedienfensterQuelle] = 1;
    fremd.show();
    q.show();
    EXPECT_EQ(q.Aktivierungsmarke, 1);
    EXPECT_EQ(kurs.Buchungen(), (std::vector<std::string>{"-0", "knoepfe", "nach"}));
    // A second activation of the open panel books nothing.
    q.FormActivate();
    EXPECT_EQ(kurs.Buchungen().size(), 3u);

    kurs.protokoll.clear();
    l.show();
    EXPECT_FALSE(q.isVisible());
    EXPECT_EQ(q.Aktivierungsmarke, 0);
    EXPECT_TRUE(l.isVisible());
    // The panel of another laboratory stays.
    EXPECT_TRUE(fremd.isVisible());
    // Closing the source panel while the page wants it open: the task is open again. The lamp
    // panel's item is not watched: only the buttons are refreshed.
    EXPECT_EQ(kurs.Buchungen(), (std::vector<std::string>{"+0", "knoepfe", "knoepfe"}));
}

TEST_F(PanelrahmenTest, ClosingGivesTheFocusBack) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    int zurueck = 0;
    p.Fokus_zurueck = [&] { ++zurueck; };
    p.show();
    p.close();
    EXPECT_EQ(zurueck, 1);
    EXPECT_FALSE(p.isVisible());
    // Closing a hidden panel does not run the closing steps again.
    p.close();
    EXPECT_EQ(zurueck, 1);
}

TEST_F(PanelrahmenTest, TitleAndFontByLanguage) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    EXPECT_TRUE(p.Sprache_anwenden(300, "Quelle"));
    EXPECT_EQ(p.windowTitle(), "Quelle");
    EXPECT_EQ(p.font().pointSize(), 10);
    EXPECT_FALSE(p.Sprache_anwenden(300, "Lampe"));

    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/tuerkish.txt");
    Programm().Sprache = "Tuerkisch";
    EXPECT_FALSE(p.Sprache_anwenden(300, "Quelle"));
    EXPECT_EQ(p.windowTitle(), "");
    EXPECT_EQ(p.font().pointSize(), 11);
    EXPECT_EQ(TPanelrahmen::Beschriftung(312), QString::fromStdString(Sprachtext(312)) + ":");
}

// The laboratory as the panels see it: one forwarding call; it records every key and uses S
// and the character v.
struct TTastenprotokoll : TTastenweiterleitung {
    std::vector<int> unten, hoch;
    bool Taste_weiterleiten(const QKeyEvent& e) override {
        if (e.type() == QEvent::KeyRelease) {
            hoch.push_back(e.key());
            return false;
        }
        unten.push_back(e.key());
        return e.key() == Qt::Key_S || e.text() == "v";
    }
};

TEST_F(PanelrahmenTest, KeysGoToTheLaboratoryFirst) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    TTastenprotokoll labor;
    p.Tasten = &labor;
    std::vector<int>& unten = labor.unten;
    std::vector<int>& hoch = labor.hoch;
    p.show();
    auto druecken = [&](QWidget* ziel, int taste, const QString& text) {
        QKeyEvent d(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QKeyEvent h(QEvent::KeyRelease, taste, Qt::NoModifier, text);
        QApplication::sendEvent(ziel, &d);
        QApplication::sendEvent(ziel, &h);
        return d.isAccepted();
    };
    druecken(p.Schieber, Qt::Key_S, "s");
    druecken(p.Knopf, Qt::Key_V, "v");
    EXPECT_EQ(unten, (std::vector<int>{Qt::Key_S, Qt::Key_V}));
    EXPECT_EQ(hoch, (std::vector<int>{Qt::Key_S, Qt::Key_V}));

    // An arrow on the scroll bar still moves it; with the dialog-key rule the radio button
    // keeps it away from focus navigation.
    p.Dialogtasten_sperren(true);
    druecken(p.Schieber, Qt::Key_Right, "");
    EXPECT_EQ(p.Modellwert, 41);
    p.Knopf->setFocus();
    druecken(p.Knopf, Qt::Key_Down, "");
    EXPECT_EQ(unten.back(), int(Qt::Key_Down));

    druecken(p.Knopf, Qt::Key_Escape, "");
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PanelrahmenTest, RightEdgeAtTheAnchor) {
    TProbepanel p(*lab, aBedienfensterQuelle);
    p.Anker_setzen(1020, 23);
    p.show();
    EXPECT_EQ(p.frameGeometry().right() + 1, 1020);
    EXPECT_EQ(p.frameGeometry().top(), 23);
    EXPECT_EQ(p.width(), 200);
    EXPECT_EQ(p.height(), 100);
}

} // namespace
