#include "panels/Fotolegendenkasten.h"

#include "model/Basis.h"
#include "model/Sprache.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The labels of photo k as the window names them (the case differs between the photos).
const char* const Zeilennamen[3][TFotolegendenkasten::Zeilenzahl] = {
    {"Foto_Typ1", "foto_energie1", "foto_treffer1", "foto_spalten1", "foto_sa1", "foto_sb1",
     "foto_beleuchtung1", "Foto_beleuchtungsdaten1", "Foto_zoom1", "foto_zoomwert1"},
    {"Foto_typ2", "foto_energie2", "Foto_treffer2", "foto_spalten2", "foto_sa2", "foto_sb2",
     "foto_beleuchtung2", "foto_beleuchtungsdaten2", "foto_zoom2", "foto_zoomwert2"},
    {"foto_typ3", "foto_energie3", "Foto_treffer3", "foto_spalten3", "foto_sa3", "foto_sb3",
     "foto_beleuchtung3", "foto_beleuchtungsdaten3", "foto_Zoom3", "foto_zoomwert3"},
};

std::array<const std::string*, TFotolegendenkasten::Zeilenzahl>
Zeilentexte(const TFotolegendenzeile& z) {
    return {&z.Typ,         &z.Energie,     &z.Treffer,           &z.Spalten, &z.Spaltabstand,
            &z.Spaltbreite, &z.Beleuchtung, &z.Beleuchtungsdaten, &z.Zoom,    &z.Zoomwert};
}

} // namespace

bool TFotolegendenzeile::Ohne_Foto() const {
    const auto texte = Zeilentexte(*this);
    return std::all_of(texte.begin() + 1, texte.end(),
                       [](const std::string* t) { return t->empty(); });
}

TFotolegendenkasten::TFotolegendenkasten(QWidget* eltern) : QGroupBox(eltern) {
    setObjectName("GroupBox_Fotolegende");
    // The laboratory picture lies below: the box and its panels paint their own background.
    setAutoFillBackground(true);
    for (int k = 1; k <= 3; ++k) {
        auto* p = new QFrame(this);
        p->setObjectName(QString("Panel%1").arg(k));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setAutoFillBackground(true);
        panels_[k - 1] = p;
        for (int i = 0; i < Zeilenzahl; ++i) {
            auto* l = new QLabel(p);
            l->setObjectName(Zeilennamen[k - 1][i]);
            // Pressing on a line drags the legend as pressing on its panel does.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            zeilen_[k - 1][i] = l;
        }
    }
    Sprache_anwenden();
}

void TFotolegendenkasten::Zeile_setzen(int k, const TFotolegendenzeile& zeile) {
    if (k < 1 || k > 3) return;
    inhalte_[k - 1] = zeile;
    const auto texte = Zeilentexte(zeile);
    for (int i = 0; i < Zeilenzahl; ++i)
        zeilen_[k - 1][i]->setText(Q(*texte[i]));
    Anordnen(faktor_);
}

void TFotolegendenkasten::Sprache_anwenden() {
    setTitle(Q(Sprachtext(351)));
    for (int k = 1; k <= 3; ++k) {
        if (!inhalte_[k - 1].Ohne_Foto()) continue;
        TFotolegendenzeile leer;
        leer.Typ = Sprachtext(352);
        inhalte_[k - 1] = leer;
        zeilen_[k - 1][0]->setText(Q(leer.Typ));
    }
    Anordnen(faktor_);
}

void TFotolegendenkasten::Anordnen(double faktor) {
    // A font change while arranging (the labels follow the box's font) must not recurse.
    if (ordnet_) return;
    ordnet_ = true;
    faktor_ = faktor;
    auto S = [faktor](int x) { return Runden(faktor * x); };
    const QFontMetrics fm = fontMetrics();
    const int rand = std::max(2, S(4));
    const int zeile = fm.height();
    int textbreite = 0;
    for (const auto& panel : zeilen_)
        for (const QLabel* l : panel)
            textbreite = std::max(textbreite, fm.horizontalAdvance(l->text()));
    const int pw = std::max(S(Panelbreite), textbreite + 2 * rand);
    const int ph = std::max(S(Panelhoehe), Zeilenzahl * zeile + 2 * rand);
    const int luecke = S(2), seite = S(6);
    // The panels begin below the title, which the style places by the font.
    const int oben = std::max(S(18), contentsRect().top() + luecke);
    for (int k = 0; k < 3; ++k) {
        panels_[k]->setGeometry(seite + k * (pw + luecke), oben, pw, ph);
        for (int i = 0; i < Zeilenzahl; ++i)
            zeilen_[k][i]->setGeometry(rand, rand + i * zeile, pw - 2 * rand, zeile);
    }
    // The title sits between the frame's corners, 8 pixels from each.
    const int breite =
        std::max(2 * seite + 3 * pw + 2 * luecke, fm.horizontalAdvance(title()) + 16);
    const int hoehe = oben + ph + seite;
    // Growing upwards: the bottom-left corner stays where the window put it.
    const int unten = y() + height();
    setGeometry(x(), unten - hoehe, breite, hoehe);
    ordnet_ = false;
}

void TFotolegendenkasten::changeEvent(QEvent* e) {
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) Anordnen(faktor_);
}

void TFotolegendenkasten::showEvent(QShowEvent* e) {
    QGroupBox::showEvent(e);
    // The language is chosen before the laboratory shows; the title follows it.
    Sprache_anwenden();
}
