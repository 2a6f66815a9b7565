#pragma once
// "Bild speichern ..." of the laboratory window: the lab picture as a PNG file, and the one
// message when that fails, in the chosen language (language texts 411 to 419).
//
// The file is written whole or not at all: the picture is encoded in memory, then written in
// one checked write to a temporary file beside the target, which replaces the target only when
// everything is on the disk (QSaveFile). A failure leaves neither half a picture nor the
// temporary file, and an existing file under that name stays as it was.
//
// A failure has exactly one reason, checked in the order of TBildfehler. Its text comes from
// Bildfehler_grund alone, so a translation has one place to go to; no text of the system or of
// Qt (errorString) ever reaches the user.

#include <QImage>
#include <QString>

#include <optional>
#include <string>

enum class TBildfehler {
    Kein_Name,     // the name is empty
    Kein_Bild,     // there is no picture yet
    Ordner_fehlt,  // the folder of the name does not exist
    Name_ist_Ordner, // a folder stands under the name
    Nicht_erlaubt, // the file cannot be opened for writing (no permission, read-only medium)
    Unvollstaendig // writing or finishing the file failed (disk full, size limit, ...)
};

// The reason in plain words of the language; `ordner` is the folder named by Ordner_fehlt.
QString Bildfehler_grund(TBildfehler fehler, const QString& ordner);
// The whole message for `datei`: which file, an empty line, the reason.
QString Bildfehler_meldung(const QString& datei, TBildfehler fehler);
// Writes the picture as PNG (whatever the name ends with); nullopt when it is on the disk.
std::optional<TBildfehler> Bild_schreiben(const QImage& bild, const QString& datei);
// The name offered in the dialog: in the user's pictures folder (the home folder when there is
// none), named after the open experiment file, else after the program as its window title
// shows it, with ".png".
QString Bildvorschlag(const std::string& versuchsdatei, const QString& programmname);
