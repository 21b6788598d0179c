// libFuzzer target for the file layer: every input is read as a lexicon file, in memory
// and through the file, and what was read is saved and read again.
//
// What must hold for any input x:
//
//  0. LexikonFormat::istUtf8(x) holds exactly when Qt's UTF-8 decoder reads x without an
//     error.
//  1. Read by a Zerleger in two pieces, cut at a place the input's size picks, the lines
//     after the header give what LexikonFormat::lesen(x) gives (rows, headings, encoding
//     figures).
//  2. LexikonDatei::lesen of a file holding x gives what LexikonFormat::lesen(x) gives,
//     and says FalscheDaten exactly when the header is missing.
//  3. Saving the rows t1 = lesen(x) writes b1: LexikonDatei::schreiben writes the same
//     bytes as the header and zeileAnhaengen() of each row (checked on one input in 32).
//  4. Reading b1 gives the rows t2 = normiert(t1), where normiert() is what a save does
//     to the cells by its own rule (LexikonFormat.h): each cell trimmed; in deutsch every
//     line break (LF, CR LF, CR, U+2028, U+2029) read back as LF, in the other cells
//     written as a space; a Begriff that begins with "<Title>" (any letter case) gets
//     U+2060 in front; a row whose four cells are empty after trimming is left out.
//     Nothing else may change: no row lost or added, no other character altered. b1 holds
//     no title line (headings are not saved) and is valid UTF-8 throughout.
//  5. Saving t2 writes b1 again, byte for byte: a saved file is a fixed point.
//
// A break of any of them prints where it differs and aborts, which libFuzzer reports as
// a crash and keeps the input.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The text of a cell for a report: printable ASCII as it is, everything else as \u{…}.
QByteArray sichtbar(QStringView text)
{
    QByteArray out("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\')
            out.append(char(u));
        else
            out.append("\\u{" + QByteArray::number(u, 16) + '}');
    }
    return out + '"';
}

[[noreturn]] void abweichung(const char *was, const QByteArray &einzelheiten = {})
{
    std::fprintf(stderr, "\nDateiFuzzer: %s\n%s\n", was, einzelheiten.constData());
    std::fflush(stderr);
    std::abort();
}

void vergleicheZeilen(const char *was, const Zeilenspeicher &erwartet, const Zeilenspeicher &gelesen)
{
    const size_t n = std::min(erwartet.size(), gelesen.size());
    for (size_t r = 0; r < n; ++r) {
        for (int c = 0; c < Eintrag::Spalten; ++c) {
            const QString e = erwartet.zelle(r, c);
            const QString g = gelesen.zelle(r, c);
            if (e != g)
                abweichung(was, "row " + QByteArray::number(qulonglong(r)) + ", column " + QByteArray::number(c)
                                    + ": expected " + sichtbar(e) + ", read " + sichtbar(g));
        }
    }
    if (erwartet.size() != gelesen.size())
        abweichung(was, "expected " + QByteArray::number(qulonglong(erwartet.size())) + " rows, read "
                            + QByteArray::number(qulonglong(gelesen.size())) + "; the first of the surplus: "
                            + sichtbar(erwartet.size() > n ? erwartet.zelle(n, 0) : gelesen.zelle(n, 0)));
}

void vergleicheErgebnis(const char *was, const LexikonFormat::Ergebnis &a, const LexikonFormat::Ergebnis &b)
{
    if (a.kopfzeileOk != b.kopfzeileOk)
        abweichung(was, "the header is accepted by one and not by the other");
    vergleicheZeilen(was, a.zeilen, b.zeilen);
    if (a.ueberschriften != b.ueberschriften)
        abweichung(was, "headings " + sichtbar(a.ueberschriften.value_or(u"<none>"_s)) + " and "
                            + sichtbar(b.ueberschriften.value_or(u"<none>"_s)));
    if (a.kodierung != b.kodierung || a.windows1252Zeilen != b.windows1252Zeilen
        || a.ersteWindows1252Zeile != b.ersteWindows1252Zeile)
        abweichung(was, "the Windows-1252 lines are counted differently");
}

QByteArray statusName(LexikonDatei::Gelesen::Status status)
{
    using S = LexikonDatei::Gelesen::Status;
    switch (status) {
    case S::Gelesen:
        return "status Gelesen";
    case S::Fehlt:
        return "status Fehlt";
    case S::NichtGeoeffnet:
        return "status NichtGeoeffnet";
    case S::FalscheDaten:
        return "status FalscheDaten";
    case S::Abgebrochen:
        return "status Abgebrochen";
    case S::VerweisOhneDatei:
        return "status VerweisOhneDatei";
    }
    return "status " + QByteArray::number(int(status));
}

// A line break as the writer knows it; CR LF counts once.
bool istUmbruch(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// A cell as a save and a load turn it.
QString normierteZelle(QStringView zelle, int spalte)
{
    const QStringView getrimmt = zelle.trimmed();
    QString out;
    if (spalte == Eintrag::Begriff && getrimmt.startsWith(LexikonFormat::Titelmarke, Qt::CaseInsensitive))
        out.append(QChar(LexikonFormat::Titelschutz));
    const QChar ersatz = spalte == Eintrag::Deutsch ? u'\n' : u' ';
    for (qsizetype i = 0; i < getrimmt.size(); ++i) {
        const char16_t c = getrimmt[i].unicode();
        if (!istUmbruch(c)) {
            out.append(getrimmt[i]);
            continue;
        }
        out.append(ersatz);
        if (c == u'\r' && i + 1 < getrimmt.size() && getrimmt[i + 1] == u'\n')
            ++i;
    }
    return out;
}

Zeilenspeicher normiert(const Zeilenspeicher &zeilen)
{
    Zeilenspeicher out;
    out.reserve(zeilen.size());
    for (const Eintrag &e : zeilen) {
        std::array<QString, Eintrag::Spalten> zellen;
        bool leer = true;
        for (int c = 0; c < Eintrag::Spalten; ++c) {
            zellen[size_t(c)] = normierteZelle(e.cell(c), c);
            leer = leer && e.cell(c).trimmed().isEmpty();
        }
        if (!leer)
            out.emplace_back(zellen[0], zellen[1], zellen[2], zellen[3]);
    }
    return out;
}

// What a save writes, made in memory.
QByteArray gesichert(const Zeilenspeicher &zeilen)
{
    QByteArray out = LexikonFormat::dateiAnfang();
    for (const Eintrag &e : zeilen)
        LexikonFormat::zeileAnhaengen(e, out);
    return out;
}

QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        abweichung("cannot read back the saved file");
    return f.readAll();
}

void schreibeDatei(const QString &pfad, QByteArrayView bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size())
        abweichung("cannot write the input file");
}

// Whether this input takes the real save: one in 32, by a hash of its bytes (FNV-1a),
// so that a finding is reproduced the same way on any machine.
bool mitEchtemSichern(QByteArrayView x)
{
    quint32 h = 2166136261u;
    for (const char b : x)
        h = (h ^ uchar(b)) * 16777619u;
    return h % 32 == 0;
}

// A folder for the files of every run, made once and removed at the end. A save syncs
// the disk; with TMPDIR on a tmpfs (scripts/fuzz.sh sees to that) this costs nothing.
const QTemporaryDir &ordner()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        abweichung("no temporary folder");
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The memory question is asked of every file that is larger than its first bytes;
    // with no free memory it is asked every time, and the answer reads on.
    LexikonDatei::setzeFreienSpeicher([] { return qint64(0); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArrayView x(reinterpret_cast<const char *>(daten), qsizetype(groesse));

    // 0. The reader's UTF-8 check takes what Qt's decoder takes, no more and no less:
    // it decides which lines are read as Windows-1252.
    {
        QStringDecoder qt(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = qt.decode(x);
        if (LexikonFormat::istUtf8(x) == qt.hasError())
            abweichung("the UTF-8 check and Qt's decoder disagree", x.toByteArray().toHex(' '));
    }

    // 1. Read in two pieces, cut where the input's size says, the bytes give what they give whole.
    const LexikonFormat::Ergebnis t1 = LexikonFormat::lesen(x);
    if (t1.kopfzeileOk) {
        const QByteArrayView zeilen = x.sliced(LexikonFormat::datenAnfang(x));
        LexikonFormat::Ergebnis stueckweise;
        stueckweise.kopfzeileOk = true;
        LexikonFormat::Zerleger zerleger(stueckweise);
        const qsizetype genommen = zerleger.lies(zeilen.first(qsizetype(groesse) * 7 % (zeilen.size() + 1)), false);
        (void)zerleger.lies(zeilen.sliced(genommen), true);
        zerleger.abschliessen();
        vergleicheErgebnis("two pieces read other rows than the whole", t1, stueckweise);
    }

    // 2. The file gives what the bytes give.
    const QString eingabe = ordner().filePath(u"eingabe.LEX"_s);
    schreibeDatei(eingabe, x);
    bool gefragt = false;
    const LexikonDatei::Gelesen g = LexikonDatei::lesen(eingabe, [&](qint64 dateigroesse, qint64 bedarf, qint64) {
        if (dateigroesse != qint64(groesse) || bedarf != LexikonDatei::speicherbedarf(dateigroesse))
            abweichung("the memory question names wrong sizes");
        gefragt = true;
        return true;
    });
    if (!t1.kopfzeileOk) {
        if (g.status != LexikonDatei::Gelesen::Status::FalscheDaten)
            abweichung("a file without the header is not refused", statusName(g.status));
        return 0;
    }
    if (g.status != LexikonDatei::Gelesen::Status::Gelesen)
        abweichung("a file with the header is not read", statusName(g.status));
    if (!gefragt && groesse >= size_t(LexikonFormat::Kopfbytes))
        abweichung("a file larger than its first bytes was read without the memory question");
    vergleicheErgebnis("the file reads other rows than its bytes", t1, g.inhalt);

    // 3. The real save writes what the in-memory writer writes. It reserves a block of
    // megabytes, which AddressSanitizer makes slow, so only some inputs take it.
    const QByteArray b1 = gesichert(t1.zeilen);
    if (mitEchtemSichern(x)) {
        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(t1.zeilen);
        const QString ausgabe = ordner().filePath(u"ausgabe.LEX"_s);
        if (!LexikonDatei::schreiben(ausgabe, tabelle).ok())
            abweichung("the save failed");
        if (dateiInhalt(ausgabe) != b1)
            abweichung("the saved file differs from the lines of its rows");
    }

    // 4. Reading the saved bytes gives the rows as the save's rule turns them, and nothing else.
    const LexikonFormat::Ergebnis t2 = LexikonFormat::lesen(b1);
    if (!t2.kopfzeileOk)
        abweichung("the saved file has no header");
    vergleicheZeilen("the saved rows read back changed", normiert(t1.zeilen), t2.zeilen);
    if (t2.ueberschriften)
        abweichung("the saved file holds a title line", sichtbar(*t2.ueberschriften));
    if (t2.kodierung != LexikonFormat::Kodierung::Utf8)
        abweichung("the saved file is not UTF-8", "line " + QByteArray::number(t2.ersteWindows1252Zeile));

    // 5. Saving what was read back writes the same bytes.
    const QByteArray b2 = gesichert(t2.zeilen);
    if (b2 != b1)
        abweichung("a second save writes other bytes",
                   "first:  " + sichtbar(QString::fromUtf8(b1)) + "\nsecond: " + sichtbar(QString::fromUtf8(b2)));
    return 0;
}
