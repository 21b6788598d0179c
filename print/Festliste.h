#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A year's feasts laid out as a printed table: the title above the first page, the notices of
// the year below it, then one row a feast under the column headings, which every page repeats.
// Every page names the title in its header and is numbered at its foot. The cells come as the
// calculator shows them, so the printed list says what the window says.
namespace Festliste {

struct Inhalt
{
    QString titel; // "Feste des Jahres 1700 – Evangelische Reichsstände"
    QStringList ueberschriften = {};
    QList<QStringList> zeilen = {};
    QStringList hinweise = {}; // days the calendar switch skipped, and the like
};

struct Ergebnis
{
    bool ok = false;
    int seiten = 0;
};

[[nodiscard]] Ergebnis drucken(QPagedPaintDevice &geraet, const Inhalt &inhalt);

} // namespace Festliste
