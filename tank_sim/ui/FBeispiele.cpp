/*
 * Builds the example gallery. It lists each catalogue example whose file exists in the examples
 * folder, filters the list by category and title, and draws a preview picture for each entry.
 * Every list item stores its path, note and category in custom data roles, which the filter, the
 * note line and gewaehlteDatei read back. Vorschaubild loads a scenario into a fresh simulation,
 * runs it up and colours each lattice point. A zero-interval timer computes one picture per
 * event-loop turn by advancing NaechsteVorschau, and VorschauenBerechnen computes all remaining
 * pictures at once.
 */
#include "ui/FBeispiele.h"

#include "engine/Simulation.h"
#include "files/Beispielkatalog.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"
#include "scene/HoehenfeldAbbildung.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Side of each preview icon in pixels; each grid cell adds 70 across and 60 down for the wrapped
// title.
constexpr int VORSCHAU = 150;
// Custom item roles count up from Qt::UserRole so they clash neither with each other nor with Qt's
// own roles.
constexpr int PfadRolle = Qt::UserRole;
constexpr int NotizRolle = Qt::UserRole + 1;
constexpr int KategorieRolle = Qt::UserRole + 2;

// Titles, notes and categories of the catalogue, which marks them for translation.
QString Katalogtext(const std::string& text) {
    // The catalogue string is both the source text and the key under context "Beispielkatalog"; a
    // text without a translation comes back unchanged.
    return QCoreApplication::translate("Beispielkatalog", text.c_str());
}
} // namespace

QString TFBeispiele::Beispielordner() {
    const QString programm = QCoreApplication::applicationDirPath();
    // The build-tree location is tried first, so it wins when both exist; canonicalFilePath
    // resolves the ".." of the installed path.
    for (const QString& relativ : {QStringLiteral("/share/tank_sim/examples"),
                                   QStringLiteral("/../share/tank_sim/examples")}) {
        const QFileInfo ordner(programm + relativ);
        if (ordner.isDir()) return ordner.canonicalFilePath();
    }
    return {};
}

QImage TFBeispiele::Vorschaubild(const QString& pfad, int groesse) {
    std::string inhalt;
    // Any read or parse failure returns a null image, which NaechsteVorschauBerechnen takes as
    // "keep the waiting icon".
    if (TLoadSave::DateiEinlesen(QFile::encodeName(pfad).toStdString(), inhalt) !=
        TLoadSave::TEinlesen::Ok)
        return {};
    TSimulation simulation;
    TSzenarioDatei datei(simulation);
    if (!datei.LadenAusText(std::move(inhalt)).ok()) return {};
    const std::string name = QFileInfo(pfad).fileName().toStdString();
    // Only catalogue examples get their run-up; any other file is reset and shows its still
    // starting surface.
    if (const TBeispiel* b = BeispielZuDatei(name)) {
        if (!BeispielVorlaufen(simulation, *b)) return {};
    } else {
        simulation.Zuruecksetzen();
        simulation.BlendenEintragen();
    }
    // The colours of the 3D window (its height callback) for every tank point, seen from
    // above; barrier cells grey as the blocks in 3D.
    const TAnzeigeDaten& d = datei.standardAnzeige.daten;
    // Amplitude wins when both flags are set; with neither set the picture is blue.
    const TFarbmodus modus = d.RBAmplitude    ? TFarbmodus::Amplitude
                             : d.RBAuslenkung ? TFarbmodus::Auslenkung
                                              : TFarbmodus::Blau;
    const TSimulation& s = simulation;
    // The simulation arrays are offset by Daempfungsrand cells, so pixel (x, y) reads cell (x + r,
    // y + r); with r = 20, pixel (0, 0) is cell (20, 20).
    const int r = s.Daempfungsrand;
    // xmax and ymax are inclusive: an 80 x 80 lattice gives an 81 x 81 picture.
    QImage bild(s.xmax + 1, s.ymax + 1, QImage::Format_RGB32);
    for (int x = 0; x <= s.xmax; ++x)
        for (int y = 0; y <= s.ymax; ++y) {
            const int i = x + r, j = y + r;
            // Cells with a propagation value below 0.001 are painted as barriers; in exact mode
            // this test is skipped entirely.
            if (!s.exakt && s.Ausbreitung[i][j] < 0.001f) {
                bild.setPixel(x, y, qRgb(128, 128, 128));
                continue;
            }
            TProbenEingabe e;
            // The displacement of the current time step, scaled by the cell's gain, as the 3D
            // colour mapping expects.
            e.m = s.Auslenkung[s.aktuell][i][j] * s.Verstaerkung[i][j];
            e.amplitudeAnzeige = s.AmplitudeAnzeige[i][j];
            e.maxAmplitude = s.maxAmplitude;
            e.skalaAuslenkung = SkalaBegrenzen(d.SkalenfaktorAuslenkung);
            e.skalaAmplitude = SkalaBegrenzen(d.SkalenfaktorAmplitude);
            e.exakt = s.exakt;
            const TProbenFarbe f = Probenfarbe(modus, e);
            // Colour channels arrive on a 0..1 scale; e.g. 0.5 becomes 127.5, rounds to 128, and
            // any NaN or infinity becomes 0 before clamping to 0..255.
            auto kanal = [](float v) {
                return std::clamp(int(std::lround(std::isfinite(v) ? v * 255.0f : 0.0f)), 0, 255);
            };
            bild.setPixel(x, y, qRgb(kanal(f.r), kanal(f.g), kanal(f.b)));
        }
    // A non-square lattice fits inside the square with its longer side at groesse, e.g. 161 x 81
    // at 150 becomes 150 x 75.
    return bild.scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TFBeispiele::TFBeispiele(const QString& ordner, QWidget* parent)
    : QDialog(parent), Ordner(ordner.isEmpty() ? Beispielordner() : ordner) {
    setObjectName(QStringLiteral("FBeispiele"));
    setWindowTitle(tr("Beispiele"));
    auto* spalte = new QVBoxLayout(this);

    auto* filter = new QFormLayout;
    CBKategorie = new QComboBox;
    CBKategorie->setObjectName(QStringLiteral("CBKategorie"));
    CBKategorie->setAccessibleName(tr("Kategorie"));
    // The first entry, without data, stands for every category.
    CBKategorie->addItem(tr("Alle"));
    // Each item's data is the raw catalogue key, so the filter compares untranslated keys while
    // the box shows translations.
    for (const std::string& k : Beispielkategorien())
        CBKategorie->addItem(Katalogtext(k), QString::fromStdString(k));
    filter->addRow(tr("Kategorie:"), CBKategorie);
    ESuche = new QLineEdit;
    ESuche->setObjectName(QStringLiteral("ESuche"));
    ESuche->setPlaceholderText(tr("Teil des Titels, z. B. Spalt"));
    ESuche->setClearButtonEnabled(true);
    ESuche->setAccessibleName(tr("Suchen im Titel"));
    filter->addRow(tr("Suchen:"), ESuche);
    spalte->addLayout(filter);

    LBBeispiele = new QListWidget;
    LBBeispiele->setObjectName(QStringLiteral("LBBeispiele"));
    LBBeispiele->setViewMode(QListView::IconMode);
    LBBeispiele->setIconSize(QSize(VORSCHAU, VORSCHAU));
    LBBeispiele->setGridSize(QSize(VORSCHAU + 70, VORSCHAU + 60));
    LBBeispiele->setTextElideMode(Qt::ElideNone);
    LBBeispiele->setResizeMode(QListView::Adjust);
    LBBeispiele->setMovement(QListView::Static);
    LBBeispiele->setWordWrap(true);
    LBBeispiele->setAccessibleName(tr("Beispiele"));
    LBBeispiele->setAccessibleDescription(
        tr("Jedes Beispiel mit einem Bild seiner entwickelten Wasseroberfläche von oben, in den "
           "Farben seiner 3D-Darstellung, und seinem Titel."));
    // Until its picture is computed an entry shows a still, dark blue tank.
    QPixmap wartend(VORSCHAU, VORSCHAU);
    wartend.fill(QColor(0, 0, 96));
    for (const TBeispiel& b : Beispielkatalog()) {
        const QString pfad = QDir(Ordner).filePath(QString::fromStdString(b.datei));
        // Missing files are skipped without notice, so anzahl() can be smaller than the catalogue.
        if (!QFileInfo(pfad).isFile()) continue;
        auto* eintrag = new QListWidgetItem(QIcon(wartend), Katalogtext(b.titel), LBBeispiele);
        eintrag->setData(PfadRolle, pfad);
        eintrag->setData(NotizRolle, Katalogtext(b.notiz));
        eintrag->setData(KategorieRolle, QString::fromStdString(b.kategorie));
        // The picture is the entry's icon; a screen reader gives the title and this.
        eintrag->setData(Qt::AccessibleDescriptionRole,
                         tr("Vorschaubild der Wasseroberfläche. %1").arg(Katalogtext(b.notiz)));
        eintrag->setToolTip(Katalogtext(b.kategorie) + QStringLiteral(": ") + Katalogtext(b.notiz));
    }
    spalte->addWidget(LBBeispiele, 1);

    LNotiz = new QLabel;
    LNotiz->setObjectName(QStringLiteral("LNotiz"));
    LNotiz->setWordWrap(true);
    LNotiz->setMinimumHeight(LNotiz->fontMetrics().lineSpacing() * 2 + 4);
    spalte->addWidget(LNotiz);

    auto* knoepfe = new QDialogButtonBox;
    BOeffnen = knoepfe->addButton(tr("Öffnen"), QDialogButtonBox::AcceptRole);
    BOeffnen->setObjectName(QStringLiteral("BOeffnen"));
    knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    spalte->addWidget(knoepfe);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LBBeispiele, &QListWidget::currentRowChanged, this, [this] { AuswahlGeaendert(); });
    // Activation (double click or Enter) accepts at once; gewaehlteDatei then returns the current
    // item.
    connect(LBBeispiele, &QListWidget::itemActivated, this, [this] { accept(); });
    connect(CBKategorie, &QComboBox::currentIndexChanged, this, [this] { FilterAnwenden(); });
    connect(ESuche, &QLineEdit::textChanged, this, [this] { FilterAnwenden(); });
    // A zero interval fires whenever the event loop is idle, so events are handled between two
    // preview computations.
    Vorschauuhr.setInterval(0);
    connect(&Vorschauuhr, &QTimer::timeout, this, [this] { NaechsteVorschauBerechnen(); });
    // With no entries the timer never starts; vorschauenFertig is already true then.
    if (LBBeispiele->count() > 0) Vorschauuhr.start();

    if (LBBeispiele->count() == 0)
        LNotiz->setText(tr("Im Ordner „%1“ wurden keine Beispiele gefunden.")
                            .arg(QDir::toNativeSeparators(Ordner)));
    else
        LBBeispiele->setCurrentRow(0);
    // Needed for the empty list too: it disables "Öffnen" and leaves the folder note, since it
    // writes a note only when entries exist.
    AuswahlGeaendert();
    // Room for four columns and three rows of cells: 4 * 220 + 60 = 940 by 3 * 210 + 120 = 750.
    resize(4 * (VORSCHAU + 70) + 60, 3 * (VORSCHAU + 60) + 120);
}

void TFBeispiele::NaechsteVorschauBerechnen() {
    // Entries are handled in row order whether hidden or not, so filtering never leaves a picture
    // uncomputed.
    if (NaechsteVorschau >= LBBeispiele->count()) {
        Vorschauuhr.stop();
        return;
    }
    QListWidgetItem* e = LBBeispiele->item(NaechsteVorschau++);
    const QImage bild = Vorschaubild(e->data(PfadRolle).toString(), VORSCHAU);
    if (!bild.isNull()) e->setIcon(QIcon(QPixmap::fromImage(bild)));
}

void TFBeispiele::VorschauenBerechnen() {
    // Each pass advances NaechsteVorschau by one until it reaches anzahl().
    while (!vorschauenFertig())
        NaechsteVorschauBerechnen();
    Vorschauuhr.stop();
}

// An entry stays in the list when its category is the one chosen (or "Alle") and its title, as
// shown, contains the search text, without regard to case; the selection moves to the first
// entry left when the chosen one disappears.
void TFBeispiele::FilterAnwenden() {
    // "Alle" carries no data, so the category is empty and matches every entry.
    const QString kategorie = CBKategorie->currentData().toString();
    // Trimmed, so a search of only spaces keeps every entry.
    const QString text = ESuche->text().trimmed();
    for (int k = 0; k < LBBeispiele->count(); ++k) {
        QListWidgetItem* e = LBBeispiele->item(k);
        const bool passt =
            (kategorie.isEmpty() || e->data(KategorieRolle).toString() == kategorie) &&
            (text.isEmpty() || e->text().contains(text, Qt::CaseInsensitive));
        e->setHidden(!passt);
    }
    const QListWidgetItem* gewaehlt = LBBeispiele->currentItem();
    if (!gewaehlt || gewaehlt->isHidden()) {
        // Cleared first so that, when nothing is visible, no row stays current and "Öffnen" is
        // disabled.
        LBBeispiele->setCurrentRow(-1);
        for (int k = 0; k < LBBeispiele->count(); ++k)
            if (!LBBeispiele->item(k)->isHidden()) {
                LBBeispiele->setCurrentRow(k);
                break;
            }
    }
    AuswahlGeaendert();
}

int TFBeispiele::sichtbar() const {
    int n = 0;
    for (int k = 0; k < LBBeispiele->count(); ++k)
        n += !LBBeispiele->item(k)->isHidden();
    return n;
}

void TFBeispiele::AuswahlGeaendert() {
    const QListWidgetItem* e = LBBeispiele->currentItem();
    // A current item hidden by the filter counts as no selection.
    if (e && e->isHidden()) e = nullptr;
    BOeffnen->setEnabled(e != nullptr);
    if (e)
        LNotiz->setText(e->data(NotizRolle).toString());
    else if (LBBeispiele->count() > 0)
        LNotiz->setText(tr("Kein Beispiel passt zu dieser Auswahl."));
}

QString TFBeispiele::gewaehlteDatei() const {
    const QListWidgetItem* e = LBBeispiele->currentItem();
    // A cancelled gallery returns an empty path even when an entry is selected.
    return result() == QDialog::Accepted && e && !e->isHidden() ? e->data(PfadRolle).toString()
                                                                : QString();
}

int TFBeispiele::anzahl() const {
    return LBBeispiele->count();
}

#include "moc_FBeispiele.cpp"
