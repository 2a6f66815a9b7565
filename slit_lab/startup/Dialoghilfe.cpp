/*
 * Sets up the laboratory's question windows and the rules they share. Fragefenster_einrichten
 * gives a dialog its flags, modality and fixed size, and hangs on a filter that rewrites the X11
 * Motif hint at every show, so the title bar keeps no buttons. Call it before
 * Fragefenster_schrift, which centres the dialog by its size at that moment. The remaining
 * functions scale font points by ppi, turn a plain letter into a click on the button whose caption
 * marks it, and measure whether a text fits its control.
 */
#include "startup/Dialoghilfe.h"

#include "drawing/Skalierung.h"
#include "model/Basis.h"
#include "ui/Bildschirm.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

void Fragefenster_einrichten(QDialog* d, QSize groesse) {
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setModal(true);
    d->setFixedSize(groesse);
    Ohne_Randknoepfe(d);
}

// With these constants the hint words are {3, 4, 10, 0, 0}: functions and decorations given, move
// only, border plus title.
std::array<quint32, 5> Motif_Hinweise_ohne_Knoepfe() {
    constexpr quint32 funktionen_gegeben = 1, dekoration_gegeben = 2;
    constexpr quint32 verschieben = 4;
    constexpr quint32 rand = 2, titel = 8;
    return {funktionen_gegeben | dekoration_gegeben, verschieben, rand | titel, 0, 0};
}

namespace {

// Writes the hint on the window's X11 window; nothing on other platforms.
void Motif_Hinweise_schreiben(QWidget* fenster) {
    // Other platforms have no X11 connection, so the hint is skipped there.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung) return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // The 0 creates the atom if the server lacks it; the reply is allocated by xcb and must be
    // released with std::free.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, sizeof(name) - 1, name), nullptr);
    if (!atom) return;
    const std::array<quint32, 5> hinweise = Motif_Hinweise_ohne_Knoepfe();
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(fenster->winId()), atom->atom, atom->atom, 32,
                        static_cast<uint32_t>(hinweise.size()), hinweise.data());
    std::free(atom);
    // Flushing sends the property before the window is mapped, when the window manager reads it.
    xcb_flush(verbindung);
}

// Qt writes its own hint whenever it creates the window; the show event comes after that and
// before the window is mapped, when a window manager reads the hint.
class TRandknopfFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && objekt->isWidgetType())
            Motif_Hinweise_schreiben(static_cast<QWidget*>(objekt));
        // Returning false lets the show event still reach the window.
        return false;
    }
};

} // namespace

void Ohne_Randknoepfe(QWidget* fenster) {
    // A second call finds the filter already among the direct children, so the hint is not written
    // twice per show.
    if (fenster->findChild<TRandknopfFilter*>(QString(), Qt::FindDirectChildrenOnly)) return;
    auto* filter = new TRandknopfFilter(fenster);
    filter->setObjectName(QStringLiteral("Randknopffilter"));
    fenster->installEventFilter(filter);
}

QLabel* Fragetext(QDialog* d, QRect lage) {
    auto* l = new QLabel(d);
    l->setObjectName("Label1");
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(lage);
    return l;
}

QPushButton* Frageknopf(QWidget* eltern, const char* name, QStyle::StandardPixmap bild,
                        const QString& text, QRect lage) {
    auto* k = new QPushButton(eltern->style()->standardIcon(bild), text, eltern);
    k->setObjectName(name);
    k->setGeometry(lage);
    return k;
}

void Fragefenster_schrift(QDialog* d, const TBildschirm& b) {
    QFont f(Schriftname(QStringLiteral("Arial")));
    f.setPointSize(Punkte_fuer_ppi(10, b.ppi));
    Schriften_anpassen(b.ppi, -13, {&f});
    d->setFont(f);
    // Example: on a 1920x1080 screen a 400x300 dialog goes to (760, 260).
    d->move(Dialoglage({b.Breite, b.Hoehe}, d->size()));
}

QPoint Dialoglage(QSize bildschirm, QSize fenster) {
    // C++ integer division truncates towards zero, as Pascal's div does.
    return {(bildschirm.width() - fenster.width()) / 2,
            (bildschirm.height() - fenster.height()) / 3};
}

int Punkte_fuer_ppi(double punkte, int ppi) {
    // Example: 10 points at 120 ppi gives 10 * 96 / 120 = 8; ppi 0 keeps 10.
    return std::max(1, static_cast<int>(Runden(punkte * 96.0 / (ppi > 0 ? ppi : 96))));
}

QChar Kuerzelzeichen(const QString& beschriftung) {
    // Stopping one short of the end means a trailing "&" marks nothing; "Rock && &Roll" yields
    // 'r'.
    for (qsizetype i = 0; i + 1 < beschriftung.size(); ++i) {
        if (beschriftung[i] != u'&') continue;
        if (beschriftung[i + 1] == u'&') {
            ++i; // "&&" shows one ampersand and marks nothing
            continue;
        }
        return beschriftung[i + 1].toCaseFolded();
    }
    return {};
}

bool Kuerzeltaste_druecken(const QKeyEvent* e, std::initializer_list<QAbstractButton*> knoepfe) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = e->text();
    // Empty or multi-character key texts never match, and the first matching button in list order
    // is clicked.
    if (text.size() != 1) return false;
    const QChar zeichen = text[0].toCaseFolded();
    for (QAbstractButton* k : knoepfe) {
        if (!k || !k->isEnabled() || k->isHidden()) continue;
        const QChar z = Kuerzelzeichen(k->text());
        if (!z.isNull() && z == zeichen) {
            k->click();
            return true;
        }
    }
    return false;
}

bool Text_passt(const QLabel* l) {
    const QRect r = l->contentsRect();
    const QFontMetrics fm(l->font());
    const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    // The very tall rectangle leaves the height unbounded, so wrapped text is measured in full; a
    // result wider than the label means one word cannot wrap.
    const QRect noetig = fm.boundingRect(QRect(0, 0, r.width(), 100000), flags, l->text());
    return noetig.width() <= r.width() && noetig.height() <= r.height();
}

bool Text_passt(const QAbstractButton* k) {
    const QSize h = k->sizeHint();
    // The size hint already includes the icon, the caption and the style's frame.
    return h.width() <= k->width() && h.height() <= k->height();
}
