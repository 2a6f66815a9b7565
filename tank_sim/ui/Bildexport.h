#pragma once
// "Bild speichern ...": what the user sees, written as a PNG file. The design window saves
// its view, the 3D window the framebuffer of its viewer at the viewer's size; both use the
// file dialog, the writer and the message below.
//
// The writer goes through a temporary file beside the target that is renamed at the end, so a
// failure never leaves half a picture nor the temporary file, and an existing file stays as it
// was. A failure is told in the program's language only, never with the system's error text:
// a warning "Bild speichern" whose first line names the file and, after an empty line, gives
// one reason, checked in the order of TBildFehler.

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

// Chooses the file to write: returns the path or an empty string. vorschlag is the name to
// preset. Tests hand in their own.
using TBildwahl = std::function<QString(const QString& vorschlag)>;

// The standard save dialog for PNG pictures; ".png" is appended when the name has no suffix.
QString BildDateiWaehlen(QWidget* eltern, const QString& vorschlag);

// Why a picture was not written, in the order the causes are checked.
enum class TBildFehler {
    KeinName,       // the name is empty
    KeinBild,       // there is no picture yet (null image)
    OrdnerFehlt,    // the folder of the name does not exist
    IstOrdner,      // a folder stands under the name
    NichtErlaubt,   // the file cannot be opened for writing (rights, read-only file system)
    Unvollstaendig, // writing or the final rename failed (disk full, ...)
};

// Writes `bild` as PNG to `pfad`; nothing on success, else the reason.
std::optional<TBildFehler> BildSchreiben(const QImage& bild, const QString& pfad);

// The whole message for a failed save as `pfad`. All texts of a failed save are here.
QString BildFehlerText(const QString& pfad, TBildFehler grund);

// The message box of a failed save: warning icon, title "Bild speichern", one "OK" button.
QString BildFehlerTitel();
void BildFehlerBoxEinrichten(QMessageBox& box, const QString& text);

// The file name to preset: in the user's pictures folder (the home folder where there is
// none), named after the scenario's base name, or "Ondrivalsen" without a scenario, then
// `zusatz` (" 3D" for the 3D window) and ".png".
QString BildVorschlag(const QString& szenario, const QString& zusatz);
