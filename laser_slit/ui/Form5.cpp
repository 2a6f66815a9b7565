/*
 * Builds the modal info dialog: title and subtitle labels and a generated picture on the left, the
 * package version under it, a read-only memo with the program description on the right, and OK to
 * accept. The description is assembled once in the constructor from Beschreibung. Each time the
 * dialog is shown, it writes the version text, returns the memo to its first line and centres the
 * window on the desktop.
 */
#include "Form5.h"

#include "Bilder.h"
#include "Form4.h"
#include "Gestaltung.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace {

// Unlike Gestaltung::Text, this sets a bold font of the given pixel size before the label is sized
// to its text, so the size fits that font.
QLabel* Text(QWidget* eltern, const QString& text, int pixel, int x, int y) {
    auto* label = new QLabel(text, eltern);
    label->setFont(Gestaltung::Schrift(pixel, true));
    Gestaltung::PlatziereText(label, x, y);
    return label;
}

} // namespace

// Each paragraph is its own tr() call, so a translator handles the paragraphs separately. The last
// paragraph is joined from five pieces by single newlines, which keeps its list items on separate
// lines within one paragraph. tr() works here although the function is static, because the
// translation context belongs to the class.
QString TForm5::Beschreibung() {
    // One translatable text per paragraph.
    const QString absaetze[] = {
        tr("Dieses Programm veranschaulicht die statistische Deutung der Quantentheorie. "
           "Am Beispiel des Doppelspalts, der mit einem Laser beleuchtet wird, zeigt es "
           "den Wellen- und den Teilchencharakter der Photonen."),
        tr("Im oberen Teil des Fensters sieht man die Frontalansicht des schwarzen "
           "Schirms, der hinter dem Doppelspalt steht. Die Skala darunter ist in "
           "Zentimetern geteilt. Mit dem Schalter \"Laser EIN\" wird der Laser "
           "eingeschaltet."),
        tr("Bei voller Leistung erscheint auf dem Schirm das typische Interferenzmuster "
           "aus hellen und dunklen Streifen. Es zeigt den Wellencharakter des Lichts."),
        tr("Mit dem Knopf \"verringern\" wird die Intensität des Lichts gesenkt, bei jedem "
           "Druck um eine oder mehrere Zehnerpotenzen, bis schließlich nur noch ein "
           "Teilchen pro Sekunde auf den Schirm trifft. Mit \"erhöhen\" geht es wieder "
           "zurück bis zur vollen Leistung von einem Watt. Die Leistung wird in Teilchen "
           "pro Sekunde, in Watt und in Elektronenvolt pro Sekunde angezeigt."),
        tr("Bei geringer Intensität bleibt der Schirm zunächst dunkel. Mit dem "
           "Schieberegler \"Restlichtverstärkung\" werden die einzelnen Photonen sichtbar "
           "gemacht. Je geringer die Intensität ist, desto stärker verstärkt dabei jede "
           "Stellung des Reglers."),
        tr("Ist \"Verstärkung beibehalten\" angekreuzt, so behält der Regler seine "
           "Stellung, wenn die Intensität geändert wird. Sonst wird er beim Verringern auf "
           "die kleinste und beim Erhöhen auf die größte Verstärkung gestellt."),
        tr("Verringert man die Intensität Schritt für Schritt, so verwandelt sich das "
           "Bild: Aus dem Interferenzmuster werden einzelne, lokalisierbare Teilchen. "
           "Jedes Photon leuchtet an der Stelle, an der es auftrifft, etwa eine Sekunde "
           "lang auf und verlöscht dann."),
        tr("Wo genau das nächste Photon auftrifft, lässt sich nicht vorhersagen. Am "
           "wahrscheinlichsten treffen die Photonen dort auf, wo das Interferenzmuster am "
           "hellsten ist; wo es dunkel bleibt, trifft so gut wie nie ein Photon auf."),
        tr("Mit \"Verteilung einblenden\" wird die Wahrscheinlichkeitsverteilung als gelbe "
           "Kurve über das Bild gelegt. Die Kurve ist stets so skaliert, dass ihr "
           "Hauptmaximum die ganze Höhe des Schirms ausfüllt."),
        tr("Mit \"Bild einfrieren\" wird das aktuelle Bild des Schirms festgehalten. "
           "Danach kann es mit \"Schirm drucken\" zusammen mit der Skala, den Parametern "
           "und der Leistung ausgedruckt werden. \"weiter machen\" setzt den Versuch fort."),
        tr("Mit \"Parameter ändern\" lassen sich Spaltabstand, Spaltbreite, Abstand des "
           "Schirms, Wellenlänge des Lichts und der Maßstab auf dem Schirm einstellen. Das "
           "ist nur bei ausgeschaltetem Laser möglich. Die Skizze im Parameterfenster "
           "zeigt, was die einzelnen Parameter im Versuchsaufbau bedeuten."),
        tr("Oben rechts im Parameterfenster stehen fertige Voreinstellungen. Ein Klick "
           "stellt alle Regler darauf ein, gespeichert wird erst mit \"OK\". Der Abstand "
           "benachbarter Streifen auf dem Schirm ist Wellenlänge mal Schirmabstand durch "
           "Spaltabstand.") +
            QLatin1Char('\n') +
            tr("- Roter Laser, Grüner Laser, Blauer Laser: gleicher Aufbau, nur die "
               "Wellenlänge ist anders. Je kürzer die Wellenlänge, desto enger liegen die "
               "Streifen.") +
            QLatin1Char('\n') +
            tr("- Schmale Spalte, Breite Spalte: Der Streifenabstand bleibt gleich; bei "
               "breiten Spalten werden die Streifen nach außen dunkler, bei schmalen sind "
               "alle fast gleich hell.") +
            QLatin1Char('\n') +
            tr("- Spalte weit auseinander: Ein größerer Spaltabstand gibt engere Streifen.") +
            QLatin1Char('\n') +
            tr("- Schirm nah, Schirm fern: Je weiter der Schirm entfernt ist, desto weiter "
               "liegen die Streifen auseinander."),
    };
    // The iterator pair copies the twelve paragraphs into a list. Joining with two newlines puts
    // one blank line between neighbours and none after the last, so twelve paragraphs give eleven
    // blank lines.
    return QStringList(std::begin(absaetze), std::end(absaetze)).join(QStringLiteral("\n\n"));
}

TForm5::TForm5(QWidget* eltern) : QDialog(eltern, Gestaltung::DialogFenster) {
    setWindowTitle(tr("Info"));
    setFixedSize(844, 465);
    setModal(true);

    // The title is split over Label1 and Label7, one line below the other, 35 pixels apart.
    Label1 = Text(this, QStringLiteral("Zavuveduvi am"), 24, 24, 24);
    Label7 = Text(this, QStringLiteral("Zarvoneltik"), 24, 24, 59);
    Label2 = Text(this, tr("Eine Simulation zur"), 16, 24, 120);
    Label3 = Text(this, tr("statistischen Deutung"), 16, 24, 152);
    Label4 = Text(this, tr("der Quantentheorie"), 16, 24, 184);
    // Label5 stays empty until FormShow writes the version into it; its purple is set through the
    // palette's text colour.
    Label5 = Text(this, QString(), 19, 24, 214);
    QPalette pal = Label5->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 128));
    Label5->setPalette(pal);

    Image1 = new QLabel(this);
    Gestaltung::Platziere(Image1, 24, 254, 230, 140);
    Image1->setPixmap(QPixmap::fromImage(Bilder::InfoBild(QSize(230, 140))));
    Image1->setAccessibleName(tr("Bild: vom Interferenzmuster zu einzelnen Photonen"));

    // SUITE_VERSION must expand to a string literal, because it is joined to the text by
    // adjacent-literal concatenation at compile time.
    LabelPaket = new QLabel(QStringLiteral("Wellenoptik " SUITE_VERSION), this);
    // The object name lets the label be looked up by name with findChild.
    LabelPaket->setObjectName(QStringLiteral("LabelPaket"));
    LabelPaket->setFont(Gestaltung::Schrift(12, false));
    Gestaltung::PlatziereText(LabelPaket, 24, 420);

    // Wrapping at the widget width keeps every line inside the memo, so only the vertical scroll
    // bar is needed, and it is always shown.
    Memo1 = new QPlainTextEdit(this);
    Gestaltung::Platziere(Memo1, 288, 24, 537, 370);
    Memo1->setFont(Gestaltung::SchmaleSchrift(13, true));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text is set once here, in the language that is active when the dialog is constructed.
    Memo1->setPlainText(Beschreibung());
    Memo1->setAccessibleName(tr("Beschreibung des Programms"));

    Button1 = new QPushButton(tr("OK"), this);
    Gestaltung::Platziere(Button1, 600, 410, 177, 40);
    Button1->setFont(Gestaltung::Schrift(13, true));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

// The version and the scroll position are set before centring and before QDialog::showEvent, so
// the window appears with them already in place.
void TForm5::showEvent(QShowEvent* ereignis) {
    FormShow();
    Gestaltung::ZentriereAufDesktop(this);
    QDialog::showEvent(ereignis);
}

void TForm5::FormShow() {
    Gestaltung::SetzeText(Label5, QString::fromLatin1(VersionText));
    // Moving the cursor to the start scrolls the memo back to its top, so each showing opens at
    // the first paragraph even if the memo was scrolled the last time.
    Memo1->moveCursor(QTextCursor::Start);
}

// Closes the dialog with the Accepted result.
void TForm5::Button1Click() {
    accept();
}
