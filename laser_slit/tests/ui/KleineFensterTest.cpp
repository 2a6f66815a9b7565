// Start, info and progress windows.

#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Form5.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// No system buttons, and above the main window, which stays on top itself.
bool OhneSystemknoepfeObenAuf(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    return f.testFlag(Qt::CustomizeWindowHint) && !f.testFlag(Qt::WindowCloseButtonHint) &&
           !f.testFlag(Qt::WindowSystemMenuHint) && !f.testFlag(Qt::WindowMinMaxButtonsHint) &&
           f.testFlag(Qt::WindowStaysOnTopHint);
}

TEST(Startfenster, TexteMitSchattenUndVersion) {
    TForm4 form;
    form.show();
    EXPECT_EQ(form.size(), QSize(600, 464));
    EXPECT_TRUE(form.windowTitle().trimmed().isEmpty());
    EXPECT_TRUE(OhneSystemknoepfeObenAuf(form));
    // Each text twice, the black copy 3 pixels right of and below the bright one.
    const std::pair<QLabel*, QLabel*> paare[] = {{form.Label1, form.Label2},
                                                 {form.Label4, form.Label3},
                                                 {form.Label6, form.Label5},
                                                 {form.Label8, form.Label7},
                                                 {form.Label10, form.Label9}};
    for (const auto& [hell, schatten] : paare) {
        EXPECT_EQ(hell->text(), schatten->text());
        EXPECT_EQ(schatten->pos(), hell->pos() + QPoint(3, 3));
        EXPECT_EQ(schatten->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
    EXPECT_EQ(form.Label1->text(), "Zavuveduvi am Zarvoneltik");
    EXPECT_EQ(form.Label1->pos(), QPoint(20, 10));
    EXPECT_EQ(form.Label1->font().pixelSize(), 40);
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_TRUE(form.Label1->font().italic());
    EXPECT_EQ(form.Label10->text(), "Version 1.0");
    EXPECT_EQ(form.Label10->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(form.Button1->geometry(), QRect(504, 416, 88, 40));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Fault pinned: the start window's title was empty, and Qt shows the application name in the
// title bar of a window without a title. The title it hands to the window system is not empty
// and has no visible character.
TEST(Startfenster, TitelleisteOhneText) {
    const QString programm = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zavuveduvi am Zarvoneltik"));
    TForm4 form;
    form.show();
    ASSERT_NE(form.windowHandle(), nullptr);
    for (const QString& titel : {form.windowTitle(), form.windowHandle()->title()}) {
        EXPECT_FALSE(titel.isEmpty());
        EXPECT_TRUE(titel.trimmed().isEmpty()) << titel.toStdString();
        EXPECT_FALSE(titel.contains(QStringLiteral("Zavuveduvi")));
    }
    // Shown a second time the title is still blank.
    form.hide();
    form.show();
    EXPECT_TRUE(form.windowHandle()->title().trimmed().isEmpty());
    EXPECT_FALSE(form.windowHandle()->title().isEmpty());
    form.hide();
    QCoreApplication::setApplicationName(programm);
}

TEST(Infofenster, BeschreibungLesbarAberNichtAenderbar) {
    TForm5 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Info");
    EXPECT_EQ(form.size(), QSize(844, 465));
    EXPECT_TRUE(OhneSystemknoepfeObenAuf(form));
    EXPECT_EQ(form.Label5->text(), "Version 1.0");
    EXPECT_EQ(form.Memo1->geometry(), QRect(288, 24, 537, 370));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    const QString vorher = form.Memo1->toPlainText();
    form.Memo1->setFocus();
    QTest::keyClicks(form.Memo1, "xyz");
    QTest::keyClick(form.Memo1, Qt::Key_Backspace);
    EXPECT_EQ(form.Memo1->toPlainText(), vorher);
    // The text is longer than the memo: it scrolls.
    EXPECT_GT(form.Memo1->verticalScrollBar()->maximum(), 0);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(Infofenster, NenntDieVersionDesPakets) {
    // Beside the program's own "Version 1.0" the info window names the installed package's
    // version, the project's, whole and clear of the picture and the button.
    TForm5 form;
    form.show();
    ASSERT_NE(form.LabelPaket, nullptr);
    EXPECT_EQ(form.LabelPaket->text(), QStringLiteral("Wellenoptik ") + SUITE_VERSION);
    EXPECT_TRUE(form.LabelPaket->isVisible());
    const QRect r = form.LabelPaket->geometry();
    EXPECT_TRUE(form.rect().contains(r));
    EXPECT_FALSE(r.intersects(form.Image1->geometry()));
    EXPECT_FALSE(r.intersects(form.Button1->geometry()));
    EXPECT_GE(r.width(), form.LabelPaket->fontMetrics().horizontalAdvance(form.LabelPaket->text()));
}

TEST(Infofenster, BeschreibungNenntAlleBedienelemente) {
    const QString text = TForm5::Beschreibung();
    // The points the description must cover, in this order.
    const char* punkte[] = {"statistische Deutung der Quantentheorie",
                            "Wellen- und den Teilchencharakter",
                            "Frontalansicht",
                            "Laser EIN",
                            "Interferenzmuster",
                            "verringern",
                            "ein Teilchen pro",
                            "Restlichtverstärkung",
                            "Verstärkung beibehalten",
                            "lokalisierbare Teilchen",
                            "eine Sekunde",
                            "am hellsten",
                            "Verteilung einblenden",
                            "Hauptmaximum",
                            "Bild einfrieren",
                            "Schirm drucken",
                            "Parameter ändern",
                            "ausgeschaltetem Laser",
                            "Skizze"};
    qsizetype ab = 0;
    for (const char* punkt : punkte) {
        const qsizetype stelle = text.indexOf(QString::fromUtf8(punkt), ab);
        EXPECT_GE(stelle, 0) << punkt;
        if (stelle >= 0) ab = stelle;
    }
}

TEST(Fortschrittsfenster, BalkenLaeuftVonZweiBisSechs) {
    TForm3 form;
    EXPECT_TRUE(OhneSystemknoepfeObenAuf(form));
    EXPECT_EQ(form.windowTitle(), "Bitte warten. Versuch wird vorbereitet ...");
    EXPECT_EQ(form.size(), QSize(349, 62));
    EXPECT_EQ(form.ProgressBar1->geometry(), QRect(24, 21, 305, 25));
    form.Zeigen(2);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.ProgressBar1->value(), 2);
    for (int v = 2; v <= 6; ++v) {
        form.Setzen(v);
        EXPECT_EQ(form.ProgressBar1->value(), v);
        EXPECT_LT(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    }
    form.Schliessen();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
