#pragma once
// The example experiments in the laboratory window.
//
// What the user sees: in the menu "Datei", after "Öffnen ...", the submenu "Beispiele" with
// one entry per shipped example (its title; the status tip is its statement); in the
// menu "Hilfe" the entry "Beispiele ..." with a short overview of all examples and what each
// shows. Choosing an example loads its files from share/slit_lab/examples like "Öffnen ..."
// (through the window's experiment storage, so every panel handler runs), but as a template:
// the current file name stays "*.zmk", so "Speichern" asks for a new name and the shipped
// files are never written. Over the top of the laboratory picture a small note then shows the
// example's title and statement; a click on it, or half a minute, hides it.
//
// It drives only the window's public operations (Versuch_laden, the status panels, the file
// name of the program state); the table of examples is model/Beispielversuche.h. The window
// creates one as its child after its menus.
//
// Language: no language file numbers these texts. They are German in the sources (tr(), the
// model's titles and statements marked for the catalogue) and English from the program's
// catalogue when English is the chosen language.

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TZarvoneltik;
struct TBeispielversuch;

class TBeispielmenue : public QObject {
    Q_OBJECT
public:
    explicit TBeispielmenue(TZarvoneltik& fenster);

    // The folder of the shipped examples: <dir>/share/slit_lab/examples (build tree) or
    // <dir>/../share/slit_lab/examples (installed under <prefix>/bin); empty when neither
    // exists (the entries are then disabled).
    static std::string Beispielordner_finden(const std::filesystem::path& programmordner);

    // Opens the example as described above. false: its files are missing or were refused (the
    // window has shown why) and the laboratory is unchanged.
    bool Oeffnen(const TBeispielversuch& beispiel);

    // The overview text of "Hilfe" > "Beispiele ..." (HTML: a title and its statement per
    // example).
    static QString Uebersicht();
    // An example's title and statement in the chosen language (German, or English from the
    // catalogue).
    static QString Titel(const TBeispielversuch& beispiel);
    static QString Aussage(const TBeispielversuch& beispiel);
    // The menu texts in the chosen language: at creation and whenever the window is shown
    // (the language may have changed in the intro window meanwhile).
    void Texte_setzen();

    // The folder used (set at creation; tests may point it elsewhere).
    std::string Ordner;

    QMenu* Beispiele1 = nullptr;       // "Datei" > "Beispiele"
    QAction* Beispielhilfe1 = nullptr; // "Hilfe" > "Beispiele ..."
    QLabel* Notiz = nullptr;           // title and statement of the example just opened

    // Shows the overview (null: a message box over the window). Tests record it instead.
    std::function<void(const QString& titel, const QString& text)> Uebersicht_zeigen;

    // How long the note stays, in milliseconds.
    static constexpr int Notizdauer = 30000;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Notiz_zeigen(const TBeispielversuch& beispiel);
    void Notiz_platzieren();
    TZarvoneltik& F;
    QTimer* notizuhr_ = nullptr;
};
