#pragma once
// Room for the captions of push and tool buttons. The style's size hint lets a caption reach
// to within a few pixels of the bevel; a slightly wider font (another machine, a projector
// set to larger text) then cuts it. The buttons of these windows keep the style's full button
// margin on both sides of their widest caption instead.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>

#include <algorithm>

// `texte`: every caption the button shows in turn ("Start"/"Stop"); empty: its present one.
inline void KnopfbreiteSichern(QAbstractButton* knopf, const QStringList& texte = {}) {
    const QFontMetrics fm(knopf->font());
    int text = 0;
    for (const QString& t : texte.isEmpty() ? QStringList{knopf->text()} : texte)
        text = std::max(text, fm.horizontalAdvance(t));
    const QStyle* stil = knopf->style();
    int breite = text + 2 * stil->pixelMetric(QStyle::PM_ButtonMargin, nullptr, knopf) +
                 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
    if (!knopf->icon().isNull()) breite += knopf->iconSize().width() + 4;
    knopf->setMinimumWidth(std::max(knopf->minimumWidth(), breite));
}
