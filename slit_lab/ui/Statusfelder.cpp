/*
 * Fits the status bar's panels to their texts. Anordnen measures each panel's full text with
 * Bedarf, lets Breiten turn these needs and the design widths into widths, places the panels edge
 * to edge, and elides the file name into the width it got. Text_setzen keeps the full text in a
 * property because eliding overwrites the label's own text. Entwurfsposition maps a press back
 * through the current widths into the design layout.
 */
#include "ui/Statusfelder.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <numeric>

namespace Statusfelder {

namespace {
constexpr int Dateifeld = 7;
constexpr int Restfeld = 8;
constexpr const char* Volltext = "Volltext";
} // namespace

std::array<int, Anzahl> Breiten(const std::array<int, Anzahl>& entwurf,
                                const std::array<int, Anzahl>& bedarf, int gesamt) {
    std::array<int, Anzahl> b = entwurf;
    std::array<int, Anzahl> noetig = bedarf;
    // The file name is shortened, never widened; the rest needs nothing.
    noetig[Dateifeld] = std::min(noetig[Dateifeld], entwurf[Dateifeld]);
    noetig[Restfeld] = 0;
    // The rest starts with what the first eight design widths leave of the bar, and never less
    // than zero; e.g. gesamt 1200 and a sum of 1124 give 76.
    b[Restfeld] = std::max(0, gesamt - std::accumulate(b.begin(), b.begin() + Restfeld, 0));
    int fehlt = 0;
    for (int i = 0; i < Anzahl; ++i)
        if (noetig[i] > b[i]) fehlt += noetig[i] - b[i], b[i] = noetig[i];
    if (fehlt == 0) return b;
    // Unused room, the empty rest first.
    const int rest = std::min(fehlt, b[Restfeld]);
    b[Restfeld] -= rest;
    fehlt -= rest;
    std::array<int, Anzahl> frei{};
    for (int i = 0; i < Anzahl; ++i)
        frei[i] = std::max(0, b[i] - noetig[i]);
    const int frei_summe = std::accumulate(frei.begin(), frei.end(), 0);
    if (fehlt > 0 && frei_summe > 0) {
        // In proportion to the unused room; what rounding leaves goes to the freest panel.
        const int nehmen = std::min(fehlt, frei_summe);
        int genommen = 0;
        for (int i = 0; i < Anzahl; ++i) {
            // The 64-bit product avoids overflow, and the division rounds each share down; e.g.
            // nehmen 10 spread over frei 3, 3, 3 takes 3 from each and leaves 1 for the loop
            // below.
            const int n = int(std::int64_t(nehmen) * frei[i] / frei_summe);
            b[i] -= n;
            frei[i] -= n;
            genommen += n;
        }
        // Leftover pixels are taken one at a time from the panel with the most unused room.
        while (genommen < nehmen) {
            const auto i = std::max_element(frei.begin(), frei.end()) - frei.begin();
            --b[i];
            --frei[i];
            ++genommen;
        }
    }
    return b;
}

int Bedarf(const QLabel* feld, const QString& text) {
    // An empty text needs nothing, so an empty panel can give up all of its width.
    if (text.isEmpty()) return 0;
    // As QLabel draws: the frame on both sides, the indent on the aligned side, one pixel of
    // air so that the last letter does not touch the frame.
    return feld->fontMetrics().horizontalAdvance(text) + 2 * feld->frameWidth() +
           std::max(0, feld->indent()) + 2 * feld->margin() + 1;
}

void Text_setzen(QLabel* feld, const QString& text) {
    feld->setProperty(Volltext, text);
    feld->setText(text);
}

namespace {
QString Voller_Text(const QLabel* feld) {
    const QVariant v = feld->property(Volltext);
    return v.isValid() ? v.toString() : feld->text();
}
} // namespace

void Anordnen(const std::array<QLabel*, Anzahl>& felder, const std::array<int, Anzahl>& entwurf,
              int gesamt, int hoehe) {
    std::array<int, Anzahl> bedarf{};
    for (int i = 0; i < Anzahl; ++i)
        bedarf[i] = Bedarf(felder[i], Voller_Text(felder[i]));
    const std::array<int, Anzahl> b = Breiten(entwurf, bedarf, gesamt);
    int x = 0;
    for (int i = 0; i < Anzahl; ++i) {
        felder[i]->setGeometry(x, 0, b[i], hoehe);
        x += b[i];
    }
    // The file name as far as it fits.
    QLabel* datei = felder[Dateifeld];
    const QString name = Voller_Text(datei);
    // The room left for the letters is the width minus Bedarf's fixed part (frame, indent,
    // margins, air), found as the need of one letter minus that letter's advance.
    const int raum = b[Dateifeld] - (Bedarf(datei, QStringLiteral("x")) -
                                     datei->fontMetrics().horizontalAdvance(QStringLiteral("x")));
    const QString kurz = datei->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(0, raum));
    datei->setText(kurz);
    datei->setToolTip(kurz == name ? QString() : name);
}

double Entwurfsposition(const std::array<QLabel*, Anzahl>& felder,
                        const std::array<int, Anzahl>& entwurf, int x) {
    int anfang = 0;
    for (int i = 0; i < Anzahl; ++i) {
        const QLabel* f = felder[i];
        // A press beyond the last panel's right edge still maps through the last panel's ratio.
        if (x < f->x() + f->width() || i == Anzahl - 1) {
            if (f->width() <= 0) return anfang;
            return anfang + double(x - f->x()) * entwurf[i] / f->width();
        }
        anfang += entwurf[i];
    }
    return x;
}

} // namespace Statusfelder
