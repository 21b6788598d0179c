#include "calendar/DatierungIntern.h"
#include "calendar/Sonntagsnamen.h"

#include <QStringBuilder>

#include <cstdlib>

// Days placed by a weekday or counted from a feast: the Ember days, vigils and octaves, the
// days of Easter, Whitsun and Christmas week, and "feria tertia post Oculi".

using namespace Qt::StringLiterals;
using namespace DatierungIntern;

namespace DatierungIntern {

// The Ember days: Wednesday, Friday and Saturday after Invocavit, in Whitsun week, after
// 14 September and after 13 December. Calendariographie (Wien 1826, S. 65) and Meyers
// Konversations-Lexikon 1888 ("Quatember") give these four; a Merkvers "nach Asche, Pfingsten,
// Kreuz, Luzei". Where 14 September or 13 December is itself a Wednesday, the next Wednesday is
// meant (Calendariographie). "Sitten, Gebräuche und Narrheiten" (Berlin 1806) puts the summer
// one on the Wednesday after Trinity instead; the reader follows the majority, Whitsun week.
// The autumn one "after the third Sunday of September" (st-mauritius.ch) is the rule of the
// 20th century, not that of the church books.
std::optional<Ergebnis> Leser::quatember(size_t a, size_t b) const
{
    std::optional<size_t> marke;
    for (size_t i = a; i < b && !marke; ++i) {
        if (w[i].f.contains(u"quatember") || w[i].f.contains(u"quatemper")
            || (s.quatuor.contains(w[i].f) && ist(i + 1, b, s.tempora)))
            marke = i;
    }
    if (!marke)
        return std::nullopt;
    // "Montag nach Quatember Crucis": a day counted from an Ember day, read by the weekday forms.
    for (size_t i = a; i < *marke; ++i) {
        if (s.nach.contains(w[i].f) || s.vor.contains(w[i].f))
            return std::nullopt;
    }
    int tag = -1;
    int zeit = -1;
    auto zeitVon = [&](const QString &f) {
        for (int z = 0; z < 4; ++z) {
            if (s.quatemberZeiten[size_t(z)].contains(f))
                return z;
        }
        return -1;
    };
    for (size_t i = a; i < b; ++i) {
        const QString &f = w[i].f;
        const qsizetype q = f.indexOf(u"quatember") >= 0 ? f.indexOf(u"quatember") : f.indexOf(u"quatemper");
        if (q >= 0) {
            // "Quatembermittwoch", "Herbstquatember", "Pfingstquatembersamstag".
            const QString vorn = f.left(q);
            const QString hinten = f.mid(q + 9);
            if (!vorn.isEmpty()) {
                zeit = zeitVon(vorn);
                if (zeit < 0)
                    return fehler(i, i + 1);
            }
            if (!hinten.isEmpty()) {
                if (!s.wochentage.contains(hinten))
                    return fehler(i, i + 1);
                tag = s.wochentage.value(hinten);
            }
            continue;
        }
        if (s.feria.contains(f)) {
            const auto z = zahl(i + 1, b);
            if (!z)
                return fehler(i + 1, b);
            tag = z->wert - 1;
            i += size_t(z->woerter);
            continue;
        }
        if (s.wochentage.contains(f)) {
            tag = s.wochentage.value(f);
            continue;
        }
        if (const int z = zeitVon(f); z >= 0) {
            zeit = z;
            continue;
        }
        if (s.tagesZusatz.contains(f) || s.quatuor.contains(f) || s.tempora.contains(f))
            continue;
        return fehler(i, i + 1);
    }
    if (zeit < 0)
        return Ergebnis::falsch(
            u"Welcher Quatember? Bitte „Reminiscere“, „Pfingsten“, „Crucis“ oder „Luciae“ angeben."_s, text(a, b));
    if (tag < 0)
        tag = 3;
    if (tag != 3 && tag != 5 && tag != 6)
        return Ergebnis::falsch(u"Quatember sind Mittwoch, Freitag und Samstag."_s, text(a, b));
    const qint64 ostern = Gebiete::ostern(g, jahr);
    qint64 mittwoch = 0;
    switch (zeit) {
    case 0:
        mittwoch = ostern - 42 + 3;
        break;
    case 1:
        mittwoch = ostern + 49 + 3;
        break;
    case 2:
        mittwoch = Festtage::naechster(Festtage::tagAbDatum(g, {jahr, 9, 14}), 3);
        break;
    default:
        mittwoch = Festtage::naechster(Festtage::tagAbDatum(g, {jahr, 12, 13}), 3);
        break;
    }
    static constexpr std::array<QStringView, 4> Deutsch{u"nach Invocavit", u"nach Pfingsten", u"nach Kreuzerhöhung",
                                                        u"nach Luciae"};
    static constexpr std::array<QStringView, 4> Latein{u"Quadragesimae", u"Pentecostes", u"Crucis", u"Luciae"};
    Treffer t;
    t.tag = mittwoch + (tag - 3);
    t.deutsch =
        u"Quatember"_s % Tagzaehlung::Wochentagsnamen[size_t(tag)].toString().toLower() % u' ' % Deutsch[size_t(zeit)];
    t.latein = Sonntagsnamen::feria(tag) % u" quatuor temporum " % Latein[size_t(zeit)];
    alsBezug(t);
    Ergebnis e;
    e.treffer.append(t);
    return e;
}

// Days counted from a feast: "in vigilia X", "am Abend X", "Vorabend" (X − 1), "crastino X",
// "am Tag nach X" (X + 1), "octava X" (X + 7), "quindena X" (X + 14), "3 Tage nach X". The
// glossary of histadfontes (Universität Zürich) gives: vigilia the day before a feast, octava
// the eighth day after it, quindena the fourteenth day after it.
std::optional<Ergebnis> Leser::verschoben(size_t a, size_t b) const
{
    size_t i = a;
    while (i < b && (w[i].f == u"in" || w[i].f == u"am" || w[i].f == u"an" || w[i].f == u"die"))
        ++i;
    if (i >= b)
        return std::nullopt;
    enum class Art { Vigil, Abend, Tag, Oktav, Quindena, Tage };
    Art art = Art::Tag;
    int abstand = 0;
    if (s.vigil.contains(w[i].f)) {
        art = (w[i].f.startsWith(u"uigil")) ? Art::Vigil : Art::Abend;
        abstand = -1;
        ++i;
    } else if (s.crastino.contains(w[i].f)) {
        art = Art::Tag;
        abstand = 1;
        ++i;
    } else if (s.oktav.contains(w[i].f)) {
        art = Art::Oktav;
        abstand = 7;
        ++i;
    } else if (s.quindena.contains(w[i].f)) {
        art = Art::Quindena;
        abstand = 14;
        ++i;
    } else if (s.tagWort.contains(w[i].f) && (ist(i + 1, b, s.nach) || ist(i + 1, b, s.vor))) {
        art = Art::Tag;
        abstand = ist(i + 1, b, s.nach) ? 1 : -1;
        i += 2;
    } else if (const auto z = zahl(i, b);
               z && ist(i + size_t(z->woerter), b, s.tageWort)
               && (ist(i + size_t(z->woerter) + 1, b, s.nach) || ist(i + size_t(z->woerter) + 1, b, s.vor))) {
        art = Art::Tage;
        abstand = ist(i + size_t(z->woerter) + 1, b, s.nach) ? z->wert : -z->wert;
        i += size_t(z->woerter) + 2;
    } else {
        return std::nullopt;
    }
    // "Abend vor Martini", "Oktav von Ostern", "octava festi Paschae".
    while (i < b
           && (w[i].f == u"uon" || w[i].f == u"des" || w[i].f == u"der" || w[i].f == u"dem" || w[i].f == u"cu"
               || ((art == Art::Abend || art == Art::Vigil) && w[i].f == u"uor")))
        ++i;
    if (i >= b)
        return fehler(a, b);
    Ergebnis x = ausdruck(i, b);
    if (!x.gelesen())
        return x;
    Ergebnis e;
    for (const Treffer &bezug : x.treffer) {
        Treffer t;
        t.regel = bezug.regel;
        t.tag = bezug.tag + abstand;
        const QString n = bezug.deutschBezug.startsWith(u"dem ") ? bezug.deutschBezug.mid(4) : bezug.deutschBezug;
        switch (art) {
        case Art::Vigil:
            t.deutsch = u"Vigil von "_s + n;
            t.latein = u"in vigilia "_s + bezug.lateinGenitiv;
            // A vigil that falls on a Sunday is kept on the Saturday before (Calendariographie,
            // Wien 1826, S. 65; New Catholic Dictionary, "vigil"). Grotefend's own entry was not
            // at hand; "Abend" and "Vorabend" stay the plain day before.
            if (wochentag(t.tag) == 0) {
                t.tag -= 1;
                t.deutsch += u" (vom Sonntag auf den Samstag vorgezogen)"_s;
            }
            break;
        case Art::Abend:
            t.deutsch = u"Vorabend von "_s + n;
            t.latein = u"in vigilia "_s + bezug.lateinGenitiv;
            break;
        case Art::Tag:
            t.deutsch = (abstand > 0 ? u"Tag nach "_s : u"Tag vor "_s) + bezug.deutschBezug;
            t.latein = abstand > 0 ? u"in crastino "_s + bezug.lateinGenitiv : QString();
            break;
        case Art::Oktav:
            t.deutsch = u"Oktav von "_s + n;
            t.latein = u"octava "_s + bezug.lateinGenitiv;
            break;
        case Art::Quindena:
            t.deutsch = u"Quindena von "_s + n;
            t.latein = u"quindena "_s + bezug.lateinGenitiv;
            break;
        case Art::Tage:
            t.deutsch = QString::number(std::abs(abstand)) % (abstand > 0 ? u" Tage nach "_s : u" Tage vor "_s)
                        % bezug.deutschBezug;
            break;
        }
        alsBezug(t);
        e.treffer.append(t);
    }
    return e;
}

// The days of Easter, Whitsun and Christmas week by their German names: "3. Ostertag",
// "Osterdienstag", "Pfingstmittwoch", "2. Weihnachtstag".
std::optional<Ergebnis> Leser::festtagDerWoche(size_t a, size_t b) const
{
    struct Form
    {
        int fest;        // 0 Easter, 1 Whit Sunday, 2 Christmas Day
        int tagDerWoche; // days after the feast; -1: counted by the number before it
    };
    static const QHash<QString, Form> Formen = [] {
        QHash<QString, Form> r;
        const std::array<QStringView, 3> Staemme{u"Oster", u"Pfingst", u"Weihnachts"};
        for (int fest = 0; fest < 3; ++fest) {
            for (const QStringView tag : {u"tag", u"feiertag"})
                r.insert(falten(QString(Staemme[size_t(fest)] + tag.toString())), {fest, -1});
            if (fest == 2)
                continue;
            for (int t = 1; t < 7; ++t)
                r.insert(falten(QString(Staemme[size_t(fest)] + Tagzaehlung::Wochentagsnamen[size_t(t)])), {fest, t});
            r.insert(falten(QString(Staemme[size_t(fest)] + u"sonnabend"_s)), {fest, 6});
        }
        return r;
    }();
    if (a >= b)
        return std::nullopt;
    const auto it = Formen.constFind(w[b - 1].f);
    if (it == Formen.cend())
        return std::nullopt;
    int tagDerWoche = it->tagDerWoche;
    if (tagDerWoche < 0) {
        const auto z = zahl(a, b - 1);
        if (!z || size_t(z->woerter) != b - 1 - a || z->wert < 1 || z->wert > 8)
            return std::nullopt;
        tagDerWoche = z->wert - 1;
    } else if (b != a + 1) {
        return std::nullopt;
    }
    qint64 start = 0;
    if (it->fest == 0) {
        start = Gebiete::ostern(g, jahr);
    } else if (it->fest == 1) {
        start = Gebiete::ostern(g, jahr) + 49;
    } else if (const auto t = Gebiete::tagnummer(g, {jahr, 12, 25})) {
        start = *t;
    } else {
        return Ergebnis::falsch(u"Weihnachten fiel in diesem Gebiet aus."_s, text(a, b));
    }
    static constexpr std::array<QStringView, 3> Deutsch{u"Ostertag", u"Pfingsttag", u"Weihnachtstag"};
    static constexpr std::array<QStringView, 2> Latein{u"Paschae", u"Pentecostes"};
    Treffer t;
    t.tag = start + tagDerWoche;
    t.deutsch = QString::number(tagDerWoche + 1) % u". " % Deutsch[size_t(it->fest)];
    if (it->fest < 2)
        t.latein = Sonntagsnamen::feria(tagDerWoche % 7) % u' ' % Latein[size_t(it->fest)];
    alsBezug(t);
    Ergebnis e;
    e.treffer.append(t);
    return e;
}

// A weekday word at `i`: "Montag", "sabbato", "feria tertia", "fer. 3tia", "Dominica".
std::optional<int> Leser::wochentagBei(size_t i, size_t b, size_t &weiter) const
{
    if (i >= b)
        return std::nullopt;
    if (s.feria.contains(w[i].f)) {
        const auto z = zahl(i + 1, b);
        if (!z || z->wert < 1 || z->wert > 7)
            return std::nullopt;
        weiter = i + 1 + size_t(z->woerter);
        return z->wert - 1;
    }
    if (const auto it = s.wochentage.constFind(w[i].f); it != s.wochentage.cend()) {
        weiter = i + 1;
        return *it;
    }
    return std::nullopt;
}

// A weekday counted from a day: "feria tertia post Oculi", "Montag vor Jacobi", "Dominica 5 post
// Trinitatis", "5. Sonntag nach Trinitatis", "Mittwoch nach dem 5. Sonntag nach Trinitatis",
// "3. Advent", "Dominica II Adventus", "feria tertia Pentecostes". "Post" and "ante" mean the
// first such weekday after or before the day, the day itself not counted: Wikipedia,
// "Mittelalterliche Wochentagszählung", after Grotefend: "feria tertia ante festum pentecostes"
// is 28 May 1370, the Tuesday before Whit Sunday 2 June.
std::optional<Ergebnis> Leser::wochentagsform(size_t a, size_t b) const
{
    size_t i = a;
    while (i < b && (w[i].f == u"am" || w[i].f == u"an" || w[i].f == u"den" || w[i].f == u"die"))
        ++i;
    // The count stands before the weekday ("5. Sonntag") or after it ("Dominica 5", "Dominica
    // quinta").
    int anzahl = 1;
    bool gezaehlt = false;
    size_t zahlAnfang = i; // the words of the count, named when it is too high
    size_t zahlEnde = i;
    size_t nachTag = i;
    auto tag = wochentagBei(i, b, nachTag);
    if (!tag) {
        const auto z = zahl(i, b);
        if (!z)
            return std::nullopt;
        zahlEnde = i + size_t(z->woerter);
        tag = wochentagBei(i + size_t(z->woerter), b, nachTag);
        if (!tag) {
            // "3. Advent", "2. Adventssonntag".
            if (ist(i + size_t(z->woerter), b, s.advent) && i + size_t(z->woerter) + 1 == b) {
                anzahl = z->wert;
                gezaehlt = true;
                tag = 0;
                nachTag = i + size_t(z->woerter);
            } else {
                return std::nullopt;
            }
        } else {
            anzahl = z->wert;
            gezaehlt = true;
        }
    } else if (const auto z = zahl(nachTag, b); z && !gezaehlt) {
        const size_t danach = nachTag + size_t(z->woerter);
        if (ist(danach, b, s.nach) || ist(danach, b, s.vor) || ist(danach, b, s.advent)
            || (ist(danach, b, s.mensis) && ist(danach + 1, b, s.advent))) {
            anzahl = z->wert;
            gezaehlt = true;
            zahlAnfang = nachTag;
            zahlEnde = danach;
            nachTag = danach;
        }
    }
    size_t j = nachTag;
    // Advent: "Dominica II Adventus", "Dominica prima in Adventu", "3. Sonntag im Advent".
    if (*tag == 0) {
        size_t k = j;
        while (k < b && (w[k].f == u"in" || w[k].f == u"im" || w[k].f == u"des"))
            ++k;
        if (ist(k, b, s.advent) && (k + 1 == b || (k + 2 == b && (w[k + 1].f == u"domini" || w[k + 1].f == u"dni")))) {
            if (anzahl < 1 || anzahl > 4)
                return Ergebnis::falsch(
                    u"Es gibt nur vier Adventssonntage; „"_s % text(a, b) % u"“ wurde nicht verstanden.", text(a, b));
            Treffer t;
            t.tag = Festtage::ersterAdvent(g, jahr) + 7 * (anzahl - 1);
            t.deutsch = QString::number(anzahl) % u". Advent";
            t.latein = u"Dominica "_s % Zahlwoerter::lateinischeOrdnungszahl(anzahl) % u" Adventus";
            alsBezug(t);
            Ergebnis e;
            e.treffer.append(t);
            return e;
        }
    }
    const bool nach = ist(j, b, s.nach);
    const bool vor = ist(j, b, s.vor);
    if (!nach && !vor) {
        // "feria tertia Paschae": the weekday of the week a Sunday begins.
        if (gezaehlt || j >= b || *tag == 0)
            return std::nullopt;
        const auto x = name(j, b, true);
        if (!x || !x->gelesen())
            return std::nullopt;
        Ergebnis e;
        for (const Treffer &bezug : x->treffer) {
            if (wochentag(bezug.tag) != 0)
                return std::nullopt;
            Treffer t;
            t.tag = bezug.tag + *tag;
            t.regel = bezug.regel;
            t.deutsch = Tagzaehlung::Wochentagsnamen[size_t(*tag)] % u" nach " % bezug.deutschBezug;
            t.latein = Sonntagsnamen::feria(*tag) % u' ' % bezug.lateinGenitiv;
            alsBezug(t);
            e.treffer.append(t);
        }
        return e;
    }
    ++j;
    // "nächst nach", "post festum": further words of the direction and articles.
    while (ist(j, b, s.artikel) || ist(j, b, s.nach) || ist(j, b, s.vor))
        ++j;
    if (j >= b)
        return fehler(a, b);
    const Ergebnis x = ausdruck(j, b);
    if (!x.gelesen())
        return x;
    if (anzahl < 1)
        return fehler(a, b);
    const qint64 ostern = Gebiete::ostern(g, jahr);
    const qint64 advent = Festtage::ersterAdvent(g, jahr);
    Ergebnis e;
    for (const Treffer &bezug : x.treffer) {
        Treffer t;
        t.regel = bezug.regel;
        if (nach)
            t.tag = Festtage::naechster(bezug.tag, *tag) + 7 * (anzahl - 1);
        else
            t.tag = bezug.tag - 1 - (wochentag(bezug.tag - 1) - *tag + 7) % 7 - 7 * (anzahl - 1);
        // A Sunday counted past the season its day begins is not in the church year: after
        // Trinity or Whit Sunday up to Advent, after Epiphany up to Septuagesima, after Easter up to
        // Exaudi.
        if (*tag == 0 && nach && gezaehlt) {
            qint64 grenze = 0;
            QString nachWas;
            if (bezug.tag == ostern + 56 || bezug.tag == ostern + 49) {
                grenze = advent;
                nachWas = bezug.tag == ostern + 56 ? u"Trinitatis"_s : u"Pfingsten"_s;
            } else if (bezug.tag == ostern) {
                grenze = ostern + 49;
                nachWas = u"Ostern"_s;
            } else if (const auto epiphanias = Gebiete::tagnummer(g, {jahr, 1, 6});
                       epiphanias && bezug.tag == *epiphanias) {
                grenze = ostern - 63;
                nachWas = u"Epiphanias"_s;
            }
            if (grenze != 0 && t.tag >= grenze) {
                const qint64 erster = Festtage::naechster(bezug.tag, 0);
                const qint64 zahlDerSonntage = erster < grenze ? (grenze - erster + 6) / 7 : 0;
                return Ergebnis::falsch(u"Im Jahr "_s % QString::number(jahr) % u" gab es nur "
                                            % QString::number(zahlDerSonntage) % u" Sonntage nach " % nachWas % u"; „"
                                            % text(a, b) % u"“ liegt nicht im Kirchenjahr.",
                                        text(zahlAnfang, zahlEnde));
            }
        }
        const QString wt = Tagzaehlung::Wochentagsnamen[size_t(*tag)].toString();
        t.deutsch = (anzahl > 1 || gezaehlt ? QString(QString::number(anzahl) % u". " % wt) : wt)
                    % (nach ? u" nach "_s : u" vor "_s) % bezug.deutschBezug;
        if (*tag == 0) {
            const QString zaehlung =
                anzahl > 1 || gezaehlt ? QString(Zahlwoerter::lateinischeOrdnungszahl(anzahl) + u' ') : QString();
            t.latein = u"Dominica "_s % zaehlung % (nach ? u"post "_s : u"ante "_s) % bezug.lateinBezug;
        } else if (anzahl == 1)
            t.latein = Sonntagsnamen::feria(*tag) % (nach ? u" post "_s : u" ante "_s) % bezug.lateinBezug;
        alsBezug(t);
        e.treffer.append(t);
    }
    return e;
}

} // namespace DatierungIntern
