#include "search/Soundex.h"

#include <QTest>

using namespace Qt::StringLiterals;

class SoundexTest : public QObject
{
    Q_OBJECT

private slots:
    void code_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("code");
        const struct
        {
            const char16_t *wort;
            const char16_t *code;
        } faelle[] = {
            {u"Müller", u"M460"},
            {u"Mueller", u"M460"},
            {u"müller", u"m460"},
            {u"Meier", u"M600"},
            {u"Mayer", u"M600"},
            {u"Schmidt", u"S300"},
            {u"Schmitt", u"S300"},
            {u"Becker", u"B260"},
            {u"Bäcker", u"B260"},
            {u"Ahrens", u"A520"},
            {u"Hermann", u"H655"},
            {u"Pfeiffer", u"P160"},
            {u"Pfarrer", u"P660"},
            {u"Straße", u"S362"},
            {u"Ärger", u"A626"},
            {u"ärger", u"A626"},
            {u"Hahn", u"H000"},
            {u"Jahr", u"J000"},
            {u"Böhm", u"B000"},
            {u"Kirchspiel", u"K621"},
            {u"Anno 1750", u"A500"},
            {u"A", u"A000"},
            {u"", u"000"},
            {u" Müller", u" 546"},
            {u"é", u"é000"},
            {u"Tauf", u"T100"},
            {u"tauf", u"t100"},
            {u"Wagner", u"W256"},
            // The capital sharp s is written out like ß.
            {u"STRAẞE", u"S362"},
            {u"ẞ", u"s000"},
            // A first character beyond 16 bits stays whole, followed by three digits.
            {u"😀", u"😀000"},
            {u"😀Müller", u"😀546"},
        };
        for (const auto &f : faelle)
            QTest::newRow(qPrintable(QString::fromUtf16(f.wort)))
                << QString::fromUtf16(f.wort) << QString::fromUtf16(f.code);

        // Every letter in the first coded position, in both cases: the digit of its class,
        // or none for the vowels, Y, H and W.
        const QString klassen = u"01230127022455012623017202"_s; // A to Z
        for (char16_t b = u'A'; b <= u'Z'; ++b) {
            const QChar k = klassen[b - u'A'];
            const QString ziffern = k == u'0' || k == u'7' ? u"000"_s : k + u"00"_s;
            QTest::addRow("A%c", char(b)) << u"A"_s + QChar(b) << u"A"_s + ziffern;
            QTest::addRow("a%c", char(b | 0x20)) << u"a"_s + QChar(b | 0x20) << u"a"_s + ziffern;
        }
        // V, J, Q, X and Z in the second and third coded positions too.
        const struct
        {
            const char16_t *wort;
            const char16_t *code;
        } spaeter[] = {
            {u"TreVo", u"T610"},  {u"TreJo", u"T620"},  {u"TreQo", u"T620"},  {u"TreXo", u"T620"},
            {u"TreZo", u"T620"},  {u"Trelav", u"T641"}, {u"Trelaj", u"T642"}, {u"Trelaq", u"T642"},
            {u"Trelax", u"T642"}, {u"Trelaz", u"T642"},
        };
        for (const auto &f : spaeter)
            QTest::newRow(qPrintable(QString::fromUtf16(f.wort)))
                << QString::fromUtf16(f.wort) << QString::fromUtf16(f.code);
    }

    void code()
    {
        QFETCH(QString, wort);
        QFETCH(QString, code);
        QCOMPARE(GetSoundexCode(wort), code);
    }
};

QTEST_GUILESS_MAIN(SoundexTest)
#include "tst_soundex.moc"
