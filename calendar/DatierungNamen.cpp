#include "calendar/DatierungIntern.h"

#include <QStringBuilder>

#include <algorithm>
#include <tuple>

// The feasts and Sundays of the tables by their names, and how a reading built on one names it.

using namespace Qt::StringLiterals;
using namespace DatierungIntern;

namespace {

// The other cases records put a feast's name in, where the table has one form of it: the noun
// of "Purificatio Mariae" as "post Purificationem", "in vigilia Assumptionis", the first
// declension ("Cathedra Petri", "Cathedrae Petri"), and "Mariä" as "Maria" or "Marien".
QStringList beugungen(const QString &form)
{
    QStringList r;
    const qsizetype leer = form.indexOf(u' ');
    if (leer > 0) {
        const QString erstes = form.left(leer);
        const QString rest = form.mid(leer);
        if (erstes.endsWith(u"tio") || erstes.endsWith(u"sio")) {
            for (const QStringView endung : {u"nis", u"nem", u"ne"})
                r.append(erstes + endung + rest);
        } else if (erstes == u"Nativitas") {
            for (const QStringView endung : {u"Nativitatis", u"Nativitatem", u"Nativitate"})
                r.append(endung + rest);
        } else if (erstes.endsWith(u'a')) {
            for (const QStringView endung : {u"ae", u"am"})
                r.append(erstes.chopped(1) + endung + rest);
        }
    }
    for (const QStringView maria : {u"Mariä", u"Mariae"}) {
        if (form.contains(maria)) {
            for (const QStringView andere : {u"Maria", u"Marien"})
                r.append(QString(form).replace(maria.toString(), andere.toString()));
        }
    }
    return r;
}

QString deutscherBezug(const Zeile &z)
{
    if (z.beweglich) {
        const QStringView d = z.beweglich->deutsch;
        if (!z.beweglich->sonntag)
            return d.toString();
        if (d == u"Ostersonntag")
            return u"Ostern"_s;
        if (d == u"Pfingstsonntag")
            return u"Pfingsten"_s;
        return Festtage::ersterName(z.beweglich->namen);
    }
    const QStringView d = z.fest->deutsch;
    if (d == u"Heilige Drei Könige")
        return u"Epiphanias"_s;
    if (d == u"Christtag")
        return u"Weihnachten"_s;
    return d.toString();
}

// The accusative after "post"/"ante" and the genitive after "vigilia"/"octava" where the name
// the table shows is neither: the feasts named by a noun in -tio/-sio ("Purificatio Mariae",
// "post Purificationem Mariae") or "Nativitas", and a few of the great feasts.
std::pair<QString, QString> lateinischerBezug(const QString &name)
{
    const qsizetype leer = name.indexOf(u' ');
    const QString erstes = name.left(leer);
    const QString rest = leer < 0 ? QString() : name.mid(leer);
    if (erstes.endsWith(u"tio") || erstes.endsWith(u"sio"))
        return {erstes + u"nem"_s + rest, erstes + u"nis"_s + rest};
    if (erstes == u"Nativitas")
        return {u"Nativitatem"_s + rest, u"Nativitatis"_s + rest};
    static const QHash<QString, std::pair<QString, QString>> Formen{
        {u"Pascha"_s, {u"Pascha"_s, u"Paschae"_s}},
        {u"Pentecoste"_s, {u"Pentecosten"_s, u"Pentecostes"_s}},
        {u"Epiphania Domini"_s, {u"Epiphaniam Domini"_s, u"Epiphaniae Domini"_s}},
    };
    return Formen.value(name, {name, name});
}

} // namespace

namespace DatierungIntern {

const Namensindex &namensindex()
{
    static const Namensindex index = [] {
        Namensindex r;
        auto eintragen = [&r](QStringView formen, QStringView deutsch, Zeile z) {
            QStringList alle;
            for (const QStringView form : formen.split(u'|'))
                alle.append(form.toString());
            alle.append(deutsch.toString());
            const qsizetype tabellenformen = alle.size();
            for (qsizetype i = 0; i < tabellenformen; ++i)
                alle.append(beugungen(alle[i]));
            for (const QString &form : std::as_const(alle)) {
                // "Vigilia Laurentii", "Octava Martini": the reader counts these from the feast
                // itself, so that a vigil falling on a Sunday moves to the Saturday; the rows
                // stay for the feast list.
                if (form.startsWith(u"Vigilia ") || form.startsWith(u"Octava"))
                    continue;
                QList<Zeile> &zeilen = r.namen[falten(form)];
                if (zeilen.isEmpty() || zeilen.back().fest != z.fest || zeilen.back().beweglich != z.beweglich)
                    zeilen.append(z);
                for (const QStringView wort : QStringView(form).split(u' '))
                    r.woerter.insert(falten(wort));
            }
        };
        for (const FesterTag &f : Festtabellen::festeTage())
            eintragen(f.namen, f.deutsch, {&f, nullptr});
        for (const BeweglicherTag &b : Festtabellen::beweglicheTage())
            eintragen(b.namen, b.deutsch, {nullptr, &b});
        return r;
    }();
    return index;
}

// The words of the formula that no list knows; the first of them is named.
Ergebnis Leser::fehler(size_t a, size_t b) const
{
    const Namensindex &index = namensindex();
    for (size_t i = a; i < b; ++i) {
        const QString &f = w[i].f;
        if (s.w.bekannt.contains(f) || index.woerter.contains(f) || s.wochentage.contains(f) || monat(f)
            || zahl(i, i + 1))
            continue;
        return Ergebnis::falsch(u"„"_s % w[i].roh % u"“ wurde nicht verstanden.", w[i].roh);
    }
    const QString ganz = text(a, b);
    return Ergebnis::falsch(u"„"_s % ganz % u"“ wurde nicht verstanden.", ganz);
}

Ergebnis Leser::ausZeilen(const QList<Zeile> &zeilen, const QString &geschrieben) const
{
    Ergebnis e;
    bool nochNicht = false;
    bool nichtHier = false;
    QStringList ausgefallen;
    for (const Zeile &z : zeilen) {
        Treffer t;
        QStringView namen;
        if (z.fest) {
            if (!Festtage::giltIn(z.fest->konfession, g)) {
                continue;
            }
            const auto tag = Festtage::tag(*z.fest, jahr, g);
            if (!tag) {
                ausgefallen.append(Festtage::ersterName(z.fest->namen));
                continue;
            }
            t.tag = *tag;
            t.deutsch = z.fest->deutsch.toString();
            t.regel = z.fest->regel.toString();
            namen = z.fest->namen;
        } else {
            if (!Festtage::giltIn(z.beweglich->konfession, g)) {
                continue;
            }
            if (jahr < z.beweglich->abJahr) {
                nochNicht = true;
                continue;
            }
            if (!Festtage::gehalten(*z.beweglich, jahr, g)) {
                nichtHier = true;
                continue;
            }
            t.tag = Festtage::tag(*z.beweglich, jahr, g);
            t.deutsch = z.beweglich->deutsch.toString();
            t.regel = z.beweglich->regel.toString();
            namen = z.beweglich->namen;
        }
        t.latein = Festtage::ersterName(namen);
        t.deutschBezug = deutscherBezug(z);
        std::tie(t.lateinBezug, t.lateinGenitiv) = lateinischerBezug(t.latein);
        e.treffer.append(t);
    }
    if (!e.treffer.isEmpty())
        return e;
    if (!ausgefallen.isEmpty())
        return Ergebnis::falsch(u"„"_s % geschrieben % u"“ fiel "_s % QString::number(jahr)
                                    % u" in diesem Gebiet aus: der Kalenderwechsel übersprang den Tag.",
                                geschrieben);
    if (nochNicht)
        return Ergebnis::falsch(u"„"_s % geschrieben % u"“ wurde "_s % QString::number(jahr) % u" noch nicht gefeiert.",
                                geschrieben);
    if (nichtHier)
        return Ergebnis::falsch(u"„"_s % geschrieben % u"“ wurde "_s % QString::number(jahr)
                                    % u" in diesem Gebiet nicht gefeiert.",
                                geschrieben);
    return Ergebnis::falsch(u"„"_s % geschrieben % u"“ wurde in diesem Gebiet nicht gefeiert (andere Konfession).",
                            geschrieben);
}

// A feast or Sunday by a form of its table row. With `abstreifen`, the words records put before
// and after a name ("in festo", "S.", "Sankt", "…tag") are tried away, each only when the rest
// then is a name.
std::optional<Ergebnis> Leser::name(size_t a, size_t b, bool abstreifen) const
{
    const Namensindex &index = namensindex();
    auto suche = [&](const QString &schluessel) -> const QList<Zeile> * {
        if (const auto it = index.namen.constFind(schluessel); it != index.namen.cend())
            return &*it;
        if (const auto al = s.aliase.constFind(schluessel); al != s.aliase.cend()) {
            if (const auto it = index.namen.constFind(*al); it != index.namen.cend())
                return &*it;
        }
        return nullptr;
    };
    for (size_t anfang = a; anfang < b; ++anfang) {
        // Folded as a whole, as the table's forms are: a letter doubled across two words
        // ("Purificationem Mariae") folds as within one.
        const QString schluessel = falten(text(anfang, b));
        if (const QList<Zeile> *z = suche(schluessel))
            return ausZeilen(*z, text(anfang, b));
        if (abstreifen) {
            for (const QString &nachsatz : s.namensnachsatz) {
                if (schluessel.size() > nachsatz.size() && schluessel.endsWith(nachsatz)) {
                    if (const QList<Zeile> *z = suche(schluessel.chopped(nachsatz.size())))
                        return ausZeilen(*z, text(anfang, b));
                }
            }
            // A genitive "s" of a German name: "Martins Tag", "Laurentius'".
            if (schluessel.endsWith(u's')) {
                if (const QList<Zeile> *z = suche(schluessel.chopped(1)))
                    return ausZeilen(*z, text(anfang, b));
            }
            // A name cut short with a full stop ("Mich.", "Barthol."): read when all the forms
            // it begins lead to the same rows, never guessed among several feasts.
            if (w[b - 1].roh.endsWith(u'.') && schluessel.size() >= 3) {
                const QList<Zeile> *gefunden = nullptr;
                bool eindeutig = true;
                auto gleich = [](const QList<Zeile> &x, const QList<Zeile> &y) {
                    return std::equal(x.cbegin(), x.cend(), y.cbegin(), y.cend(), [](const Zeile &p, const Zeile &q) {
                        return p.fest == q.fest && p.beweglich == q.beweglich;
                    });
                };
                // Among several feasts, the one whose own name (the first of its row) the
                // abbreviation begins: "Mich." is Michaelis, not "Michaelis in Monte".
                auto ersterNameBeginnt = [&schluessel](const QList<Zeile> &zeilen) {
                    const Zeile &z = zeilen.front();
                    return falten(Festtage::ersterName(z.fest ? z.fest->namen : z.beweglich->namen))
                        .startsWith(schluessel);
                };
                const QList<Zeile> *vorrang = nullptr;
                bool vorrangEindeutig = true;
                for (auto it = index.namen.cbegin(); it != index.namen.cend(); ++it) {
                    if (!it.key().startsWith(schluessel))
                        continue;
                    if (gefunden && !gleich(*gefunden, *it))
                        eindeutig = false;
                    gefunden = &*it;
                    if (ersterNameBeginnt(*it)) {
                        if (vorrang && !gleich(*vorrang, *it))
                            vorrangEindeutig = false;
                        vorrang = &*it;
                    }
                }
                if (!eindeutig && vorrang && vorrangEindeutig) {
                    gefunden = vorrang;
                    eindeutig = true;
                }
                if (gefunden && eindeutig)
                    return ausZeilen(*gefunden, text(anfang, b));
                if (gefunden)
                    return Ergebnis::falsch(u"„"_s % text(anfang, b)
                                                % u"“ kann mehrere Feste meinen; bitte den Namen ausschreiben.",
                                            text(anfang, b));
            }
        }
        if (!abstreifen || !s.namensvorsatz.contains(w[anfang].f))
            break;
    }
    return std::nullopt;
}

} // namespace DatierungIntern
