/*
 * Builds the shortcut table's widgets, fills them with language texts, lays them out at a scale
 * factor, chooses where the table opens, and turns mouse input on any of its parts into dragging
 * and pointer reports. The constructor creates every label and cap as a child of the rows panel
 * and records the caps in kappen_ and the rows in links_ and rechts_. It then installs one event
 * filter on the table and on every descendant. Texte_lesen must run before a layout means
 * anything, because Anordnen sizes the columns from the current texts.
 */
#include "ui/Tastenkuerzel.h"

#include "drawing/Skalierung.h"
#include "model/Basis.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Group names get a trailing colon, so the group column is measured with it.
QString Mit_Doppelpunkt(int n) {
    return Q(Sprachtext(n)) + ":";
}

// Widest text of some labels in a font (null entries are empty rows).
int Breiteste(const QFont& f, std::initializer_list<const QLabel*> labels) {
    // Measures with the given font rather than each label's own font, so the result depends only
    // on the font Anordnen passes.
    const QFontMetrics fm(f);
    int b = 0;
    for (const QLabel* l : labels)
        if (l) b = std::max(b, fm.horizontalAdvance(l->text()));
    return b;
}

} // namespace

TTastenkuerzel::TTastenkuerzel(QWidget* eltern) : QFrame(eltern) {
    setObjectName("GroupBox_Kuerzel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    // NoFocus here and on every child keeps all key presses with the laboratory window.
    setFocusPolicy(Qt::NoFocus);

    Panel4 = new QLabel(this);
    Panel4->setObjectName("Panel4");
    Panel4->setAutoFillBackground(true);
    // Navy title bar with white text; autoFillBackground is needed so that the Window colour is
    // actually painted.
    QPalette titelfarben = Panel4->palette();
    titelfarben.setColor(QPalette::Window, QColor(0, 0, 128));
    titelfarben.setColor(QPalette::WindowText, Qt::white);
    Panel4->setPalette(titelfarben);
    Panel4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Panel_Kuerzel = new QWidget(this);
    Panel_Kuerzel->setObjectName("Panel_Kuerzel");

    Label_Quelle = Beschriftung("Label_Quelle");
    Label_anaus_q = Beschriftung("Label_anaus_q");
    Label_Speed = Beschriftung("Label_Speed");
    Label_Blende = Beschriftung("Label_Blende");
    Label_Spalt1 = Beschriftung("Label_Spalt1");
    Label_Spalt2 = Beschriftung("Label_Spalt2");
    Label_Lampe = Beschriftung("Label_Lampe");
    Label_anaus_l = Beschriftung("Label_anaus_l");
    Label_Schirm = Beschriftung("Label_Schirm");
    Label_theo = Beschriftung("Label_theo");
    Label_Auswert = Beschriftung("Label_Auswert");
    Label_Zoom = Beschriftung("Label_Zoom");
    Label_Reset = Beschriftung("Label_Reset");
    Label_Fotoarchiv = Beschriftung("Label_Fotoarchiv");
    Label_Sicht = Beschriftung("Label_Sicht");
    Label_norm = Beschriftung("Label_norm");
    Label_Vorn = Beschriftung("Label_Vorn");
    Label_oben = Beschriftung("Label_oben");
    Label_hinten = Beschriftung("Label_hinten");
    Label_wendrik = Beschriftung("Label_wendrik");
    Label_ja = Beschriftung("Label_ja");
    Label_nein = Beschriftung("Label_nein");
    Label_weiter = Beschriftung("Label_weiter");
    Label_zurueck = Beschriftung("Label_zurueck");
    Label_Hilfe = Beschriftung("Label_Hilfe");

    Kappe_Q = Kappe("Kappe_Q", "Q");
    Kappe_S = Kappe("Kappe_S", "S");
    Kappe_1 = Kappe("Kappe_1", "1");
    Kappe_2 = Kappe("Kappe_2", "2");
    Kappe_L = Kappe("Kappe_L", "L");
    Kappe_T = Kappe("Kappe_T", "T");
    Kappe_A = Kappe("Kappe_A", "A");
    Kappe_Z = Kappe("Kappe_Z", "Z");
    Kappe_R = Kappe("Kappe_R", "R");
    Kappe_F = Kappe("Kappe_F", "F");
    Kappe_N = Kappe("Kappe_N", "N");
    Kappe_V = Kappe("Kappe_V", "V");
    Kappe_O = Kappe("Kappe_O", "O");
    Kappe_H = Kappe("Kappe_H", "H");
    Kappe_J = Kappe("Kappe_J", "J");
    Kappe_Nein = Kappe("Kappe_Nein", "N");
    // The old table drew these with the arrow glyphs of a symbol font.
    Kappe_weiter = Kappe("Kappe_weiter", QStringLiteral("→"));
    Kappe_zurueck = Kappe("Kappe_zurueck", QStringLiteral("←"));
    Kappe_F1 = Kappe("Kappe_F1", "F1");

    // Each row is group label, cap and text; a null group leaves that cell empty, so the rows
    // below read as part of the group named above.
    links_ = {{Label_Quelle, Kappe_Q, Label_anaus_q}, {nullptr, Kappe_S, Label_Speed},
              {Label_Blende, Kappe_1, Label_Spalt1},  {nullptr, Kappe_2, Label_Spalt2},
              {Label_Lampe, Kappe_L, Label_anaus_l},  {Label_Schirm, Kappe_T, Label_theo},
              {nullptr, Kappe_A, Label_Auswert},      {nullptr, Kappe_Z, Label_Zoom},
              {nullptr, Kappe_R, Label_Reset},        {nullptr, Kappe_F, Label_Fotoarchiv}};
    // The empty row keeps the help row in the tenth place, level with the left half's last row.
    rechts_ = {{Label_Sicht, Kappe_N, Label_norm},
               {nullptr, Kappe_V, Label_Vorn},
               {nullptr, Kappe_O, Label_oben},
               {nullptr, Kappe_H, Label_hinten},
               {Label_wendrik, Kappe_J, Label_ja},
               {nullptr, Kappe_Nein, Label_nein},
               {nullptr, Kappe_weiter, Label_weiter},
               {nullptr, Kappe_zurueck, Label_zurueck},
               {},
               {nullptr, Kappe_F1, Label_Hilfe}};
    // The assistant's nine widgets in one list, so Panel_KuerzelResize can show or hide them
    // together.
    assi_ = {Label_wendrik, Kappe_J,      Label_ja,      Kappe_Nein,   Label_nein,
             Kappe_weiter,  Label_weiter, Kappe_zurueck, Label_zurueck};

    // Every part reports its mouse to the table, also moves without a button (the eyes).
    setMouseTracking(true);
    installEventFilter(this);
    // findChildren searches recursively, so this reaches the rows panel and every label and cap; a
    // widget created after this loop would get neither tracking nor the filter.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(this);
    }

    Texte_lesen();
    hide(); // shown by F1 or the menu
}

QLabel* TTastenkuerzel::Beschriftung(const char* name) {
    // Labels are children of the rows panel, so Anordnen's geometry for them is relative to that
    // panel, not to the table.
    auto* l = new QLabel(Panel_Kuerzel);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel* TTastenkuerzel::Kappe(const char* name, const QString& zeichen) {
    auto* k = new QLabel(zeichen, Panel_Kuerzel);
    k->setObjectName(name);
    k->setFrameStyle(QFrame::Panel | QFrame::Raised);
    k->setLineWidth(1);
    k->setAlignment(Qt::AlignCenter);
    k->setAutoFillBackground(true);
    QPalette weiss = k->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    k->setPalette(weiss);
    // kappen_ lets Anordnen give caps their own font and lets the filter tell caps from labels
    // when it reports moves.
    kappen_.push_back(k);
    return k;
}

// --------------------------------------------------------------------------- texts

QString TTastenkuerzel::Titel(const QString& text395) {
    QString t;
    // A lone '&' is dropped, including one at the end; e.g. '&&&x' gives '&' from the pair, skips
    // the third '&', and ends as '&x'.
    for (qsizetype i = 0; i < text395.size(); ++i) {
        if (text395[i] == u'&') {
            if (i + 1 < text395.size() && text395[i + 1] == u'&') {
                t += u'&';
                ++i;
            }
            continue;
        }
        t += text395[i];
    }
    return t;
}

bool TTastenkuerzel::Mit_Assistent() {
    // Evaluated afresh on every call, so the assistant's rows follow the current language.
    return Sprachtext(300) == "Quelle";
}

void TTastenkuerzel::Texte_lesen() {
    // Only the labels are translated; the caps keep the letters set in the constructor.
    Panel4->setText(Titel(Q(Sprachtext(395))));
    Label_Quelle->setText(Mit_Doppelpunkt(300));
    Label_anaus_q->setText(Q(Sprachtext(360)));
    Label_Speed->setText(Q(Sprachtext(363)));
    Label_Blende->setText(Mit_Doppelpunkt(320));
    Label_Spalt1->setText(Q(Sprachtext(321)) + " 1");
    Label_Spalt2->setText(Q(Sprachtext(321)) + " 2");
    Label_Lampe->setText(Mit_Doppelpunkt(330));
    Label_anaus_l->setText(Q(Sprachtext(360)));
    Label_Schirm->setText(Mit_Doppelpunkt(340));
    Label_theo->setText(Q(Sprachtext(342)));
    Label_Auswert->setText(Q(Sprachtext(343)));
    Label_Zoom->setText(Q(Sprachtext(344)));
    Label_Reset->setText(Q(Sprachtext(364)));
    Label_Fotoarchiv->setText(Q(Sprachtext(346)));
    Label_Sicht->setText(Mit_Doppelpunkt(365));
    Label_norm->setText(Q(Sprachtext(368)));
    Label_Vorn->setText(Q(Sprachtext(369)));
    Label_oben->setText(Q(Sprachtext(371)));
    Label_hinten->setText(Q(Sprachtext(370)));
    // The assistant's name is a fixed literal, the same in every language.
    Label_wendrik->setText(QStringLiteral("Wendrik:"));
    Label_ja->setText(Q(Sprachtext(361)));
    Label_nein->setText(Q(Sprachtext(362)));
    Label_weiter->setText(Q(Sprachtext(366)));
    Label_zurueck->setText(Q(Sprachtext(367)));
    Label_Hilfe->setText(Q(Sprachtext(201)));
    Anordnen();
    // The size may be the same as before, so no resize would check the rows.
    Panel_KuerzelResize();
}

// --------------------------------------------------------------------------- layout

void TTastenkuerzel::Skalieren(double faktor) {
    // A non-positive factor keeps the previous one, but the table is still laid out again.
    if (faktor > 0) faktor_ = faktor;
    Anordnen();
}

void TTastenkuerzel::Anordnen() {
    // S scales a design value and rounds it; e.g. at faktor 2 the row height 17 becomes 34.
    const auto S = [this](double x) { return static_cast<int>(Runden(faktor_ * x)); };
    const QString familie = Schriftname(Q(Programm().Schriftart));
    QFont schrift(familie);
    // max(1, ...) keeps the pixel size positive even at tiny factors.
    schrift.setPixelSize(std::max(1, S(Schrifthoehe)));
    QFont fett(familie);
    fett.setBold(true);
    fett.setPixelSize(std::max(1, S(Kappenschrifthoehe)));

    Panel4->setFont(fett);
    Panel4->setIndent(S(4));
    // The caps' letters must stand inside the raised edge (1 pixel each side) at every scale.
    const int kh = S(Kappenhoehe), kb = S(Kappenbreite);
    // Shrinks the font one pixel at a time until every listed cap's text fits inside the cap minus
    // its 1-pixel edge on each side, stopping at 1 pixel.
    const auto einpassen = [kh, kb](QFont f, std::initializer_list<const QLabel*> kappen) {
        const auto passt = [&] {
            const QFontMetrics fm(f);
            for (const QLabel* k : kappen) {
                const QRect r =
                    fm.boundingRect(QRect(0, 0, kb - 2, 1000), Qt::TextSingleLine, k->text());
                if (r.width() > kb - 2 || r.height() > kh - 2) return false;
            }
            return true;
        };
        while (f.pixelSize() > 1 && !passt())
            f.setPixelSize(f.pixelSize() - 1);
        return f;
    };
    // Only the F1 and Q caps are tested; the resulting font is then set on every cap, the arrow
    // caps included until the override below.
    const QFont kappe = einpassen(fett, {Kappe_F1, Kappe_Q});
    for (QLabel* k : kappen_)
        k->setFont(kappe);
    // The arrow caps are fitted separately with their own family and size, after the loop above so
    // that this font replaces the common cap font.
    QFont pfeil(QStringLiteral("DejaVu Sans"));
    pfeil.setBold(true);
    pfeil.setPixelSize(std::max(1, S(Pfeilschrifthoehe)));
    pfeil = einpassen(pfeil, {Kappe_weiter, Kappe_zurueck});
    Kappe_weiter->setFont(pfeil);
    Kappe_zurueck->setFont(pfeil);
    // Every other label of the rows panel (groups and texts) gets the regular font; Panel4 is not
    // in the rows panel and keeps the bold font.
    for (QLabel* l : Panel_Kuerzel->findChildren<QLabel*>())
        if (std::find(kappen_.begin(), kappen_.end(), l) == kappen_.end()) l->setFont(schrift);

    // Columns as wide as their widest text (+2 pixels against rounding in the text layout).
    const auto spalte = [&](const std::vector<TZeile>& zeilen, bool gruppe) {
        int b = 0;
        // Null cells add nothing, so a column of only null cells is 2 pixels wide.
        for (const TZeile& z : zeilen)
            b = std::max(b, Breiteste(schrift, {gruppe ? z.Gruppe : z.Text}));
        return b + 2;
    };
    const int gruppe_l = spalte(links_, true), text_l = spalte(links_, false);
    const int gruppe_r = spalte(rechts_, true), text_r = spalte(rechts_, false);
    const int zh = S(Zeilenhoehe);
    const int luecke = S(4);

    // From the left: group, cap and text of the left half, an 8-pixel gap, then the same for the
    // right half; e.g. at faktor 1 with group 50 and text 60, x_kl = 4 + 50 + 4 = 58, x_tl = 58 +
    // 17 + 4 = 79, x_gr = 79 + 60 + 8 = 147.
    const int x_gl = S(4);
    const int x_kl = x_gl + gruppe_l + luecke;
    const int x_tl = x_kl + kb + luecke;
    const int x_gr = x_tl + text_l + S(8);
    const int x_kr = x_gr + gruppe_r + luecke;
    const int x_tr = x_kr + kb + luecke;
    const int innen = x_tr + text_r + S(4);

    const auto setzen = [&](const std::vector<TZeile>& zeilen, int x_g, int x_k, int x_t, int bg,
                            int bt) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // Each row's top is scaled from its design value as a whole, so rounding does not add
            // up from row to row; caps are centred vertically in their row.
            const int oben = S(3 + static_cast<double>(i) * Zeilenhoehe);
            const TZeile& z = zeilen[i];
            if (z.Gruppe) z.Gruppe->setGeometry(x_g, oben, bg, zh);
            if (z.Kappe) z.Kappe->setGeometry(x_k, oben + (zh - kh) / 2, kb, kh);
            if (z.Text) z.Text->setGeometry(x_t, oben, bt, zh);
        }
    };
    setzen(links_, x_gl, x_kl, x_tl, gruppe_l, text_l);
    setzen(rechts_, x_gr, x_kr, x_tr, gruppe_r, text_r);

    const int rand = frameWidth();
    // Ten rows with 3 pixels above and below: 3 + 170 + 3 = 176 at faktor 1, which with the
    // 16-pixel title and a 1-pixel frame on each side gives 194.
    const int zeilenhoehe = S(3 + Zeilen * Zeilenhoehe + 3);
    Panel4->setGeometry(rand, rand, innen, S(Titelhoehe));
    Panel_Kuerzel->setGeometry(rand, rand + S(Titelhoehe), innen, zeilenhoehe);
    // Only the size changes, so the table's top-left corner keeps its place.
    resize(innen + 2 * rand, S(Titelhoehe) + zeilenhoehe + 2 * rand);
}

void TTastenkuerzel::Panel_KuerzelResize() {
    const bool mit = Mit_Assistent();
    // All nine assistant widgets follow the current language together.
    for (QWidget* w : assi_)
        w->setVisible(mit);
}

// --------------------------------------------------------------------------- placement

TTastenkuerzel::TPlatz TTastenkuerzel::Platzierung(bool assi_sichtbar, const QRect& assi,
                                                   int klientbreite, int tabellenbreite) {
    // E.g. panel at left 5 and width 300 with a 250-wide table: a client 1000 wide has room (1000
    // >= 555), so the table goes to (310, -1) and the device panels close; a client 500 wide puts
    // it at (55, 150).
    if (!assi_sichtbar) return {{assi.left(), -1}, false};
    if (klientbreite < assi.left() + assi.width() + tabellenbreite)
        return {{assi.left() + assi.width() - tabellenbreite, 150}, false};
    return {{2 * assi.left() + assi.width(), -1}, true};
}

TTastenkuerzel::TUmschaltung TTastenkuerzel::Umschalten(bool assi_sichtbar, const QRect& assi,
                                                        int klientbreite) {
    // A shown table is only hidden; its place is worked out again only when it opens.
    if (!isHidden()) {
        hide();
        return {false, false};
    }
    // The table's current width is used, so the layout must already be done at the current factor.
    const TPlatz p = Platzierung(assi_sichtbar, assi, klientbreite, width());
    move(p.Lage);
    show();
    raise();
    return {true, p.Panels_schliessen};
}

// --------------------------------------------------------------------------- mouse

void TTastenkuerzel::GroupBox_KuerzelMouseDown(Qt::MouseButton knopf, QPoint p) {
    // Other buttons start nothing, though the filter still swallows their events.
    if (knopf != Qt::LeftButton) return;
    // The grabbed point in table coordinates; later moves shift the table by the pointer's offset
    // from it.
    Druck_x = p.x();
    Druck_y = p.y();
    Kuerzel_ziehen = true;
}

void TTastenkuerzel::GroupBox_KuerzelMouseMove(QPoint p, bool ueber_kappe) {
    // The pointer in the parent's coordinates, before the table follows it.
    const QPoint im_eltern = pos() + p;
    // Moving by p minus the press point keeps the grabbed point under the pointer; e.g. press at
    // (10, 5) and a move reported at (14, 7) move the table by (4, 2).
    if (Kuerzel_ziehen) move(pos() + QPoint(p.x() - Druck_x, p.y() - Druck_y));
    // Moves over caps are not reported, even while dragging; all other moves are, whether or not a
    // drag is under way.
    if (!ueber_kappe && Maus_bewegt) Maus_bewegt(im_eltern);
}

void TTastenkuerzel::GroupBox_KuerzelMouseUp() {
    Kuerzel_ziehen = false;
    Druck_x = 1;
    Druck_y = 1;
}

bool TTastenkuerzel::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* w = qobject_cast<QWidget*>(objekt);
    // Only the table and its descendants are handled here; events of any other object go to the
    // base filter.
    if (!w || (w != this && !isAncestorOf(w))) return QFrame::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::Resize:
        // Resize events are passed on (false) so that the widgets still handle them themselves.
        if (w == Panel_Kuerzel) Panel_KuerzelResize();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(ereignis);
        // Positions on any child are mapped into table coordinates, so every handler sees one
        // coordinate system, whichever part was hit.
        const QPoint p = w->mapTo(this, m->position().toPoint());
        if (ereignis->type() == QEvent::MouseMove) {
            const bool kappe = std::find(kappen_.begin(), kappen_.end(), w) != kappen_.end();
            GroupBox_KuerzelMouseMove(p, kappe);
        } else if (ereignis->type() == QEvent::MouseButtonRelease) {
            GroupBox_KuerzelMouseUp();
        } else {
            // A double click is treated as a fresh press.
            GroupBox_KuerzelMouseDown(m->button(), p);
        }
        // Every mouse event is consumed, so the labels and caps never receive one themselves.
        return true;
    }
    default:
        return QFrame::eventFilter(objekt, ereignis);
    }
}
