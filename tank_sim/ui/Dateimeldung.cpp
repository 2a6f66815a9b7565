#include "ui/Dateimeldung.h"

#include <QCoreApplication>

#include <cstddef>

QString Dateimeldung(const TMeldungstext& meldung) {
    if (meldung.muster() == nullptr) return QString::fromStdString(meldung.wert());
    const QString muster = QCoreApplication::translate(TMeldungstext::KONTEXT, meldung.muster());
    // Filled as TMeldungstext::text() fills: one pass, %1 … %9, a value is never searched
    // again for places (a file name may hold "%2"); QString::arg would renumber the places
    // and, with one value after another, search the inserted values.
    QString ergebnis;
    const auto& werte = meldung.werte();
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        if (c == QLatin1Char('%') && i + 1 < muster.size()) {
            const char16_t z = muster.at(i + 1).unicode();
            const std::size_t stelle = static_cast<std::size_t>(z - u'1');
            if (z >= u'1' && z <= u'9' && stelle < werte.size()) {
                ergebnis += Dateimeldung(werte[stelle]);
                ++i;
                continue;
            }
        }
        ergebnis += c;
    }
    return ergebnis;
}
