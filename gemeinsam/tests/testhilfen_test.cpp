// The test helpers find what they are meant to find, and nothing else.

#include "gemeinsam/testhilfen/Sprachpruefung.h"
#include "gemeinsam/testhilfen/Zugaenglichkeit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Creates the one QApplication on the first call and reuses it afterwards, so every test can call
// this first. argc and argv are static because QApplication keeps references to them for as long
// as it lives.
void anwendung() {
    static int argc = 1;
    static char name[] = "gemeinsam_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

// A widget that only paints itself and has neither text nor accessible name, so the helper has to
// judge it as a view of its own.
class Zeichenansicht : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::blue); }
};

}  // namespace

// Of the widgets below, the test expects exactly four to be reported: the scroll bar, the line
// edit known only by its object name, the painted view and the empty menu entry. The button is
// named by its text, mitName and liste by their accessible names, and the hidden edit is left out.
TEST(Testhilfen, UnbenannteBedienelementeUndAnsichten) {
    anwendung();
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QPushButton(QStringLiteral("&Start")));
    auto* ohneName = new QLineEdit;
    ohneName->setObjectName(QStringLiteral("ohneName"));
    layout->addWidget(ohneName);
    auto* mitName = new QLineEdit;
    mitName->setAccessibleName(QStringLiteral("Wellenlänge"));
    layout->addWidget(mitName);
    auto* ansicht = new Zeichenansicht;
    ansicht->setMinimumSize(50, 50);
    layout->addWidget(ansicht);
    auto* schieber = new QScrollBar(Qt::Horizontal);
    layout->addWidget(schieber);
    auto* liste = new QPlainTextEdit(QStringLiteral("Text"));  // its own bars are no controls
    liste->setAccessibleName(QStringLiteral("Info"));
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(liste);
    auto* versteckt = new QLineEdit;
    layout->addWidget(versteckt);
    // Hidden after it was added to the layout, so it stays unnamed but is expected not to count.
    versteckt->hide();
    auto* leiste = new QMenuBar(&fenster);
    // The menu itself has a title; only the action added with an empty text is expected as a menu
    // entry without text.
    leiste->addMenu(QStringLiteral("&Datei"))->addAction(QString());
    fenster.show();

    QStringList fehlt = Unbenannte_Bedienelemente(&fenster);
    // ASSERT rather than EXPECT, so the filter checks below run only on a list of the right
    // length; the message prints the entries found.
    ASSERT_EQ(fehlt.size(), 4) << fehlt.join('\n').toStdString();
    EXPECT_TRUE(fehlt.filter(QStringLiteral("QScrollBar")).size() == 1);
    EXPECT_TRUE(fehlt.filter(QStringLiteral("ohneName")).size() == 1);
    EXPECT_TRUE(fehlt.filter(QStringLiteral("Ansicht ohne Name")).size() == 1);
    EXPECT_TRUE(fehlt.filter(QStringLiteral("Menüeintrag ohne Text")).size() == 1);

    ansicht->setAccessibleName(QStringLiteral("Wanne"));
    schieber->setAccessibleName(QStringLiteral("Helligkeit"));
    // A name alone takes away only the scroll bar's entry (4 to 3): the painted view still counts
    // until it also has a description.
    EXPECT_EQ(Unbenannte_Bedienelemente(&fenster).size(), 3) << "Beschreibung fehlt noch";
    ansicht->setAccessibleDescription(QStringLiteral("Draufsicht der Wellenwanne"));
    ohneName->setAccessibleName(QStringLiteral("Amplitude"));
    // The view's description and ohneName's name leave only the empty menu entry.
    EXPECT_EQ(Unbenannte_Bedienelemente(&fenster).size(), 1);
}

TEST(Testhilfen, DeutscheTexteUndAbgeschnitteneTexte) {
    anwendung();
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("tank_sim"));
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Open file")));
    layout->addWidget(new QCheckBox(QStringLiteral("Show the slit")));
    auto* knopf = new QPushButton(QStringLiteral("Ondrivalsen"));
    layout->addWidget(knopf);
    fenster.resize(300, 200);
    fenster.show();
    // The second argument exempts the given texts. With it, the English label, check box and
    // button and the window title give an empty list.
    EXPECT_TRUE(Deutsche_Texte(&fenster, {QStringLiteral("Ondrivalsen")}).isEmpty())
        << Deutsche_Texte(&fenster).join('\n').toStdString();

    auto* deutsch = new QLabel(QStringLiteral("Datei öffnen"));
    layout->addWidget(deutsch);
    deutsch->show();
    knopf->setToolTip(QStringLiteral("Startet die Simulation mit der Wanne"));
    auto* info = new QPlainTextEdit(QStringLiteral("Ein Programm für die Schule"));
    layout->addWidget(info);
    info->show();
    // The three new German texts are expected to be found: a label, the button's tool tip and the
    // content of a plain text edit.
    EXPECT_EQ(Deutsche_Texte(&fenster).size(), 3) << Deutsche_Texte(&fenster).join('\n').toStdString();

    EXPECT_TRUE(Abgeschnittene_Texte(&fenster).isEmpty())
        << Abgeschnittene_Texte(&fenster).join('\n').toStdString();
    // Given the window as parent without the layout, so setGeometry keeps the 40 px width that is
    // far too small for the text.
    auto* eng = new QLabel(QStringLiteral("A label much too long for its small place"), &fenster);
    eng->setGeometry(0, 0, 40, 20);
    eng->show();
    auto* engerKnopf = new QPushButton(QStringLiteral("Calculate exactly"), &fenster);
    engerKnopf->setGeometry(0, 30, 40, 25);
    engerKnopf->show();
    // At 300 x 200 nothing was cut; the narrow label and the narrow button are each expected once.
    EXPECT_EQ(Abgeschnittene_Texte(&fenster).size(), 2)
        << Abgeschnittene_Texte(&fenster).join('\n').toStdString();
}
