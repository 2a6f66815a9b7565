// Main window: start state, enabling rules, level changes through the buttons, the slider,
// freezing, the overlay and the clean exit.

#include "ui/Form1.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Glyphen.h"
#include "ui/SchirmPaintBox.h"
#include "ui/Trefferfenster.h"

#include "drawing/Schirmansicht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class Hauptfenster : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        form->show();
        form->Modell().ZufallVonUhr = false;
        form->Modell().Zufall.Saeen(7);
    }

    void Klick(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

    // Number of pixels of the screen picture shown in the paint box with colour `farbe`.
    int ZaehleSchirm(QRgb farbe) const {
        const QImage& bild = form->Ansicht().Bild();
        int n = 0;
        for (int y = laser::TSchirmansicht::SchirmY; y < laser::TSchirmansicht::SchirmY + 230; ++y)
            for (int x = laser::TSchirmansicht::SchirmX; x < laser::TSchirmansicht::SchirmX + 801;
                 ++x)
                if ((bild.pixel(x, y) & 0xffffff) == (farbe & 0xffffff)) ++n;
        return n;
    }
    int NichtSchwarz() const { return 801 * 230 - ZaehleSchirm(qRgb(0, 0, 0)); }

    std::unique_ptr<TForm1> form;
};

TEST_F(Hauptfenster, StartstandIstAusMitVollerLeistung) {
    EXPECT_FALSE(form->LaserAn());
    EXPECT_FALSE(form->Eingefroren());
    EXPECT_EQ(form->LaserSpeedButton->text(), "Laser EIN");
    EXPECT_FALSE(form->LaserSpeedButton->isChecked());
    EXPECT_EQ(form->EinfrierenButton->text(), "Bild einfrieren");
    EXPECT_FALSE(form->EinfrierenButton->isEnabled());
    EXPECT_FALSE(form->DruckenButton->isEnabled());
    EXPECT_TRUE(form->ParameterButton->isEnabled());
    EXPECT_FALSE(form->IntensitaetErhoehenBitBtn->isEnabled());
    EXPECT_FALSE(form->IntensitaetErniedrigenBitBtn->isEnabled());
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());
    EXPECT_EQ(form->VerstaerkungScrollBar->value(), 1);
    EXPECT_FALSE(form->DichteCheckBox->isChecked());
    EXPECT_FALSE(form->BeibehaltenCheckBox->isChecked());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Modell().Stufe, 17);
    EXPECT_EQ(form->Modell().Verstaerkung, 1);
    // Laser off: the screen is black.
    EXPECT_EQ(NichtSchwarz(), 0);
}

TEST_F(Hauptfenster, StatusleisteUndLeistungstexte) {
    const char* erwartet[] = {" Spaltabstand: 60µm", " Spaltbreite: 8µm", " Schirmabstand: 250cm",
                              " Wellenlänge: 632nm", " Pixel je cm: 30"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(form->StatusPanels[k]->text(), QString::fromUtf8(erwartet[k])) << k;
    // 1 W of 632 nm light: 632e-9 / 1.986438519e-25 = 3.18e18 photons per second; the
    // German locale writes a decimal comma.
    EXPECT_EQ(form->Label5->text(), "3,2*10^18 Teilchen pro Sekunde");
    EXPECT_EQ(form->Label6->text(), "1 Watt");
    // The energy text of the watt levels is a fixed text of the level table.
    EXPECT_EQ(form->Label7->text(), QString::fromStdString(form->Modell().TextEnergie().Deutsch()));
    EXPECT_TRUE(form->Label7->text().endsWith("*10^18 eV pro Sekunde"));
}

TEST(Zahlen, DeutschAuchImEnglischenGebietsschema) {
    // A desktop in English with the program in German (--sprache de): the numbers follow the
    // program's language (decimal comma, thousands point), not the desktop's locale.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(QLocale().toString(5180), "5,180");
    struct Zurueck {
        QLocale l;
        ~Zurueck() { QLocale::setDefault(l); }
    } zurueck{vorher};

    TForm1 form;
    form.Starten(false, false);
    form.show();
    form.Modell().ZufallVonUhr = false;
    form.Modell().Zufall.Saeen(3);
    EXPECT_EQ(form.Label5->text(), "3,2*10^18 Teilchen pro Sekunde");
    form.EinAusButtonClick();
    form.Timer1->stop();
    while (form.Modell().Stufe > 9)
        form.IntensitaetErniedrigenBitBtnClick();
    form.VerstaerkungScrollBarChange(6);
    // 100000 photons per second of 632 nm: 3.1e-14 W, 2.0e5 eV per second.
    EXPECT_EQ(form.Label6->text(), "3,1*10^-14 Watt");
    EXPECT_EQ(form.Label7->text(), "2,0*10^05 eV pro Sekunde");

    // 2430 photons per tick: three ticks make 7290.
    form.LangzeitCheckBox->setChecked(true);
    form.TrefferCheckBox->setChecked(true);
    for (int t = 0; t < 3; ++t)
        form.Timer1Timer();
    EXPECT_EQ(form.PhotonenLabel->text(), "Photonen: 7.290");
    TTrefferfenster& graph = *form.Trefferfenster;
    EXPECT_EQ(graph.Diagramm->title(), "Treffer: 7.290");
    // The axis labels as the chart lays them out: decimal commas, no points.
    QCoreApplication::processEvents();
    QStringList zahlen;
    for (QGraphicsItem* element : graph.Ansicht->scene()->items()) {
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(element)) text = t->toPlainText();
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(element)) text = t->text();
        if (!text.isEmpty() && text.at(0) != 'T' && text.at(text.size() - 1).isDigit())
            zahlen.append(text);
    }
    ASSERT_FALSE(zahlen.isEmpty());
    EXPECT_TRUE(zahlen.contains("0,010") || zahlen.contains("0,020"))
        << zahlen.join(" | ").toStdString();
    for (const QString& z : zahlen)
        EXPECT_FALSE(z.contains('.')) << z.toStdString();
    form.Timer1->stop();
}

TEST_F(Hauptfenster, FensterBleibtObenOhneSystemknoepfe) {
    const Qt::WindowFlags f = form->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form->windowTitle(), "Zavuveduvi am Zarvoneltik");
}

TEST_F(Hauptfenster, SteuerelementeAnIhrenPlaetzen) {
    struct Platz {
        QWidget* w;
        QRect r;
    };
    const Platz plaetze[] = {
        {form->GroupBox1, {85, 16, 841, 377}},
        {form->SchirmPaintBox, {10, 20, 821, 310}},
        {form->StatusBar1, {10, 336, 822, 28}},
        {form->Panel2, {85, 402, 841, 122}},
        {form->IntensitaetErniedrigenBitBtn, {25, 34, 85, 50}},
        {form->IntensitaetErhoehenBitBtn, {137, 34, 85, 50}},
        {form->Panel3, {85, 530, 292, 123}},
        {form->VerstaerkungScrollBar, {16, 48, 257, 25}},
        {form->LaserSpeedButton, {394, 530, 231, 39}},
        {form->EinfrierenButton, {394, 581, 231, 33}},
        {form->DruckenButton, {394, 620, 231, 33}},
        {form->Panel1, {639, 530, 287, 39}},
        {form->ParameterButton, {639, 581, 287, 33}},
        {form->InfoButton, {639, 620, 130, 33}},
        {form->EndeButton, {792, 620, 134, 33}},
    };
    for (const Platz& p : plaetze)
        EXPECT_EQ(p.w->geometry(), p.r) << p.w->metaObject()->className();
    const std::pair<QWidget*, QPoint> texte[] = {{form->Label1, {10, 7}},
                                                 {form->Label2, {16, 90}},
                                                 {form->Label5, {362, 27}},
                                                 {form->Label6, {362, 59}},
                                                 {form->Label7, {362, 90}},
                                                 {form->Label9, {700, 27}},
                                                 {form->Label10, {700, 63}},
                                                 {form->Label3, {16, 15}},
                                                 {form->BeibehaltenCheckBox, {16, 88}},
                                                 {form->DichteCheckBox, {18, 11}}};
    for (const auto& [w, ort] : texte)
        EXPECT_EQ(w->pos(), ort) << w->metaObject()->className();
    EXPECT_EQ(form->VerstaerkungScrollBar->minimum(), 1);
    EXPECT_EQ(form->VerstaerkungScrollBar->maximum(), 6);
    EXPECT_EQ(form->Label2->text(), QString::fromUtf8(" verringern      erhöhen"));
    EXPECT_EQ(form->DichteCheckBox->text(), "  Verteilung einblenden");
}

TEST_F(Hauptfenster, LaserEinUndAus) {
    Klick(form->LaserSpeedButton);
    EXPECT_TRUE(form->LaserAn());
    EXPECT_EQ(form->LaserSpeedButton->text(), "Laser AUS");
    EXPECT_TRUE(form->LaserSpeedButton->isChecked());
    EXPECT_TRUE(form->EinfrierenButton->isEnabled());
    EXPECT_FALSE(form->ParameterButton->isEnabled());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 100);
    // Level 17: raising and the slider are disabled, lowering is possible.
    EXPECT_FALSE(form->IntensitaetErhoehenBitBtn->isEnabled());
    EXPECT_TRUE(form->IntensitaetErniedrigenBitBtn->isEnabled());
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());

    // One tick at 1 W shows the red pattern; the middle column is the brightest.
    form->Timer1Timer();
    EXPECT_GT(NichtSchwarz(), 0);
    EXPECT_EQ(form->Ansicht().Bild().pixel(410, 100) & 0xffffff, 0xff0000u);

    Klick(form->LaserSpeedButton);
    EXPECT_FALSE(form->LaserAn());
    EXPECT_EQ(form->LaserSpeedButton->text(), "Laser EIN");
    EXPECT_FALSE(form->LaserSpeedButton->isChecked());
    EXPECT_FALSE(form->EinfrierenButton->isEnabled());
    EXPECT_TRUE(form->ParameterButton->isEnabled());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->IntensitaetErniedrigenBitBtn->isEnabled());
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());
    EXPECT_EQ(NichtSchwarz(), 0);
}

// Expected state after each press, worked out from the level table: Typ 5 only at level 17.
struct Schritt {
    int stufe;
    int verstaerkung;
    bool runterFrei;
    bool raufFrei;
    bool schieberFrei;
};

TEST_F(Hauptfenster, VerringernBisStufeEinsUndZurueckOhneBeibehalten) {
    Klick(form->LaserSpeedButton);
    for (int stufe = 16; stufe >= 1; --stufe) {
        Klick(form->IntensitaetErniedrigenBitBtn);
        // Lowering without "Verstärkung beibehalten" goes to position 1 (dark screen).
        const Schritt s{stufe, 1, stufe > 1, true, true};
        EXPECT_EQ(form->Modell().Stufe, s.stufe);
        EXPECT_EQ(form->Modell().Verstaerkung, s.verstaerkung) << stufe;
        EXPECT_EQ(form->VerstaerkungScrollBar->value(), s.verstaerkung) << stufe;
        EXPECT_EQ(form->IntensitaetErniedrigenBitBtn->isEnabled(), s.runterFrei) << stufe;
        EXPECT_EQ(form->IntensitaetErhoehenBitBtn->isEnabled(), s.raufFrei) << stufe;
        EXPECT_EQ(form->VerstaerkungScrollBar->isEnabled(), s.schieberFrei) << stufe;
    }
    // A click on the disabled button changes nothing.
    Klick(form->IntensitaetErniedrigenBitBtn);
    EXPECT_EQ(form->Modell().Stufe, 1);
    EXPECT_EQ(form->Label5->text(), "1 Teilchen pro Sekunde");
    // 1 photon of 632 nm per second: 6.6261e-34 · 2.9979e8 / 632e-9 = 3.14e-19 W, 1.96 eV/s.
    EXPECT_EQ(form->Label6->text(), "3,1*10^-19 Watt");
    EXPECT_EQ(form->Label7->text(), "2,0*10^00 eV pro Sekunde");

    for (int stufe = 2; stufe <= 17; ++stufe) {
        Klick(form->IntensitaetErhoehenBitBtn);
        // Raising without the box starts at the strongest amplification, also at 17.
        EXPECT_EQ(form->Modell().Stufe, stufe);
        EXPECT_EQ(form->Modell().Verstaerkung, 6) << stufe;
        EXPECT_EQ(form->VerstaerkungScrollBar->value(), 6) << stufe;
        EXPECT_TRUE(form->IntensitaetErniedrigenBitBtn->isEnabled()) << stufe;
        EXPECT_EQ(form->IntensitaetErhoehenBitBtn->isEnabled(), stufe < 17) << stufe;
        EXPECT_EQ(form->VerstaerkungScrollBar->isEnabled(), stufe < 17) << stufe;
    }
    EXPECT_EQ(form->Label6->text(), "1 Watt");
}

TEST_F(Hauptfenster, BeibehaltenHaeltDieStellung) {
    Klick(form->LaserSpeedButton);
    form->BeibehaltenCheckBox->setChecked(true);
    const Schritt schritte[] = {
        {16, 6, true, true, true}, // leaving 17 with the box ticked: position 6
        {15, 6, true, true, true},
        {14, 6, true, true, true},
    };
    for (const Schritt& s : schritte) {
        Klick(form->IntensitaetErniedrigenBitBtn);
        EXPECT_EQ(form->Modell().Stufe, s.stufe);
        EXPECT_EQ(form->Modell().Verstaerkung, s.verstaerkung) << s.stufe;
        EXPECT_EQ(form->VerstaerkungScrollBar->isEnabled(), s.schieberFrei);
    }
    // The user moves the slider to 3; lowering and raising keep it.
    form->VerstaerkungScrollBar->setValue(3);
    EXPECT_EQ(form->Modell().Verstaerkung, 3);
    Klick(form->IntensitaetErniedrigenBitBtn);
    EXPECT_EQ(form->Modell().Stufe, 13);
    EXPECT_EQ(form->Modell().Verstaerkung, 3);
    for (int stufe = 14; stufe <= 16; ++stufe) {
        Klick(form->IntensitaetErhoehenBitBtn);
        EXPECT_EQ(form->Modell().Verstaerkung, 3) << stufe;
    }
    // Reaching 17 sets position 1.
    Klick(form->IntensitaetErhoehenBitBtn);
    EXPECT_EQ(form->Modell().Stufe, 17);
    EXPECT_EQ(form->Modell().Verstaerkung, 1);
    EXPECT_EQ(form->VerstaerkungScrollBar->value(), 1);
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());
}

TEST_F(Hauptfenster, SchieberMachtSchwachesLichtSichtbar) {
    Klick(form->LaserSpeedButton);
    Klick(form->IntensitaetErniedrigenBitBtn);
    Klick(form->IntensitaetErniedrigenBitBtn);
    ASSERT_EQ(form->Modell().Stufe, 15);
    // Level 15 at position 1 has brightness 0: black.
    form->Timer1Timer();
    EXPECT_EQ(NichtSchwarz(), 0);
    // The user moves the slider: the model follows and the next tick shows the pattern.
    form->VerstaerkungScrollBar->setValue(6);
    EXPECT_EQ(form->Modell().Verstaerkung, 6);
    form->Timer1Timer();
    EXPECT_GT(NichtSchwarz(), 801 * 100);
    // Position 6 of level 15 is 0.86: the middle column is trunc(255 · min(1, 1.15 · 0.86)).
    EXPECT_EQ(form->Ansicht().Bild().pixel(410, 100) & 0xffffff, 0xfc0000u);
}

TEST_F(Hauptfenster, EinzelnePhotonenBeiStufeEins) {
    Klick(form->LaserSpeedButton);
    for (int k = 0; k < 16; ++k)
        Klick(form->IntensitaetErniedrigenBitBtn);
    form->VerstaerkungScrollBar->setValue(2);
    ASSERT_EQ(form->Modell().Stufe, 1);
    ASSERT_EQ(form->Modell().Ringlaenge, 10);
    // A photon every 7 ticks living 10 ticks: after 14 ticks one or two 2 × 2 spots are lit,
    // in the spot colour 0.3 · red = (76, 0, 0).
    for (int k = 0; k < 14; ++k)
        form->Timer1Timer();
    const int lit = NichtSchwarz();
    EXPECT_GE(lit, 1);
    EXPECT_LE(lit, 2 * 4);
    EXPECT_EQ(ZaehleSchirm(qRgb(76, 0, 0)), lit);
}

TEST_F(Hauptfenster, EinfrierenUndWeiter) {
    Klick(form->LaserSpeedButton);
    Klick(form->IntensitaetErniedrigenBitBtn);
    form->Timer1Timer();
    const QImage vorher = form->Ansicht().Bild();
    Klick(form->EinfrierenButton);
    EXPECT_TRUE(form->Eingefroren());
    EXPECT_EQ(form->EinfrierenButton->text(), "weiter machen");
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->DruckenButton->isEnabled());
    EXPECT_FALSE(form->LaserSpeedButton->isEnabled());
    EXPECT_FALSE(form->DichteCheckBox->isEnabled());
    EXPECT_FALSE(form->IntensitaetErhoehenBitBtn->isEnabled());
    EXPECT_FALSE(form->IntensitaetErniedrigenBitBtn->isEnabled());
    EXPECT_FALSE(form->VerstaerkungScrollBar->isEnabled());
    EXPECT_FALSE(form->ParameterButton->isEnabled());
    // A stray timer event does not change the frozen picture; a repaint shows it unchanged.
    form->Timer1Timer();
    form->SchirmPaintBox->repaint();
    EXPECT_EQ(form->Ansicht().Bild(), vorher);
    EXPECT_EQ(form->SchirmPaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32),
              vorher.convertToFormat(QImage::Format_RGB32));

    Klick(form->EinfrierenButton);
    EXPECT_FALSE(form->Eingefroren());
    EXPECT_EQ(form->EinfrierenButton->text(), "Bild einfrieren");
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(form->DruckenButton->isEnabled());
    EXPECT_TRUE(form->LaserSpeedButton->isEnabled());
    EXPECT_TRUE(form->DichteCheckBox->isEnabled());
    EXPECT_TRUE(form->IntensitaetErhoehenBitBtn->isEnabled());
    EXPECT_TRUE(form->IntensitaetErniedrigenBitBtn->isEnabled());
    EXPECT_TRUE(form->VerstaerkungScrollBar->isEnabled());
}

TEST_F(Hauptfenster, VerteilungEinblendenBeiAusgeschaltetemLaser) {
    const QRgb gelb = qRgb(255, 255, 0);
    EXPECT_EQ(ZaehleSchirm(gelb), 0);
    Klick(form->DichteCheckBox);
    // The curve is shown at once; it has at least one pixel in every column.
    EXPECT_GE(ZaehleSchirm(gelb), 801);
    Klick(form->DichteCheckBox);
    EXPECT_EQ(ZaehleSchirm(gelb), 0);
}

TEST_F(Hauptfenster, KurveSammeltSichBeiLaufendemLaserNichtAn) {
    Klick(form->DichteCheckBox);
    Klick(form->LaserSpeedButton);
    form->Timer1Timer();
    const QImage erstes = form->Ansicht().Bild();
    for (int k = 0; k < 5; ++k)
        form->Timer1Timer();
    EXPECT_EQ(form->Ansicht().Bild(), erstes);
    // Unticking while the laser runs: the next tick has no curve left.
    Klick(form->DichteCheckBox);
    form->Timer1Timer();
    EXPECT_EQ(ZaehleSchirm(qRgb(255, 255, 0)), 0);
}

TEST_F(Hauptfenster, EndeUndSchliessanforderungBeendenGleich) {
    Klick(form->LaserSpeedButton);
    ASSERT_TRUE(form->Timer1->isActive());
    Klick(form->EndeButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());

    // The window manager's close request (Alt+F4) is accepted and stops the laser the same way.
    TForm1 zweites;
    zweites.Starten(false, false);
    zweites.show();
    zweites.EinAusButtonClick();
    EXPECT_TRUE(zweites.close());
    EXPECT_FALSE(zweites.isVisible());
    EXPECT_FALSE(zweites.Timer1->isActive());
    EXPECT_TRUE(zweites.testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(Hauptfenster, NeuaufbauZeigtFortschrittBisSechs) {
    // The preparation at start ran behind the progress window: it stopped at 6 of 2 … 7.
    EXPECT_EQ(form->Form3->ProgressBar1->minimum(), 2);
    EXPECT_EQ(form->Form3->ProgressBar1->maximum(), 7);
    EXPECT_EQ(form->Form3->ProgressBar1->value(), 6);
    EXPECT_FALSE(form->Form3->isVisible());
}

TEST(Programmstart, StartfensterModalDannMaximiertesHauptfenster) {
    TForm1 form;
    bool startfensterModal = false;
    bool hauptfensterSchonSichtbar = true;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        startfensterModal = modal == form.Form4;
        hauptfensterSchonSichtbar = form.isVisible();
        if (modal != nullptr) QTest::mouseClick(form.Form4->Button1, Qt::LeftButton);
    });
    form.Starten();
    EXPECT_TRUE(startfensterModal);
    EXPECT_FALSE(hauptfensterSchonSichtbar);
    EXPECT_FALSE(form.Form4->isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(form.Modell().Stufe, 17);
    EXPECT_GT(form.Modell().Listenlaenge, 0);
    form.close();
}

// Longest horizontal run of reddish pixels: the beam of the laser glyph is a red line of
// about 20 pixels, the pilot lamp a dot of 5.
int LaengsterRoterStrich(const QImage& bild) {
    int laengster = 0;
    for (int y = 0; y < bild.height(); ++y) {
        int lauf = 0;
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c(bild.pixel(x, y));
            const bool rot = c.red() > c.green() + 25 && c.red() > c.blue() + 25;
            lauf = rot ? lauf + 1 : 0;
            laengster = std::max(laengster, lauf);
        }
    }
    return laengster;
}

// Fault pinned: after switching off by mouse the button keeps the keyboard focus, Qt then draws
// its icon in the Active mode, and there the pressed picture with its faint beam stood.
TEST_F(Hauptfenster, LaserknopfOhneStrahlNachDemAusschalten) {
    // The active window, as for a user: a click gives the button the keyboard focus.
    QApplication::setActiveWindow(form.get());
    QPushButton* knopf = form->LaserSpeedButton;
    const QImage vorher = knopf->grab().toImage();
    EXPECT_LT(LaengsterRoterStrich(vorher), 8);

    Klick(knopf);
    ASSERT_TRUE(knopf->hasFocus());
    EXPECT_GE(LaengsterRoterStrich(knopf->grab().toImage()), 15); // the beam while on

    Klick(knopf);
    ASSERT_FALSE(form->LaserAn());
    ASSERT_TRUE(knopf->hasFocus());
    EXPECT_LT(LaengsterRoterStrich(knopf->grab().toImage()), 8);
}

// The pressed picture stands on the button only while it is held down, whether the press will
// switch the laser on or off.
TEST_F(Hauptfenster, LaserknopfGedruecktNurSolangeGehalten) {
    QPushButton* knopf = form->LaserSpeedButton;
    const QSize groesse(Glyphen::LaserBreite, Glyphen::LaserHoehe);
    const auto bild = [&](QIcon::Mode modus) {
        return knopf->icon()
            .pixmap(groesse, modus, knopf->isChecked() ? QIcon::On : QIcon::Off)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage gedrueckt = Glyphen::Laser(Glyphen::LaserZustand::Gedrueckt);
    const QImage aus = Glyphen::Laser(Glyphen::LaserZustand::Aus);
    const QImage ein = Glyphen::Laser(Glyphen::LaserZustand::Ein);
    struct TSchritt {
        bool laserAnVorher;
        const QImage& danach;
    };
    for (const TSchritt& s : {TSchritt{false, ein}, TSchritt{true, aus}}) {
        ASSERT_EQ(form->LaserAn(), s.laserAnVorher);
        QTest::mousePress(knopf, Qt::LeftButton);
        EXPECT_TRUE(bild(QIcon::Normal) == gedrueckt) << s.laserAnVorher;
        EXPECT_TRUE(bild(QIcon::Active) == gedrueckt) << s.laserAnVorher;
        QTest::mouseRelease(knopf, Qt::LeftButton);
        EXPECT_EQ(form->LaserAn(), !s.laserAnVorher);
        EXPECT_TRUE(bild(QIcon::Normal) == s.danach) << s.laserAnVorher;
        EXPECT_TRUE(bild(QIcon::Active) == s.danach) << s.laserAnVorher;
    }
}

TEST(PixelJeCm, AusDerBildschirmdichte) {
    struct Fall {
        double dpi;
        int erwartet;
    };
    // trunc(dpi / 2.54); 96 dpi gives 37.79 -> 37. Unusable values count as 96 dpi.
    const Fall faelle[] = {{96.0, 37}, {72.0, 28},         {120.0, 47}, {190.5, 75}, {0.0, 37},
                           {-5.0, 37}, {std::nan(""), 37}, {1e300, 37}, {63.5, 25}};
    for (const Fall& f : faelle)
        EXPECT_EQ(TForm1::PixelJeCmVonDpi(f.dpi), f.erwartet) << f.dpi;
}

} // namespace
