// Help and information window and donation request.
#include "ui/BitteText.h"
#include "ui/FInfo.h"
#include "ui/FSplash.h"
#include "ui/FTratzen.h"

#include "Testanwendung.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class InfoFenster : public ::testing::Test {
protected:
    void SetUp() override {
        AppSicherstellen();
        info = std::make_unique<TFInfo>();
        richEdit = info->findChild<QTextEdit*>("RichEdit1");
        image = info->findChild<QLabel*>("Image1");
        timer = info->findChild<QTimer*>("Timer1");
        ASSERT_NE(richEdit, nullptr);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(timer, nullptr);
    }
    void klick(const char* name) {
        QTest::mouseClick(info->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    std::unique_ptr<TFInfo> info;
    QTextEdit* richEdit = nullptr;
    QLabel* image = nullptr;
    QTimer* timer = nullptr;
};

TEST_F(InfoFenster, TitelKnoepfeUndGroesse) {
    EXPECT_EQ(info->windowTitle(), "Hilfe, Information, ...");
    EXPECT_EQ(info->minimumSize(), QSize(530, 465));
    EXPECT_EQ(info->findChild<QLabel*>("Label1")->text(), "Ondrivalsen 1.2");
    EXPECT_EQ(info->findChild<QPushButton*>("BInformation")->text(), "Information anzeigen");
    EXPECT_EQ(info->findChild<QPushButton*>("BHilfe")->text(), "Hilfe zum Programm anzeigen");
    EXPECT_EQ(info->findChild<QPushButton*>("BClose")->text(), "Schließen");
    EXPECT_EQ(image->size(), QSize(497, 345));
    EXPECT_EQ(timer->interval(), 50);
}

TEST_F(InfoFenster, InformationIstEinStandbildMitLogo) {
    info->show();
    // On show the text is laid out at the picture's size and the timer waits for one tick.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(richEdit->geometry(), image->geometry());
    EXPECT_TRUE(richEdit->isVisible());
    EXPECT_TRUE(richEdit->toPlainText().contains("Spende"));
    info->Timer1Timer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(richEdit->isHidden());
    ASSERT_TRUE(info->informationSichtbar());
    const QImage bild = image->pixmap().toImage();
    EXPECT_EQ(bild.size(), QSize(497, 345));
    // The logo lies at (250, 120) of the picture.
    const QImage logo = TFSplash::Logo().toImage();
    for (const QPoint p : {QPoint(80, 56), QPoint(5, 5), QPoint(150, 100)})
        EXPECT_EQ(bild.pixel(p + QPoint(250, 120)), logo.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(InfoFenster, HilfeUndWiederInformation) {
    info->show();
    info->Timer1Timer();
    klick("BHilfe");
    EXPECT_TRUE(richEdit->isVisible());
    EXPECT_FALSE(info->informationSichtbar());
    const QString text = richEdit->toPlainText();
    for (const char* stichwort :
         {"Punktförmige Erreger", "Parallelerreger", "Gitter", "Profillinie", "Beobachtungspunkte",
          "Gangunterschied", "Exakte Berechnung", "Übernehmen", "schwarze Griffe", "Zeitraffer",
          "Zum Entwurfsfenster", "Mausrad", "Kamerapositionen", "80", "simulierte"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(stichwort))) << stichwort;
    // "Information anzeigen" after the help composes the picture again.
    klick("BInformation");
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(info->informationSichtbar());
    info->Timer1Timer();
    EXPECT_TRUE(info->informationSichtbar());
}

TEST_F(InfoFenster, HilfeAuchNachSchnellemKlickVorDemStandbild) {
    info->show(); // timer running, picture not yet taken
    klick("BHilfe");
    EXPECT_FALSE(timer->isActive());
    info->Timer1Timer(); // a late tick must not hide the help
    EXPECT_TRUE(richEdit->isVisible());
    EXPECT_TRUE(richEdit->toPlainText().contains("Hilfe zum Programm"));
}

TEST_F(InfoFenster, AnordnungBeimVergroessern) {
    info->show();
    klick("BHilfe");
    info->resize(700, 600);
    QCoreApplication::processEvents();
    for (const char* name : {"BInformation", "BHilfe", "BClose"})
        EXPECT_EQ(info->findChild<QPushButton*>(name)->geometry().bottom(), 600 - 5 - 1) << name;
    const int knopfOben = info->findChild<QPushButton*>("BClose")->geometry().top();
    // The text keeps its left margin on both sides and ends 10 pixels above the buttons.
    const QRect r = richEdit->geometry();
    EXPECT_EQ(r.left(), 700 - 1 - r.right());
    EXPECT_EQ(r.bottom() + 1 + 10, knopfOben);
    const QLabel* titel = info->findChild<QLabel*>("Label1");
    EXPECT_LE(std::abs(titel->geometry().center().x() - 350), 1);
}

TEST_F(InfoFenster, TastenImTextWerdenVerworfen) {
    info->show();
    klick("BHilfe");
    info->resize(530, 465);
    QCoreApplication::processEvents();
    QScrollBar* leiste = richEdit->verticalScrollBar();
    ASSERT_GT(leiste->maximum(), 0); // the help is longer than the window
    richEdit->setFocus();
    QTest::keyClick(richEdit, Qt::Key_PageDown);
    QTest::keyClick(richEdit, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(leiste->value(), 0);
}

// The non-empty paragraphs of a rich text as plain text, wherever they sit (also in table
// cells).
QStringList Absaetze(const QString& html) {
    QTextDocument dokument;
    dokument.setHtml(html);
    QStringList absaetze;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty()) absaetze << b.text().trimmed();
    return absaetze;
}

bool HatTabelle(const QString& html) {
    QTextDocument dokument;
    dokument.setHtml(html);
    for (const QTextFrame* rahmen : dokument.rootFrame()->childFrames())
        if (qobject_cast<const QTextTable*>(rahmen)) return true;
    return false;
}

TEST(Spendenfenster, TextUndKnoepfe) {
    AppSicherstellen();
    TFTratzen tratzen;
    EXPECT_EQ(tratzen.windowTitle(), "In eigener Sache...");
    EXPECT_EQ(tratzen.minimumSize(), QSize(493, 419));
    EXPECT_TRUE(tratzen.isModal());
    auto* text = tratzen.findChild<QTextEdit*>("RichEdit1");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    bool psGefunden = false;
    for (auto* l : tratzen.findChildren<QLabel*>())
        psGefunden |=
            l->text() == QString::fromUtf8("P.S.: Diesen Bildschirm werden Sie sehr selten und "
                                           "höchstens einmal pro Programmaufruf sehen!");
    EXPECT_TRUE(psGefunden);

    tratzen.show();
    // On show it takes the information and donation text of the help window: every paragraph
    // of it, in the same order (laid out plain, without the picture's column for the logo).
    const QStringList absaetze = Absaetze(TFInfo::BitteText());
    ASSERT_GE(absaetze.size(), 4);
    EXPECT_EQ(Absaetze(tratzen.findChild<QTextEdit*>("RichEdit1")->toHtml()), absaetze);
    EXPECT_TRUE(text->toPlainText().contains("Spende"));
    auto* weiter = tratzen.findChild<QPushButton*>("BWeiter");
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->text(), "Weiter ...");
    QTest::mouseClick(weiter, Qt::LeftButton);
    EXPECT_FALSE(tratzen.isVisible());
    EXPECT_EQ(tratzen.result(), QDialog::Accepted);
}

// The donation window lays the text out on its own: plain paragraphs over its whole width.
// The information picture keeps the request in a column beside the empty place where the logo
// is drawn; in the donation window that column was an empty stripe.
TEST(Spendenfenster, SchlichterTextOhneLogospalte) {
    AppSicherstellen();
    TFTratzen tratzen;
    tratzen.show();
    const QString html = tratzen.findChild<QTextEdit*>("RichEdit1")->toHtml();
    EXPECT_FALSE(HatTabelle(html));
    EXPECT_TRUE(HatTabelle(TFInfo::BitteText()));
    EXPECT_EQ(Absaetze(html), Absaetze(TBitteText::Schlicht()));
}

// The contact names what the build was configured with and nothing else: no made-up address
// when none is configured, in both windows.
TEST(Spendenfenster, KontaktNurMitKonfigurierterAdresse) {
    AppSicherstellen();
    TFTratzen tratzen;
    tratzen.show();
    const QString seite = QString::fromUtf8(TBitteText::PROJEKTSEITE);
    const QString mail = QString::fromUtf8(TBitteText::SUPPORTADRESSE);
    const QString spende = tratzen.findChild<QTextEdit*>("RichEdit1")->toPlainText();
    QTextDocument information;
    information.setHtml(TFInfo::BitteText());
    for (const QString& text : {spende, information.toPlainText()}) {
        EXPECT_FALSE(text.contains("example", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains("Platzhalter", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_EQ(text.contains("Projektseite:"), !seite.isEmpty()) << text.toStdString();
        EXPECT_EQ(text.contains("E-Mail:"), !mail.isEmpty()) << text.toStdString();
        if (!seite.isEmpty()) {
            EXPECT_EQ(text.count(seite), 1);
        }
        EXPECT_TRUE(text.contains("Vielen Dank"));
    }
}

// Each combination of configured addresses gives exactly the lines it can fill.
TEST(Spendenfenster, KontaktZeilenJeAdresse) {
    struct TFall {
        const char* seite;
        const char* mail;
        bool kopf, projektseite, email;
    };
    for (const TFall& f : {TFall{"", "", false, false, false},
                           TFall{"https://schule.de/wellen", "", true, true, false},
                           TFall{"", "hilfe@schule.de", true, false, true},
                           TFall{"https://schule.de/wellen", "hilfe@schule.de", true, true, true}}) {
        QTextDocument d;
        d.setHtml(TBitteText::KontaktUndDank(f.seite, f.mail));
        const QString text = d.toPlainText();
        EXPECT_EQ(text.contains("Kontakt und Spendenmöglichkeiten"), f.kopf) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Projektseite: ") + f.seite), f.projektseite);
        EXPECT_EQ(text.contains(QStringLiteral("E-Mail: ") + f.mail), f.email);
        EXPECT_TRUE(text.contains("Vielen Dank"));
    }
}

// The info window names the package's version (the project's) beside its own title, whole and
// clear of the title and the picture.
TEST(Infofenster, NenntDieVersionDesPakets) {
    AppSicherstellen();
    TFInfo info;
    info.show();
    auto* paket = info.findChild<QLabel*>("LabelPaket");
    ASSERT_NE(paket, nullptr);
    EXPECT_EQ(paket->text(), QStringLiteral("Wellenoptik ") + SUITE_VERSION);
    EXPECT_TRUE(paket->isVisible());
    const QRect r = paket->geometry();
    EXPECT_TRUE(info.rect().contains(r));
    EXPECT_FALSE(r.intersects(info.findChild<QLabel*>("Label1")->geometry()));
    EXPECT_FALSE(r.intersects(info.findChild<QLabel*>("Image1")->geometry()));
    EXPECT_GE(r.width(), paket->fontMetrics().horizontalAdvance(paket->text()));
}

} // namespace
