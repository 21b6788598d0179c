#include "search/Soundex.h"

#include <QTest>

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
