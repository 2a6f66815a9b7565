#pragma once
// The information and donation text ("MBitte" of the form design): what the program is, the
// request for a small voluntary donation and where to reach the project. The help window
// photographs it with the logo on top (its information view); the donation window shows it as
// plain paragraphs. Both are made here from the same sentences, so the wording and the
// project's address are kept in one place.

#include <QString>

class TBitteText {
public:
    // The project's web page and support address as the build was configured; either may be
    // empty, and then the text names no address at all.
    static constexpr const char* PROJEKTSEITE = SUITE_HOMEPAGE;
    static constexpr const char* SUPPORTADRESSE = SUITE_SUPPORT_ADDRESS;

    // The closing paragraphs: contact (only what is given) and thanks, as HTML.
    static QString KontaktUndDank(const QString& seite, const QString& adresse);

    // HTML laid out for the help window's information picture: the request sits in a narrow
    // column with the place of the logo beside it, left empty for the logo drawn on top.
    static QString Informationsbild();
    // HTML of the same text in plain paragraphs over the whole width (donation window).
    static QString Schlicht();
};
