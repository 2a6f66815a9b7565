// The standard dialogs speak German: Qt's own translations come from the set-up's
// qt6-translations-l10n package.

#include "ui/QtTexte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

TEST(QtTexte, MeldungsknoepfeDeutsch) {
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator* uebersetzer = QtTexteDeutsch(*QApplication::instance());
    ASSERT_NE(uebersetzer, nullptr)
        << "Qt's German translations (package qt6-translations-l10n) are not installed";
    {
        QMessageBox box(QMessageBox::Question, "Frage", "Drucken?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ja");
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Nein");
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
    }
    // Numbers Qt formats itself follow the default locale: German.
    EXPECT_EQ(QLocale().toString(5180), "5.180");
    EXPECT_EQ(QLocale().toString(0.5), "0,5");
    // The other tests see the untranslated texts they were written against.
    QCoreApplication::removeTranslator(uebersetzer);
    delete uebersetzer;
    QLocale::setDefault(vorher);
}
