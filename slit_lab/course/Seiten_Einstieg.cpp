// The course's start and end: the greeting (pages 1, 2 and 10/11), the introduction to the
// assistant, the menus and the experiment files (pages 12..19), switching the course off
// (page 0), the return from a help entry (1300) and the two dead ends (999, 1999).

#include "course/Kurs.h"
#include "model/Laboraufbau.h"

namespace {

// Shared by pages 999 and 1999, so both dead ends show the same two lines. It only calls Sagen and
// sets no jump and no task.
void Sackgasse(TKurs& k) {
    k.Sagen("#d Fehler !!! ");
    k.Sagen("#u #u In diesem Bereich gibt es keine Dialogelemente mehr... ");
}

// Each entry pairs a page number with the handler that is called with the course object. The
// numbers are in ascending order but not contiguous: 0, 1, 2, 11..19, 999, 1300 and 1999.
constexpr TKursseite Seiten[] = {
    {0, [](TKurs& k) { k.Lehrgang_beenden(); }},
    {1,
     [](TKurs& k) {
         // The greeting is split between Sagen and Fragen. The Fragen part ends the page with the
         // yes/no question whose answer page 2 tests through Antwort().
         k.Sagen("#d Hallo #a ! #u Ich bin Wendrik und ");
         k.Fragen("begleite Sie durch dieses Labor. Ich erkläre Ihnen die Geräte und zeige, "
                  "wie sich Kugeln, Licht, Elektronen und Atome am Doppelspalt verhalten. #u "
                  "Oder soll ich mich dünn machen, damit Sie gleich allein experimentieren "
                  "können? #9 ");
     }},
    {2,
     [](TKurs& k) {
         // A yes accepts the offer on page 1 that the assistant steps aside. Zurueckziehen(true)
         // runs and the return skips everything below, so the course is not switched on.
         if (k.Antwort()) {
             k.Zurueckziehen(true);
             return;
         }
         // Only the no branch reaches this point. It sets the assistant's Dialognummer, switches
         // the course on and calls the lamp setter with false, all before the next yes/no question
         // is asked.
         k.Assi.Dialognummer = 10;
         k.Assi.Lehrgang_aktiv_setzen(true);
         k.Lab.Fenster().Lampe_unterdruecken_aktiv_setzen(false);
         k.Fragen("#d Soll ich Ihnen erst einmal die Versuchsanordnung und ihre Steuerung "
                  "erklären, #3 oder können wir gleich starten? #3 #u #u Erklärung - ja oder "
                  "nein?");
     }},
    {11,
     [](TKurs& k) {
         // This runs before the branch, so both answers switch the component hints off. Page 21 in
         // Seiten_Labor_a switches them on again.
         k.Bauteilhinweise(false);
         // A no skips the explanation pages 12..19. Springen(101) is called before the short reply
         // is spoken.
         if (!k.Antwort()) {
             k.Springen(101);
             k.Sagen("#d In Ordnung, dann gehen wir gleich ans Experimentieren... ");
             return;
         }
         k.Sagen("#d Gut, zuerst ein paar Worte zu mir. #u Mit dem Pfeil nach rechts unter "
                 "meinem Kopf geht es weiter, mit dem Pfeil nach links zurück. Stelle ich eine "
                 "Frage, erscheinen dort die Knöpfe »Ja« und »Nein«. #9 ");
     }},
    {12,
     [](TKurs& k) {
         k.Sagen("#d Sie können auch die Tastatur benutzen: #u Pfeiltaste rechts - weiter, #u "
                 "Pfeiltaste links - zurück, #u »j« - Ja, »n« - Nein. #u #u Die Taste F1 zeigt "
                 "eine Tafel mit allen Tastenkürzeln des Labors. #9 ");
     }},
    {13,
     [](TKurs& k) {
         k.Sagen("#d Oft bitte ich Sie, im Labor etwas einzustellen. Dann lasse ich nur die "
                 "Handgriffe zu, die zu der Aufgabe gehören; alles andere lehne ich mit einem "
                 "Piepton ab. Ist alles richtig eingestellt, blättere ich von selbst weiter. #9 ");
     }},
    {14,
     [](TKurs& k) {
         k.Sagen("#d Wissen Sie einmal nicht weiter, dann probieren Sie ruhig etwas aus: Beim "
                 "dritten abgelehnten Versuch nenne ich Ihnen in einem Hinweisfenster die "
                 "Bauteile, an denen noch etwas zu ändern ist. #9 ");
     }},
    {15,
     [](TKurs& k) {
         k.Sagen("#d Der Lehrgang besteht aus Kapiteln. Im Menü »Lehrgang« können Sie jedes "
                 "Kapitel direkt anwählen; erledigte Kapitel bekommen dort ein Häkchen. #u "
                 "»Freies Exprimentieren« beendet den Lehrgang, und ich ziehe mich zurück. #9 ");
     }},
    {16,
     [](TKurs& k) {
         k.Sagen("#d Im Menü »Hilfe« finden Sie kurze Erklärungen zur Steuerung und zu den "
                 "Geräten. Eine Hilfe unterbricht den Lehrgang nur: An ihrem Ende bringe ich "
                 "Sie auf die Seite zurück, von der aus Sie sie aufgerufen haben. #9 ");
     }},
    {17,
     [](TKurs& k) {
         k.Sagen("#d Einen Versuch können Sie im Menü »Datei« speichern und später wieder "
                 "öffnen. Gespeichert werden alle Einstellungen, die Treffer auf dem Schirm "
                 "und Ihr Stand im Lehrgang. So können Sie in der nächsten Stunde dort "
                 "weitermachen, wo Sie aufgehört haben. #9 ");
     }},
    {18,
     [](TKurs& k) {
         k.Sagen("#d Im Menü »Optionen« lassen sich die Geräusche abschalten, die Lampe vom "
                 "Tisch nehmen und die Animationen unterdrücken. Außerdem wählen Sie dort "
                 "zwischen Fenster und Vollbild. #9 ");
     }},
    {19,
     [](TKurs& k) {
         // As on page 11, Springen comes before Sagen. Page 21, the bench overview, is the first
         // page of Seiten_Labor_a.
         k.Springen(21);
         k.Sagen("#d Das war's zur Bedienung. #u #u Jetzt schauen wir uns das Labor selbst "
                 "an: Welche Geräte stehen auf der optischen Bank, und wozu dienen sie? #9 ");
     }},
    {999, Sackgasse},
    {1300,
     [](TKurs& k) {
         // Hilfe_verlassen runs before Assi_weiterClick, so the weiter click is issued only after
         // the help entry has been left.
         k.Assi.Hilfe_verlassen();
         k.Assi_weiterClick();
     }},
    {1999, Sackgasse},
};

} // namespace

// Seiten is a namespace-scope array with static storage duration, so the returned span stays valid
// for the whole program. It covers every entry of the table.
std::span<const TKursseite> Seiten_Einstieg() {
    return Seiten;
}
