#include "search/Soundex.h"

using namespace Qt::StringLiterals;

namespace {

QChar klasse(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'B':
    case u'P':
    case u'F':
    case u'V':
        return u'1';
    case u'C':
    case u'S':
    case u'K':
    case u'G':
    case u'J':
    case u'Q':
    case u'X':
    case u'Z':
        return u'2';
    case u'D':
    case u'T':
        return u'3';
    case u'L':
        return u'4';
    case u'M':
    case u'N':
        return u'5';
    case u'R':
        return u'6';
    case u'H':
    case u'W':
        return u'7';
    default:
        return u'0';
    }
}

} // namespace

QString GetSoundexCode(QStringView text)
{
    QString rest = text.toString();
    rest.replace(u'Ä', u"AE"_s, Qt::CaseInsensitive);
    rest.replace(u'Ö', u"OE"_s, Qt::CaseInsensitive);
    rest.replace(u'Ü', u"UE"_s, Qt::CaseInsensitive);
    rest.replace(u'ß', u"s"_s);

    QString code = rest.left(1);
    QChar vorige;
    // The first character is never coded, but its class counts as the previous one.
    for (qsizetype k = 0; k < rest.size() && code.size() < 4; ++k) {
        const QChar d = klasse(rest[k]);
        if (k > 0 && d != vorige && d != u'0' && vorige != u'7' && d != u'7')
            code.append(d);
        vorige = d;
    }
    code += u"000"_s;
    return code.left(4);
}
