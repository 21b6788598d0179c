#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QStringList>

// Rows as "Begriff|deutsch|Art|englisch", for compact expectations in tests.
inline QStringList alsText(const LexikonTabelle::Zeilen &zeilen)
{
    QStringList r;
    for (const Eintrag &e : zeilen)
        r << e.cell(0) + u'|' + e.cell(1) + u'|' + e.cell(2) + u'|' + e.cell(3);
    return r;
}

inline QStringList alsText(const LexikonTabelle &t)
{
    return alsText(t.zeilen());
}

// The terms of the rows, in table order.
inline QStringList begriffe(const LexikonTabelle &t)
{
    QStringList r;
    for (const Eintrag &e : t.zeilen())
        r << e.cell(0).toString();
    return r;
}
