// The exchange with spreadsheet programs and printing, from the File menu: the lexicon, the
// selected rows or the search window's hits out as CSV or tab-separated text, a spreadsheet's
// rows in, and the lexicon as a printed glossary or a PDF file.

#include "history/Verlauf.h"
#include "lexicon/Austauschformat.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"
#include "mainwindow/Austauschdialoge.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Suchfenster.h"
#include "mainwindow/Trefferliste.h"

#include "print/Glossar.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStringBuilder>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// How large a piece of an export is before it is written.
constexpr qsizetype Stueck = 1 << 20;
// Refused rows named one by one in the notice of an import; the rest are counted.
constexpr qsizetype GenannteAbgelehnte = 40;

QString nichtGeschrieben(const QString &pfad)
{
    return u"Die Datei "_s % QDir::toNativeSeparators(pfad) % u" konnte nicht geschrieben werden."_s;
}

} // namespace

void Lexikon::austauschMenueAnlegen(QMenu *datei)
{
    auto eintrag = [this, datei](const char *name, const QString &text, const QKeySequence &kuerzel, auto handler) {
        QAction *a = datei->addAction(text);
        a->setObjectName(QLatin1StringView(name));
        a->setShortcut(kuerzel);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
    };
    datei->addSeparator();
    eintrag("FileExportieren", u"Exportieren…"_s, {}, &Lexikon::_fileExportieren_Action);
    eintrag("FileImportieren", u"Importieren…"_s, {}, &Lexikon::_fileImportieren_Action);
    eintrag("FileDrucken", u"Drucken…"_s, QKeySequence(u"Ctrl+P"_s), &Lexikon::_fileDrucken_Action);
    eintrag("FileAlsPdf", u"Als PDF speichern…"_s, {}, &Lexikon::_fileAlsPdf_Action);
}

std::vector<qint64> Lexikon::trefferZeilen() const
{
    std::vector<qint64> zeilen;
    const auto *fenster = qobject_cast<const Suchfenster *>(m_suchfenster.data());
    if (!fenster || !fenster->isVisible())
        return zeilen;
    const auto *treffer = fenster->findChild<const Trefferliste *>();
    if (!treffer)
        return zeilen;
    for (int i = 0; i < treffer->rowCount(); ++i) {
        const QModelIndex zelle = treffer->zelle(i);
        if (zelle.isValid())
            zeilen.push_back(zelle.row());
    }
    return zeilen;
}

std::vector<qint64> Lexikon::zeilenFuer(Umfang umfang) const
{
    std::vector<qint64> zeilen;
    switch (umfang) {
    case Umfang::Alle:
        zeilen.resize(size_t(m_tabelle->rowCount()));
        std::iota(zeilen.begin(), zeilen.end(), qint64(0));
        break;
    case Umfang::Auswahl:
        for (const auto &[erste, letzte] : m_ListBox1->ausgewaehlteBereiche())
            for (qint64 z = erste; z <= letzte; ++z)
                zeilen.push_back(z);
        break;
    case Umfang::Treffer:
        zeilen = trefferZeilen();
        break;
    }
    return zeilen;
}

std::optional<std::pair<Umfang, Austauschformat::Schreibweise>> Lexikon::umfangWaehlen(const QString &titel,
                                                                                       bool mitFormat)
{
    Umfangdialog::Angebot angebot;
    angebot.alle = m_tabelle->rowCount();
    angebot.auswahl = 0;
    for (const auto &[erste, letzte] : m_ListBox1->ausgewaehlteBereiche())
        angebot.auswahl += letzte - erste + 1;
    if (!mitFormat)
        angebot.treffer = qint64(trefferZeilen().size());
    angebot.mitFormat = mitFormat;
    Umfangdialog dialog(titel, angebot, this);
    dialog.setObjectName(mitFormat ? u"Exportdialog"_s : u"Druckdialog"_s);
    if (!m_dialoge->zeigen(dialog))
        return std::nullopt;
    return std::pair{dialog.umfang(), dialog.schreibweise()};
}

QString Lexikon::vorschlag(const QString &endung) const
{
    const QFileInfo datei(m_LexikonDatei);
    const QString ordner =
        m_LexikonDatei.isEmpty() || m_LexikonDatei.startsWith(u":/") ? sichernOrdner() : datei.absolutePath();
    const QString name =
        m_LexikonDatei.isEmpty() || m_LexikonDatei.startsWith(u":/") ? u"Lexikon"_s : datei.completeBaseName();
    return QDir(ordner).filePath(name + endung);
}

void Lexikon::_fileExportieren_Action()
{
    zelleUebernehmen();
    try {
        const auto wahl = umfangWaehlen(u"Exportieren"_s, true);
        if (!wahl)
            return;
        const Umfang umfang = wahl->first;
        const Austauschformat::Schreibweise weise = wahl->second;
        const bool csv = weise.format == Austauschformat::Format::Csv;
        const QString pfad =
            m_dialoge->dateiSichern(this, vorschlag(csv ? u".csv"_s : u".tsv"_s),
                                    csv ? u"CSV-Dateien (*.csv);;Alle Dateien (*)"_s
                                        : u"Tabulatorgetrennter Text (*.tsv *.txt);;Alle Dateien (*)"_s,
                                    QString());
        if (pfad.isEmpty())
            return;
        SichereDatei datei(pfad);
        if (!datei.oeffnen()) {
            hinweis(nichtGeschrieben(pfad));
            return;
        }
        QByteArray puffer = Austauschformat::anfang(weise);
        const auto zeile = [&](qint64 z) {
            Austauschformat::anhaengen(
                {m_tabelle->utf8(z, 0), m_tabelle->utf8(z, 1), m_tabelle->utf8(z, 2), m_tabelle->utf8(z, 3)}, weise,
                puffer);
        };
        bool ok = true;
        for (const qint64 z : zeilenFuer(umfang)) {
            zeile(z);
            if (puffer.size() >= Stueck) {
                ok = datei.schreiben(puffer);
                if (!ok)
                    break;
                puffer.clear();
            }
        }
        if (!ok || !datei.schreiben(puffer) || !datei.abschliessen()) {
            datei.abbrechen();
            hinweis(nichtGeschrieben(pfad));
        }
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Exportieren"_s, std::current_exception());
    }
}

void Lexikon::_fileImportieren_Action()
{
    zelleUebernehmen();
    if (m_laden)
        return;
    try {
        const QString pfad = m_dialoge->dateiOeffnen(this, u"Wähle Tabelle"_s, sichernOrdner(),
                                                     u"Tabellen (*.csv *.tsv *.txt);;Alle Dateien (*)"_s);
        if (pfad.isEmpty())
            return;
        QFile datei(pfad);
        if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
            hinweis(u"Die Datei "_s % QDir::toNativeSeparators(pfad) % u" konnte nicht geöffnet werden."_s);
            return;
        }
        Einfuhrdialog dialog(datei.readAll(), QFileInfo(pfad).fileName(), this);
        datei.close();
        dialog.setObjectName(u"Importdialog"_s);
        if (!m_dialoge->zeigen(dialog))
            return;
        const Austauschformat::Gelesen &gelesen = dialog.gelesen();
        if (!gelesen.fehler.isEmpty()) {
            hinweis(u"Zeile %1: %2 Es wurde nichts übernommen."_s.arg(gelesen.fehlerzeile).arg(gelesen.fehler));
            return;
        }
        // The rows straight from the file's bytes into the table's store, as the command
        // line's import reads them; the dialog's reading served the preview.
        Austauschformat::Eingelesen uebernommen =
            Austauschformat::einlesen(dialog.bytes(), dialog.zuordnung(), dialog.mitKopfzeile(), dialog.trenner());
        const bool genommen = !uebernommen.zeilen.empty();
        if (genommen) {
            // One step of the history, whichever way: "Rückgängig" brings the rows before back.
            const Verlauf::Befehl befehl(*m_verlauf, u"Importieren"_s);
            if (dialog.ersetzen()) {
                if (m_tabelle->rowCount() > 0)
                    m_tabelle->entferneBereiche({{0, m_tabelle->lastRow()}});
                m_tabelle->haengeAn(std::move(uebernommen.zeilen));
            } else {
                // As a merge: added, sorted, and duplicate entries removed.
                m_tabelle->haengeAn(std::move(uebernommen.zeilen));
                DoppelteEintraegeEntfernen();
            }
            ListBox1_Change();
        }
        zeigeZeilenzahl();

        QStringList meldung;
        if (!genommen)
            meldung << u"Es wurde keine Zeile übernommen; das Lexikon bleibt, wie es war."_s;
        if (!uebernommen.abgelehnt.isEmpty()) {
            const qsizetype n = uebernommen.abgelehnt.size();
            meldung << (n == 1 ? u"Eine Zeile wurde nicht übernommen:"_s
                               : u"%1 Zeilen wurden nicht übernommen:"_s.arg(n));
            for (qsizetype i = 0; i < std::min(n, GenannteAbgelehnte); ++i)
                meldung << u"Zeile %1: %2"_s.arg(uebernommen.abgelehnt[i].zeile).arg(uebernommen.abgelehnt[i].grund);
            if (n > GenannteAbgelehnte)
                meldung << u"… und %1 weitere, die erste davon in Zeile %2."_s.arg(n - GenannteAbgelehnte)
                               .arg(uebernommen.abgelehnt[GenannteAbgelehnte].zeile);
        }
        if (uebernommen.windows1252Zeilen > 0)
            meldung << u"%1 Zeilen der Datei sind nicht in UTF-8 geschrieben und wurden als Windows-1252 gelesen."_s
                           .arg(uebernommen.windows1252Zeilen);
        if (!meldung.isEmpty())
            hinweis(meldung.join(u'\n'));
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Importieren"_s, std::current_exception());
    }
}

QList<Eintrag> Lexikon::eintraegeFuer(Umfang umfang) const
{
    QList<Eintrag> eintraege;
    const std::vector<qint64> zeilen = zeilenFuer(umfang);
    eintraege.reserve(qsizetype(zeilen.size()));
    for (const qint64 z : zeilen)
        eintraege.append(m_tabelle->eintrag(z));
    return eintraege;
}

Glossar::Ergebnis Lexikon::glossarSetzen(QPagedPaintDevice &geraet, const QList<Eintrag> &eintraege)
{
    const QString titel = m_LexikonDatei.isEmpty() || m_LexikonDatei.startsWith(u":/")
                              ? u"Dorvak"_s
                              : QFileInfo(m_LexikonDatei).fileName();
    // The layout reports its progress; the dialog lets the window repaint meanwhile and
    // offers to stop.
    QProgressDialog fortschritt(u"Das Glossar wird gesetzt …"_s, u"Abbrechen"_s, 0, 1000, this);
    fortschritt.setObjectName(u"Glossarfortschritt"_s);
    fortschritt.setWindowTitle(u"Glossar"_s);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(300);
    fortschritt.setAutoReset(false);
    const DialogOffen offen(m_dialogeOffen);
    const Glossar::Ergebnis ergebnis =
        Glossar::drucken(geraet, std::span<const Eintrag>(eintraege.cbegin(), eintraege.cend()), titel,
                         [&fortschritt](qsizetype getan, qsizetype gesamt) {
                             fortschritt.setValue(int(getan * 1000 / std::max<qsizetype>(gesamt, 1)));
                             return !fortschritt.wasCanceled();
                         });
    fortschritt.close();
    return ergebnis;
}

void Lexikon::_fileDrucken_Action()
{
    zelleUebernehmen();
    try {
        const auto wahl = umfangWaehlen(u"Drucken"_s, false);
        if (!wahl)
            return;
        const QList<Eintrag> eintraege = eintraegeFuer(wahl->first);
        if (eintraege.isEmpty()) {
            hinweis(u"Es gibt keine Einträge zu drucken."_s);
            return;
        }
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setDocName(vorschlag({}).section(u'/', -1));
        QPrintPreviewDialog vorschau(&drucker, this);
        vorschau.setObjectName(u"Druckvorschau"_s);
        vorschau.setWindowTitle(u"Druckvorschau"_s);
        connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
                [this, &eintraege](QPrinter *geraet) { glossarSetzen(*geraet, eintraege); });
        m_dialoge->zeigen(vorschau);
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Drucken"_s, std::current_exception());
    }
}

void Lexikon::_fileAlsPdf_Action()
{
    zelleUebernehmen();
    try {
        const auto wahl = umfangWaehlen(u"Als PDF speichern"_s, false);
        if (!wahl)
            return;
        const QList<Eintrag> eintraege = eintraegeFuer(wahl->first);
        if (eintraege.isEmpty()) {
            hinweis(u"Es gibt keine Einträge für die PDF-Datei."_s);
            return;
        }
        const QString pfad = m_dialoge->dateiSichern(this, vorschlag(u".pdf"_s), u"PDF-Dateien (*.pdf)"_s, QString());
        if (pfad.isEmpty())
            return;
        // Laid out in memory and written as every file of the program is, so that a former
        // file survives a failure or a cancel.
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        Glossar::Ergebnis gesetzt;
        {
            QPdfWriter pdf(&puffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setTitle(QFileInfo(pfad).completeBaseName());
            pdf.setCreator(u"Dorvak"_s);
            gesetzt = glossarSetzen(pdf, eintraege);
        }
        if (gesetzt.abgebrochen)
            return; // nothing written
        SichereDatei datei(pfad);
        if (!gesetzt.ok || !datei.oeffnen() || !datei.schreiben(puffer.data()) || !datei.abschliessen()) {
            datei.abbrechen();
            hinweis(nichtGeschrieben(pfad));
        }
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/AlsPdf"_s, std::current_exception());
    }
}
