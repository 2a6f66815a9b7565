#include "ui/FInfo.h"

#include "ui/BitteText.h"
#include "ui/FSplash.h"
#include "ui/Hilfetext.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int RAND = 16; // left margin of the picture and the text (kept on both sides)
constexpr int OBEN = 36; // top of the picture and the text, below the title
constexpr int BILD_BREITE = 497;
constexpr int BILD_HOEHE = 345;
constexpr int KNOPF_HOEHE = 27;
constexpr int LOGO_X = 250; // where the logo sits on the information picture
constexpr int LOGO_Y = 120;

} // namespace

QString TFInfo::BitteText() {
    return TBitteText::Informationsbild();
}

QString TFInfo::HilfeText() {
    return THilfetext::Html();
}

TFInfo::TFInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FInfo");
    setWindowTitle(tr("Hilfe, Information, ..."));
    setMinimumSize(530, 465);
    resize(530, 465);

    Titel = new QLabel("Ondrivalsen 1.2", this);
    Titel->setObjectName("Label1");
    QFont schrift("Liberation Sans");
    schrift.setPixelSize(19);
    schrift.setBold(true);
    Titel->setFont(schrift);
    Titel->adjustSize();

    Paket = new QLabel(QStringLiteral("Wellenoptik " SUITE_VERSION), this);
    Paket->setObjectName("LabelPaket");
    QFont klein("Liberation Sans");
    klein.setPixelSize(12);
    Paket->setFont(klein);
    Paket->setStyleSheet(QStringLiteral("color: #505050;"));
    Paket->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(RAND, OBEN, BILD_BREITE, BILD_HOEHE);
    Image1->setAccessibleName(tr("Information"));
    Image1->setAccessibleDescription(
        tr("Bild des Informationstexts über das Programm mit dem Logo: zwei Punkterreger in "
           "einer Wellenwanne."));

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(tr("Hilfetext"));
    RichEdit1->installEventFilter(this);

    BInformation = new QPushButton(tr("Information anzeigen"), this);
    BInformation->setObjectName("BInformation");
    BHilfe = new QPushButton(tr("Hilfe zum Programm anzeigen"), this);
    BHilfe->setObjectName("BHilfe");
    BClose = new QPushButton(tr("Schließen"), this);
    BClose->setObjectName("BClose");
    for (QPushButton* b : {BInformation, BHilfe, BClose}) {
        b->setAutoDefault(false);
        b->resize(b->sizeHint().width() + 16, KNOPF_HOEHE);
    }
    connect(BInformation, &QPushButton::clicked, this, &TFInfo::BInformationClick);
    connect(BHilfe, &QPushButton::clicked, this, &TFInfo::BHilfeClick);
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TFInfo::Timer1Timer);
    Anordnen();
}

void TFInfo::Anordnen() {
    Titel->move((width() - Titel->width()) / 2, 6);
    Paket->move(width() - RAND - Paket->width(), OBEN - 4 - Paket->height());
    const int knopfY = height() - 5 - KNOPF_HOEHE;
    BInformation->move(RAND, knopfY);
    BHilfe->move(BInformation->geometry().right() + 9, knopfY);
    BClose->move(width() - RAND - BClose->width(), knopfY);
    // The help text uses the whole window; the information text is laid out at the picture's
    // size so its photograph fits Image1.
    if (HilfeAngezeigt) RichEdit1->setGeometry(RAND, OBEN, width() - 2 * RAND, knopfY - 10 - OBEN);
}

void TFInfo::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    Anordnen();
}

void TFInfo::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (!ev->spontaneous()) BInformationClick();
}

void TFInfo::BInformationClick() {
    HilfeAngezeigt = false;
    RichEdit1->setGeometry(Image1->geometry());
    RichEdit1->setHtml(BitteText());
    RichEdit1->show();
    RichEdit1->raise();
    Timer1->start();
}

void TFInfo::Timer1Timer() {
    Timer1->stop();
    if (HilfeAngezeigt) return; // the help was asked for before the picture was taken
    // A still picture of the laid-out text with the logo on top of it.
    QPixmap bild(BILD_BREITE, BILD_HOEHE);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.drawPixmap(0, 0, RichEdit1->grab());
    p.drawPixmap(LOGO_X, LOGO_Y, TFSplash::Logo());
    p.end();
    Image1->setPixmap(bild);
    RichEdit1->hide();
}

void TFInfo::BHilfeClick() {
    Timer1->stop();
    HilfeAngezeigt = true;
    Anordnen();
    RichEdit1->setHtml(HilfeText());
    RichEdit1->show();
    RichEdit1->raise();
}

bool TFInfo::informationSichtbar() const {
    return !HilfeAngezeigt && RichEdit1->isHidden() && !Image1->pixmap().isNull();
}

bool TFInfo::eventFilter(QObject* obj, QEvent* ev) {
    // The text is for reading only: keys typed into it are dropped.
    if (obj == RichEdit1 && ev->type() == QEvent::KeyPress) return true;
    return QWidget::eventFilter(obj, ev);
}
