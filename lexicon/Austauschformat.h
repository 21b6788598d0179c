#pragma once

#include "lexicon/Eintrag.h"
#include "lexicon/Zeilenspeicher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The lexicon in the forms spreadsheet programs exchange: CSV after RFC 4180 and
// tab-separated text.
//
// CSV: records end in CR LF; a field that holds the separator, a quote, CR or LF is quoted and
// its quotes doubled; a line break inside a meaning stays a line break inside the quoted field.
// The file starts with a UTF-8 byte-order mark, by which spreadsheet programs know the umlauts.
//
// Tab-separated text: one record a line (LF), no quoting; a tab in a cell is written as a space
// and a line break as "<br>".
namespace Austauschformat {

enum class Format { Csv, Tsv };

struct Schreibweise
{
    Format format = Format::Csv;
    QChar trenner = u';';  // CSV only: ";" as German spreadsheet programs expect, or ","
    bool kopfzeile = true; // a first record with the column headings
};

// The column headings of the header record.
[[nodiscard]] QStringList ueberschriften();

// The file's first bytes: the byte-order mark of a CSV file and the header record.
[[nodiscard]] QByteArray anfang(const Schreibweise &weise);
// Appends the record of an entry, of its four cells as UTF-8, or of a row of the rows' store.
void anhaengen(const Eintrag &eintrag, const Schreibweise &weise, QByteArray &out);
void anhaengen(const std::array<QByteArrayView, Eintrag::Spalten> &utf8, const Schreibweise &weise, QByteArray &out);
void anhaengen(const Zeilenspeicher::Zeile &zeile, const Schreibweise &weise, QByteArray &out);
// A whole file.
[[nodiscard]] QByteArray schreiben(std::span<const Eintrag> eintraege, const Schreibweise &weise);

struct Datensatz
{
    QStringList felder;
    qsizetype zeile = 0; // the file line the record starts on, from 1
};

struct Gelesen
{
    Format format = Format::Csv;
    QChar trenner = u';';
    QList<Datensatz> saetze;
    // Empty when the whole file was read; otherwise why not (a quote left open), and where.
    QString fehler;
    qsizetype fehlerzeile = 0;
    qsizetype windows1252Zeilen = 0; // lines that were not UTF-8 and were read as Windows-1252
};

// The separator a CSV file uses: the one of ";", "," and tab that its first record holds
// most often outside quotes (tab: tab-separated text); ";" when it holds none.
[[nodiscard]] QChar trennerErkennen(QByteArrayView bytes);

// Reads a CSV or tab-separated file: with or without a UTF-8 byte-order mark, each line UTF-8
// or else Windows-1252; records may end in CR LF, LF or CR. Without a separator given, it is
// detected. Tab-separated text (separator tab) knows no quotes and reads "<br>" as a line break.
// The separator is ";", "," or tab (any other ASCII character but a quote or a line end works
// too); one beyond ASCII is taken as ";".
[[nodiscard]] Gelesen lesen(QByteArrayView bytes, std::optional<QChar> trenner = std::nullopt);

// Which source field goes to each of the four columns (-1: left empty).
using Zuordnung = std::array<int, Eintrag::Spalten>;

struct Abgelehnt
{
    qsizetype zeile = 0;
    QString grund; // "enthält „#“", "Begriff leer", "Begriff beginnt mit <Title>"
};

struct Uebernommen
{
    QList<Eintrag> eintraege;
    QList<Abgelehnt> abgelehnt; // never dropped silently: every record not taken, with its line
};

// The entries of the records, from the first record on or after the header record; a record
// that the lexicon file cannot hold is listed instead: a "#" in a cell (the file's separator),
// an empty term, or a term that begins with the title marker.
[[nodiscard]] Uebernommen eintraege(const Gelesen &gelesen, const Zuordnung &zuordnung, bool mitKopfzeile);

// What an import reads: the entries that eintraege() takes from what lesen() reads, the same
// rows refused with the same lines, but straight from the file's bytes into the rows' store,
// without a text of each field on the way.
struct Eingelesen
{
    Format format = Format::Csv;
    QChar trenner = u';';
    Zeilenspeicher zeilen;
    QList<Abgelehnt> abgelehnt;
    QString fehler; // as Gelesen::fehler: then the rows are only those before the open quote
    qsizetype fehlerzeile = 0;
    qsizetype windows1252Zeilen = 0;
};
[[nodiscard]] Eingelesen einlesen(QByteArrayView bytes, const Zuordnung &zuordnung, bool mitKopfzeile,
                                  std::optional<QChar> trenner = std::nullopt);

} // namespace Austauschformat
