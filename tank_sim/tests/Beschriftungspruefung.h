#pragma once
// Which captions of a shown window are cut off: a label, button, check box, radio button or
// group box title whose text needs more width than the control gives it. Used by the window
// tests that lay a window out at projector size (1024 x 768) and at 800 x 600.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// Captions as the user reads them: mnemonic ampersands are not drawn ("&&" is one "&").
inline QString SichtbareBeschriftung(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Width the control has for its text.
inline int VerfuegbareTextbreite(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->contentsRect().width() - 2 * l->margin();
    if (auto* b = qobject_cast<const QCheckBox*>(w)) {
        const QStyle* s = b->style();
        return b->width() - s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) -
               s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    }
    if (auto* b = qobject_cast<const QRadioButton*>(w)) {
        const QStyle* s = b->style();
        return b->width() - s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) -
               s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        int breite = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        if (!b->icon().isNull()) breite -= b->iconSize().width() + 4;
        return breite;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->width() - 16;
    return w->width();
}

inline QString Beschriftung(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return {};
        if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) return {};
        return l->text();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return SichtbareBeschriftung(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return SichtbareBeschriftung(g->title());
    return {};
}

// The visible captions below `fenster` whose widest line does not fit, each as
// "text (needs n px, has m px)"; empty when everything fits.
inline QStringList AbgeschnitteneBeschriftungen(const QWidget* fenster) {
    QStringList gefunden;
    const auto kinder = fenster->findChildren<QWidget*>();
    for (const QWidget* w : kinder) {
        if (!w->isVisibleTo(fenster)) continue;
        const QString text = Beschriftung(w);
        if (text.trimmed().isEmpty()) continue;
        const QFontMetrics fm(w->font());
        int noetig = 0;
        for (const QString& zeile : text.split(QLatin1Char('\n')))
            noetig = std::max(noetig, fm.horizontalAdvance(zeile));
        const int vorhanden = VerfuegbareTextbreite(w);
        if (noetig > vorhanden)
            gefunden << QStringLiteral("\"%1\" (braucht %2 px, hat %3 px)")
                            .arg(text)
                            .arg(noetig)
                            .arg(vorhanden);
    }
    return gefunden;
}
