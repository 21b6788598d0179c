#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QStringList>

// Rows as "Begriff|deutsch|Art|englisch", for compact expectations in tests.
inline QStringList alsText(const Zeilenspeicher &zeilen)
{
    QStringList r;
    for (const Eintrag &e : zeilen)
        r << e.cell(0) + u'|' + e.cell(1) + u'|' + e.cell(2) + u'|' + e.cell(3);
    return r;
}

// The rows of texts written as alsText() writes them.
inline Zeilenspeicher zeilenAus(const QStringList &texte)
{
    Zeilenspeicher z;
    for (const QString &zeile : texte) {
        const QStringList c = zeile.split(u'|');
        z.emplace_back(c.value(0), c.value(1), c.value(2), c.value(3));
    }
    return z;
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
