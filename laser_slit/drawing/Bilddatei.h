#pragma once
// Writing a picture as PNG file ("Bild speichern ...").
//
// The file is written through a temporary file beside it that is renamed at the end, so a
// failure never leaves half a picture, nor the temporary file, and an existing file stays as it
// was. A failure is told in the program's own words (German, or their English translation), never
// with the system's error text: the first line names the file, after an empty line one reason,
// checked in the order of TSpeicherfehler.

#include <QImage>
#include <QString>

#include <optional>

namespace laser {

enum class TSpeicherfehler {
    KeinName,       // the name is empty
    KeinBild,       // there is no picture (null image)
    OrdnerFehlt,    // the folder does not exist
    IstOrdner,      // a folder stands under the name
    NichtErlaubt,   // the file cannot be opened for writing (rights, read-only file system)
    Unvollstaendig, // writing or the final rename failed (disk full, ...)
};

// The message for `grund` when saving as `pfad`, fit for a message box. All texts of a failed
// save are here, in one place.
QString Speichermeldung(const QString& pfad, TSpeicherfehler grund);

// Writes `bild` to `pfad` as PNG, whatever the file's suffix; nothing on success.
std::optional<TSpeicherfehler> SchreibePng(const QImage& bild, const QString& pfad);

// SchreibePng; on failure false and, if `meldung` is given, Speichermeldung there.
bool BildSpeichern(const QImage& bild, const QString& pfad, QString* meldung = nullptr);

// A limit on file sizes (ulimit -f) answers an over-long write with the signal SIGXFSZ, which
// ends a program. The program ignores it from the start, so such a write fails like a full disk
// and the user gets the message instead of losing the program.
void DateigrenzeAlsFehler();

} // namespace laser
