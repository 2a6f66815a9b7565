// The markup of the speech bubble: codes, swallowed characters, clearing, markers.

#include "course/Sprechtext.h"

#include <gtest/gtest.h>

namespace {

struct TFall {
    const char* text;
    bool loeschen;
    const char* klartext;
};

TEST(Sprechtext, CodesWriteNameBreakOrNothing) {
    const TFall faelle[] = {
        {"#d Hallo #a ! #u Ich bin Wendrik und ", true, "Hallo Eva! \r\nIch bin Wendrik und "},
        {"#d Soll ich Ihnen erst einmal die Versuchsanordnung und ihre Steuerung erklären, #3 "
         "oder können wir gleich starten? #3 #u #u Erklärung - ja oder nein?",
         true,
         "Soll ich Ihnen erst einmal die Versuchsanordnung und ihre Steuerung erklären, oder "
         "können wir gleich starten? \r\n\r\nErklärung - ja oder nein?"},
        {"#d Viel Spaß... #9 ", true, "Viel Spaß... "},
        // Any other letter writes nothing and still swallows the character after it.
        {"A#xyB", false, "AB"},
        {"A#qqqB", false, "AqB"},
        {"Ende #9 ", false, "Ende "},
        {"#a#a", false, "Evaa"},  // the second "#" is the swallowed character
        {"x#uy", false, "x\r\n"}, // "y" swallowed
        {"#u", false, "\r\n"},    // nothing left to swallow
        {"#", false, ""},
        {"ab#", false, "ab"},
        {"", false, ""},
        {"alt #d neu", true, "neu"},
        {"#d a #d b", true, "b"},
        // Multibyte letters are consumed whole, as code and as swallowed character.
        {"#ä Text", false, "Text"},
        {"#aäb", false, "Evab"},
        {"#uü", false, "\r\n"},
    };
    for (const TFall& f : faelle) {
        const TSprechtext s = Sprechtext_deuten(f.text, "Eva");
        EXPECT_EQ(s.Loeschen, f.loeschen) << f.text;
        EXPECT_EQ(s.Klartext(), f.klartext) << f.text;
    }
}

TEST(Sprechtext, RunsCarryTheirKindAndMarkersWriteNothing) {
    const TSprechtext s = Sprechtext_deuten("#d Hallo #a ! #u Weiter #9 ", "Eva");
    const std::vector<TTextlauf> erwartet = {
        {TTextlauf::Text, "Hallo "},        {TTextlauf::Name, "Eva"},     {TTextlauf::Text, "! "},
        {TTextlauf::Zeilenumbruch, "\r\n"}, {TTextlauf::Text, "Weiter "}, {TTextlauf::Marke, "9"},
    };
    EXPECT_EQ(s.Laeufe, erwartet);
    EXPECT_EQ(s.Klartext(), "Hallo Eva! \r\nWeiter ");
}

TEST(Sprechtext, AppendingKeepsOrClearsTheBubble) {
    EXPECT_EQ(Sprechtext_deuten("#u noch was", "").Anhaengen("Erst "), "Erst \r\nnoch was");
    EXPECT_EQ(Sprechtext_deuten("#d Neu", "").Anhaengen("Erst "), "Neu");
    // An empty name leaves nothing, not the code.
    EXPECT_EQ(Sprechtext_deuten("Hallo #a !", "").Klartext(), "Hallo !");
}

TEST(Sprechtext, KindOfSpeechSelectsTheButtons) {
    EXPECT_EQ(Sprechtext_deuten("x", "").Art, TSprechart::Sagen);
    EXPECT_EQ(Sprechtext_deuten("Ja oder nein?", "", TSprechart::Fragen).Art, TSprechart::Fragen);
}

} // namespace
