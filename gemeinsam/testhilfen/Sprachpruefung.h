#pragma once
// Test help: does a window speak the language it should, and does every text fit?

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace testhilfen_intern {

inline QString klartext(const QString& text) {
    QString t = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                          : text;
    t.remove(QLatin1Char('&'));
    return t;
}

inline void aktionen_sammeln(const QList<QAction*>& aktionen, QStringList& texte) {
    for (QAction* a : aktionen) {
        if (a->isSeparator()) continue;
        texte << a->text() << a->toolTip() << a->statusTip() << a->whatsThis();
        if (a->menu()) {
            texte << a->menu()->title();
            aktionen_sammeln(a->menu()->actions(), texte);
        }
    }
}

inline QStringList texte_sammeln(QWidget* fenster) {
    QStringList texte;
    texte << fenster->windowTitle();
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : alle) {
        if (w != fenster && !w->isVisibleTo(fenster)) continue;
        texte << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName()
              << w->accessibleDescription();
        if (w->isWindow()) texte << w->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(w)) texte << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texte << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texte << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) texte << e->placeholderText();
        if (auto* t = qobject_cast<QTextEdit*>(w)) texte << t->toPlainText();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) texte << t->toPlainText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texte << c->itemText(i);
        if (auto* tb = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tb->count(); ++i) texte << tb->tabText(i) << tb->tabToolTip(i);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            auto* m = v->model();
            for (int s = 0; s < m->columnCount(); ++s)
                texte << m->headerData(s, Qt::Horizontal).toString();
            for (int z = 0; z < std::min(m->rowCount(), 500); ++z)
                for (int s = 0; s < m->columnCount(); ++s)
                    texte << m->index(z, s).data().toString()
                          << m->index(z, s).data(Qt::ToolTipRole).toString();
        }
        aktionen_sammeln(w->actions(), texte);
    }
    for (QString& t : texte) t = klartext(t);
    texte.removeAll(QString());
    texte.removeDuplicates();
    return texte;
}

}  // namespace testhilfen_intern

// Every text of `fenster` (title, labels, buttons, group boxes, tabs, combo box items, list and
// table cells and headers, menu and context-menu actions, tool tips, accessible names) that
// holds an umlaut or ß or a frequent German word, unless it is one of `erlaubt` (program names
// and the like, compared as whole texts or as words). `fenster` should be shown.
inline QStringList Deutsche_Texte(QWidget* fenster, const QStringList& erlaubt = {}) {
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    static const QRegularExpression wort(
        QStringLiteral("\\b(der|die|das|den|dem|des|und|oder|nicht|mit|ist|sind|ein|eine|einen|"
                       "einer|für|auf|von|vom|zum|zur|bei|wird|werden|wenn|kein|keine|noch|"
                       "Datei|Bearbeiten|Ansicht|Hilfe|Speichern|Beenden|Abbrechen|Schließen|"
                       "Einstellungen|Fenster|Neu|Bild|Zeit|Beispiel|Beispiele|Wellenlänge|"
                       "Spalt|Spalte|Spaltbreite|Blende|Erreger|Schirm|Leistung|Photonen|"
                       "Treffer|Schnitt|Messpunkt|Messpunkte|Gitter|Welle|Wellen|Dämpfung|"
                       "Abstand|Breite|Höhe|Farbe|Stufe|Drucken|Ja|Nein|Zurück|Weiter)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList funde;
    for (const QString& text : testhilfen_intern::texte_sammeln(fenster)) {
        if (erlaubt.contains(text)) continue;
        QString geprueft = text;
        for (const QString& e : erlaubt)
            geprueft.replace(QRegularExpression(QStringLiteral("\\b%1\\b")
                                                    .arg(QRegularExpression::escape(e))),
                             QString());
        if (geprueft.contains(umlaut) || geprueft.contains(wort)) funde << text;
    }
    return funde;
}

// Labels, buttons and group-box titles of a shown `fenster` whose text is wider (or, wrapped,
// taller) than the widget shows. One line per finding: class, text, needed and given size.
inline QStringList Abgeschnittene_Texte(QWidget* fenster) {
    QStringList funde;
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    const auto melden = [&](QWidget* w, const QString& text, int braucht, int hat) {
        funde << QStringLiteral("%1 \"%2\": braucht %3, hat %4")
                     .arg(QString::fromLatin1(w->metaObject()->className()), text)
                     .arg(braucht)
                     .arg(hat);
    };
    for (QWidget* w : alle) {
        if (!w->isVisibleTo(fenster) && w != fenster) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || Qt::mightBeRichText(l->text())) continue;
            const QRect innen = l->contentsRect();
            if (l->wordWrap()) {
                const int braucht = l->heightForWidth(l->width());
                if (braucht > l->height() + 1) melden(w, l->text(), braucht, l->height());
            } else {
                int breite = 0;
                for (const QString& zeile : testhilfen_intern::klartext(l->text()).split(QLatin1Char('\n')))
                    breite = std::max(breite, l->fontMetrics().horizontalAdvance(zeile));
                const int rand = 2 * l->margin() + 2 * l->indent() * (l->indent() > 0);
                if (breite + rand > innen.width() + 1) melden(w, l->text(), breite + rand, innen.width());
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // Push buttons: the text and its icon against the width (the style's minimum
            // width of a push button is no reason to report); check and radio boxes: the
            // indicator and text together, as their size hint measures them.
            int braucht = b->sizeHint().width();
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) {
                braucht = b->fontMetrics().horizontalAdvance(testhilfen_intern::klartext(b->text())) + 6;
                if (!b->icon().isNull()) braucht += b->iconSize().width() + 4;
            }
            if (braucht > b->width() + 1) melden(w, b->text(), braucht, b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const int braucht = g->fontMetrics().horizontalAdvance(testhilfen_intern::klartext(g->title())) + 16;
            if (braucht > g->width()) melden(w, g->title(), braucht, g->width());
        }
    }
    return funde;
}
