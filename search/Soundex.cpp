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
    rest.replace(QChar(0x1E9E), u"s"_s); // the capital sharp s

    // The first character is kept as it is, a character beyond 16 bits whole: its two
    // UTF-16 units belong together.
    const qsizetype erstes = rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate() ? 2 : 1;
    QString code = rest.left(erstes);
    qsizetype ziffern = 0;
    // The first character is never coded, but its class counts as the previous one.
    QChar vorige = rest.isEmpty() ? QChar(u'0') : klasse(rest[0]);
    for (qsizetype k = erstes; k < rest.size() && ziffern < 3; ++k) {
        const QChar d = klasse(rest[k]);
        if (d != vorige && d != u'0' && vorige != u'7' && d != u'7') {
            code.append(d);
            ++ziffern;
        }
        vorige = d;
    }
    code.append(QString(3 - ziffern, u'0'));
    return code;
}
