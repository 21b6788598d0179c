#pragma once

#include <QStringView>
#include <qnamespace.h>

class LexikonTabelle;

// The typing search in the table as it stands. The rows' order by the column is asked of
// the table (a file may have been written in either direction, or in none): sorted either
// way, it is the binary search below. In no order, every row is looked at: the first row
// whose cell begins with the text, else the one that would follow the text in ascending
// order (the least cell after it, the first of equal ones), else the one with the
// greatest cell. -1 when the table has at most one row (nothing is to be selected).
[[nodiscard]] qint64 Find(const LexikonTabelle &tabelle, QStringView text, int column);

// The binary search in a column sorted by the list's compare rule in the given direction.
// Gives the first row whose cell begins with the text or stands after it in that
// direction, so no row that matches is above the one found; the last row when there is
// none; -1 when the table has at most one row. In descending order the terms that begin
// with the text come before the text itself, and they count as matching, as they do in
// ascending order.
[[nodiscard]] qint64 Find(const LexikonTabelle &tabelle, QStringView text, int column, Qt::SortOrder order);

// The search button: the first row from start on whose term contains the text, letter
// case ignored; -1 when there is none. An empty text occurs in no term. A start below 0
// counts as 0; rows outside the table are never read.
[[nodiscard]] qint64 sucheTeiltext(const LexikonTabelle &tabelle, qint64 start, QStringView text);
