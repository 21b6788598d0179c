#include "lexicon/Zellentext.h"

#include "lexicon/Eintrag.h"
#include "lexicon/LexikonFormat.h"

using namespace Qt::StringLiterals;

namespace Zellentext {

QString problem(QStringView text, int column)
{
    if (text.contains(u'#'))
        return u"Das Zeichen # kann im Lexikon nicht gespeichert werden. "
               "Der Text wurde nicht übernommen."_s;
    if (column != Eintrag::Deutsch && (text.contains(u'\n') || text.contains(u'\r')))
        return u"Begriff, Art und Englisch können keinen Zeilenumbruch enthalten. "
               "Der Text wurde nicht übernommen."_s;
    // The file would hold the term as a title line, and the next load would lose the row.
    if (column == Eintrag::Begriff && text.trimmed().startsWith(LexikonFormat::Titelmarke, Qt::CaseInsensitive))
        return u"Ein Begriff, der mit <Title> beginnt, kann im Lexikon nicht gespeichert werden. "
               "Der Text wurde nicht übernommen."_s;
    return {};
}

} // namespace Zellentext
