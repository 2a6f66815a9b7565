#pragma once
// Reader and writer of ripple-tank scenario files (.oxq): a small text tokenizer of names
// in square brackets followed by values.
//
// Token format (8-bit Windows-1252 text, lines end with CR LF):
//   name     "[" text "]", with "[" written as "\[" and "\" as "\\"
//   integer  " 123 "                     (one space, digits, one space)
//   real     "  9.70000028610229E-0001 " (one space, 23 characters, one space)
//   boolean  " true " / " false "
//   text     a second name token directly after the key: "[name][Kamerapos1]"
// Strings on the C++ side are UTF-8; they are converted to and from Windows-1252 here.
//
// Keyed reads use a one-name look-ahead (`wartenderName`): a key that is not the next name
// in the file yields its default and leaves that name waiting for a later keyed read.
//
// Bad input never hangs or crashes: a value missing at the end of the file, a number that
// cannot be converted and a file too large to be a scenario throw ELadeFehler with a
// message for the user.

#include "files/Meldungstext.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A scenario file that cannot be taken. what() is the German text (tests, logs); meldung()
// keeps pattern and values for the windows, which show it in the user's language.
class ELadeFehler : public std::runtime_error {
public:
    explicit ELadeFehler(TMeldungstext meldung)
        : std::runtime_error(meldung.text()),
          meldung_(std::make_shared<const TMeldungstext>(std::move(meldung))) {}
    const TMeldungstext& meldung() const { return *meldung_; }

private:
    // Shared: an exception must copy without throwing.
    std::shared_ptr<const TMeldungstext> meldung_;
};

class TLoadSave {
public:
    TLoadSave() = default;
    ~TLoadSave();
    TLoadSave(const TLoadSave&) = delete;
    TLoadSave& operator=(const TLoadSave&) = delete;
    TLoadSave(TLoadSave&&) = default;
    TLoadSave& operator=(TLoadSave&&) = default;

    // Larger files are refused (no scenario comes near this).
    static constexpr std::size_t MAXDATEIGROESSE = 16u * 1024u * 1024u;

    // Why a file could not be read whole.
    enum class TEinlesen {
        Ok,
        NichtGefunden,          // no such file, or the name is empty
        KeineGewoehnlicheDatei, // a folder, a device, a pipe or a socket (also behind a link)
        NichtLesbar,            // exists, but cannot be opened (rights)
        ZuGross,                // more than MAXDATEIGROESSE bytes
        Lesefehler,
    };
    // Reads a whole regular file into `inhalt`. Anything else is refused before it is
    // opened for reading: a pipe would block the open until a writer comes, and a device
    // such as /dev/zero reports size 0 but never ends. The size is taken from the bytes
    // actually read, never from what the file system reports.
    static TEinlesen DateiEinlesen(const std::string& dateiname, std::string& inhalt);
    // The message for a message box; empty for Ok.
    static TMeldungstext Meldung(TEinlesen fehler, const std::string& dateiname);

    // Opens for reading and empties wartenderName. true means failure (see
    // DateiEinlesen; Oeffnungsfehler() says which).
    bool OeffnenLesen(const std::string& dateiname);
    TEinlesen Oeffnungsfehler() const { return oeffnungsfehler_; }
    // Reads from bytes already in memory (tests, fuzzing); never fails.
    void OeffnenLesenAusText(std::string inhalt);
    // Creates or truncates the file for writing. true means failure.
    bool OeffnenSchreiben(const std::string& dateiname);
    // Writes into memory only; see Geschrieben().
    void OeffnenSchreibenInText();
    // Closes the file; everything written goes to disk here. true means a write error.
    bool Schliessen();
    // Bytes written so far (file or memory).
    const std::string& Geschrieben() const { return ausgabe_; }

    // --- writing
    void NameSchreiben(std::string_view text);
    void ZahlSchreiben(int n);
    void RealSchreiben(double x);
    void BoolSchreiben(bool b);
    void Zeilenende();
    void IntWertSchreiben(std::string_view key, int n);
    void RealWertSchreiben(std::string_view key, double x);
    void BoolWertSchreiben(std::string_view key, bool b);
    void TextWertSchreiben(std::string_view key, std::string_view text);

    // --- reading
    // Next name token from the file, ignoring wartenderName; empty when the next
    // character is not "[" (that character is consumed) or at the end of the file.
    std::string NameLesen();
    int ZahlLesen();
    double RealLesen();
    bool BoolLesen();
    int IntWertLesen(std::string_view key, int vorgabe);
    double RealWertLesen(std::string_view key, double vorgabe);
    float RealWertLesen(std::string_view key, float vorgabe);
    bool BoolWertLesen(std::string_view key, bool vorgabe);
    std::string TextWertLesen(std::string_view key, const std::string& vorgabe);
    // true and consumed if the next name is key; otherwise false and the name stays waiting.
    bool Erwarte(std::string_view key);

    // True when nothing but spaces and line ends is left to read.
    bool AmEnde() const;
    const std::string& wartenderName() const { return wartenderName_; }

    // The 23-character real format (without the surrounding spaces), e.g.
    // " 9.70000028610229E-0001" for 0.97f widened to double.
    static std::string RealText(double x);

private:
    // Shared by the keyed reads: fills wartenderName if empty; true when it equals key.
    bool NaechsterNameIst(std::string_view key);

    std::string eingabe_;
    std::size_t pos_ = 0;
    TEinlesen oeffnungsfehler_ = TEinlesen::Ok;
    std::string wartenderName_;

    std::string ausgabe_;
    std::ofstream datei_;
    bool schreibtDatei_ = false;
};
