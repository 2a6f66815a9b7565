// Every window of the laboratory can be read by a screen reader: each control a user can
// operate has an accessible name, and each view the program paints itself (the lab picture,
// the perspective control, Wendrik and his speech bubble) has a name and a description. The
// scroll bars and the zoom list of the panels are named by the caption beside them. In German
// with the course (Wendrik's panel shown) and in English without it.

#include "ZarvoneltikHilfe.h"

#include "gemeinsam/testhilfen/Zugaenglichkeit.h"
#include "panels/FormFeinheiten.h"
#include "panels/Geraetefenster.h"
#include "panels/Panelrahmen.h"
#include "startup/FormBestaetigen.h"
#include "startup/FormInfo.h"
#include "startup/FormInfoBox.h"
#include "startup/FormIntro.h"
#include "startup/FormStandWeg.h"
#include "startup/QtTexte.h"
#include "ui/Assipanel.h"
#include "ui/Lehrgang.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Scroll bars and lists without a name of their own (the shared walk leaves scroll bars out,
// since most are the frames' own; the panels' bars are controls in their own right).
QStringList Unbenannte_Regler(QWidget* fenster) {
    QStringList fehlt;
    QList<QWidget*> regler;
    for (auto* s : fenster->findChildren<QAbstractSlider*>()) regler << s;
    for (auto* c : fenster->findChildren<QComboBox*>()) regler << c;
    for (QWidget* w : regler) {
        if (!w->isVisibleTo(fenster)) continue;
        // Scroll bars that belong to a scroll area (the speech memo's) are the area's part.
        if (w->parentWidget() && w->parentWidget()->objectName().startsWith("qt_scrollarea"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            fehlt << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    }
    return fehlt;
}

void Pruefen(const char* name, QWidget* fenster) {
    SCOPED_TRACE(name);
    fenster->show();
    ASSERT_TRUE(fenster->isVisible());
    EXPECT_EQ(Unbenannte_Bedienelemente(fenster), QStringList{});
    EXPECT_EQ(Unbenannte_Regler(fenster), QStringList{});
}

struct TSprachfall {
    const char* datei;
    bool kurs;
};

class Zugaenglichkeit : public testing::TestWithParam<TSprachfall> {
protected:
    void SetUp() override {
        p_ = std::make_unique<TFensterprobe>(1024, 768, 96, false, GetParam().kurs);
        Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + GetParam().datei + ".txt");
        Programm().Sprache = Sprachtext(1);
        ASSERT_TRUE(Programmtexte_einstellen(Programm().Sprache));
        p_->w->show();
    }
    void TearDown() override {
        p_.reset();
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programmtexte_einstellen("Deutsch");
    }
    std::unique_ptr<TFensterprobe> p_;
};

TEST_P(Zugaenglichkeit, LaborfensterUndGeraetefenster) {
    TZarvoneltik& w = *p_->w;
    if (GetParam().kurs) {
        ASSERT_TRUE(w.Lehrgang().Panel().isVisible());
    }
    Pruefen("Zarvoneltik", &w);
    for (int b = Tlabor::Bauteil_Quelle; b <= Tlabor::Bauteil_Schirm; ++b) {
        TPanelrahmen* panel = w.Geraete().Panel(b);
        ASSERT_NE(panel, nullptr);
        Pruefen(panel->metaObject()->className(), panel);
        panel->close();
    }
    TFormFeinheiten feinheiten(w.Lab(), QPoint(w.Panelanker_x, w.Panelanker_y), 96, &w);
    Pruefen("FormFeinheiten", &feinheiten);
}

TEST_P(Zugaenglichkeit, KleineFenster) {
    const TBildschirm schirm{1024, 768, 96};
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> bauen;
    } fenster[] = {
        {"Bestaetigen", [&] { return std::make_unique<TFormBestaetigen>(schirm); }},
        {"StandWeg", [&] { return std::make_unique<TForm_StandWeg>(schirm); }},
        {"InfoBox", [&] { return std::make_unique<TFormInfoBox>(schirm); }},
        {"Fortschritt", [&] { return std::make_unique<TForm_Info>(); }},
        {"Intro",
         [&]() -> std::unique_ptr<QWidget> {
             TIntrostart s;
             s.Bildschirm = schirm;
             s.Sprachordner = {SLIT_SOURCE_LANGUAGES};
             s.Anmeldename = "anna";
             return std::make_unique<TForm_Intro>(
                 s, [](TMeldungsart, const QString&, const QString&) {
                     return TAntwort::Ignorieren;
                 });
         }},
    };
    for (const auto& f : fenster) {
        std::unique_ptr<QWidget> w = f.bauen();
        Pruefen(f.name, w.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Zugaenglichkeit,
                         testing::Values(TSprachfall{"deutsch", true},
                                         TSprachfall{"english", false}),
                         [](const testing::TestParamInfo<TSprachfall>& i) {
                             return std::string(i.param.datei);
                         });

} // namespace
