// TFMain's scenario files: "Neu", opening (dialog, command line, examples), saving, the
// picture of the design view, and the question before unsaved changes are dropped.
#include "ui/FMain.h"

#include "engine/Simulation.h"
#include "files/Beispielkatalog.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"
#include "ui/Bildexport.h"
#include "ui/Dateimeldung.h"
#include "ui/Eigenschaftsseiten.h"
#include "ui/FBeispiele.h"
#include "ui/Objektort.h"
#include "ui/PainterZeichenflaeche.h"
#include "ui/Simu3dAnbindung.h"
#include "ui/Ueberlagerung.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

void TFMain::SBNeuClick() {
    if (!Frage(tr("Warnung:"), tr("Das bestehende Szenarion wird verworfen. OK?"), true))
        return;
    const TSzenariostand vorher = SzenarioStand();
    SzenarioVerlassen(false);
    Simu3d->Verbergen();
    Simulation->Neu();
    Simu3d->NeuesSzenario();
    Neuzeichnen();
    Dateiname.clear();
    TitelAuffrischen();
    SeiteZeigen();
    SzenarioGewechselt(tr("Neues Szenario"), vorher);
}

void TFMain::TitelAuffrischen() {
    setWindowTitle(QStringLiteral("Ondrivalsen:") + Dateiname);
    Simu3d->TitelSetzen(Dateiname.isEmpty() ? QString() : QFileInfo(Dateiname).fileName());
}

// --- files -----------------------------------------------------------------------------------

QString TFMain::DateiWaehlen(bool speichern, const QString& vorschlag) {
    if (Dateiwahl) return Dateiwahl(speichern, vorschlag);
    QFileDialog dialog(this, speichern ? tr("Szenario speichern") : tr("Szenario öffnen"));
    dialog.setNameFilter(tr("Ondrivalsenn-Datei (*.oxq)"));
    dialog.setDefaultSuffix(QStringLiteral("oxq"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void TFMain::SBOpenClick() {
    BitteVielleichtZeigen(20, 3);
    const QString pfad = DateiWaehlen(false, QString());
    if (pfad.isEmpty() || !VerwerfenErlaubt()) return;
    DateiOeffnen(pfad);
}

void TFMain::BBeispieleClick() {
    QString pfad;
    if (Beispielwahl) {
        pfad = Beispielwahl();
    } else {
        TFBeispiele galerie(QString(), this);
        if (galerie.exec() == QDialog::Accepted) pfad = galerie.gewaehlteDatei();
    }
    if (pfad.isEmpty() || !VerwerfenErlaubt()) return;
    // An example is a template: saving proposes its name in the user's folder, not the
    // installed file.
    if (Oeffnen(pfad, tr("Beispiel öffnen"))) {
        Dateiname = QFileInfo(pfad).fileName();
        TitelAuffrischen();
        // An example is there to be seen: its run-up computed, shown running in 3D.
        if (const TBeispiel* b = BeispielZuDatei(Dateiname.toStdString())) {
            if (BeispielVorlaufen(*Simulation, *b)) {
                Simu3d->Zeigen(*Simulation);
                Simu3d->Fortsetzen();
            }
        }
    }
}

void TFMain::BBildSpeichernClick() {
    const QString vorschlag = BildVorschlag(Dateiname, QString());
    const QString pfad = Bildwahl ? Bildwahl(vorschlag) : BildDateiWaehlen(this, vorschlag);
    if (pfad.isEmpty()) return; // the dialog was cancelled
    const std::optional<TBildFehler> fehler = BildSchreiben(Zeichenflaeche->bild(), pfad);
    if (!fehler) return;
    const QString text = BildFehlerText(pfad, *fehler);
    if (Meldung) {
        Meldung(BildFehlerTitel(), text, false);
        return;
    }
    QMessageBox box(this);
    BildFehlerBoxEinrichten(box, text);
    box.exec();
}

std::string TFMain::szenarioText() const {
    return Szenario->SpeichernInText();
}

bool TFMain::Geaendert() const {
    return !Stapel->isClean() || Nebenstand() != GespeicherterNebenstand;
}

std::string TFMain::Nebenstand() const {
    TLoadSave w;
    w.OeffnenSchreibenInText();
    TSzenarioAbschnitt* anzeige = Simu3d->AnzeigeAbschnitt();
    (anzeige ? anzeige : &Szenario->standardAnzeige)->Speichern(w);
    Ueberlagerung->abschnitt().Speichern(w);
    return w.Geschrieben();
}

bool TFMain::VerwerfenErlaubt() {
    if (!Geaendert()) return true;
    return Frage(tr("Warnung:"),
                 tr("Das bestehende Szenario wurde geändert und nicht gespeichert. Es wird "
                    "verworfen. OK?"),
                 true);
}

void TFMain::StandMerken() {
    GespeicherterNebenstand = Nebenstand();
    Stapel->setClean();
}

TFMain::TSzenariostand TFMain::SzenarioStand() {
    return {Szenario->SpeichernInText(), Dateiname, GespeicherterNebenstand, Stapel->cleanIndex(),
            ErregerArten(*Simulation)};
}

void TFMain::SzenarioHerstellen(const TSzenariostand& stand) {
    // Text this program wrote a moment ago; it reads back (a refusal would leave the scenario
    // as it is).
    Szenario->LadenAusText(stand.text);
    // The commands below on the stack name the exciters by their places in this order.
    ErregerOrdnen(*Simulation, stand.erregerArten);
    Neuzeichnen();
    Dateiname = stand.dateiname;
    TitelAuffrischen();
    SeiteZeigen();
    GespeicherterNebenstand = stand.nebenstand;
    SauberVorgemerkt = stand.sauberIndex;
}

void TFMain::SzenarioGewechselt(const QString& name, const TSzenariostand& vorher) {
    // The state after is taken again when the command is undone; this one is a placeholder.
    Ausfuehren(new TSzenarioWechsel(*this, name, vorher, SzenarioStand()));
    StandMerken();
}

void TFMain::SBSaveClick() {
    BitteVielleichtZeigen(20, 3);
    const QString pfad = DateiWaehlen(true, Dateiname);
    if (pfad.isEmpty()) return;
    DateiSpeichern(pfad);
}

bool TFMain::DateiSpeichern(const QString& pfad) {
    const std::string text = Szenario->SpeichernInText();
    // Written to a temporary file beside the target and renamed at the end, so a failed
    // save never leaves a half-written scenario in place of a good one.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        Frage(tr("Fehler:"),
              tr("Das Szenario kann nicht unter „%1“ gespeichert werden: An diesem Ort darf "
                 "nicht geschrieben werden oder der Ordner fehlt.")
                  .arg(QDir::toNativeSeparators(pfad)),
              false);
        return false;
    }
    datei.write(text.data(), static_cast<qint64>(text.size()));
    if (!datei.commit()) {
        Frage(tr("Fehler:"),
              tr("Das Szenario konnte nicht vollständig nach „%1“ geschrieben werden (ist der "
                 "Datenträger voll?). Die Datei wurde nicht verändert.")
                  .arg(QDir::toNativeSeparators(pfad)),
              false);
        return false;
    }
    Dateiname = QFileInfo(pfad).absoluteFilePath();
    TitelAuffrischen();
    StandMerken();
    return true;
}

bool TFMain::DateiOeffnen(const QString& pfad) {
    return Oeffnen(pfad, tr("Szenario öffnen"));
}

bool TFMain::Oeffnen(const QString& pfad, const QString& befehl) {
    const TSzenariostand vorher = SzenarioStand();
    QString fehler;
    if (!Laden(pfad, fehler)) {
        Frage(tr("Fehler:"), fehler, false);
        return false;
    }
    SzenarioGewechselt(befehl, vorher);
    return true;
}

bool TFMain::Laden(const QString& pfad, QString& fehler) {
    const QString anzeige = QDir::toNativeSeparators(pfad);
    const QString bleibt = tr("Das bisherige Szenario bleibt erhalten.");
    // The reader opens regular files only: a pipe named *.oxq would block the window for
    // good and a link to a device such as /dev/zero would never end.
    std::string inhalt;
    const TLoadSave::TEinlesen gelesen =
        TLoadSave::DateiEinlesen(QFile::encodeName(pfad).toStdString(), inhalt);
    if (gelesen != TLoadSave::TEinlesen::Ok) {
        fehler = Dateimeldung(TLoadSave::Meldung(gelesen, anzeige.toStdString())) +
                 QLatin1Char(' ') + bleibt;
        return false;
    }

    // Everything is read and checked before anything is taken over, so a damaged file leaves
    // the current scenario as it was.
    const TDateiErgebnis ergebnis = Szenario->LadenAusText(std::move(inhalt));
    switch (ergebnis.status) {
    case TDateiStatus::Ok:
        break;
    case TDateiStatus::KeinSzenario:
        fehler = tr("Die Datei „%1“ ist kein Ondrivalsen-Szenario. Das bisherige Szenario "
                    "bleibt erhalten.")
                     .arg(anzeige);
        return false;
    default:
        fehler = tr("Die Datei „%1“ konnte nicht geladen werden.\n\n%2\n\nDas bisherige "
                    "Szenario bleibt erhalten.")
                     .arg(anzeige, Dateimeldung(ergebnis.meldung));
        return false;
    }
    Neuzeichnen();
    Dateiname = QFileInfo(pfad).absoluteFilePath();
    TitelAuffrischen();
    SeiteZeigen();
    // The file's own barriers stay in it but take no part while it computes exactly.
    if (Simulation->exakt && !Simulation->Blenden.empty()) ExaktBemerkung();
    return true;
}

void TFMain::SzenarioVerlassen(bool exakt) {
    ExaktSetzen(exakt);
    AuswahlLoeschen();
    Neuobjekt = nullptr;
    PlatzierenAbbrechen();
    Simu3d->Anhalten();
}

