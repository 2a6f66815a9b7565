#include "ui/Simu3dPlatzhalter.h"

#include "files/LoadSave.h"

void TSimu3dPlatzhalter::AnzeigeSpeichern(TLoadSave& datei) {
    datei.NameSchreiben("Anzeigeeigenschaften:");
    datei.Zeilenende();
    // A camera count of 0 means no camera records follow in a saved file.
    datei.IntWertSchreiben("anzahlkamerapositionen", 0);
    datei.Zeilenende();
    datei.Zeilenende();
    // Of the colour buttons only RBBlau is set, and of the height buttons only RBZAuslenkung.
    datei.BoolWertSchreiben("RBBlau", true);
    datei.BoolWertSchreiben("RBAuslenkung", false);
    datei.BoolWertSchreiben("RBAmplitude", false);
    datei.BoolWertSchreiben("RBZNull", false);
    datei.BoolWertSchreiben("RBZAuslenkung", true);
    datei.BoolWertSchreiben("RBZAmplitude", false);
    datei.RealWertSchreiben("Skalenfaktor Auslenkung", 1.0);
    datei.RealWertSchreiben("Skalenfaktor Amplitude", 1.0);
    datei.BoolWertSchreiben("Box_ein", true);
    datei.Zeilenende();
    datei.Zeilenende();
}

void TSimu3dPlatzhalter::AnzeigeLaden(TLoadSave& datei) {
    // Reads the section's name line, which must be consumed before its values.
    datei.NameLesen();
    const int anzahl = datei.IntWertLesen("anzahlkamerapositionen", 0);
    // Camera records are read and dropped. A record that does not begin with its "name" key
    // ends the list, so a huge count in a damaged file cannot keep us busy.
    static const char* const werte[] = {"cx",  "cy",  "cz",  "cdx", "cdy", "cdz",
                                        "cux", "cuy", "cuz", "lx",  "ly",  "lz"};
    // This is the default returned when a record has no "name" key; comparing against it detects
    // the missing key.
    const std::string fehlt = "\x01";
    // The loop ends at the stated count, at the end of the file or at the first record without a
    // name, whichever comes first.
    for (int i = 0; i < anzahl && !datei.AmEnde(); ++i) {
        if (datei.TextWertLesen("name", fehlt) == fehlt) break;
        for (const char* key : werte)
            datei.RealWertLesen(key, 1.0);
    }
    // The flags and scale factors are read only to move past them; the returned values are
    // discarded.
    for (const char* key :
         {"RBBlau", "RBAuslenkung", "RBAmplitude", "RBZNull", "RBZAuslenkung", "RBZAmplitude"})
        datei.BoolWertLesen(key, false);
    datei.RealWertLesen("Skalenfaktor Auslenkung", 1.0);
    datei.RealWertLesen("Skalenfaktor Amplitude", 1.0);
    datei.BoolWertLesen("Box_ein", true);
}
