#pragma once

// The inside of the reader of dating formulas (Datierung::lesen), shared by its files alone:
// the words of a formula and the word lists (DatierungWoerter.cpp), the feast names of the
// tables (DatierungNamen.cpp), plain and Roman dates (DatierungRoemisch.cpp), days counted
// by weekday or from a feast (DatierungWochentage.cpp), and the top of the reader
// (Datierung.cpp). Nothing outside calendar/ includes it.

#include "calendar/Datierung.h"
#include "calendar/Festtabellen.h"
#include "calendar/Festtage.h"
#include "calendar/Tagzaehlung.h"
#include "calendar/Zahlwoerter.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace DatierungIntern {

using Festtage::falten;
using Tagzaehlung::wochentag;

struct Wort
{
    QString roh; // as typed, with its full stop
    QString f;   // folded
};

// Splits a formula into words: at spaces and punctuation, and after a full stop that a letter
// follows ("a.d.IV", "Kal.Mart.", "5.Sonntag"); a date "12.03.1650" stays one word.
std::vector<Wort> zerlegen(QStringView formel);

// Folded word lists; every word of them counts as understood when a formula is not.
class Woerter
{
public:
    QSet<QString> bekannt;

    QSet<QString> liste(std::initializer_list<QStringView> woerter)
    {
        QSet<QString> r;
        for (const QStringView w : woerter) {
            r.insert(falten(w));
            bekannt.insert(falten(w));
        }
        return r;
    }
};

struct Sprachschatz
{
    Woerter w;
    QHash<QString, int> wochentage;
    QHash<QString, int> monate;
    QList<std::pair<QString, int>> monatsstaemme;
    QSet<QString> monatsendungen;
    QSet<QString> feria, nach, vor, artikel, namensvorsatz, namensnachsatz, vigil, oktav, quindena, crastino, tagWort,
        tageWort, advent, jahrVorsatz, jahrMarke, quatember, quatuor, tempora, kalenden, nonenW, idenW, pridie, ante,
        diem, bis, datumsVorsatz, mensis, tagesZusatz;
    std::array<QSet<QString>, 4> quatemberZeiten;
    QHash<QString, QString> aliase; // folded form → folded form a table row has
};

// The word lists, folded, built on first use.
const Sprachschatz &sprachschatz();

// The month a folded word names: German, Latin, old German, "7bris".
std::optional<int> monat(const QString &f);

// A row of the feast tables: a fixed day or a movable one.
struct Zeile
{
    const FesterTag *fest = nullptr;
    const BeweglicherTag *beweglich = nullptr;
};

struct Namensindex
{
    QHash<QString, QList<Zeile>> namen;
    QSet<QString> woerter;
};

// Every form of every feast's name, folded, built on first use.
const Namensindex &namensindex();

// One reading of a formula, or of a part of it.
struct Treffer
{
    qint64 tag = 0;
    QString deutsch;
    QString latein;
    QString regel;
    // How a reading built on this one names it: "nach Oculi", "nach dem 5. Sonntag nach
    // Trinitatis", "post Pentecosten", "vigilia Paschae".
    QString deutschBezug;
    QString lateinBezug;
    QString lateinGenitiv;
};

// What part of a formula was read as, or why it was not.
struct Ergebnis
{
    QList<Treffer> treffer;
    QString fehler;
    QString unverstanden;

    static Ergebnis falsch(QString satz, QString wort)
    {
        Ergebnis e;
        e.fehler = std::move(satz);
        e.unverstanden = std::move(wort);
        return e;
    }
    [[nodiscard]] bool gelesen() const { return fehler.isEmpty(); }
};

// A reading that is a compound form itself is named with "dem" after "nach"/"vor".
inline void alsBezug(Treffer &t)
{
    using namespace Qt::StringLiterals;
    t.deutschBezug = u"dem "_s + t.deutsch;
    t.lateinBezug = t.latein;
    t.lateinGenitiv = t.latein;
}

// Reads the words a to b (not included) of a formula in a year and territory: each form of a
// day in turn (ausdruck), some of them on what follows a word such as "post" or "octava".
class Leser
{
public:
    Leser(const std::vector<Wort> &woerter, const Gebiet &gebiet, int jahrDerDatierung)
        : w(woerter), g(gebiet), jahr(jahrDerDatierung), s(sprachschatz())
    {
        for (const Wort &x : w)
            roh.push_back(x.roh);
    }

    Ergebnis ausdruck(size_t a, size_t b) const;

private:
    const std::vector<Wort> &w;
    const Gebiet &g;
    const int jahr;
    const Sprachschatz &s;
    std::vector<QString> roh;

    [[nodiscard]] bool ist(size_t i, size_t b, const QSet<QString> &liste) const
    {
        return i < b && liste.contains(w[i].f);
    }
    [[nodiscard]] QString text(size_t a, size_t b) const
    {
        QStringList t;
        for (size_t i = a; i < b; ++i)
            t.append(w[i].roh);
        return t.join(u' ');
    }
    [[nodiscard]] std::optional<Zahlwoerter::Zahl> zahl(size_t i, size_t b) const
    {
        if (i >= b)
            return std::nullopt;
        return Zahlwoerter::lesen(std::span<const QString>(roh.data() + i, b - i));
    }
    [[nodiscard]] std::optional<int> wochentagBei(size_t i, size_t b, size_t &weiter) const;
    [[nodiscard]] Ergebnis fehler(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> name(size_t a, size_t b, bool abstreifen) const;
    [[nodiscard]] Ergebnis ausZeilen(const QList<Zeile> &zeilen, const QString &geschrieben) const;
    [[nodiscard]] std::optional<Ergebnis> quatember(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> roemisch(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> datum(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> verschoben(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> festtagDerWoche(size_t a, size_t b) const;
    [[nodiscard]] std::optional<Ergebnis> wochentagsform(size_t a, size_t b) const;
    [[nodiscard]] Ergebnis tagAusDatum(Datum d, const QString &latein, size_t a, size_t b) const;
};

} // namespace DatierungIntern
