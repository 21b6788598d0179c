#include "platform/Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The label that shows the box's message.
QLabel *nachricht(const QMessageBox &box)
{
    return box.findChild<QLabel *>(u"qt_msgbox_label"_s);
}

QStringList knoepfe(const QMessageBox &box)
{
    QStringList texte;
    for (const QAbstractButton *k : box.buttons())
        texte << k->text();
    texte.sort();
    return texte;
}

// Clicks the button with that caption; false when the box has none.
bool klicke(const QMessageBox &box, const QString &knopf)
{
    for (QAbstractButton *k : box.buttons()) {
        if (k->text() == knopf) {
            QTest::mouseClick(k, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Dialoge::Antwort)
Q_DECLARE_METATYPE(Dialoge::Sperrantwort)

class DialogeTest : public QObject
{
    Q_OBJECT

private slots:
    // Markup in a cell or a file name is shown as it stands, never interpreted.
    void meldung_showsMarkupAsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("notice with a bold tag") << u"<b>Abt</b> konnte nicht gelesen werden"_s << u"OK"_s;
        QTest::newRow("report with an entity")
            << u"Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: 12; i=0; bis=0; Zeile=A &amp; B"_s
            << u"Weiter"_s;
        QTest::newRow("report with a link") << u"<a href=\"x\">Lexikon</a>\nzweite Zeile"_s << u"Weiter"_s;
    }
    void meldung_showsMarkupAsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, knopf);
        const auto box = Meldungsfenster::meldung(nullptr, text, knopf);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QLabel *label = nachricht(*box);
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        QCOMPARE(knoepfe(*box), QStringList{knopf});
    }

    void speicherfrage_asBuilt()
    {
        const auto frage = Meldungsfenster::speicherfrage(nullptr);
        QCOMPARE(frage->textFormat(), Qt::PlainText);
        QCOMPARE(frage->icon(), QMessageBox::Question);
        QCOMPARE(frage->text(), u"Das Lexikon wurde verändert. Wollen Sie es sichern?"_s);
        QCOMPARE(frage->informativeText(), u"Lexikon sichern"_s);
        QCOMPARE(knoepfe(*frage), (QStringList{u"Abbrechen"_s, u"Nicht sichern"_s, u"Sichern"_s}));
        QCOMPARE(frage->defaultButton()->text(), u"Sichern"_s);
        QCOMPARE(frage->escapeButton()->text(), u"Abbrechen"_s);
    }

    void ueberschreibfrage_defaultKeepsTheOtherVersion()
    {
        const auto frage = Meldungsfenster::ueberschreibfrage(nullptr, u"/daten/<Lexikon>.LEX"_s);
        QCOMPARE(frage->textFormat(), Qt::PlainText);
        QCOMPARE(frage->informativeText(), u"/daten/<Lexikon>.LEX"_s);
        QCOMPARE(knoepfe(*frage), (QStringList{u"Abbrechen"_s, u"Überschreiben"_s}));
        QCOMPARE(frage->defaultButton()->text(), u"Abbrechen"_s);
        QCOMPARE(frage->escapeButton()->text(), u"Abbrechen"_s);
    }

    void groessenfrage_namesTheSizesAndDefaultsToCancel()
    {
        const auto frage = Meldungsfenster::groessenfrage(nullptr, 1536 << 20, qint64(6144) << 20, 2000 << 20);
        QCOMPARE(frage->text(), u"Die Lexikondatei ist 1536 MB groß und braucht zum Laden etwa 6144 MB Speicher, frei "
                                u"sind nur 2000 MB. Soll sie trotzdem geladen werden?"_s);
        QCOMPARE(knoepfe(*frage), (QStringList{u"Abbrechen"_s, u"Laden"_s}));
        QCOMPARE(frage->defaultButton()->text(), u"Abbrechen"_s);
        QCOMPARE(frage->escapeButton()->text(), u"Abbrechen"_s);
    }

    // The question about a file another window has open names who holds it.
    void sperrfrage_namesTheHolder_data()
    {
        QTest::addColumn<QString>("rechner");
        QTest::addColumn<qint64>("prozess");
        QTest::addColumn<QString>("genannt");
        QTest::newRow("a window of this or another machine")
            << u"werkstatt"_s << qint64(4711)
            << u"in einem anderen Fenster geöffnet (Rechner „werkstatt“, Prozess 4711)"_s;
        QTest::newRow("a machine without a name")
            << QString() << qint64(12) << u"in einem anderen Fenster geöffnet (Rechner „unbekannt“, Prozess 12)"_s;
        QTest::newRow("a lock that names nobody") << QString() << qint64(0) << u"von einem anderen Programm geöffnet"_s;
    }
    void sperrfrage_namesTheHolder()
    {
        QFETCH(QString, rechner);
        QFETCH(qint64, prozess);
        QFETCH(QString, genannt);
        const auto frage = Meldungsfenster::sperrfrage(nullptr, u"/daten/<Lexikon>.LEX"_s, rechner, prozess);
        QCOMPARE(frage->textFormat(), Qt::PlainText);
        QCOMPARE(frage->text(), u"Die Lexikondatei ist bereits "_s + genannt
                                    + u". Wer sie trotzdem öffnet und sichert, kann dort gemachte Änderungen "
                                      u"überschreiben."_s);
        QCOMPARE(frage->informativeText(), u"/daten/<Lexikon>.LEX"_s);
        QCOMPARE(knoepfe(*frage), (QStringList{u"Abbrechen"_s, u"Nur lesen"_s, u"Trotzdem öffnen"_s}));
        QCOMPARE(frage->defaultButton()->text(), u"Nur lesen"_s);
        QCOMPARE(frage->escapeButton()->text(), u"Abbrechen"_s);
    }

    void sperrfrage_answerFollowsTheButtonPressed_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<Dialoge::Sperrantwort>("antwort");
        QTest::newRow("read only") << u"Nur lesen"_s << Dialoge::Sperrantwort::NurLesen;
        QTest::newRow("open anyway") << u"Trotzdem öffnen"_s << Dialoge::Sperrantwort::TrotzdemOeffnen;
        QTest::newRow("cancel") << u"Abbrechen"_s << Dialoge::Sperrantwort::Abbrechen;
    }
    void sperrfrage_answerFollowsTheButtonPressed()
    {
        QFETCH(QString, knopf);
        QFETCH(Dialoge::Sperrantwort, antwort);
        const auto frage = Meldungsfenster::sperrfrage(nullptr, u"/daten/Lexikon.LEX"_s, u"werkstatt"_s, 4711);
        frage->show();
        QVERIFY(klicke(*frage, knopf));
        QCOMPARE(Meldungsfenster::sperrantwort(*frage), antwort);
    }

    void speicherfrage_answerFollowsTheButtonPressed_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<Dialoge::Antwort>("antwort");
        QTest::newRow("save") << u"Sichern"_s << Dialoge::Antwort::Sichern;
        QTest::newRow("don't save") << u"Nicht sichern"_s << Dialoge::Antwort::NichtSichern;
        QTest::newRow("cancel") << u"Abbrechen"_s << Dialoge::Antwort::Abbrechen;
    }
    void speicherfrage_answerFollowsTheButtonPressed()
    {
        QFETCH(QString, knopf);
        QFETCH(Dialoge::Antwort, antwort);
        const auto frage = Meldungsfenster::speicherfrage(nullptr);
        frage->show();
        QVERIFY(klicke(*frage, knopf));
        QCOMPARE(Meldungsfenster::antwort(*frage), antwort);
    }

    // The real question, run modally as the window runs it: Escape cancels, Return and
    // Enter save.
    void speicherfrage_keyAnswersTheRealQuestion_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Dialoge::Antwort>("antwort");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Dialoge::Antwort::Abbrechen;
        QTest::newRow("Return") << int(Qt::Key_Return) << Dialoge::Antwort::Sichern;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << Dialoge::Antwort::Sichern;
    }
    void speicherfrage_keyAnswersTheRealQuestion()
    {
        QFETCH(int, taste);
        QFETCH(Dialoge::Antwort, antwort);
        // The key goes to the modal box once it is up. A box the key did not close gets
        // the key a second time and is then closed, so that the test ends and fails.
        int gesendet = 0;
        QTimer taster;
        QObject::connect(&taster, &QTimer::timeout, &taster, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (++gesendet > 1) {
                taster.stop();
                modal->close();
                return;
            }
            QTest::keyClick(modal, Qt::Key(taste));
        });
        taster.start(0);
        QtDialoge dialoge;
        const Dialoge::Antwort erhalten = dialoge.speicherfrage(nullptr);
        taster.stop();
        QCOMPARE(gesendet, 1);
        QCOMPARE(erhalten, antwort);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(DialogeTest)
#include "tst_dialoge.moc"
