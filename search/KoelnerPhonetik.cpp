#include "search/KoelnerPhonetik.h"

using namespace Qt::StringLiterals;

namespace {

// The letters of the word, folded to A to Z.
void buchstaben(QStringView wort, QString &aus)
{
    aus.resize(0);
    for (const QChar c : wort) {
        if (const char16_t g = KoelnerPhonetik::buchstabe(c.unicode()))
            aus.append(QChar(g));
    }
}

bool eines(char16_t c, QStringView menge)
{
    return c != 0 && menge.contains(QChar(c));
}

void ziffernAus(QStringView b, QString &aus)
{
    aus.resize(0);
    for (qsizetype k = 0; k < b.size(); ++k) {
        const char16_t c = b[k].unicode();
        const char16_t vor = k > 0 ? b[k - 1].unicode() : 0;
        const char16_t nach = k + 1 < b.size() ? b[k + 1].unicode() : 0;
        switch (c) {
        case u'A':
        case u'E':
        case u'I':
        case u'J':
        case u'O':
        case u'U':
        case u'Y':
            aus.append(u'0');
            break;
        case u'H':
            break;
        case u'B':
            aus.append(u'1');
            break;
        case u'P':
            aus.append(nach == u'H' ? u'3' : u'1');
            break;
        case u'D':
        case u'T':
            aus.append(eines(nach, u"CSZ") ? u'8' : u'2');
            break;
        case u'F':
        case u'V':
        case u'W':
            aus.append(u'3');
            break;
        case u'G':
        case u'K':
        case u'Q':
            aus.append(u'4');
            break;
        case u'C':
            if (k == 0)
                aus.append(eines(nach, u"AHKLOQRUX") ? u'4' : u'8');
            else if (eines(vor, u"SZ"))
                aus.append(u'8');
            else
                aus.append(eines(nach, u"AHKOQUX") ? u'4' : u'8');
            break;
        case u'X':
            aus.append(eines(vor, u"CKQ") ? u"8"_s : u"48"_s);
            break;
        case u'L':
            aus.append(u'5');
            break;
        case u'M':
        case u'N':
            aus.append(u'6');
            break;
        case u'R':
            aus.append(u'7');
            break;
        case u'S':
        case u'Z':
            aus.append(u'8');
            break;
        default:
            break;
        }
    }
}

} // namespace

char16_t KoelnerPhonetik::buchstabe(char16_t c)
{
    const QChar z(c);
    if (c < 0x80) {
        const char16_t g = z.toUpper().unicode();
        return g >= u'A' && g <= u'Z' ? g : 0;
    }
    if (c == u'ß' || c == 0x1E9E)
        return u'S';
    QChar basis = z;
    if (z.decompositionTag() == QChar::Canonical) {
        const QString zerlegt = z.decomposition();
        if (!zerlegt.isEmpty())
            basis = zerlegt.front();
    }
    const char16_t g = basis.toUpper().unicode();
    return g >= u'A' && g <= u'Z' ? g : 0;
}

QString KoelnerPhonetik::ziffern(QStringView wort)
{
    QString b;
    buchstaben(wort, b);
    QString aus;
    ziffernAus(b, aus);
    return aus;
}

QString KoelnerPhonetik::code(QStringView wort)
{
    QString aus;
    code(wort, aus);
    return aus;
}

void KoelnerPhonetik::code(QStringView wort, QString &aus)
{
    // The letters and digits of the last word, their memory kept for the next.
    thread_local QString b;
    thread_local QString z;
    buchstaben(wort, b);
    ziffernAus(b, z);
    aus.resize(0);
    QChar vorige;
    for (qsizetype k = 0; k < z.size(); ++k) {
        const QChar d = z[k];
        if (k > 0 && d == vorige)
            continue;
        vorige = d;
        if (d != u'0' || k == 0)
            aus.append(d);
    }
}
