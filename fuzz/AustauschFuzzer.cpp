// libFuzzer target for the exchange formats: every input is read as a CSV file (with each
// separator) and as tab-separated text.
//
// What must hold for any input x and separator t:
//
//  1. Every record read starts on a line of x (from 1 to the number of its lines).
//  2. Writing the records read (their first four fields) as a CSV file with t and reading that
//     again gives the same fields: the writer quotes whatever the reader would otherwise split.
//  3. No entry taken for the lexicon holds a "#", has an empty term or a term that begins with
//     "<Title>", and every record is either taken or listed as refused.
//  4. An import, which reads the bytes straight into the rows' store, takes the same entries
//     and refuses the same records on the same lines as reading the records and taking them.
//
// A break of any of them prints where it differs and aborts, which libFuzzer reports as a
// crash and keeps the input.

#include "lexicon/Austauschformat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Austauschformat;

namespace {

[[noreturn]] void abweichung(const char *was, qsizetype satz)
{
    std::fprintf(stderr, "\nAustauschFuzzer: %s (record %lld)\n", was, static_cast<long long>(satz));
    std::fflush(stderr);
    std::abort();
}

qsizetype zeilenzahl(QByteArrayView x)
{
    qsizetype n = 1;
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (x[i] == '\n' || (x[i] == '\r' && (i + 1 == x.size() || x[i + 1] != '\n')))
            ++n;
    }
    return n;
}

QStringList vierFelder(const QStringList &felder)
{
    QStringList vier = felder.mid(0, Eintrag::Spalten);
    while (vier.size() < Eintrag::Spalten)
        vier.append(QString());
    return vier;
}

// Property 4 for one choice of columns.
void vergleicheEinlesen(QByteArrayView x, std::optional<QChar> trenner, const Gelesen &g, const Zuordnung &zuordnung,
                        bool mitKopfzeile)
{
    const Uebernommen u = eintraege(g, zuordnung, mitKopfzeile);
    const Eingelesen e = einlesen(x, zuordnung, mitKopfzeile, trenner);
    if (e.trenner != g.trenner || e.fehler != g.fehler || e.fehlerzeile != g.fehlerzeile
        || e.windows1252Zeilen != g.windows1252Zeilen)
        abweichung("an import reads the file otherwise", 0);
    if (qsizetype(e.zeilen.size()) != u.eintraege.size() || e.abgelehnt.size() != u.abgelehnt.size())
        abweichung("an import takes another number of entries", qsizetype(e.zeilen.size()));
    for (qsizetype i = 0; i < u.eintraege.size(); ++i) {
        if (e.zeilen.eintrag(size_t(i)) != u.eintraege[i])
            abweichung("an import takes an entry otherwise", i);
    }
    for (qsizetype i = 0; i < u.abgelehnt.size(); ++i) {
        if (e.abgelehnt[i].zeile != u.abgelehnt[i].zeile || e.abgelehnt[i].grund != u.abgelehnt[i].grund)
            abweichung("an import refuses a record otherwise", i);
    }
}

void pruefe(QByteArrayView x, std::optional<QChar> trenner)
{
    const Gelesen g = lesen(x, trenner);
    const qsizetype zeilen = zeilenzahl(x);
    for (qsizetype s = 0; s < g.saetze.size(); ++s) {
        if (g.saetze[s].zeile < 1 || g.saetze[s].zeile > zeilen)
            abweichung("a record starts on no line of the input", s);
    }

    if (g.format == Format::Csv && g.fehler.isEmpty()) {
        // As a file is written: its byte-order mark first, so that a field that begins with
        // U+FEFF is not taken for it.
        const Schreibweise weise{Format::Csv, g.trenner, false};
        QByteArray geschrieben = anfang(weise);
        QList<QStringList> erwartet;
        for (const Datensatz &d : g.saetze) {
            const QStringList vier = vierFelder(d.felder);
            // A record of four empty fields is written as three separators and read back so.
            erwartet.append(vier);
            anhaengen(Eintrag(vier[0], vier[1], vier[2], vier[3]), weise, geschrieben);
        }
        const Gelesen wieder = lesen(geschrieben, g.trenner);
        if (!wieder.fehler.isEmpty())
            abweichung("what was written cannot be read", 0);
        if (wieder.saetze.size() != erwartet.size())
            abweichung("written records read back as another number of records", wieder.saetze.size());
        for (qsizetype s = 0; s < erwartet.size(); ++s) {
            if (wieder.saetze[s].felder != erwartet[s])
                abweichung("a written record reads back otherwise", s);
        }
    }

    vergleicheEinlesen(x, trenner, g, {0, 1, 2, 3}, false);
    vergleicheEinlesen(x, trenner, g, {2, 0, -1, 1}, true);

    const Uebernommen u = eintraege(g, {0, 1, 2, 3}, false);
    if (u.eintraege.size() + u.abgelehnt.size() != g.saetze.size())
        abweichung("a record was neither taken nor refused", 0);
    for (qsizetype i = 0; i < u.eintraege.size(); ++i) {
        const Eintrag &e = u.eintraege[i];
        const QStringView begriff = e.cell(Eintrag::Begriff);
        if (begriff.isEmpty() || begriff.startsWith(u"<Title>", Qt::CaseInsensitive))
            abweichung("an entry taken has an empty term or a title term", i);
        for (int s = 0; s < Eintrag::Spalten; ++s) {
            if (e.cell(s).contains(u'#'))
                abweichung("an entry taken holds a #", i);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArrayView x(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    pruefe(x, std::nullopt);
    pruefe(x, QChar(u';'));
    pruefe(x, QChar(u','));
    pruefe(x, QChar(u'\t'));
    return 0;
}
