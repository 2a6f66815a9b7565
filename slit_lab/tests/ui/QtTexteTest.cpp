// The standard dialogs speak the laboratory's language where Qt ships one (package
// qt6-translations-l10n of the set-up).

#include "startup/QtTexte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <string>

namespace {

TEST(QtTexte, MessageBoxButtonsInTheChosenLanguage) {
    const struct {
        const char* sprache;
        const char* ja;
        const char* nein;
    } faelle[] = {{"Deutsch", "Ja", "Nein"}, {"Tuerkisch", "Evet", "Hayır"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        QTranslator* uebersetzer = QtTexte_laden(*QApplication::instance(), f.sprache);
        ASSERT_NE(uebersetzer, nullptr)
            << "Qt's translations (package qt6-translations-l10n) are not installed";
        {
            QMessageBox box(QMessageBox::Question, "Frage", "Weiter?",
                            QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8(f.ja));
            EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8(f.nein));
        }
        // The other tests see the untranslated texts they were written against.
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
    }
}

// As the program sets the languages when the laboratory is shown: its own catalogue first,
// then Qt's. A language whose Qt catalogue lacks the dialogs' texts (Swedish) keeps Qt's own
// English; no language but German may show German buttons.
TEST(QtTexte, MessageBoxButtonsWithTheProgramsCatalogue) {
    const QStringList deutsch{"Ja", "Nein", "Abbrechen"};
    for (const char* sprache :
         {"Deutsch", "Français", "Español", "Svenska", "Tuerkisch", "Englisch"}) {
        SCOPED_TRACE(sprache);
        ASSERT_TRUE(Programmtexte_einstellen(sprache));
        QTranslator* uebersetzer = QtTexte_laden(*QApplication::instance(), sprache);
        QStringList knoepfe;
        {
            QMessageBox box(QMessageBox::Question, "Frage", "Weiter?",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            for (const auto k : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                knoepfe << box.button(k)->text().remove('&');
        }
        if (uebersetzer) {
            QCoreApplication::removeTranslator(uebersetzer);
            delete uebersetzer;
        }
        Programmtexte_einstellen("Deutsch");
        if (std::string(sprache) == "Deutsch") {
            EXPECT_EQ(knoepfe, deutsch);
        } else if (std::string(sprache) == "Englisch") {
            EXPECT_EQ(knoepfe, (QStringList{"Yes", "No", "Cancel"}));
        } else {
            // "Ja" is also Swedish; "Nein" and "Abbrechen" are German only.
            EXPECT_FALSE(knoepfe.contains("Nein") || knoepfe.contains("Abbrechen"))
                << knoepfe.join(", ").toStdString();
        }
    }
}

TEST(QtTexte, EnglishAndUnknownLanguagesKeepQtsOwnTexts) {
    EXPECT_EQ(Qt_Sprachkennung("Englisch"), "");
    EXPECT_EQ(Qt_Sprachkennung("Klingonisch"), "");
    EXPECT_EQ(QtTexte_laden(*QApplication::instance(), "Englisch"), nullptr);
    EXPECT_EQ(Qt_Sprachkennung("Français"), "fr_FR");
}

} // namespace
