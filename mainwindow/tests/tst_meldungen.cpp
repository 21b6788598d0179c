// The text of an error report, and that the window shows notices and reports through its
// dialogs.

#include "TestFenster.h"

#include "platform/Fehlermeldung.h"

#include <regex>
#include <typeinfo>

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
            << QStringLiteral("Lexikon/LexikonLaden") << als(std::out_of_range("i"))
            << QStringLiteral("Fehler in der Routine >Lexikon/LexikonLaden(Fehlermeldung: OutOfBoundsException)");
        QTest::newRow("length") << QStringLiteral("x") << als(std::length_error("l"))
                                << QStringLiteral("Fehler in der Routine >x(Fehlermeldung: OutOfBoundsException)");
        QTest::newRow("memory") << QStringLiteral("x") << als(std::bad_alloc())
                                << QStringLiteral("Fehler in der Routine >x(Fehlermeldung: OutOfMemoryException)");
        QTest::newRow("cast") << QStringLiteral("x") << als(std::bad_cast())
                              << QStringLiteral("Fehler in der Routine >x(Fehlermeldung: IllealCastException)");
        QTest::newRow("nil") << QStringLiteral("x") << als(NilObject("n"))
                             << QStringLiteral("Fehler in der Routine >x(Fehlermeldung: NilObjectException)");
        QTest::newRow("regex") << QStringLiteral("x") << als(std::regex_error(std::regex_constants::error_paren))
                               << QStringLiteral("Fehler in der Routine >x(Fehlermeldung: RegExException)");
        QTest::newRow("unknown kind") << QStringLiteral("Lexikon/Timer1/Action") << als(std::runtime_error("r"))
                                      << QStringLiteral("Fehler in der Routine >Lexikon/Timer1/Action");
        QTest::newRow("empty failure") << QStringLiteral("Lexikon/Open") << std::exception_ptr()
                                       << QStringLiteral("Fehler in der Routine >Lexikon/Open");
        QTest::newRow("empty routine") << QString() << als(std::out_of_range("i"))
                                       << QStringLiteral("Fehler in der Routine >(Fehlermeldung: OutOfBoundsException)");
        QTest::newRow("several lines") << QStringLiteral("Clipboardfunktionen\nFeld=a\nb\nFeld1=nil\nKey=v")
                                       << als(std::bad_alloc())
                                       << QStringLiteral("Fehler in der Routine >Clipboardfunktionen\nFeld=a\nb\n"
                                                         "Feld1=nil\nKey=v(Fehlermeldung: OutOfMemoryException)");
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
        f->hinweis(QStringLiteral("Falsche Daten"));
        f->Fehlerbehandlung(QStringLiteral("Lexikon/LexikonHinzu"), als(std::out_of_range("i")));
        QCOMPARE(f.dialoge->hinweise, QStringList{"Falsche Daten"});
        QCOMPARE(f.dialoge->fehlerberichte,
                 QStringList{"Fehler in der Routine >Lexikon/LexikonHinzu(Fehlermeldung: OutOfBoundsException)"});
    }
};

QTEST_MAIN(MeldungenTest)
#include "tst_meldungen.moc"
