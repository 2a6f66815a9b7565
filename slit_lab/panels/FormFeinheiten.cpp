#include "panels/FormFeinheiten.h"

#include "drawing/Skalierung.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <vector>

namespace {

QScrollBar* Rollbalken(QWidget* eltern, int x, int y, int min, int max, int klein, int gross) {
    auto* s = new QScrollBar(Qt::Horizontal, eltern);
    s->setGeometry(x, y, 180, 17);
    s->setRange(min, max);
    s->setSingleStep(klein);
    s->setPageStep(gross);
    return s;
}

QLabel* Beschriftung(QWidget* eltern, int x, int y, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A value label: wide enough for "60000" whatever the value, so it never needs a new layout.
QLabel* Wertanzeige(QWidget* eltern, int x, int y) {
    auto* l = new QLabel(eltern);
    l->setGeometry(x, y, 60, l->fontMetrics().height());
    return l;
}

} // namespace

TFormFeinheiten::TFormFeinheiten(TLaboraufbau& aufbau, QPoint anker, int ppi, QWidget* eltern)
    : QDialog(eltern), A(aufbau) {
    setWindowTitle(tr("Demonstration zur Wirkungsweise von d3_nach_d2"));
    // Dialog border with a title and nothing else: no close, minimise or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(Breite, Hoehe);
    setFont(QFont(Schriftname(QStringLiteral("Arial")), 8));

    Image1 = new QLabel(this);
    Image1->setGeometry(20, 20, 70, 45);
    Image1->setScaledContents(true); // the picture is stretched to its frame
    Image1->setPixmap(QPixmap::fromImage(Skizze(140, 90)));

    Label1 = Beschriftung(this, 120, 16, tr("d0 (Tiefe):"));
    Label_augeLeinwand = Wertanzeige(this, 184, 16);
    ScrollBar_AugeLeinwand = Rollbalken(this, 120, 40, 1500, 60000, 100, 500);
    Label2 = Beschriftung(this, 120, 72, tr("d (Zoom):"));
    Label_leinwandUrsprung = Wertanzeige(this, 184, 72);
    ScrollBar_LeinwandUrsprung = Rollbalken(this, 120, 96, 0, 12500, 50, 200);
    // A screen reader names each bar by the caption above it.
    Label1->setBuddy(ScrollBar_AugeLeinwand);
    Label2->setBuddy(ScrollBar_LeinwandUrsprung);
    Image1->setAccessibleName(tr("Skizze der Abstände"));
    Image1->setAccessibleDescription(
        tr("Das Auge steht im Abstand d0 vor der Bildebene, der Ursprung der Szene liegt um d "
           "dahinter."));

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("OK"), this);
    BitBtn1->setGeometry(20, 81, 70, 33);
    BitBtn1->setDefault(true);

    // Setting a scroll bar from the program raises the same change as the user's move; the
    // handlers ignore it while Rueckstellung is set.
    connect(ScrollBar_AugeLeinwand, &QScrollBar::valueChanged, this,
            &TFormFeinheiten::ScrollBar_AugeLeinwandChange);
    connect(ScrollBar_LeinwandUrsprung, &QScrollBar::valueChanged, this,
            &TFormFeinheiten::ScrollBar_LeinwandUrsprungChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFeinheiten::BitBtn1Click);

    FormCreate(anker, ppi);
}

void TFormFeinheiten::FormCreate(QPoint anker, int ppi) {
    auto& p = Programm();
    const bool vorher = p.Rueckstellung;
    p.Rueckstellung = true;
    // The frame of the device panels: fonts corrected for screens that are not 96 ppi, the top
    // right corner at the panel anchor of the laboratory.
    QFont schrift = font();
    Schriften_anpassen(ppi, -11, {&schrift});
    setFont(schrift);
    move(anker.x() - Breite, anker.y());
    ScrollBar_AugeLeinwand->setValue(A.Labor.Augabstand);
    ScrollBar_LeinwandUrsprung->setValue(A.Labor.Leinwandabstand);
    p.Rueckstellung = vorher;
}

void TFormFeinheiten::FormActivate() {
    if (Panels_schliessen)
        Panels_schliessen();
    auto& p = Programm();
    const bool vorher = p.Rueckstellung;
    p.Rueckstellung = true;
    ScrollBar_AugeLeinwand->setValue(A.Labor.Augabstand);
    ScrollBar_LeinwandUrsprung->setValue(A.Labor.Leinwandabstand);
    p.Rueckstellung = vorher;
    Label_augeLeinwand->setText(QString::number(A.Labor.Augabstand));
    Label_leinwandUrsprung->setText(QString::number(A.Labor.Leinwandabstand));
}

void TFormFeinheiten::ScrollBar_AugeLeinwandChange() {
    if (Programm().Rueckstellung)
        return;
    A.Labor.Augabstand = ScrollBar_AugeLeinwand->value();
    Label_augeLeinwand->setText(QString::number(A.Labor.Augabstand));
    A.Labor.Neu_projizieren();
    Label_augeLeinwand->repaint(); // the redraw below takes a moment; the number shows first
    Neu_zeichnen();
}

void TFormFeinheiten::ScrollBar_LeinwandUrsprungChange() {
    if (Programm().Rueckstellung)
        return;
    A.Labor.Leinwandabstand = ScrollBar_LeinwandUrsprung->value();
    Label_leinwandUrsprung->setText(QString::number(A.Labor.Leinwandabstand));
    A.Labor.Neu_projizieren();
    Label_leinwandUrsprung->repaint();
    Neu_zeichnen();
}

void TFormFeinheiten::BitBtn1Click() {
    // The demonstration ends with the standard depth; the zoom keeps the value it was given.
    A.Labor.Augabstand = Standard_Augabstand;
    A.Labor.Neu_projizieren();
    Neu_zeichnen();
    accept();
}

void TFormFeinheiten::Neu_zeichnen() {
    A.Labor.Alles_zeichnen();
    if (Neu_gezeichnet)
        Neu_gezeichnet();
}

void TFormFeinheiten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without a window manager a shown window is not always activated; the panels close and the
    // values are fresh either way.
    FormActivate();
}

void TFormFeinheiten::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

QImage TFormFeinheiten::Skizze(int breite, int hoehe) {
    // Drawn on a 140 x 90 grid and scaled, so the sketch fits any size it is asked for.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(255, 255, 240));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(breite / 140.0, hoehe / 90.0);

    const double achse = 40; // height of the line of sight
    // The eye at the left: lid outline, iris and pupil.
    QPainterPath auge;
    auge.moveTo(6, achse);
    auge.quadTo(16, achse - 11, 26, achse);
    auge.quadTo(16, achse + 11, 6, achse);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(auge);
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QPointF(19, achse), 4.5, 4.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(20, achse), 1.8, 1.8);

    // The picture plane (canvas), seen edge-on, in blue.
    const double leinwand = 62;
    p.setPen(QPen(QColor(30, 60, 200), 3));
    p.drawLine(QPointF(leinwand, 12), QPointF(leinwand, 68));

    // The scene: a small box on the bench with the scene origin marked.
    const double ursprung = 112;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRectF(ursprung - 10, achse - 12, 20, 24));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(ursprung, achse), 2, 2);

    // Rays from the box's corners to the eye, through the canvas.
    p.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DashLine));
    p.drawLine(QPointF(ursprung - 10, achse - 12), QPointF(22, achse));
    p.drawLine(QPointF(ursprung - 10, achse + 12), QPointF(22, achse));

    // The two distances with their names below.
    const double y = 78;
    p.setPen(QPen(Qt::black, 1));
    auto Pfeil = [&](double von, double bis) {
        p.drawLine(QPointF(von, y), QPointF(bis, y));
        p.drawLine(QPointF(von, y), QPointF(von + 4, y - 3));
        p.drawLine(QPointF(von, y), QPointF(von + 4, y + 3));
        p.drawLine(QPointF(bis, y), QPointF(bis - 4, y - 3));
        p.drawLine(QPointF(bis, y), QPointF(bis - 4, y + 3));
        p.drawLine(QPointF(von, y - 5), QPointF(von, y + 5));
        p.drawLine(QPointF(bis, y - 5), QPointF(bis, y + 5));
    };
    Pfeil(19, leinwand);
    Pfeil(leinwand, ursprung);
    QFont f(Schriftname(QStringLiteral("Arial")));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(19, y - 18, leinwand - 19, 14), Qt::AlignCenter, QStringLiteral("d0"));
    p.drawText(QRectF(leinwand, y - 18, ursprung - leinwand, 14), Qt::AlignCenter,
               QStringLiteral("d"));
    return bild;
}
