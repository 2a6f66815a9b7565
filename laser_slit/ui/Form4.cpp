/*
 * Builds the modal start dialog: a generated picture fills the whole window, each title line lies
 * on it twice as a coloured label above a black shadow, and OK accepts the dialog. Each time the
 * dialog is shown, the version text is written into the last label pair and the window is centred
 * on the desktop.
 */
#include "Form4.h"

#include "Bilder.h"
#include "Gestaltung.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Creates a label at (x, y), sized to its text, in the given colour. The translucent background
// lets the picture and the shadow beneath show through, and labels created later lie above earlier
// ones.
QLabel* Schattentext(QWidget* eltern, const QString& text, int pixel, const QColor& farbe, int x,
                     int y) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Gestaltung::SchmaleSchrift(pixel, true, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
    Gestaltung::PlatziereText(label, x, y);
    return label;
}

} // namespace

TForm4::TForm4(QWidget* eltern) : QDialog(eltern, Gestaltung::DialogFenster) {
    setWindowTitle(QString::fromLatin1(Gestaltung::OhneTitel));
    setFixedSize(600, 464);
    setModal(true);

    Image1 = new QLabel(this);
    Gestaltung::Platziere(Image1, 0, 0, 600, 464);
    Image1->setPixmap(QPixmap::fromImage(Bilder::StartBild(QSize(600, 464))));
    Image1->setAccessibleName(tr("Bild: ein Laser beleuchtet einen Doppelspalt"));

    const QColor weiss(255, 255, 255);
    const QColor schwarz(0, 0, 0);
    const QColor blaugruen(0, 128, 128);
    // Shadows first, so the bright copy lies above its shadow.
    Label2 = Schattentext(this, QStringLiteral("Zavuveduvi am Zarvoneltik"), 40, schwarz, 23, 13);
    Label1 = Schattentext(this, QStringLiteral("Zavuveduvi am Zarvoneltik"), 40, weiss, 20, 10);
    Label3 = Schattentext(this, tr("Eine Simulation zur"), 21, schwarz, 28, 78);
    Label4 = Schattentext(this, tr("Eine Simulation zur"), 21, weiss, 25, 75);
    Label5 = Schattentext(this, tr("statistischen Deutung"), 27, schwarz, 23, 118);
    Label6 = Schattentext(this, tr("statistischen Deutung"), 27, weiss, 20, 115);
    Label7 = Schattentext(this, tr("der Quantentheorie"), 27, schwarz, 23, 153);
    Label8 = Schattentext(this, tr("der Quantentheorie"), 27, weiss, 20, 150);
    // The version pair starts empty and gets its text in FormShow, which also resizes both labels
    // to fit it.
    Label9 = Schattentext(this, QString(), 21, schwarz, 23, 198);
    Label10 = Schattentext(this, QString(), 21, blaugruen, 20, 195);

    Button1 = new QPushButton(tr("OK"), this);
    Gestaltung::Platziere(Button1, 504, 416, 88, 40);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

void TForm4::showEvent(QShowEvent* ereignis) {
    FormShow();
    Gestaltung::ZentriereAufDesktop(this);
    QDialog::showEvent(ereignis);
}

void TForm4::FormShow() {
    for (QLabel* label : {Label9, Label10})
        Gestaltung::SetzeText(label, QString::fromLatin1(VersionText));
}

// accept() hides the modal dialog and ends its exec() with the Accepted result.
void TForm4::Button1Click() {
    accept();
}
