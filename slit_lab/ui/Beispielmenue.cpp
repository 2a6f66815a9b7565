/*
 * Adds the example experiments to the laboratory window: a submenu under "Datei", an entry under
 * "Hilfe" with an HTML overview, and a tool-tip-coloured note over the client area. The
 * constructor finds the examples folder first, then builds the menu actions, connects each one to
 * Oeffnen, and fills in all texts through Texte_setzen. Oeffnen checks that the file exists, loads
 * it through the window's Versuch_laden, marks the name as a template and shows the note. A
 * single-shot timer or a click hides the note again.
 */
#include "ui/Beispielmenue.h"

#include "model/Beispielversuche.h"
#include "model/Programmzustand.h"
#include "ui/Lehrgang.h"
#include "ui/Versuchsablage.h"
#include "ui/Zarvoneltik.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

TBeispielmenue::TBeispielmenue(TZarvoneltik& fenster) : QObject(&fenster), F(fenster) {
    setObjectName("Beispielmenue");
    // The folder is looked up before the menu entries are built, because each entry's enabled
    // state depends on whether it was found.
    Ordner = Beispielordner_finden(QCoreApplication::applicationDirPath().toStdString());

    // "Datei" > "Beispiele", right after "Öffnen ...".
    Beispiele1 = new QMenu(F.Datei1);
    Beispiele1->setObjectName("Beispiele1");
    const QList<QAction*> punkte = F.Datei1->actions();
    const qsizetype nach = punkte.indexOf(F.ffnen2);
    // If "Öffnen ..." is missing or is the last action, vor stays null and insertMenu appends the
    // submenu at the end of "Datei".
    QAction* vor = nach >= 0 && nach + 1 < punkte.size() ? punkte[nach + 1] : nullptr;
    F.Datei1->insertMenu(vor, Beispiele1);
    for (const TBeispielversuch& b : Beispielversuche()) {
        QAction* a = Beispiele1->addAction(QString());
        // Each action is created without text and named after the example's file. Texte_setzen
        // finds it later by that name and sets the translated text, so the language can change
        // without the menu being rebuilt.
        a->setObjectName(QString::fromStdString(b.datei));
        a->setEnabled(!Ordner.empty());
        // The lambda keeps the address of the table entry, not a copy of it.
        const TBeispielversuch* zeiger = &b;
        connect(a, &QAction::triggered, this, [this, zeiger] { Oeffnen(*zeiger); });
    }
    Beispiele1->setToolTipsVisible(true);

    // "Hilfe" > "Beispiele ...", before the key table.
    QMenu* hilfe = F.Lehrgang().Hilfe2;
    Beispielhilfe1 = new QAction(hilfe);
    Beispielhilfe1->setObjectName("Beispielhilfe1");
    hilfe->insertAction(F.Tastenkrzel1, Beispielhilfe1);
    connect(Beispielhilfe1, &QAction::triggered, this, [this] {
        const QString titel = tr("Beispiele");
        // A connected Uebersicht_zeigen takes the place of the modal box, which would otherwise
        // block until it is clicked.
        if (Uebersicht_zeigen) {
            Uebersicht_zeigen(titel, Uebersicht());
            return;
        }
        QMessageBox box(QMessageBox::Information, titel, Uebersicht(), QMessageBox::Ok, &F);
        // Rich text is needed because Uebersicht returns HTML (paragraph and definition list).
        box.setTextFormat(Qt::RichText);
        box.exec();
    });

    // The note over the laboratory picture, in the colours of a tool tip.
    Notiz = new QLabel(F.Klient);
    Notiz->setObjectName("Beispielnotiz");
    Notiz->setWordWrap(true);
    Notiz->setTextFormat(Qt::RichText);
    Notiz->setFrameShape(QFrame::Box);
    Notiz->setAutoFillBackground(true);
    Notiz->setBackgroundRole(QPalette::ToolTipBase);
    Notiz->setForegroundRole(QPalette::ToolTipText);
    Notiz->setMargin(6);
    Notiz->setCursor(Qt::PointingHandCursor);
    Notiz->hide();
    Notiz->installEventFilter(this);
    notizuhr_ = new QTimer(this);
    notizuhr_->setSingleShot(true);
    // The timer only hides the note. Each Notiz_zeigen restarts it, so opening another example
    // gives the note the full Notizdauer again.
    connect(notizuhr_, &QTimer::timeout, Notiz, &QWidget::hide);
    Texte_setzen();
}

QString TBeispielmenue::Titel(const TBeispielversuch& b) {
    return QCoreApplication::translate("Beispielversuche", b.titel.c_str());
}

QString TBeispielmenue::Aussage(const TBeispielversuch& b) {
    return QCoreApplication::translate("Beispielversuche", b.aussage.c_str());
}

void TBeispielmenue::Texte_setzen() {
    // No language file has a number for these texts: they come from the program's catalogue.
    Beispiele1->setTitle(tr("Beispiele"));
    for (const TBeispielversuch& b : Beispielversuche()) {
        QAction* a = Beispiele1->findChild<QAction*>(QString::fromStdString(b.datei));
        // An example without a matching action is skipped rather than stopping the loop.
        if (!a) continue;
        a->setText(Titel(b));
        a->setStatusTip(Aussage(b));
        a->setToolTip(Aussage(b));
    }
    Beispielhilfe1->setText(tr("&Beispiele ..."));
}

std::string TBeispielmenue::Beispielordner_finden(const std::filesystem::path& programmordner) {
    for (const auto& ordner : {programmordner / "share" / "slit_lab" / "examples",
                               programmordner / ".." / "share" / "slit_lab" / "examples"}) {
        std::error_code f;
        // The error_code overload reports an unreadable path as "not a directory" instead of
        // throwing. The build-tree location is tried first, and the first folder found wins.
        if (std::filesystem::is_directory(ordner, f)) return ordner.lexically_normal().string();
    }
    return {};
}

bool TBeispielmenue::Oeffnen(const TBeispielversuch& b) {
    const std::string pfad = (std::filesystem::path(Ordner) / (b.datei + ".zmk")).string();
    // The storage reads a missing settings file as the defaults (a new experiment); a missing
    // example must not open as an empty laboratory.
    std::error_code f;
    // Checking before loading matters because storage would treat a missing file as a new, empty
    // experiment. A missing folder and a missing file get different reasons.
    if (Ordner.empty() || !std::filesystem::is_regular_file(pfad, f)) {
        const QString grund =
            Ordner.empty() ? tr("Der Ordner der Beispiele fehlt beim Programm.")
                           : tr("Die Datei „%1“ fehlt.").arg(QString::fromStdString(pfad));
        F.Ablage().Fehler(
            tr("Das Beispiel „%1“ kann nicht geöffnet werden: %2")
                .arg(Titel(b), grund)
                .toStdString());
        return false;
    }
    // A damaged file is refused with the storage's message; nothing changes.
    if (!F.Versuch_laden(pfad)) return false;
    // A template: saving asks for a name of the user's own.
    Programm().Dateiname = "*.zmk";
    F.Statustext_setzen(7, Programm().Dateiname);
    Notiz_zeigen(b);
    return true;
}

QString TBeispielmenue::Uebersicht() {
    QString t = "<p>" +
                tr("Im Menü »Datei« unter »Beispiele« stehen fertige "
                   "Versuche, jeder mit seinen Treffern. Ein Beispiel wird wie eine Vorlage "
                   "geöffnet: »Speichern« fragt nach einem eigenen Namen.") +
                "</p><dl>";
    for (const TBeispielversuch& b : Beispielversuche())
        t += "<dt><b>" + Titel(b).toHtmlEscaped() + "</b></dt><dd>" +
             Aussage(b).toHtmlEscaped() + "</dd>";
    return t + "</dl>";
}

void TBeispielmenue::Notiz_zeigen(const TBeispielversuch& b) {
    Notiz->setText("<b>" + Titel(b).toHtmlEscaped() + "</b><br>" + Aussage(b).toHtmlEscaped());
    Notiz_platzieren();
    Notiz->show();
    Notiz->raise();
    notizuhr_->start(Notizdauer);
}

void TBeispielmenue::Notiz_platzieren() {
    // Centred over the top of the picture, 60 % of the client's width.
    const int breite = std::max(200, F.Klient->width() * 3 / 5);
    Notiz->setFixedWidth(breite);
    // The width is fixed first so that adjustSize computes the height of the wrapped text for that
    // width.
    Notiz->adjustSize();
    Notiz->move((F.Klient->width() - breite) / 2, std::max(4, F.Klient->height() / 40));
}

bool TBeispielmenue::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Notiz && ereignis->type() == QEvent::MouseButtonPress) {
        Notiz->hide();
        notizuhr_->stop();
        // The press is consumed so it does not also reach the widgets under the note.
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
