#include "lexicon/FileTypes.h"

#include <QStringBuilder>

QString DateiTyp::filter() const
{
    return name % u" (" % muster.join(u' ') % u')';
}

namespace FileTypes {

// Lexicon files are plain text files, so the text type lists them as well.
const DateiTyp Text{QStringLiteral("text"),
                    {QStringLiteral("*.txt"), QStringLiteral("*.TXT"), QStringLiteral("*.lex"), QStringLiteral("*.LEX")},
                    QStringLiteral("TEXT"), QStringLiteral("R*ch")};
const DateiTyp Alle{QStringLiteral("alle"), {QStringLiteral("*")}, QStringLiteral("????"), QStringLiteral("????")};
const DateiTyp Lexikon{QStringLiteral("Lexikon"), {QStringLiteral("*.lex"), QStringLiteral("*.LEX")},
                       QStringLiteral("????"), QString()};
const DateiTyp Any{QStringLiteral("special/any"), {QStringLiteral("*")}, QStringLiteral("????"), QString()};

QString All()
{
    return QStringList{Text.filter(), Alle.filter(), Lexikon.filter(), Any.filter()}.join(QStringLiteral(";;"));
}

} // namespace FileTypes
