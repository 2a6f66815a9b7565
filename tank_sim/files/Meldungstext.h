#pragma once
// A message about a scenario file, kept as its German pattern and its values so that the
// windows can show it in the user's language while this layer stays free of Qt.
//
// A pattern is a German sentence with the places %1 … %9, marked for the translation
// catalogue with QT_TRANSLATE_NOOP("Dateimeldungen", "…") (gemeinsam/Textmarke.h). Its values
// are messages again: either a bare value that stands as it is in every language (a file
// name, a word read from the file, a number written as the file layer writes it) or a pattern
// of its own (a kind of tank object, the reason inside "Die Datei ist fehlerhaft …").
//
// text() fills the places in German: the words of the log and of the model's tests. The
// windows translate each pattern with QCoreApplication::translate("Dateimeldungen", pattern)
// and fill in the same values (ui/Dateimeldung.h).

#include <ostream>
#include <string>
#include <vector>

class TMeldungstext {
public:
    // The translation context of every pattern.
    static constexpr const char* KONTEXT = "Dateimeldungen";

    // No message (text() is empty).
    TMeldungstext() = default;
    // `muster` must be a string literal marked with QT_TRANSLATE_NOOP("Dateimeldungen", …):
    // the windows look it up in the catalogue by its characters.
    explicit TMeldungstext(const char* muster, std::vector<TMeldungstext> werte = {});
    // A value shown in every language as it stands.
    static TMeldungstext Wert(std::string wert);

    bool leer() const { return muster_ == nullptr && wert_.empty(); }
    // Null for a bare value.
    const char* muster() const { return muster_; }
    const std::string& wert() const { return wert_; }
    const std::vector<TMeldungstext>& werte() const { return werte_; }

    // The German message. The places are filled in one pass from left to right, so a value
    // that itself holds "%2" stays as it is; a place without a value and any other "%" stay.
    std::string text() const;

private:
    const char* muster_ = nullptr;
    std::string wert_;
    std::vector<TMeldungstext> werte_;
};

// For test output and logs: the German text.
inline std::ostream& operator<<(std::ostream& os, const TMeldungstext& m) {
    return os << m.text();
}
