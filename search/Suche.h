#pragma once

#include <QStringView>

class LexikonTabelle;

// The typing search: a binary search in a column sorted by the list's compare rule.
// Gives the row whose cell equals the text, else the first row whose cell is greater,
// else the last row; -1 when the table has at most one row (nothing is to be selected).
[[nodiscard]] qint64 Find(const LexikonTabelle &tabelle, QStringView text, int column);

// The search button: the first row from start on whose term contains the text, letter
// case ignored; -1 when there is none. An empty text occurs in no term. A start below 0
// counts as 0; rows outside the table are never read.
[[nodiscard]] qint64 sucheTeiltext(const LexikonTabelle &tabelle, qint64 start, QStringView text);
