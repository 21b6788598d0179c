#include "calendar/DatierungIntern.h"

#include <QRegularExpression>

// The words of a formula and the word lists the reader knows.

using namespace Qt::StringLiterals;
using namespace DatierungIntern;

namespace {

struct Wochentagswort
{
    QStringView wort;
    int tag; // 0 Sunday
};

// The weekdays as church books write them (histadfontes, "Tagesbezeichnungen"; Wikipedia,
// "Mittelalterliche Wochentagszählung": dominica, feria secunda … sexta, sabbatum).
constexpr std::array Wochentagswoerter{
    Wochentagswort{u"dominica", 0},    Wochentagswort{u"dominicam", 0},  Wochentagswort{u"dominicae", 0},
    Wochentagswort{u"dominico", 0},    Wochentagswort{u"dom", 0},        Wochentagswort{u"dnca", 0},
    Wochentagswort{u"dnica", 0},       Wochentagswort{u"dominicis", 0},  Wochentagswort{u"sonntag", 0},
    Wochentagswort{u"sonntags", 0},    Wochentagswort{u"sonntage", 0},   Wochentagswort{u"sonntagen", 0},
    Wochentagswort{u"montag", 1},      Wochentagswort{u"montags", 1},    Wochentagswort{u"dienstag", 2},
    Wochentagswort{u"dinstag", 2},     Wochentagswort{u"dienstags", 2},  Wochentagswort{u"erchtag", 2},
    Wochentagswort{u"ertag", 2},       Wochentagswort{u"eritag", 2},     Wochentagswort{u"zinstag", 2},
    Wochentagswort{u"aftermontag", 2}, Wochentagswort{u"mittwoch", 3},   Wochentagswort{u"mittwochs", 3},
    Wochentagswort{u"mittwochen", 3},  Wochentagswort{u"donnerstag", 4}, Wochentagswort{u"donnerstags", 4},
    Wochentagswort{u"pfinztag", 4},    Wochentagswort{u"freitag", 5},    Wochentagswort{u"freytag", 5},
    Wochentagswort{u"freitags", 5},    Wochentagswort{u"sonnabend", 6},  Wochentagswort{u"sonnabends", 6},
    Wochentagswort{u"samstag", 6},     Wochentagswort{u"sambstag", 6},   Wochentagswort{u"samstags", 6},
    Wochentagswort{u"sabbato", 6},     Wochentagswort{u"sabbatho", 6},   Wochentagswort{u"sabbatum", 6},
    Wochentagswort{u"sabbati", 6},     Wochentagswort{u"sabbatinus", 6},
};

struct Monatswort
{
    QStringView wort;
    int monat;
};

// Month names beside the Latin ones: German, their abbreviations, and the old German names
// (teddybrum.de "Alte Monatsnamen", erhard-bohnenberger.de, stadtmuseum.zwettl.at). The sources
// agree on these; Zwettl alone also gives "Herbstmond" for November, which is left out here.
constexpr std::array Monatswoerter{
    Monatswort{u"jan", 1},         Monatswort{u"jänner", 1},     Monatswort{u"jenner", 1},
    Monatswort{u"hartung", 1},     Monatswort{u"hartmond", 1},   Monatswort{u"feb", 2},
    Monatswort{u"febr", 2},        Monatswort{u"feber", 2},      Monatswort{u"hornung", 2},
    Monatswort{u"mar", 3},         Monatswort{u"mär", 3},        Monatswort{u"märz", 3},
    Monatswort{u"maerz", 3},       Monatswort{u"lenzing", 3},    Monatswort{u"lenzmonat", 3},
    Monatswort{u"lenzmond", 3},    Monatswort{u"apr", 4},        Monatswort{u"ostermonat", 4},
    Monatswort{u"ostermond", 4},   Monatswort{u"wonnemonat", 5}, Monatswort{u"wonnemond", 5},
    Monatswort{u"jun", 6},         Monatswort{u"brachmonat", 6}, Monatswort{u"brachmond", 6},
    Monatswort{u"brachet", 6},     Monatswort{u"jul", 7},        Monatswort{u"heumonat", 7},
    Monatswort{u"heumond", 7},     Monatswort{u"heuert", 7},     Monatswort{u"aug", 8},
    Monatswort{u"erntemonat", 8},  Monatswort{u"erntemond", 8},  Monatswort{u"ernting", 8},
    Monatswort{u"sep", 9},         Monatswort{u"sept", 9},       Monatswort{u"herbstmonat", 9},
    Monatswort{u"herbstmond", 9},  Monatswort{u"scheiding", 9},  Monatswort{u"oct", 10},
    Monatswort{u"okt", 10},        Monatswort{u"weinmonat", 10}, Monatswort{u"weinmond", 10},
    Monatswort{u"gilbhart", 10},   Monatswort{u"gilbhard", 10},  Monatswort{u"nov", 11},
    Monatswort{u"nebelmonat", 11}, Monatswort{u"nebelmond", 11}, Monatswort{u"nebelung", 11},
    Monatswort{u"dec", 12},        Monatswort{u"dez", 12},       Monatswort{u"christmonat", 12},
    Monatswort{u"christmond", 12}, Monatswort{u"julmond", 12},
};

// Latin month stems; a case ending follows ("Martii", "Martias", "Septembris", "Octobres").
constexpr std::array Monatsstaemme{
    Monatswort{u"januar", 1},  Monatswort{u"februar", 2}, Monatswort{u"mart", 3},    Monatswort{u"april", 4},
    Monatswort{u"mai", 5},     Monatswort{u"jun", 6},     Monatswort{u"jul", 7},     Monatswort{u"quintil", 7},
    Monatswort{u"august", 8},  Monatswort{u"sextil", 8},  Monatswort{u"septemb", 9}, Monatswort{u"octob", 10},
    Monatswort{u"novemb", 11}, Monatswort{u"decemb", 12},
};
constexpr std::array Monatsendungen{u"",   u"s",  u"us",  u"i",   u"o",  u"um",  u"as",  u"is",  u"ibus",  u"es",
                                    u"er", u"ae", u"ius", u"ias", u"ii", u"iis", u"ris", u"res", u"ribus", u"re"};

} // namespace

namespace DatierungIntern {

std::vector<Wort> zerlegen(QStringView formel)
{
    std::vector<Wort> woerter;
    QString aktuell;
    auto fertig = [&] {
        const QString f = falten(aktuell);
        if (!f.isEmpty())
            woerter.push_back({aktuell, f});
        aktuell.clear();
    };
    for (qsizetype i = 0; i < formel.size(); ++i) {
        const QChar c = formel[i];
        if (c.isSpace() || c == u',' || c == u';' || c == u':' || c == u'(' || c == u')' || c == u'/' || c == u'„'
            || c == u'“' || c == u'"') {
            fertig();
            continue;
        }
        aktuell.append(c);
        if (c == u'.') {
            const QChar vorher = i > 0 ? formel[i - 1] : QChar();
            const QChar nachher = i + 1 < formel.size() ? formel[i + 1] : QChar();
            if (!(vorher.isDigit() && nachher.isDigit()))
                fertig();
        }
    }
    fertig();
    return woerter;
}

const Sprachschatz &sprachschatz()
{
    static const Sprachschatz s = [] {
        Sprachschatz r;
        Woerter &w = r.w;
        for (const auto &[wort, tag] : Wochentagswoerter) {
            r.wochentage.insert(falten(wort), tag);
            w.bekannt.insert(falten(wort));
        }
        for (const auto &[wort, monat] : Monatswoerter) {
            r.monate.insert(falten(wort), monat);
            w.bekannt.insert(falten(wort));
        }
        for (const auto &[wort, monat] : Monatsstaemme)
            r.monatsstaemme.append({falten(wort), monat});
        for (const QStringView e : Monatsendungen)
            r.monatsendungen.insert(falten(e));
        r.feria = w.liste({u"feria", u"fer", u"feriam", u"feriae", u"ferie"});
        r.nach = w.liste({u"nach", u"post", u"p", u"na", u"nechst", u"nächst", u"negst"});
        r.vor = w.liste({u"vor", u"ante", u"a"});
        r.artikel = w.liste({u"dem", u"der", u"den", u"des", u"das", u"sankt"});
        r.namensvorsatz = w.liste(
            {u"festum",  u"festo",    u"festi",   u"in",       u"am",     u"an",    u"s",     u"st",      u"sct",
             u"sancti",  u"sanctae",  u"sanctus", u"sancta",   u"sanct",  u"sankt", u"hl",    u"heil",    u"heiligen",
             u"heilige", u"heiliger", u"heilig",  u"dominica", u"dom",    u"dnca",  u"dnica", u"sonntag", u"sonntags",
             u"des",     u"der",      u"dem",     u"den",      u"tag",    u"tage",  u"die",   u"diem",    u"dies",
             u"zu",      u"uf",       u"auf",     u"unser",    u"lieben", u"frau",  u"frauen"});
        r.namensnachsatz = w.liste({u"tag", u"tage", u"tages", u"fest", u"feste", u"festes", u"feier"});
        r.vigil = w.liste({u"vigilia", u"vigiliam", u"vigiliae", u"vigil", u"vigilie", u"vorabend", u"abend"});
        r.oktav = w.liste(
            {u"octava", u"octavam", u"octavae", u"octavis", u"octavo", u"oktav", u"oktave", u"octav", u"octave"});
        r.quindena = w.liste({u"quindena", u"quindenam", u"quindenis", u"quindene"});
        r.crastino = w.liste({u"crastino", u"crastina", u"crastinum", u"postridie"});
        r.tagWort = w.liste({u"tag", u"tage", u"tags"});
        r.tageWort = w.liste({u"tage", u"tagen", u"tag", u"dies", u"diebus", u"dierum"});
        r.advent = w.liste({u"advent", u"adventus", u"adventu", u"adventum", u"adventssonntag", u"adventsonntag",
                            u"adventes", u"advents"});
        r.jahrVorsatz = w.liste({u"anno", u"ao", u"anni", u"domini", u"dni", u"a", u"d", u"jahr", u"jahre", u"jahres",
                                 u"im", u"des", u"in", u"christi"});
        r.jahrMarke = w.liste({u"anno", u"ao", u"anni", u"domini", u"dni", u"jahr", u"jahre", u"jahres", u"christi"});
        r.quatember = w.liste({u"quatember", u"quatemper", u"quatertemper", u"quatuortemper"});
        r.quatuor = w.liste({u"quatuor", u"quattuor", u"quator"});
        r.tempora = w.liste({u"temporum", u"tempora", u"tempore", u"temporibus"});
        r.kalenden = w.liste({u"kal", u"kalendas", u"kalendis", u"kalendae", u"kalendarum", u"kl", u"cal", u"calendas",
                              u"calendis", u"calendae"});
        r.nonenW = w.liste({u"non", u"nonas", u"nonis", u"nonae", u"nonarum"});
        r.idenW = w.liste({u"id", u"idus", u"idibus", u"iduum"});
        r.pridie = w.liste({u"pridie", u"pr", u"prid"});
        r.ante = w.liste({u"ante", u"a"});
        r.diem = w.liste({u"diem", u"d", u"die"});
        r.bis = w.liste({u"bis", u"bissexto", u"bissextum"});
        r.datumsVorsatz = w.liste({u"die", u"den", u"am", u"an", u"der", u"dem", u"diem", u"des"});
        r.mensis = w.liste({u"mensis", u"monats", u"des", u"im", u"in", u"monat", u"mense"});
        r.tagesZusatz = w.liste({u"im", u"in", u"der", u"die", u"post", u"nach", u"p", u"des", u"quatuor", u"quattuor",
                                 u"temporum", u"tempora", u"tempore", u"am", u"an", u"woche", u"wochen"});
        // The four Ember weeks: after Invocavit, in Whitsun week, after the Exaltation of the
        // Cross (14 September) and after Lucy (13 December).
        r.quatemberZeiten[0] =
            w.liste({u"quadragesima", u"quadragesimae", u"quadragesimam", u"cinerum", u"invocavit", u"invocabit",
                     u"reminiscere", u"fasten", u"fastenzeit", u"frühling", u"frühlings", u"asche", u"aschermittwoch"});
        r.quatemberZeiten[1] = w.liste({u"pentecostes", u"pentecosten", u"pentecoste", u"pfingsten", u"pfingst",
                                        u"pfingstwoche", u"trinitatis", u"sommer", u"sommers"});
        r.quatemberZeiten[2] = w.liste({u"crucis", u"kreuz", u"kreuzes", u"kreuzerhöhung", u"exaltationis",
                                        u"exaltationem", u"herbst", u"herbstes", u"september", u"septembris"});
        r.quatemberZeiten[3] = w.liste({u"luciae", u"lucie", u"lucia", u"luzia", u"luzei", u"lucien", u"adventus",
                                        u"advent", u"winter", u"winters", u"december", u"decembris"});
        // Forms the table may not spell out, by the form a row has.
        const std::initializer_list<std::pair<QStringView, QStringView>> aliase{
            {u"Weihnachten", u"Nativitas Domini"},
            {u"Weihnacht", u"Nativitas Domini"},
            {u"Weihnachtsfest", u"Nativitas Domini"},
            {u"Christfest", u"Nativitas Domini"},
            {u"1. Weihnachtstag", u"Nativitas Domini"},
            {u"erster Weihnachtstag", u"Nativitas Domini"},
            {u"Nativitatis Domini", u"Nativitas Domini"},
            {u"Natalis Domini", u"Nativitas Domini"},
            {u"Epiphaniam", u"Epiphania Domini"},
            {u"Epiphanias", u"Epiphania Domini"},
            {u"Epiphaniae", u"Epiphania Domini"},
            {u"Epiphaniae Domini", u"Epiphania Domini"},
            {u"Epiphaniam Domini", u"Epiphania Domini"},
            {u"Epiphania", u"Epiphania Domini"},
            {u"Epiph", u"Epiphania Domini"},
            {u"Epiphanie", u"Epiphania Domini"},
            {u"Dreikönig", u"Epiphania Domini"},
            {u"Dreikönigstag", u"Epiphania Domini"},
            {u"Dreikönige", u"Epiphania Domini"},
            {u"Drei Könige", u"Epiphania Domini"},
            {u"Heilig Dreikönig", u"Epiphania Domini"},
            {u"Trinitatem", u"Trinitatis"},
            {u"Trin", u"Trinitatis"},
            {u"Trinit", u"Trinitatis"},
            {u"Trinitat", u"Trinitatis"},
            {u"SS Trinitatis", u"Trinitatis"},
            {u"Dreifaltigkeit", u"Trinitatis"},
            {u"Dreieinigkeit", u"Trinitatis"},
            {u"Dreieinigkeitsfest", u"Trinitatis"},
            {u"Pentecosten", u"Pentecoste"},
            {u"Pentecostem", u"Pentecoste"},
            {u"Pent", u"Pentecoste"},
            {u"Pentec", u"Pentecoste"},
            {u"Pfingstfest", u"Pentecoste"},
            {u"Pasch", u"Pascha"},
            {u"Paschatos", u"Pascha"},
            {u"Osterfest", u"Pascha"},
            {u"Circumcisionis Domini", u"Circumcisio Domini"},
            {u"Circumcisionem Domini", u"Circumcisio Domini"},
            {u"Neujahrstag", u"Circumcisio Domini"},
            {u"Neues Jahr", u"Circumcisio Domini"},
        };
        for (const auto &[von, nach] : aliase) {
            r.aliase.insert(falten(von), falten(nach));
            for (const QStringView t : von.split(u' '))
                w.bekannt.insert(falten(t));
        }
        return r;
    }();
    return s;
}

std::optional<int> monat(const QString &f)
{
    const Sprachschatz &s = sprachschatz();
    if (const auto it = s.monate.constFind(f); it != s.monate.cend())
        return *it;
    // "7bris", "8ber", "Xbris", "10ber": the months named after their number in the Roman year.
    static const QRegularExpression Zahlmonat(u"^(7|8|9|10|x)b(ris|er|re|r|rs)?$"_s);
    if (const auto m = Zahlmonat.match(f); m.hasMatch()) {
        const QString z = m.captured(1);
        return z == u"x" ? 12 : z.toInt() + 2;
    }
    for (const auto &[stamm, nummer] : s.monatsstaemme) {
        if (f.startsWith(stamm) && s.monatsendungen.contains(f.mid(stamm.size())))
            return nummer;
    }
    return std::nullopt;
}

} // namespace DatierungIntern
