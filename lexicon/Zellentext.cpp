#include "lexicon/Zellentext.h"

#include "lexicon/Eintrag.h"

namespace Zellentext {

QString problem(QStringView text, int column)
{
    if (text.contains(u'#'))
        return QStringLiteral("Das Zeichen # kann im Lexikon nicht gespeichert werden. "
                              "Der Text wurde nicht übernommen.");
    if (column != Eintrag::Deutsch && (text.contains(u'\n') || text.contains(u'\r')))
        return QStringLiteral("Begriff, Art und Englisch können keinen Zeilenumbruch enthalten. "
                              "Der Text wurde nicht übernommen.");
    return {};
}

} // namespace Zellentext
