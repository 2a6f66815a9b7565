#pragma once
// Test help: which controls of a window a screen reader could not name.

#include <QAccessible>
#include <QAbstractScrollArea>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace testhilfen_intern {

inline bool ist_Bedienelement(QAccessible::Role rolle) {
    switch (rolle) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::MenuItem:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// The class a widget really is (its meta object names only the nearest class with Q_OBJECT).
inline QString klassenname(const QObject* o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString ergebnis = QString::fromLatin1(status == 0 && name ? name : typeid(*o).name());
    std::free(name);
    return ergebnis;
}

// A view the program paints itself: a widget of its own class (not one of Qt's) with no child
// widgets, so the tree below it says nothing about what it shows.
inline bool ist_eigene_Ansicht(QAccessibleInterface* e) {
    auto* w = qobject_cast<QWidget*>(e->object());
    if (!w) return false;
    if (klassenname(w).startsWith(QLatin1Char('Q'))) return false;
    if (!w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) return false;
    const auto rolle = e->role();
    return rolle == QAccessible::Client || rolle == QAccessible::Graphic ||
           rolle == QAccessible::Canvas || rolle == QAccessible::Chart;
}

inline QString beschreiben(QAccessibleInterface* e) {
    QString s = QStringLiteral("Rolle %1").arg(int(e->role()));
    if (auto* o = e->object()) {
        s += QLatin1Char(' ') + klassenname(o);
        if (!o->objectName().isEmpty()) s += QLatin1Char(' ') + o->objectName();
        if (auto* w = qobject_cast<QWidget*>(o); w && w->parentWidget())
            s += QStringLiteral(" in ") +
                 QString::fromLatin1(w->parentWidget()->metaObject()->className());
    }
    const QString wert = e->text(QAccessible::Value);
    if (!wert.isEmpty()) s += QStringLiteral(" (Wert \"%1\")").arg(wert.left(40));
    return s;
}

// A scroll bar placed as a control of its own (a scroll area's bars belong to their area).
inline bool ist_eigener_Schieber(QAccessibleInterface* e) {
    if (e->role() != QAccessible::ScrollBar) return false;
    auto* w = qobject_cast<QWidget*>(e->object());
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return false;
    return w != nullptr;
}

inline void durchgehen(QAccessibleInterface* e, QStringList& fehlt, int tiefe) {
    if (!e || tiefe > 60) return;
    if (e->state().invisible) return;
    if ((ist_Bedienelement(e->role()) || ist_eigener_Schieber(e)) &&
        e->text(QAccessible::Name).trimmed().isEmpty())
        fehlt << beschreiben(e);
    else if (ist_eigene_Ansicht(e) && (e->text(QAccessible::Name).trimmed().isEmpty() ||
                                       e->text(QAccessible::Description).trimmed().isEmpty()))
        fehlt << QStringLiteral("Ansicht ohne Name oder Beschreibung: ") + beschreiben(e);
    // Items of lists, tables and trees are named by their own text; the control itself counts.
    const auto r = e->role();
    if (r == QAccessible::List || r == QAccessible::Table || r == QAccessible::Tree) return;
    for (int i = 0; i < e->childCount(); ++i) durchgehen(e->child(i), fehlt, tiefe + 1);
}

inline void menue_durchgehen(const QList<QAction*>& aktionen, const QString& pfad,
                             QStringList& fehlt) {
    for (QAction* a : aktionen) {
        if (a->isSeparator() || !a->isVisible()) continue;
        QString text = a->text();
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty()) fehlt << QStringLiteral("Menüeintrag ohne Text in ") + pfad;
        if (a->menu()) menue_durchgehen(a->menu()->actions(), pfad + QLatin1Char('/') + text, fehlt);
    }
}

}  // namespace testhilfen_intern

// `fenster` must be shown (offscreen will do): hidden widgets are left out.
// Every visible control of `fenster` (buttons, check and radio boxes, combo boxes, edits, spin
// boxes, sliders, scroll bars of their own, tabs, lists, tables, trees, menu entries) whose
// accessible name is empty, and every view the program paints itself without a name or a
// description. One line per finding.
inline QStringList Unbenannte_Bedienelemente(QWidget* fenster) {
    QStringList fehlt;
    testhilfen_intern::durchgehen(QAccessible::queryAccessibleInterface(fenster), fehlt, 0);
    // Menus are popups outside the window's tree until they open.
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>())
        testhilfen_intern::menue_durchgehen(leiste->actions(), QStringLiteral("Menüleiste"), fehlt);
    fehlt.removeDuplicates();
    return fehlt;
}
