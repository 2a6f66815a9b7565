// The standard dialogs speak the laboratory's language where Qt ships one (package
// qt6-translations-l10n of the set-up).

#include "startup/QtTexte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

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

TEST(QtTexte, EnglishAndUnknownLanguagesKeepQtsOwnTexts) {
    EXPECT_EQ(Qt_Sprachkennung("Englisch"), "");
    EXPECT_EQ(Qt_Sprachkennung("Klingonisch"), "");
    EXPECT_EQ(QtTexte_laden(*QApplication::instance(), "Englisch"), nullptr);
    EXPECT_EQ(Qt_Sprachkennung("Français"), "fr_FR");
}

} // namespace
