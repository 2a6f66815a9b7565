#include "Gestaltung.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace Gestaltung {

namespace {

QFont Schrift(const char* familie, int pixel, bool fett, bool kursiv) {
    QFont f(QString::fromLatin1(familie));
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

} // namespace

QFont Schrift(int pixel, bool fett, bool kursiv) {
    return Schrift(VerdanaErsatz, pixel, fett, kursiv);
}

QFont SchmaleSchrift(int pixel, bool fett, bool kursiv) {
    return Schrift(TahomaErsatz, pixel, fett, kursiv);
}

void Platziere(QWidget* w, int x, int y, int breite, int hoehe) {
    w->setGeometry(x, y, breite, hoehe);
}

void PlatziereText(QLabel* label, int x, int y) {
    label->adjustSize();
    label->move(x, y);
}

QFrame* Tafel(QWidget* eltern, int x, int y, int breite, int hoehe) {
    auto* tafel = new QFrame(eltern);
    tafel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    tafel->setLineWidth(1);
    Platziere(tafel, x, y, breite, hoehe);
    return tafel;
}

QLabel* Text(QWidget* eltern, const QString& text, int x, int y) {
    auto* label = new QLabel(text, eltern);
    PlatziereText(label, x, y);
    return label;
}

void SetzeText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void ZentriereAufDesktop(QWidget* fenster) {
    QScreen* bildschirm = fenster->screen();
    if (bildschirm == nullptr) bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr) return;
    const QRect frei = bildschirm->availableGeometry();
    const QSize groesse = fenster->size();
    fenster->move(frei.x() + (frei.width() - groesse.width()) / 2,
                  frei.y() + (frei.height() - groesse.height()) / 2);
}

} // namespace Gestaltung
