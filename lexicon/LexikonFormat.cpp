#include "lexicon/LexikonFormat.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <cstring>

namespace LexikonFormat {
namespace {

// The bytes 0x80 to 0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> Cp1252Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString ausCp1252(QByteArrayView bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *ziel = s.data();
    for (const char b : bytes) {
        const uchar u = uchar(b);
        *ziel++ = QChar(u >= 0x80 && u < 0xA0 ? Cp1252Mitte[u - 0x80] : char16_t(u));
    }
    return s;
}

// Reads lines the way the file has always been read: a line ends at LF, CR LF or CR;
// reading at the end of the file gives an empty line.
class ZeilenLeser
{
public:
    ZeilenLeser(QByteArrayView bytes) : m_bytes(bytes), m_hatCr(bytes.contains('\r')) {}

    [[nodiscard]] bool amEnde() const { return m_pos >= m_bytes.size(); }

    QByteArrayView naechste()
    {
        if (amEnde())
            return {};
        const char *anfang = m_bytes.data() + m_pos;
        const qsizetype rest = m_bytes.size() - m_pos;
        qsizetype laenge = rest;
        if (!m_hatCr) {
            if (const void *lf = std::memchr(anfang, '\n', size_t(rest)))
                laenge = static_cast<const char *>(lf) - anfang;
        } else {
            for (qsizetype k = 0; k < rest; ++k) {
                if (anfang[k] == '\n' || anfang[k] == '\r') {
                    laenge = k;
                    break;
                }
            }
        }
        m_pos += laenge;
        if (m_pos < m_bytes.size()) {
            const bool crlf = m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n';
            m_pos += crlf ? 2 : 1;
        }
        return {anfang, laenge};
    }

private:
    QByteArrayView m_bytes;
    bool m_hatCr;
    qsizetype m_pos = 0;
};

bool gleichOhneFall(QByteArrayView zeile, QLatin1StringView text)
{
    return zeile.size() == text.size() && QLatin1StringView(zeile).compare(text, Qt::CaseInsensitive) == 0;
}

class Dekodierer
{
public:
    explicit Dekodierer(Kodierung k) : m_kodierung(k) {}
    QString operator()(QByteArrayView b) const
    {
        return m_kodierung == Kodierung::Utf8 ? QString::fromUtf8(b) : ausCp1252(b);
    }

private:
    Kodierung m_kodierung;
};

// Positions of the first n "#" in s, -1 where there are fewer.
template<size_t N>
std::array<qsizetype, N> trennerIn(QStringView s)
{
    std::array<qsizetype, N> p;
    qsizetype von = 0;
    for (size_t k = 0; k < N; ++k) {
        p[k] = von < 0 ? -1 : s.indexOf(u'#', von);
        von = p[k] < 0 ? -1 : p[k] + 1;
    }
    return p;
}

Eintrag eintragAus(QByteArrayView zeile, const Dekodierer &dekodiere)
{
    // Text after a fourth "#" is ignored; "#" is one byte in both encodings.
    qsizetype ende = zeile.size();
    qsizetype von = 0;
    for (int k = 0; k < 4; ++k) {
        const qsizetype p = zeile.indexOf('#', von);
        if (p < 0)
            break;
        if (k == 3)
            ende = p;
        von = p + 1;
    }
    QString text = dekodiere(zeile.first(ende));
    auto t = trennerIn<3>(text);
    for (qsizetype &p : t) {
        if (p < 0) {
            text.append(u'#');
            p = text.size() - 1;
        }
    }
    // Only deutsch carries "<br>" for a line break.
    const QStringView deutsch = QStringView(text).sliced(t[0] + 1, t[1] - t[0] - 1);
    if (deutsch.contains(Umbruch, Qt::CaseInsensitive)) {
        QString neu = deutsch.toString();
        neu.replace(Umbruch, QStringLiteral("\n"), Qt::CaseInsensitive);
        text = QStringView(text).first(t[0] + 1) % neu % QStringView(text).sliced(t[1]);
        t = trennerIn<3>(text);
        // deutsch holds no "#", so the separators are found again where they were
    }
    return Eintrag::ausZeile(std::move(text), t);
}

QString ueberschriftenAus(QByteArrayView zeile, const Dekodierer &dekodiere)
{
    const QString text = dekodiere(zeile);
    const auto felder = QStringView(text).split(u'#');
    QStringList teile;
    for (qsizetype f = 1; f <= 4; ++f)
        teile.append(f < felder.size() ? felder[f].toString() : QString());
    return teile.join(u'\t');
}

} // namespace

Ergebnis lesen(QByteArrayView bytes, Modus modus)
{
    Ergebnis e;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    e.kodierung = bytes.isValidUtf8() ? Kodierung::Utf8 : Kodierung::Windows1252;
    const Dekodierer dekodiere(e.kodierung);

    ZeilenLeser leser(bytes);
    const QString erste = dekodiere(leser.naechste());
    if (erste.compare(Kopfzeile, Qt::CaseInsensitive) != 0)
        return e;
    e.kopfzeileOk = true;

    if (modus == Modus::Hinzu)
        leser.naechste();

    // No more entries than line ends: reserving once avoids regrowing a large table.
    qsizetype zeilenEnden = std::count(bytes.begin(), bytes.end(), '\n');
    if (zeilenEnden == 0)
        zeilenEnden = std::count(bytes.begin(), bytes.end(), '\r');
    e.zeilen.reserve(size_t(zeilenEnden + 1));
    const QLatin1StringView ende("<Ende Zeilentabelle>");
    do {
        const QByteArrayView zeile = leser.naechste();
        if (gleichOhneFall(zeile, ende))
            break;
        if (modus == Modus::Laden) {
            if (zeile.size() >= 7 && gleichOhneFall(zeile.first(7), QLatin1StringView("<Title>"))) {
                e.ueberschriften = ueberschriftenAus(zeile, dekodiere);
                continue;
            }
            if (zeile.isEmpty())
                continue;
        }
        e.zeilen.push_back(eintragAus(zeile, dekodiere));
    } while (!leser.amEnde());
    return e;
}

QString zeile(const Eintrag &eintrag)
{
    QString deutsch = eintrag.cell(1).trimmed().toString();
    deutsch.replace(QStringLiteral("\r\n"), Umbruch);
    deutsch.replace(u'\n', Umbruch);
    deutsch.replace(u'\r', Umbruch);
    return eintrag.cell(0).trimmed() % u'#' % deutsch % u'#' % eintrag.cell(2).trimmed() % u'#'
           % eintrag.cell(3).trimmed();
}

void zeileAnhaengen(const Eintrag &eintrag, QByteArray &out)
{
    const QString z = zeile(eintrag);
    if (z == QLatin1StringView("###"))
        return;
    out.append(z.toUtf8());
    out.append('\n');
}

QByteArray dateiAnfang()
{
    return Kopfzeile.toUtf8() + "\n\n";
}

} // namespace LexikonFormat
