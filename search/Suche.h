#pragma once

#include <QStringView>
#include <qnamespace.h>

class LexikonTabelle;

// The typing search: a binary search in a column sorted by the list's compare rule in
// the given direction. Gives the first row whose cell begins with the text or stands
// after it in that direction, so no row that matches is above the one found; the last
// row when there is none; -1 when the table has at most one row (nothing is to be
// selected). In descending order the terms that begin with the text come before the text
// itself, and they count as matching, as they do in ascending order.
[[nodiscard]] qint64 Find(const LexikonTabelle &tabelle, QStringView text, int column,
                          Qt::SortOrder order = Qt::AscendingOrder);

// The search button: the first row from start on whose term contains the text, letter
// case ignored; -1 when there is none. An empty text occurs in no term. A start below 0
// counts as 0; rows outside the table are never read.
[[nodiscard]] qint64 sucheTeiltext(const LexikonTabelle &tabelle, qint64 start, QStringView text);
