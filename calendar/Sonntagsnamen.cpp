#include "calendar/Sonntagsnamen.h"

#include "calendar/Festtabellen.h"
#include "calendar/Tagzaehlung.h"

#include <QStringBuilder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Festname
{
    QStringView streifen;
    QStringView latein;
    QStringView deutsch;
};

// The strip's own names that are not the church books' ones.
constexpr std::array Eigene{
    Festname{u"Circumcisio", u"Circumcisio Domini", u"Neujahr"},
    Festname{u"DominicaPostCircumcisio", u"Dominica post Circumcisionem", u"Sonntag nach Neujahr"},
    Festname{u"Epiphanias", u"Epiphania Domini", u"Epiphanias"},
    Festname{u"DominicaPostEpiphania", u"Dominica 1 post Epiphaniam", u"1. Sonntag nach Epiphanias"},
    Festname{u"1Advent", u"Dominica 1 Adventus", u"1. Advent"},
    Festname{u"2Advent", u"Dominica 2 Adventus", u"2. Advent"},
    Festname{u"3Advent", u"Dominica 3 Adventus", u"3. Advent"},
    Festname{u"4Advent", u"Dominica 4 Adventus", u"4. Advent"},
    Festname{u"NativitasDomini", u"Nativitas Domini", u"Christtag"},
    Festname{u"DominicaPostNativitas", u"Dominica post Nativitatem", u"Sonntag nach Weihnachten"},
};

constexpr std::array<QStringView, 7> Ferien{u"dominica",     u"feria secunda", u"feria tertia", u"feria quarta",
                                            u"feria quinta", u"feria sexta",   u"sabbato"};

bool hatForm(QStringView namen, QStringView gesucht)
{
    for (const QStringView form : namen.tokenize(u'|')) {
        if (form == gesucht)
            return true;
    }
    return false;
}

} // namespace

namespace Sonntagsnamen {

Sonntagsname von(const QString &streifen, const Gebiet &g)
{
    for (const Festname &n : Eigene) {
        if (streifen == n.streifen)
            return {n.latein.toString(), n.deutsch.toString()};
    }
    const QString zahl = streifen.section(u'.', 0, 0);
    if (streifen.endsWith(u". PostEpiphania"))
        return {u"Dominica " % zahl % u" post Epiphaniam", zahl % u". Sonntag nach Epiphanias"};
    if (streifen.endsWith(u". PostTrinitatis")) {
        if (g.evangelisch)
            return {u"Dominica " % zahl % u" post Trinitatis", zahl % u". Sonntag nach Trinitatis"};
        // The Roman count starts at Pentecost, so Trinity Sunday is the first after it.
        const QString pfingsten = QString::number(zahl.toInt() + 1);
        return {u"Dominica " % pfingsten % u" post Pentecosten", pfingsten % u". Sonntag nach Pfingsten"};
    }
    for (const BeweglicherTag &b : Festtabellen::beweglicheTage()) {
        if (b.sonntag && hatForm(b.namen, streifen))
            return {b.namen.left(b.namen.indexOf(u'|')).toString(), b.deutsch.toString()};
    }
    return {streifen, streifen};
}

QString feria(int wochentag)
{
    return Ferien.at(wochentag).toString();
}

QString imKirchenjahr(int wochentag, const Sonntagsname &s)
{
    if (wochentag == 0)
        return s.latein == s.deutsch ? s.deutsch : s.deutsch % u" (" % s.latein % u')';
    // "nach dem 5. Sonntag nach Trinitatis", "nach dem Ostersonntag", but "nach Oculi".
    const bool mitArtikel = s.deutsch.front().isDigit() || s.deutsch.startsWith(u"Sonntag")
                            || s.deutsch.endsWith(u"sonntag") || s.deutsch.endsWith(u"Advent");
    const QString lateinNach = s.latein.startsWith(u"Dominica ") ? u"Dominicam" % s.latein.mid(8) : s.latein;
    return Tagzaehlung::Wochentagsnamen.at(size_t(wochentag)) % (mitArtikel ? u" nach dem "_s : u" nach "_s) % s.deutsch
           % u" (" % feria(wochentag) % u" post " % lateinNach % u')';
}

} // namespace Sonntagsnamen
