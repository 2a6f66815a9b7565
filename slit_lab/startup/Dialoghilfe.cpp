#include "startup/Dialoghilfe.h"

#include "model/Basis.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

QPoint Dialoglage(QSize bildschirm, QSize fenster) {
    // C++ integer division truncates towards zero, as Pascal's div does.
    return {(bildschirm.width() - fenster.width()) / 2,
            (bildschirm.height() - fenster.height()) / 3};
}

int Punkte_fuer_ppi(double punkte, int ppi) {
    return std::max(1, static_cast<int>(Runden(punkte * 96.0 / (ppi > 0 ? ppi : 96))));
}

QChar Kuerzelzeichen(const QString& beschriftung) {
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
    const QRect noetig = fm.boundingRect(QRect(0, 0, r.width(), 100000), flags, l->text());
    return noetig.width() <= r.width() && noetig.height() <= r.height();
}

bool Text_passt(const QAbstractButton* k) {
    const QSize h = k->sizeHint();
    return h.width() <= k->width() && h.height() <= k->height();
}
