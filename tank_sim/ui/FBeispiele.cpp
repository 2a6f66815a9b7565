#include "ui/FBeispiele.h"

#include "engine/Simulation.h"
#include "files/Beispielkatalog.h"
#include "files/LoadSave.h"
#include "files/SzenarioDatei.h"
#include "ui/PainterZeichenflaeche.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int VORSCHAU = 150;
// Thumbnails are drawn with cells of this many pixels and then scaled down, so the lattice
// lines thin out into a light tint instead of a blue block.
constexpr int VORSCHAU_ZELLE = 6;
constexpr int PfadRolle = Qt::UserRole;
constexpr int NotizRolle = Qt::UserRole + 1;
} // namespace

QString TFBeispiele::Beispielordner() {
    const QString programm = QCoreApplication::applicationDirPath();
    for (const QString& relativ : {QStringLiteral("/share/tank_sim/examples"),
                                   QStringLiteral("/../share/tank_sim/examples")}) {
        const QFileInfo ordner(programm + relativ);
        if (ordner.isDir()) return ordner.canonicalFilePath();
    }
    return {};
}

QImage TFBeispiele::Vorschaubild(const QString& pfad, int groesse) {
    std::string inhalt;
    if (TLoadSave::DateiEinlesen(QFile::encodeName(pfad).toStdString(), inhalt) !=
        TLoadSave::TEinlesen::Ok)
        return {};
    TPainterZeichenflaeche flaeche(groesse, groesse);
    TSimulation simulation(&flaeche);
    TSzenarioDatei datei(simulation);
    if (!datei.LadenAusText(std::move(inhalt)).ok()) return {};
    const int zellen = std::max(simulation.xmax, simulation.ymax) + 1;
    const int seite = std::max(groesse, VORSCHAU_ZELLE * zellen + 20);
    flaeche.GroesseSetzen(seite, seite);
    simulation.Zeichnen();
    return flaeche.bild().scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TFBeispiele::TFBeispiele(const QString& ordner, QWidget* parent)
    : QDialog(parent), Ordner(ordner.isEmpty() ? Beispielordner() : ordner) {
    setObjectName(QStringLiteral("FBeispiele"));
    setWindowTitle(QStringLiteral("Beispiele"));
    auto* spalte = new QVBoxLayout(this);

    LBBeispiele = new QListWidget;
    LBBeispiele->setObjectName(QStringLiteral("LBBeispiele"));
    LBBeispiele->setViewMode(QListView::IconMode);
    LBBeispiele->setIconSize(QSize(VORSCHAU, VORSCHAU));
    LBBeispiele->setGridSize(QSize(VORSCHAU + 70, VORSCHAU + 60));
    LBBeispiele->setTextElideMode(Qt::ElideNone);
    LBBeispiele->setResizeMode(QListView::Adjust);
    LBBeispiele->setMovement(QListView::Static);
    LBBeispiele->setWordWrap(true);
    for (const TBeispiel& b : Beispielkatalog()) {
        const QString pfad = QDir(Ordner).filePath(QString::fromStdString(b.datei));
        const QImage bild = Vorschaubild(pfad, VORSCHAU);
        if (bild.isNull()) continue;
        auto* eintrag = new QListWidgetItem(QIcon(QPixmap::fromImage(bild)),
                                            QString::fromStdString(b.titel), LBBeispiele);
        eintrag->setData(PfadRolle, pfad);
        eintrag->setData(NotizRolle, QString::fromStdString(b.notiz));
        eintrag->setToolTip(QString::fromStdString(b.notiz));
    }
    spalte->addWidget(LBBeispiele, 1);

    LNotiz = new QLabel;
    LNotiz->setObjectName(QStringLiteral("LNotiz"));
    LNotiz->setWordWrap(true);
    LNotiz->setMinimumHeight(LNotiz->fontMetrics().lineSpacing() * 2 + 4);
    spalte->addWidget(LNotiz);

    auto* knoepfe = new QDialogButtonBox;
    BOeffnen = knoepfe->addButton(QStringLiteral("Öffnen"), QDialogButtonBox::AcceptRole);
    BOeffnen->setObjectName(QStringLiteral("BOeffnen"));
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    spalte->addWidget(knoepfe);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LBBeispiele, &QListWidget::currentRowChanged, this, [this] { AuswahlGeaendert(); });
    connect(LBBeispiele, &QListWidget::itemActivated, this, [this] { accept(); });

    if (LBBeispiele->count() == 0)
        LNotiz->setText(QStringLiteral("Im Ordner „%1“ wurden keine Beispiele gefunden.")
                            .arg(QDir::toNativeSeparators(Ordner)));
    else
        LBBeispiele->setCurrentRow(0);
    AuswahlGeaendert();
    resize(4 * (VORSCHAU + 70) + 60, 3 * (VORSCHAU + 60) + 120);
}

void TFBeispiele::AuswahlGeaendert() {
    const QListWidgetItem* e = LBBeispiele->currentItem();
    BOeffnen->setEnabled(e != nullptr);
    if (e) LNotiz->setText(e->data(NotizRolle).toString());
}

QString TFBeispiele::gewaehlteDatei() const {
    const QListWidgetItem* e = LBBeispiele->currentItem();
    return result() == QDialog::Accepted && e ? e->data(PfadRolle).toString() : QString();
}

int TFBeispiele::anzahl() const {
    return LBBeispiele->count();
}

#include "moc_FBeispiele.cpp"
