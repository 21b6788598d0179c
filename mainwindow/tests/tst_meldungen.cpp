// The text of an error report, and that the window shows notices and reports through its
// dialogs.

#include "platform/Fehlermeldung.h"

#include "TestFenster.h"

#include <regex>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

template<typename E>
std::exception_ptr als(E e)
{
    return std::make_exception_ptr(e);
}

} // namespace

Q_DECLARE_METATYPE(std::exception_ptr)

class MeldungenTest : public QObject
{
    Q_OBJECT

private slots:
    void fehlermeldung_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("index out of range")
            << u"Lexikon/LexikonLaden"_s << als(std::out_of_range("i"))
            << u"Fehler in der Routine >Lexikon/LexikonLaden(Fehlermeldung: OutOfBoundsException)"_s;
        QTest::newRow("length") << u"x"_s << als(std::length_error("l"))
                                << u"Fehler in der Routine >x(Fehlermeldung: OutOfBoundsException)"_s;
        QTest::newRow("memory") << u"x"_s << als(std::bad_alloc())
                                << u"Fehler in der Routine >x(Fehlermeldung: OutOfMemoryException)"_s;
        QTest::newRow("cast") << u"x"_s << als(std::bad_cast())
                              << u"Fehler in der Routine >x(Fehlermeldung: IllealCastException)"_s;
        QTest::newRow("nil") << u"x"_s << als(NilObject("n"))
                             << u"Fehler in der Routine >x(Fehlermeldung: NilObjectException)"_s;
        QTest::newRow("regex") << u"x"_s << als(std::regex_error(std::regex_constants::error_paren))
                               << u"Fehler in der Routine >x(Fehlermeldung: RegExException)"_s;
        QTest::newRow("unknown kind") << u"Lexikon/Timer1/Action"_s << als(std::runtime_error("r"))
                                      << u"Fehler in der Routine >Lexikon/Timer1/Action"_s;
        QTest::newRow("empty failure") << u"Lexikon/Open"_s << std::exception_ptr()
                                       << u"Fehler in der Routine >Lexikon/Open"_s;
        QTest::newRow("empty routine") << QString() << als(std::out_of_range("i"))
                                       << u"Fehler in der Routine >(Fehlermeldung: OutOfBoundsException)"_s;
        QTest::newRow("several lines") << u"Clipboardfunktionen\nFeld=a\nb\nFeld1=nil\nKey=v"_s << als(std::bad_alloc())
                                       << u"Fehler in der Routine >Clipboardfunktionen\nFeld=a\nb\n"
                                          "Feld1=nil\nKey=v(Fehlermeldung: OutOfMemoryException)"_s;
    }

    void fehlermeldung()
    {
        QFETCH(QString, routine);
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, meldung);
        QCOMPARE(::fehlermeldung(routine, failure), meldung);
    }

    void fensterZeigtBerichtUndHinweisUeberDieDialoge()
    {
        fenstertest::Fenster f;
        f->hinweis(u"Falsche Daten"_s);
        f->Fehlerbehandlung(u"Lexikon/LexikonHinzu"_s, als(std::out_of_range("i")));
        QCOMPARE(f.dialoge->hinweise, QStringList{"Falsche Daten"});
        QCOMPARE(f.dialoge->fehlerberichte,
                 QStringList{"Fehler in der Routine >Lexikon/LexikonHinzu(Fehlermeldung: OutOfBoundsException)"});
    }
};

QTEST_MAIN(MeldungenTest)
#include "tst_meldungen.moc"
