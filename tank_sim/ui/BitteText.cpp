/*
 * Builds the information and donation text as HTML in two layouts from the same pieces. Kopf opens
 * the body with its font, then Titel, Einleitung, Bitte and the contact and thanks follow, and
 * Fuss closes the body. Informationsbild puts the request into a narrow table cell beside an empty
 * area for a logo, while Schlicht gives it a plain paragraph. Every sentence is translated at run
 * time under the context "TBitteText" and is marked with QT_TRANSLATE_NOOP where it is written, so
 * the catalogue holds the same strings.
 */
#include "ui/BitteText.h"

#include <QCoreApplication>

namespace {

// The context must match the one named in each QT_TRANSLATE_NOOP, or the lookup finds no
// translation and returns the German source.
QString T(const char* text) {
    return QCoreApplication::translate("TBitteText", text);
}

// Opens html and body without closing them; every layout must end with Fuss.
QString Kopf() {
    return QStringLiteral(
        "<html><body style=\"font-family: 'Liberation Sans', 'DejaVu Sans', sans-serif; "
        "font-size: 10pt;\">");
}

QString Titel() {
    return QStringLiteral("<p style=\"margin-top:0px;\"><b style=\"font-size: 12pt;\">") +
           T(QT_TRANSLATE_NOOP("TBitteText",
                               "Ondrivalsen &ndash; die Wellenwanne auf dem Bildschirm")) +
           QStringLiteral("</b></p>");
}

QString Einleitung() {
    return QStringLiteral("<p>") +
           T(QT_TRANSLATE_NOOP(
               "TBitteText",
               "Ondrivalsen zeigt, wie sich Wasserwellen ausbreiten, an Spalten und Gittern "
               "gebeugt werden und sich überlagern &ndash; als Entwurf in der Ebene und in "
               "Echtzeit als dreidimensionale Wasseroberfläche. Das Programm ist für den "
               "Unterricht gedacht und darf dort frei verwendet werden.")) +
           QStringLiteral("</p>");
}

// Inner HTML of the request paragraph (the two layouts give it different margins).
QString Bitte() {
    // The translated text itself carries <b> and <br> and is not escaped, so a translation has to
    // keep that markup intact.
    return T(QT_TRANSLATE_NOOP(
        "TBitteText",
        "<b>In eigener Sache:</b><br>Entwicklung und Pflege dieses Programms kosten viel "
        "Freizeit. Wenn Ihnen Ondrivalsen im Unterricht hilft, freut sich das Projekt über eine "
        "kleine, freiwillige Spende &ndash; sie ermöglicht weitere Verbesserungen und neue "
        "Versuche."));
}

QString Schluss() {
    // The configured constants are read as UTF-8; either may be empty, which KontaktUndDank
    // handles.
    return TBitteText::KontaktUndDank(QString::fromUtf8(TBitteText::PROJEKTSEITE),
                                      QString::fromUtf8(TBitteText::SUPPORTADRESSE));
}

} // namespace

// Takes the addresses as parameters, so any combination of given and empty addresses can be built.
QString TBitteText::KontaktUndDank(const QString& seite, const QString& adresse) {
    const QString dank =
        QStringLiteral("<p>") +
        T(QT_TRANSLATE_NOOP("TBitteText", "Vielen Dank und viel Freude beim Experimentieren!")) +
        QStringLiteral("</p>");
    // With neither address given, there is no contact paragraph at all, only the thanks.
    if (seite.isEmpty() && adresse.isEmpty()) return dank;
    QString kontakt = QStringLiteral("<p style=\"margin-top:0px;\"><b>") +
                      T(QT_TRANSLATE_NOOP("TBitteText", "Kontakt und Spendenmöglichkeiten:")) +
                      QStringLiteral("</b>");
    if (!seite.isEmpty())
        kontakt +=
            QStringLiteral("<br>") +
            T(QT_TRANSLATE_NOOP("TBitteText", "Projektseite: %1")).arg(seite.toHtmlEscaped());
    if (!adresse.isEmpty())
        kontakt += QStringLiteral("<br>") +
                   T(QT_TRANSLATE_NOOP("TBitteText", "E-Mail: %1")).arg(adresse.toHtmlEscaped());
    // The sentence about hints and new versions refers to the project page, so it appears only
    // when a page is given.
    if (!seite.isEmpty())
        kontakt += QStringLiteral("<br>") +
                   T(QT_TRANSLATE_NOOP("TBitteText", "Dort finden Sie auch Hinweise, "
                                                     "Fehlermeldungen und neue Versionen."));
    // The contact paragraph opened above is closed only here, after the lines that were added.
    return kontakt + QStringLiteral("</p>") + dank;
}

namespace {

QString Fuss() {
    return QStringLiteral("</body></html>");
}

} // namespace

// The three columns together are 230 + 20 + 175 = 425 pixels wide.
QString TBitteText::Informationsbild() {
    // The logo is drawn at (250, 120) of the picture, 161 x 113 pixels: the request takes the
    // 230 pixels left of it, the columns of 20 and 175 pixels stay empty for it, and a small
    // gap below the row keeps the contact clear of the logo's lower edge.
    return Kopf() + Titel() + Einleitung() +
           QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:6px;\">"
                          "<tr><td width=\"230\" valign=\"top\"><p style=\"margin-top:0px; "
                          "margin-bottom:10px;\">") +
           Bitte() +
           QStringLiteral("</p></td><td width=\"20\"></td><td width=\"175\"></td></tr></table>"
                          "<p style=\"font-size:5pt; margin:0px;\">&nbsp;</p>") +
           Schluss() + Fuss();
}

QString TBitteText::Schlicht() {
    // The same pieces in the same order as Informationsbild, without the table and the spacer
    // paragraph.
    return Kopf() + Titel() + Einleitung() + QStringLiteral("<p>") + Bitte() +
           QStringLiteral("</p>") + Schluss() + Fuss();
}
