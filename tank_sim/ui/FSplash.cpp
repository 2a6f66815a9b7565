#include "ui/FSplash.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("FSplash");
    setWindowTitle("Ondrivalsen");
    setFixedSize(393, 169);

    // The panel: a raised frame filling the window with the logo on the left and the name,
    // version and notes on the right.
    auto* panel = new QLabel(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(0, 0, 393, 169);

    auto* bild = new QLabel(panel);
    bild->setObjectName("Image1");
    bild->setPixmap(Logo());
    bild->setGeometry(14, 28, LOGO_BREITE, LOGO_HOEHE);
    bild->setAccessibleName(tr("Logo"));
    bild->setAccessibleDescription(
        tr("Zwei Punkterreger in einer Wellenwanne, von oben gesehen: ihre Kreiswellen "
           "überlagern sich, zwischen ihnen liegen die Knotenlinien."));

    auto* name = new QLabel("Ondrivalsen", panel);
    name->setObjectName("LabelName");
    QFont gross("Liberation Sans");
    gross.setPixelSize(30);
    gross.setBold(true);
    name->setFont(gross);
    name->setStyleSheet("color: rgb(0, 0, 128);");
    name->setGeometry(188, 18, 196, 40);

    auto* version = new QLabel("Version 1.2  (2.4.2005)", panel);
    version->setObjectName("LabelVersion");
    version->setGeometry(190, 60, 196, 20);

    auto* hinweis1 = new QLabel(tr("Wellenwanne in 3D,\nÜberlagerung und Reflexion"), panel);
    hinweis1->setObjectName("LabelHinweis1");
    hinweis1->setGeometry(190, 88, 196, 36);

    auto* hinweis2 = new QLabel(tr("Programm wird gestartet ..."), panel);
    hinweis2->setObjectName("LabelHinweis2");
    QFont klein = hinweis2->font();
    klein.setItalic(true);
    hinweis2->setFont(klein);
    hinweis2->setGeometry(190, 134, 196, 20);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(ANZEIGEDAUER_MS);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFSplash::Timer1Timer);
}

void TFSplash::Zeigen(QWidget* hauptfenster) {
    QRect bezug;
    if (hauptfenster && hauptfenster->isVisible())
        bezug = hauptfenster->frameGeometry();
    else if (QScreen* schirm = QGuiApplication::primaryScreen())
        bezug = schirm->availableGeometry();
    if (bezug.isValid()) move(bezug.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    Timer1->start();
}

void TFSplash::Timer1Timer() {
    Timer1->stop();
    // Out of the way before the scenario is opened: a message about an unreadable file must not
    // end up underneath a window that stays on top.
    hide();
    emit Abgelaufen();
    close();
}

QPixmap TFSplash::Logo() {
    // Two point sources on a ripple tank: the sum of two circular waves seen from above,
    // bright where crests meet, dark in the troughs; the lines of calm water between them are
    // the interference hyperbolas the program is about.
    QImage bild(LOGO_BREITE, LOGO_HOEHE, QImage::Format_RGB32);
    const double q1x = 58, q1y = 100, q2x = 103, q2y = 100, wellenzahl = 2 * M_PI / 14.0;
    for (int y = 0; y < LOGO_HOEHE; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < LOGO_BREITE; ++x) {
            const double r1 = std::hypot(x - q1x, y - q1y);
            const double r2 = std::hypot(x - q2x, y - q2y);
            // Amplitude falls off like 1/sqrt(r) for circular waves.
            const double w = std::cos(wellenzahl * r1) / std::sqrt(1 + r1 / 20) +
                             std::cos(wellenzahl * r2) / std::sqrt(1 + r2 / 20);
            const double h = std::clamp(0.5 + 0.28 * w, 0.0, 1.0);
            zeile[x] = qRgb(static_cast<int>(20 + 120 * h), static_cast<int>(60 + 150 * h),
                            static_cast<int>(120 + 135 * h));
        }
    }
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(q1x, q1y), 3.5, 3.5);
    p.drawEllipse(QPointF(q2x, q2y), 3.5, 3.5);
    QFont schrift("Liberation Serif");
    schrift.setPixelSize(22);
    schrift.setBold(true);
    schrift.setItalic(true);
    p.setFont(schrift);
    p.setPen(QColor(0, 0, 60));
    p.drawText(QRect(0, 4, LOGO_BREITE, 30), Qt::AlignHCenter | Qt::AlignTop, "Ondrivalsen");
    p.setPen(QPen(QColor(0, 0, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, LOGO_BREITE - 2, LOGO_HOEHE - 2);
    p.end();
    return QPixmap::fromImage(bild);
}
