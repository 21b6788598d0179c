// The calculator's feast list on paper: through the print preview, or as a PDF file.

#include "calendar/Kalenderrechner.h"
#include "lexicon/SichereDatei.h"
#include "platform/Dialoge.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringBuilder>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

std::optional<Festliste::Inhalt> Kalenderrechner::festlisteInhalt() const
{
    const std::optional<int> j = jahr();
    if (!j || m_feste->topLevelItemCount() == 0)
        return std::nullopt;
    Festliste::Inhalt inhalt;
    inhalt.titel = u"Feste des Jahres "_s % QString::number(*j) % u" – " % m_gebiet->currentText();
    const QTreeWidgetItem *kopf = m_feste->headerItem();
    for (int s = 0; s < kopf->columnCount(); ++s)
        inhalt.ueberschriften << kopf->text(s);
    inhalt.zeilen.reserve(m_feste->topLevelItemCount());
    for (int i = 0; i < m_feste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *zeile = m_feste->topLevelItem(i);
        QStringList zellen;
        for (int s = 0; s < zeile->columnCount(); ++s)
            zellen << zeile->text(s);
        inhalt.zeilen.append(zellen);
    }
    if (!m_hinweise->text().isEmpty())
        inhalt.hinweise = m_hinweise->text().split(u'\n');
    return inhalt;
}

void Kalenderrechner::festlisteDrucken()
{
    const auto inhalt = festlisteInhalt();
    if (!inhalt) {
        m_dialoge->hinweis(this, u"Kein Jahr: bitte eine Zahl von 1 bis 9999 eingeben."_s);
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(inhalt->titel);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setObjectName(u"Druckvorschau"_s);
    vorschau.setWindowTitle(u"Druckvorschau"_s);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [&inhalt](QPrinter *geraet) { (void)Festliste::drucken(*geraet, *inhalt); });
    m_dialoge->zeigen(vorschau);
}

void Kalenderrechner::festlisteAlsPdf()
{
    const auto inhalt = festlisteInhalt();
    if (!inhalt) {
        m_dialoge->hinweis(this, u"Kein Jahr: bitte eine Zahl von 1 bis 9999 eingeben."_s);
        return;
    }
    // The desktop, or the home folder where there is no desktop folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString ordner = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
    const QString vorschlag = QDir(ordner).filePath(u"Feste "_s % m_jahr->cleanText() % u".pdf");
    const QString pfad = m_dialoge->dateiSichern(this, vorschlag, u"PDF-Dateien (*.pdf)"_s, QString());
    if (pfad.isEmpty())
        return;
    // Laid out in memory, then written so that a former file survives a failure.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    Festliste::Ergebnis ergebnis;
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(inhalt->titel);
        pdf.setCreator(u"Dorvak"_s);
        ergebnis = Festliste::drucken(pdf, *inhalt);
    }
    SichereDatei datei(pfad);
    if (!ergebnis.ok || !datei.oeffnen() || !datei.schreiben(puffer.data()) || !datei.abschliessen()) {
        datei.abbrechen();
        m_dialoge->hinweis(this,
                           u"Die Datei "_s % QDir::toNativeSeparators(pfad) % u" konnte nicht geschrieben werden."_s);
    }
}
