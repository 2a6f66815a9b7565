// A scripted user walks the course's chapters in the laboratory window: he chooses a chapter in
// the "Lehrgang" menu, reads each page (weiter), answers the questions, and does what a page asks
// through the device panels' own handlers and the window's buttons. Every action must be
// permitted (no refusal on the way), and the chapter must end ticked.

#include "ZarvoneltikHilfe.h"

#include "course/Kurs.h"
#include "panels/FormBlende.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "ui/Assipanel.h"
#include "ui/Lehrgang.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

class Kursgang : public testing::Test {
protected:
    void SetUp() override {
        TAssipanel::Wartefaktor = 0;
        TAssipanel::Meldungsersatz = [this](const std::string& titel, const std::string& text) {
            meldungen.push_back(titel + ": " + text);
            // The firing stands still while the message is open.
            EXPECT_FALSE(p->w->Timer_schuss.isActive());
        };
        Fenster_bauen(1280, 1024);
    }
    // The window with the course on a screen of that size; dialogs answered by the test.
    void Fenster_bauen(int breite, int hoehe) {
        p.reset();
        p = std::make_unique<TFensterprobe>(breite, hoehe, 96, true, true);
        // The window's own device panels, not the recording stand-in.
        p->w->Panels_setzen(nullptr);
        TLehrgang& l = p->w->Lehrgang();
        l.Frage_stellen = [this](const std::string&) {
            ++belohnungen;
            return true;
        };
        l.Mitteilung_zeigen = [](const std::string&) {};
        l.Laufwerk_oeffnen = [this](bool auf) { laufwerk.push_back(auf); };
        p->w->Geraete().FormSchirm().Autoloeschen_bestaetigen = [] { return true; };
    }
    void TearDown() override {
        p.reset();
        TAssipanel::Wartefaktor = 1.0;
        TAssipanel::Meldungsersatz = nullptr;
    }

    TAssi& Assi() { return p->w->Lehrgang().Assi(); }
    TKurs& Kurs() { return p->w->Lehrgang().Kurs(); }
    TGeraetefenster& G() { return p->w->Geraete(); }
    TLaboraufbau& A() { return p->lab(); }

    // Does one pending item through the panels, as a user would.
    void Erledigen(int item) {
        TZarvoneltik& w = *p->w;
        const TSollwerte& s = Assi().Soll;
        const auto fenster = [&](int bauteil, bool soll, void (TZarvoneltik::*knopf)()) {
            if (G().Offen(bauteil) != soll) (w.*knopf)();
        };
        // A control is reached through its open panel.
        const auto oeffnen = [&](int bauteil, void (TZarvoneltik::*knopf)()) {
            if (!G().Offen(bauteil)) (w.*knopf)();
        };
        switch (item) {
        case aTeiltyp:
        case aEnergie:
            oeffnen(Tlabor::Bauteil_Quelle, &TZarvoneltik::MyButton_QuelleClick);
            break;
        case aSpalt1:
        case aSpalt2:
        case aSpaltabstand:
        case aSpaltbreite:
            oeffnen(Tlabor::Bauteil_Blende, &TZarvoneltik::MyButton_BlendeClick);
            break;
        case aLampenintensitaet:
        case aLampenwellenlaenge:
            oeffnen(Tlabor::Bauteil_Lampe, &TZarvoneltik::MyButton_LampeClick);
            break;
        case aTheoVerlauf:
        case aSchirmauswertung:
        case aFotoarchiv:
        case aFotolegende:
        case aZoomfaktor:
        case aFoto1:
        case aFoto2:
        case aFoto3:
        case aFoto1Loeschen:
        case aFoto2Loeschen:
        case aFoto3Loeschen:
        case aAutoloeschen:
        case aLoeschen:
            oeffnen(Tlabor::Bauteil_Schirm, &TZarvoneltik::MyButton_SchirmClick);
            break;
        default:
            break;
        }
        switch (item) {
        case aBedienfensterQuelle:
            return fenster(Tlabor::Bauteil_Quelle, s.SollFensterQuelle,
                           &TZarvoneltik::MyButton_QuelleClick);
        case aBedienfensterBlende:
            return fenster(Tlabor::Bauteil_Blende, s.SollFensterBlende,
                           &TZarvoneltik::MyButton_BlendeClick);
        case aBedienfensterLampe:
            return fenster(Tlabor::Bauteil_Lampe, s.SollFensterLampe,
                           &TZarvoneltik::MyButton_LampeClick);
        case aBedienfensterSchirm:
            return fenster(Tlabor::Bauteil_Schirm, s.SollFensterSchirm,
                           &TZarvoneltik::MyButton_SchirmClick);
        case aQuelleSchalter:
            return w.SpeedButton_quelleClick();
        case aTeiltyp:
            return G().FormQuelle().Typ_waehlen(s.SollTeiltyp);
        case aEnergie:
            return G().FormQuelle().ScrollBar_energie->setValue(s.SollEnergie);
        case aSpalt1:
            return G().FormBlende().Knopf_Spalt_1Click();
        case aSpalt2:
            return G().FormBlende().Knopf_Spalt_2Click();
        case aSpaltabstand:
            return G().FormBlende().ScrollBar_Spaltabstand->setValue(s.SollSpaltabstand);
        case aSpaltbreite:
            return G().FormBlende().ScrollBar_Spaltbreite->setValue(s.SollSpaltbreite);
        case aLampeSchalter:
            return w.SpeedButton_LampeClick();
        case aLampenintensitaet:
            return G().FormLampe().ScrollBar_Intens->setValue(s.SollIntensitaet);
        case aLampenwellenlaenge:
            return G().FormLampe().ScrollBar_welllang->setValue(s.SollWellenlaenge);
        case aTheoVerlauf:
            return G().FormSchirm().CheckBox_Anzeige_theo->click();
        case aSchirmauswertung:
            return G().FormSchirm().CheckBox_Anzeige_Auswert->click();
        case aFotoarchiv:
            return G().FormSchirm().CheckBox_anzeige_Fotos->click();
        case aFotolegende:
            return G().FormSchirm().CheckBox_anzeige_legende->click();
        case aZoomfaktor:
            return G().FormSchirm().ComboBox_Zoom->setCurrentIndex(
                int(std::lround(std::log10(double(s.SollZoom)))));
        case aFoto1:
        case aFoto2:
        case aFoto3:
            return G().FormSchirm().BitBtn_foto_machenClick(item - aFoto1 + 1);
        case aFoto1Loeschen:
        case aFoto2Loeschen:
        case aFoto3Loeschen:
            return G().FormSchirm().BitBtn_foto_loeschenClick(item - aFoto1Loeschen + 1);
        case aAutoloeschen:
            return G().FormSchirm().AutoloeschenClick();
        case aLoeschen:
            return G().FormSchirm().BitBtn_Versuch_loeschenClick();
        case aMehrTreffer: {
            if (!A().Quelle.An) w.SpeedButton_quelleClick();
            const int seite = Assi().Dialognummer;
            for (int i = 0;
                 i < 20000 && Assi().Dialognummer == seite && Assi().Aufgaben.Enthaelt(item); ++i)
                w.Timer_schussTimer();
            return;
        }
        default:
            FAIL() << "no way to do item " << item;
        }
    }

    // The first item still required, in the order of the pending-changes message.
    int Offen() {
        const TAufgabenmenge rest = Assi().Aufgaben - Assi().Wahlfrei;
        for (int k = 0; k < 56; ++k)
            if (rest.Enthaelt(k)) return k;
        return -1;
    }

    // Reads, answers and does what the pages ask until `fertig` holds or `schritte` steps are
    // used; `seiten` collects the pages shown.
    void Gehen(const std::function<bool()>& fertig, const std::function<bool(int)>& antwort,
               int schritte, std::vector<int>& seiten) {
        for (int schritt = 0; schritt < schritte && !fertig(); ++schritt) {
            // The page shown (a page that jumps leaves the number before its target).
            const int seite = Assi().Verlauf->Nummer;
            if (seiten.empty() || seiten.back() != seite) seiten.push_back(seite);
            EXPECT_EQ(Assi().Fehlversuche, 0) << "refused on page " << seite;
            const TAssiKnoepfe& kn = Assi().Knoepfe;
            if (kn.JaNein_sichtbar) {
                if (antwort(seite))
                    Kurs().assi_jaClick();
                else
                    Kurs().assi_neinClick();
            } else if (kn.Weiter_aktiv) {
                Kurs().Assi_weiterClick();
            } else {
                const int item = Offen();
                if (item < 0) {
                    ADD_FAILURE() << "page " << seite << " waits for nothing with weiter off";
                    break;
                }
                Erledigen(item);
                if (Assi().Verlauf->Nummer == seite && Offen() == item &&
                    !Assi().Knoepfe.Weiter_aktiv) {
                    // The same item is still pending after doing it: one more try, then give up.
                    Erledigen(item);
                    if (Assi().Verlauf->Nummer == seite && Offen() == item &&
                        !Assi().Knoepfe.Weiter_aktiv) {
                        ADD_FAILURE() << "page " << seite << ": item " << item << " stays pending";
                        break;
                    }
                }
            }
        }
    }

    // Walks chapter k from its menu entry until it is ticked; `antwort` answers every question.
    // Returns the pages shown.
    std::vector<int> Kapitel_gehen(int k, const std::function<bool(int)>& antwort) {
        std::vector<int> seiten;
        // A chapter walked before is walked again from the start.
        if (k <= 5) Assi().Kapitel_Labor |= uint16_t(1u << k);
        if (k == 6) Assi().Kapitel_Klassisch |= uint16_t(1u << k);
        if (k >= 7) Assi().Kapitel_Quanten |= uint16_t(1u << k);
        p->w->Lehrgang().Kapitelpunkte[size_t(k)]->trigger();
        Gehen([&] { return Assi().Kapitel_erledigt(k); }, antwort, 400, seiten);
        EXPECT_TRUE(Assi().Kapitel_erledigt(k))
            << "chapter " << k << " not done; last page " << Assi().Dialognummer;
        return seiten;
    }

    // The window as PNG into the folder SLIT_BILDER names, when it is set.
    void Bild(const char* name) {
        if (const char* ordner = std::getenv("SLIT_BILDER"))
            p->w->grab().save(QString("%1/%2.png").arg(ordner, name));
    }

    std::unique_ptr<TFensterprobe> p;
    int belohnungen = 0;
    std::vector<std::string> meldungen;
    std::vector<bool> laufwerk;
};

TEST_F(Kursgang, TheWindowGreetsANewUserAndTheAssistantSpeaks) {
    EXPECT_EQ(Assi().Dialognummer, 1);
    EXPECT_TRUE(Programm().Lehrgang_aktiv);
    TAssipanel& panel = p->w->Lehrgang().Panel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.assi_ja->isVisible());
    EXPECT_FALSE(panel.Assi_weiter->isVisible());
    EXPECT_TRUE(panel.Kommentar_feld->toPlainText().startsWith("Hallo"));
    EXPECT_FALSE(panel.Assi_back->isEnabled());
    // Without a task every action is refused: the panel does not open.
    p->w->MyButton_QuelleClick();
    EXPECT_FALSE(G().Offen(Tlabor::Bauteil_Quelle));
    EXPECT_EQ(Assi().Fehlversuche, 1);
    EXPECT_EQ(p->klaenge.piepe, std::vector<int>{700});
    Bild("wendrik_fragt");
}

TEST_F(Kursgang, TheThirdRefusalOnAPageListsWhatIsStillToDo) {
    // Page 43 asks for the source panel; the screen panel is refused.
    Kurs().Kapitel_waehlen(2);
    Kurs().Assi_weiterClick();
    ASSERT_EQ(Assi().Dialognummer, 43);
    A().Quelle.Schalten(true);
    for (int i = 0; i < 3; ++i)
        p->w->MyButton_SchirmClick();
    EXPECT_FALSE(G().Offen(Tlabor::Bauteil_Schirm));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "HINWEIS: An folgenden Komponenten müssen Sie noch Änderungen "
                            "vornehmen: \nBedienfenster Quelle");
    EXPECT_TRUE(p->w->Timer_schuss.isActive());
    Bild("wendrik_weist_ab");
    // The page asked for is done through the panel: the assistant moves on by himself.
    p->w->MyButton_QuelleClick();
    EXPECT_EQ(Assi().Dialognummer, 44);
    EXPECT_EQ(Assi().Fehlversuche, 0);
    Bild("wendrik_spricht");
}

TEST_F(Kursgang, KeysAnswerAndTurnPages) {
    TZarvoneltik& w = *p->w;
    // "n" answers Nein while a question stands (no view change).
    const int ansicht = A().Labor.Ansicht;
    w.FormKeyPress('n');
    EXPECT_EQ(Assi().Dialognummer, 10);
    EXPECT_EQ(A().Labor.Ansicht, ansicht);
    w.FormKeyPress('j');
    EXPECT_EQ(Assi().Dialognummer, 11);
    w.FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(Assi().Dialognummer, 12);
    w.FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(Assi().Dialognummer, 11);
    // "j" without a question is a refusal.
    w.FormKeyPress('j');
    EXPECT_EQ(Assi().Fehlversuche, 1);
    // "n" without a question selects the view "norm" again.
    w.FormKeyPress('v');
    w.FormKeyPress('n');
    EXPECT_EQ(A().Labor.Ansicht, 3);
    // "§": every chapter but the last is ticked.
    w.FormKeyPress(QChar(0xA7));
    TLehrgang& l = w.Lehrgang();
    for (int k = 0; k < 11; ++k)
        EXPECT_TRUE(l.Kapitelpunkte[size_t(k)]->isChecked()) << k;
    EXPECT_FALSE(l.Kapitelpunkte[11]->isChecked());
    EXPECT_TRUE(l.Labor1->menuAction()->isChecked());
    EXPECT_FALSE(l.Quantenobjekte2->menuAction()->isChecked());
    EXPECT_EQ(belohnungen, 0);
}

TEST_F(Kursgang, ArrowsOnAPanelsScrollBarMoveTheBarNotThePage) {
    // Page 45 asks for electrons at 25 keV: the energy bar is the user's.
    Kurs().Kapitel_waehlen(2);
    while (Assi().Dialognummer < 45 && Assi().Knoepfe.Weiter_aktiv)
        Kurs().Assi_weiterClick();
    for (int i = 0; i < 10 && Assi().Dialognummer < 45; ++i)
        Erledigen(Offen());
    ASSERT_EQ(Assi().Verlauf->Nummer, 45);
    if (!G().Offen(Tlabor::Bauteil_Quelle)) p->w->MyButton_QuelleClick();
    ASSERT_TRUE(G().Offen(Tlabor::Bauteil_Quelle));
    QScrollBar* energie = G().FormQuelle().ScrollBar_energie;
    energie->setFocus();
    const int vorher = energie->value();
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(energie, &rechts);
    EXPECT_EQ(energie->value(), vorher + 1);
    EXPECT_EQ(A().Quelle.Energie, vorher + 1);
    EXPECT_EQ(Assi().Verlauf->Nummer, 45);
    EXPECT_EQ(Assi().Fehlversuche, 0);
}

TEST_F(Kursgang, TheRewardComesOnceWhenTheLastChapterIsTicked) {
    p->w->FormKeyPress(QChar(0xA7));
    EXPECT_EQ(belohnungen, 0);
    Kurs().Kapitel_fertig(11);
    EXPECT_EQ(belohnungen, 1);
    EXPECT_EQ(laufwerk, std::vector<bool>{true});
    EXPECT_TRUE(p->w->Lehrgang().Quantenobjekte2->menuAction()->isChecked());
    p->w->FormKeyPress(QChar(0xA7));
    Kurs().Kapitel_fertig(11);
    EXPECT_EQ(belohnungen, 1);
}

TEST_F(Kursgang, WithdrawingLeavesTheHeadAndFreesTheLab) {
    TAssipanel& panel = p->w->Lehrgang().Panel();
    Kurs().assi_jaClick();
    EXPECT_FALSE(panel.Redend());
    EXPECT_EQ(panel.width(), p->w->Skaliert(TAssipanel::Breite_zurueckgezogen));
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_TRUE(p->w->Lampeunterdrcken1->isEnabled());
    p->w->MyButton_QuelleClick();
    EXPECT_TRUE(G().Offen(Tlabor::Bauteil_Quelle));
    Bild("wendrik_zurueckgezogen");
}

TEST_F(Kursgang, EveryChapterOfTheLaboratoryWalksFromItsEntryToItsTick) {
    const char* namen[] = {"Überblick", "Steuerung", "Quelle", "Blende", "Lampe", "Schirm"};
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(namen[k]);
        const std::vector<int> seiten = Kapitel_gehen(k, [](int) { return true; });
        ASSERT_FALSE(seiten.empty());
        EXPECT_EQ(seiten.front(), TKurs::Kapiteleingang(k) + 1);
        EXPECT_TRUE(p->w->Lehrgang().Kapitelpunkte[size_t(k)]->isChecked());
    }
    EXPECT_TRUE(p->w->Lehrgang().Labor1->menuAction()->isChecked());
}

TEST_F(Kursgang, EveryChapterOfTheSecondHalfWalksFromItsEntryToItsTickOnBothAnswers) {
    const char* namen[] = {"Klassische Teilchen", "Elektroneninterferenz", "Neutroneninterferenz",
                           "Atominterferenz",     "Eigenschaften",         "Zustandsreduktion"};
    for (bool ja : {true, false}) {
        for (int k = 6; k <= 11; ++k) {
            SCOPED_TRACE(std::string(namen[k - 6]) + (ja ? " (Ja)" : " (Nein)"));
            const std::vector<int> seiten = Kapitel_gehen(k, [ja](int) { return ja; });
            ASSERT_FALSE(seiten.empty());
            EXPECT_EQ(seiten.front(), TKurs::Kapiteleingang(k) + 1);
            EXPECT_TRUE(p->w->Lehrgang().Kapitelpunkte[size_t(k)]->isChecked());
            if (ja) Bild(("kapitel_" + std::to_string(k)).c_str());
        }
    }
    EXPECT_TRUE(p->w->Lehrgang().KlassischeTeilchen2->isChecked());
    EXPECT_TRUE(p->w->Lehrgang().Quantenobjekte2->menuAction()->isChecked());
}

TEST_F(Kursgang, TheLastChapterEndsTheCourseAndTheAssistantWithdraws) {
    Kapitel_gehen(11, [](int) { return true; });
    EXPECT_EQ(Assi().Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    EXPECT_FALSE(p->w->Lehrgang().Panel().Redend());
    EXPECT_TRUE(p->w->Lampeunterdrcken1->isEnabled());
}

TEST_F(Kursgang, ANewUserGoesThroughTheWholeCourseFromTheGreetingToTheReward) {
    // Nein to "shall I withdraw?", Ja to every other question: the explanation, the examples,
    // on to neutrons and atoms.
    std::vector<int> seiten;
    Gehen([this] { return belohnungen > 0; }, [](int seite) { return seite != 1; }, 6000, seiten);
    EXPECT_EQ(belohnungen, 1);
    EXPECT_TRUE(Assi().Alle_Kapitel_erledigt());
    EXPECT_EQ(Assi().Dialognummer, 999);
    EXPECT_FALSE(Programm().Lehrgang_aktiv);
    for (int seite :
         {1, 2, 11, 19, 21, 41, 51, 61, 71, 101, 111, 159, 162, 168, 171, 182, 201, 253, 271, 305})
        EXPECT_TRUE(std::find(seiten.begin(), seiten.end(), seite) != seiten.end()) << seite;
}

TEST_F(Kursgang, TheScreenChapterEndsOnBothAnswers) {
    // Nein to the example and to the photo archive: the short way through chapter 5.
    const std::vector<int> seiten = Kapitel_gehen(5, [](int) { return false; });
    EXPECT_TRUE(std::find(seiten.begin(), seiten.end(), 85) != seiten.end());
    EXPECT_TRUE(std::find(seiten.begin(), seiten.end(), 86) == seiten.end());
}

TEST_F(Kursgang, HelpEntriesFromTheMenuReturnToTheCoursePage) {
    Kurs().assi_neinClick();
    Kurs().assi_jaClick();
    ASSERT_EQ(Assi().Dialognummer, 11);
    TLehrgang& l = p->w->Lehrgang();
    int gelaufen = 0;
    for (QAction* a : l.Hilfe2->findChildren<QAction*>()) {
        // The help pages sit in the submenus; the entries of the menu itself (key table,
        // home page, support, info) are the window's.
        if (a->menu() || a->objectName().isEmpty() || a->parent() == l.Hilfe2) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        a->trigger();
        EXPECT_GT(Assi().Dialognummer, 1000);
        EXPECT_TRUE(p->w->Lehrgang().Panel().Kopf_ist_hilfe());
        for (int i = 0; i < 30 && Assi().Dialognummer > 1000; ++i) {
            ASSERT_TRUE(Assi().Knoepfe.Weiter_aktiv) << Assi().Dialognummer;
            Kurs().Assi_weiterClick();
        }
        EXPECT_EQ(Assi().Dialognummer, 11);
        EXPECT_FALSE(p->w->Lehrgang().Panel().Kopf_ist_hilfe());
        ++gelaufen;
    }
    EXPECT_EQ(gelaufen, 6 + 11);
}

TEST_F(Kursgang, EveryPageFitsTheSpeechBubble) {
    // Each page as the weiter button shows it, in the bubble of a 1024-pixel window: the memo
    // needs no scroll bar.
    Fenster_bauen(1024, 768);
    TAssipanel& panel = p->w->Lehrgang().Panel();
    QScrollBar* leiste = panel.Kommentar_feld->verticalScrollBar();
    int geprueft = 0;
    for (const TKursseite& s : TKurs::Seiten()) {
        if (s.Nummer == 0 || s.Nummer == 1300) continue;
        for (bool antwort : {true, false}) {
            Assi().Antwort = antwort;
            Assi().Dialognummer = s.Nummer - 1;
            Kurs().Assi_weiterClick();
            if (Assi().Verlauf->Nummer != s.Nummer) continue;
            QCoreApplication::processEvents();
            EXPECT_EQ(leiste->maximum(), 0)
                << "page " << s.Nummer << (antwort ? " (Ja)" : " (Nein)") << ":\n"
                << panel.Kommentar_feld->toPlainText().toStdString();
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 150);
}

// Choosing a chapter empties the experiment. With the source off nothing else redraws the lab,
// and the old hits stayed on the screen beside "Treffer: 0": the picture after the choice must
// be the one a full redraw of the emptied lab gives.
TEST_F(Kursgang, AChapterStartsWithAnEmptyScreenInThePicture) {
    TZarvoneltik& w = *p->w;
    for (int kapitel = 0; kapitel < 12; ++kapitel) {
        SCOPED_TRACE(kapitel);
        A().Quelle.Schalten(true);
        for (int i = 0; i < 400; ++i)
            A().Versuch.Schuss();
        A().Quelle.Schalten(false);
        ASSERT_GT(A().Versuch.Schusszahl, 0);
        const QImage mit_treffern = w.Laborbild().Bild().copy();
        w.Lehrgang().Kapitelpunkte[size_t(kapitel)]->trigger();
        ASSERT_FALSE(A().Quelle.An);
        EXPECT_EQ(A().Versuch.Schusszahl, 0);
        EXPECT_EQ(w.Statuspanel[2]->text(), "Treffer: 0");
        const QImage gezeigt = w.Laborbild().Bild().copy();
        A().Labor.Alles_zeichnen();
        EXPECT_TRUE(gezeigt == w.Laborbild().Bild());
        EXPECT_FALSE(gezeigt == mit_treffern);
    }
}

} // namespace
