#pragma once

#include "lexicon/Zeilenspeicher.h"

#include <QString>

#include <variant>
#include <vector>

// One change of the lexicon table, as the table reports it, with what it takes to take
// the change back and to make it again. A change holds only what it changed: the text of
// one cell, or the records of the rows it removed or inserted (their text stays in the
// table's storage), or the new order of the rows.

// A cell's text changed.
struct Zellenaenderung
{
    qint64 row = 0;
    int column = 0;
    QString alt;
    QString neu;
};

// Rows were removed, or inserted.
struct Zeilenaenderung
{
    // A run of rows next to each other: from erste, anzahl rows.
    struct Lauf
    {
        quint32 erste = 0;
        quint32 anzahl = 0;
        bool operator==(const Lauf &) const = default;
    };

    bool eingefuegt = false;
    // Where the rows stand in the table that holds them (before a removal, after an
    // insertion), as ascending runs.
    std::vector<Lauf> stellen;
    // The rows' records, in the order of stellen, while the rows are out of the table.
    std::vector<Zeilenspeicher::Zeile> zeilen;
};

// The rows were put into a new order: row i of the new order is the former row
// reihenfolge[i].
struct Umordnung
{
    Reihenfolge reihenfolge;
    // By a sort, which changes no content; otherwise rows were moved by hand.
    bool sortiert = false;
};

using Aenderung = std::variant<Zellenaenderung, Zeilenaenderung, Umordnung>;
