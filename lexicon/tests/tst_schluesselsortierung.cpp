// The order of rows by the keys of a column, held against a plain stable sort that compares
// the cells' texts by the same rule.

#include "lexicon/Schluesselsortierung.h"
#include "lexicon/Sortierschluessel.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

Zeilenspeicher zeilenMitDeutsch(const QStringList &texte)
{
    Zeilenspeicher z;
    for (const QString &t : texte)
        z.emplace_back(u"b", t, u"", u"");
    return z;
}

Schluesselsortierung::Ergebnis erwartet(const QStringList &texte, Qt::SortOrder order)
{
    Schluesselsortierung::Ergebnis e;
    e.reihenfolge.resize(size_t(texte.size()));
    std::iota(e.reihenfolge.begin(), e.reihenfolge.end(), 0u);
    const int richtung = order == Qt::AscendingOrder ? 1 : -1;
    std::stable_sort(e.reihenfolge.begin(), e.reihenfolge.end(), [&](quint32 a, quint32 b) {
        return Sortierschluessel::vergleiche(texte[a], texte[b]) * richtung < 0;
    });
    e.gleichWieVorige.assign(e.reihenfolge.size(), false);
    for (size_t i = 1; i < e.reihenfolge.size(); ++i)
        e.gleichWieVorige[i] = Sortierschluessel::vergleiche(texte[e.reihenfolge[i - 1]], texte[e.reihenfolge[i]]) == 0;
    return e;
}

// Texts with one long beginning in common, which end or differ around the places where the
// sort takes the next sixteen key bytes; some are equal keys in other spellings.
QStringList langeAnfaenge(qsizetype anzahl, QRandomGenerator &zufall)
{
    const QString anfang = u"Die Trauung des Bräutigams aus der Gemeinde "_s;
    const QStringList enden{u""_s,
                            u"a"_s,
                            u"A"_s,
                            u"ä"_s,
                            u"ß"_s,
                            u"SS"_s,
                            u"ss"_s,
                            u"Straße"_s,
                            u"STRASSE"_s,
                            u"b\0"_s,
                            u"b"_s,
                            u"é"_s,
                            u"😀"_s,
                            u"\x7f"_s,
                            u"0123456789abcdef"_s,
                            u"0123456789ABCDEF0"_s,
                            u"0123456789abcdeg"_s};
    QStringList texte;
    for (qsizetype i = 0; i < anzahl; ++i) {
        // Cut the beginning at any length, so that keys end at every place of a sixteen.
        const qsizetype schnitt = anfang.size() - qsizetype(zufall.bounded(20));
        QString t = anfang.first(schnitt) + enden[zufall.bounded(int(enden.size()))];
        if (zufall.bounded(3) == 0)
            t += enden[zufall.bounded(int(enden.size()))];
        texte.append(t);
    }
    return texte;
}

} // namespace

class SchluesselsortierungTest : public QObject
{
    Q_OBJECT

private slots:
    void wieEinStabilesSortierenDerTexte_data()
    {
        QTest::addColumn<qsizetype>("anzahl");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<bool>("vieleGleich");
        const qsizetype gross = qsizetype(Schluesselsortierung::ZweiFaedenAb) + 1001;
        for (const auto &[name, order] :
             {std::pair("ascending", Qt::AscendingOrder), std::pair("descending", Qt::DescendingOrder)}) {
            QTest::addRow("few rows, %s", name) << qsizetype(300) << order << false;
            QTest::addRow("two threads, %s", name) << gross << order << false;
            QTest::addRow("two threads, nearly all keys alike, %s", name) << gross << order << true;
        }
    }

    void wieEinStabilesSortierenDerTexte()
    {
        QFETCH(qsizetype, anzahl);
        QFETCH(Qt::SortOrder, order);
        QFETCH(bool, vieleGleich);
        QRandomGenerator zufall(4711);
        QStringList texte = langeAnfaenge(anzahl, zufall);
        if (vieleGleich) {
            // The sample finds no middle that parts them: one thread sorts nearly all.
            for (qsizetype i = 0; i < texte.size(); ++i) {
                if (i % 50 != 0)
                    texte[i] = u"Die Trauung des Bräutigams"_s;
            }
        }
        const Zeilenspeicher zeilen = zeilenMitDeutsch(texte);
        const Schluesselsortierung::Ergebnis e = Schluesselsortierung::sortiere(zeilen, 1, order);
        const Schluesselsortierung::Ergebnis soll = erwartet(texte, order);
        QCOMPARE(e.reihenfolge.size(), soll.reihenfolge.size());
        for (size_t i = 0; i < soll.reihenfolge.size(); ++i) {
            if (e.reihenfolge[i] != soll.reihenfolge[i] || e.gleichWieVorige[i] != soll.gleichWieVorige[i]) {
                QFAIL(qPrintable(
                    u"place %1: row %2 (%3), expected row %4 (%5); equal to the one before: %6, expected %7"_s.arg(i)
                        .arg(e.reihenfolge[i])
                        .arg(texte[e.reihenfolge[i]])
                        .arg(soll.reihenfolge[i])
                        .arg(texte[soll.reihenfolge[i]])
                        .arg(e.gleichWieVorige[i])
                        .arg(soll.gleichWieVorige[i])));
            }
        }
    }

    // A key that ends in U+0000 is longer than the same key without it, though the sort pads
    // its bytes with zeros.
    void nullAmEndeIstLaenger()
    {
        const QStringList texte{u"0123456789abcdef\0"_s, u"0123456789abcdef"_s, u"a\0"_s, u"a"_s, u"a\0"_s};
        const Schluesselsortierung::Ergebnis e =
            Schluesselsortierung::sortiere(zeilenMitDeutsch(texte), 1, Qt::AscendingOrder);
        QCOMPARE(e.reihenfolge, (Reihenfolge{1, 0, 3, 2, 4}));
        QCOMPARE(e.gleichWieVorige, (std::vector<bool>{false, false, false, false, true}));
    }
};

QTEST_GUILESS_MAIN(SchluesselsortierungTest)
#include "tst_schluesselsortierung.moc"
