#include "Gestaltung.h"

#include "gemeinsam/Sprachwahl.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

QLocale Zahlen() {
    if (Aktuelle_Sprache() == Sprache::Englisch)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QLocale::German, QLocale::Germany);
}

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

QRect ZentrierteLage(const QRect& frei, const QSize& innen, const QMargins& rahmen) {
    const QSize aussen = innen.grownBy(rahmen);
    const int x = frei.x() + std::max(0, (frei.width() - aussen.width()) / 2);
    const int y = frei.y() + std::max(0, (frei.height() - aussen.height()) / 2);
    return QRect(QPoint(x + rahmen.left(), y + rahmen.top()), innen);
}

namespace {

// The frame of the window that was framed last.
QMargins& ZuletztGesehenerRahmen() {
    static QMargins rahmen;
    return rahmen;
}

QMargins EigenerRahmen(const QWidget* fenster) {
    const QWindow* fensterchen = fenster->windowHandle();
    if (!fenster->isVisible() || fensterchen == nullptr) return {};
    return fensterchen->frameMargins();
}

void Zentriere(QWidget* fenster, const QMargins& rahmen) {
    QScreen* bildschirm = fenster->screen();
    if (bildschirm == nullptr) bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr) return;
    // The client geometry, not move(): for a window that has not yet been framed move() takes
    // the point as the client's corner, afterwards as the frame's, and with some window
    // managers the window then opened a title bar's height lower each time.
    fenster->setGeometry(ZentrierteLage(bildschirm->availableGeometry(), fenster->size(), rahmen));
}

// Follows a window from its showing until the window manager has framed it, and centres it
// again if that frame differs from the one it was centred with. Moves after that (the user
// dragging the window) are left alone.
class TRahmenwaechter : public QObject {
public:
    explicit TRahmenwaechter(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        fenster->installEventFilter(this);
    }

    void Zentriert(const QMargins& rahmen) {
        benutzt_ = rahmen;
        wartet_ = true;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt != fenster_ || !wartet_) return false;
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::UpdateRequest:
        case QEvent::Paint: {
            const QMargins rahmen = EigenerRahmen(fenster_);
            if (rahmen.isNull()) break;
            wartet_ = false;
            ZuletztGesehenerRahmen() = rahmen;
            if (rahmen != benutzt_) {
                benutzt_ = rahmen;
                Zentriere(fenster_, rahmen);
            }
            break;
        }
        case QEvent::Hide:
            wartet_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* fenster_;
    QMargins benutzt_;
    bool wartet_ = false;
};

} // namespace

QMargins Fensterrahmen(const QWidget* fenster) {
    const QMargins eigener = EigenerRahmen(fenster);
    if (!eigener.isNull()) return eigener;
    return ZuletztGesehenerRahmen();
}

void ZentriereAufDesktop(QWidget* fenster) {
    // The watcher has no meta-object of its own, so findChild cannot tell it apart.
    TRahmenwaechter* waechter = nullptr;
    for (QObject* kind : fenster->children())
        if (auto* w = dynamic_cast<TRahmenwaechter*>(kind)) waechter = w;
    if (waechter == nullptr) waechter = new TRahmenwaechter(fenster);
    const QMargins rahmen = Fensterrahmen(fenster);
    Zentriere(fenster, rahmen);
    waechter->Zentriert(rahmen);
}

} // namespace Gestaltung
