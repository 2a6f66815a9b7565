#pragma once
// Writing a picture as PNG file ("Bild speichern ...").

#include <QImage>
#include <QString>

namespace laser {

// Writes `bild` to `pfad` as PNG, whatever the file's suffix. On failure returns false and, if
// `meldung` is given, puts a German sentence there that names the file and the reason (the
// folder does not exist, is not writable, ...), fit for a message box.
bool BildSpeichern(const QImage& bild, const QString& pfad, QString* meldung = nullptr);

} // namespace laser
