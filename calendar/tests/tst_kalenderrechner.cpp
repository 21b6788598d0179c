#include "calendar/Kalenderrechner.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class KalenderrechnerTest : public QObject
{
    Q_OBJECT

private:
    template<typename W>
    static W *control(const Kalenderrechner &r, const QString &name)
    {
        W *w = r.findChild<W *>(name);
        Q_ASSERT(w);
        return w;
    }

private slots:
    void shouldHaveDefaultValues()
    {
        Kalenderrechner r;
        QCOMPARE(r.windowTitle(), u"Kalenderrechner"_s);
        QCOMPARE(control<QSpinBox>(r, u"Jahr"_s)->value(), 1700);
        QCOMPARE(control<QComboBox>(r, u"Gebiet"_s)->currentText(), u"Evangelische Reichsstände"_s);
        QVERIFY(control<QTreeWidget>(r, u"Festliste"_s)->topLevelItemCount() > 100);
        QVERIFY(control<QLabel>(r, u"Hinweise"_s)->text().startsWith(u"Auf den 18.02.1700 folgte der 01.03.1700"_s));
        for (const QString &name : {u"Datum"_s, u"DatumKalender"_s, u"Festname"_s}) {
            QWidget *w = r.findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            QVERIFY(!w->accessibleName().isEmpty());
        }
        // An answer is read out as what it says; what it is for is its description.
        for (const QString &name : {u"DatumAntwort"_s, u"FestAntwort"_s, u"Hinweise"_s}) {
            auto *l = control<QLabel>(r, name);
            QVERIFY(!l->accessibleDescription().isEmpty());
            QVERIFY(l->accessibleName().isEmpty());
        }
    }

    // Typed with real keys: the year, then a date and a feast name.
    void typing_answersDateAndName()
    {
        Kalenderrechner r;
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *jahr = control<QSpinBox>(r, u"Jahr"_s);
        jahr->selectAll();
        QTest::keyClicks(jahr, u"1650"_s);
        QCOMPARE(jahr->value(), 1650);
        QVERIFY(control<QLabel>(r, u"Hinweise"_s)->isHidden());

        QTest::keyClicks(control<QLineEdit>(r, u"Festname"_s), u"ostersonntag"_s);
        const QString ostern = control<QLabel>(r, u"FestAntwort"_s)->text();
        QVERIFY2(ostern.startsWith(u"ostersonntag → "_s)
                     && ostern.endsWith(u"Sonntag, 14.04.1650 julianisch = 24.04.1650 gregorianisch"_s),
                 qPrintable(ostern));
        auto *festAntwort = QAccessible::queryAccessibleInterface(control<QLabel>(r, u"FestAntwort"_s));
        QVERIFY(festAntwort);
        QCOMPARE(festAntwort->text(QAccessible::Name), ostern);

        QTest::keyClicks(control<QLineEdit>(r, u"Datum"_s), u"29.09.1650"_s);
        const QString antwort = control<QLabel>(r, u"DatumAntwort"_s)->text();
        QVERIFY2(antwort.startsWith(u"Sonntag, 29.09.1650 julianisch = 09.10.1650 gregorianisch\n"_s),
                 qPrintable(antwort));
        QVERIFY(antwort.contains(u"Michaelis (Michaelistag)"_s));

        // The same written date read as Gregorian is another day.
        control<QComboBox>(r, u"DatumKalender"_s)->setCurrentIndex(2);
        QVERIFY(control<QLabel>(r, u"DatumAntwort"_s)
                    ->text()
                    .startsWith(u"Donnerstag, 19.09.1650 julianisch = 29.09.1650 gregorianisch"_s));
    }

    // Tab walks the church-year page from top to bottom: the form's fields in their order,
    // then the list of feasts below them; Shift+Tab walks back.
    void tab_followsThePageFromTopToBottom()
    {
        Kalenderrechner r;
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        control<QSpinBox>(r, u"Jahr"_s)->setFocus();
        // A spin box hands its focus to its line edit.
        auto fokus = [] {
            QWidget *w = QApplication::focusWidget();
            if (w && qobject_cast<QSpinBox *>(w->parentWidget()))
                w = w->parentWidget();
            return w ? w->objectName() : QString();
        };
        const QStringList vorwaerts{u"Jahr"_s,          u"Gebiet"_s,   u"Datum"_s,
                                    u"DatumKalender"_s, u"Festname"_s, u"Festliste"_s};
        QStringList gesehen{fokus()};
        for (qsizetype i = 1; i < vorwaerts.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gesehen << fokus();
        }
        QCOMPARE(gesehen, vorwaerts);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), u"Festname"_s);
    }

    // Each territory of the box tells its switch, its other names and the sources' doubts.
    void gebiet_itemShowsSwitchAliasesAndNote()
    {
        Kalenderrechner r;
        auto *gebiet = control<QComboBox>(r, u"Gebiet"_s);
        const int preussen = gebiet->findText(u"Herzogtum Preußen"_s);
        QVERIFY(preussen >= 0);
        const QString hinweis = gebiet->itemData(preussen, Qt::ToolTipRole).toString();
        QVERIFY2(hinweis.startsWith(u"Auf den 22.08.1612 (julianisch) folgte der 02.09.1612 (gregorianisch).\n"
                                    u"Auch: Preußen, Ostpreußen, Königsberg\n"_s),
                 qPrintable(hinweis));
        QVERIFY(hinweis.contains(u"1610"_s));
        QCOMPARE(gebiet->itemData(gebiet->findText(u"gregorianisch"_s), Qt::ToolTipRole).toString(),
                 u"Auch: neuer Stil"_s);
    }

    // The calculator's pages: today's first, then the age and the Republican calendar, every
    // field named for the screen reader, every answer read out as what it says.
    void pages_newControlsNamedAndAnswersReadAsText()
    {
        Kalenderrechner r;
        auto *seiten = control<QTabWidget>(r, u"Seiten"_s);
        QCOMPARE(seiten->count(), 3);
        QCOMPARE(seiten->currentIndex(), 0);
        QCOMPARE(seiten->tabText(1), u"Alter"_s);
        QCOMPARE(seiten->tabText(2), u"Republikanischer Kalender"_s);
        QVERIFY(seiten->widget(0)->isAncestorOf(control<QTreeWidget>(r, u"Festliste"_s)));
        QVERIFY(seiten->widget(1)->isAncestorOf(control<QLineEdit>(r, u"Todestag"_s)));
        QVERIFY(seiten->widget(2)->isAncestorOf(control<QLineEdit>(r, u"RepublikanischesDatum"_s)));
        for (const QString &name : {u"Seiten"_s, u"Todestag"_s, u"Altersangabe"_s, u"AlterGebiet"_s, u"Geburtstag"_s,
                                    u"RepublikanischesDatum"_s, u"GregorianischesDatum"_s}) {
            QWidget *w = r.findChild<QWidget *>(name);
            QVERIFY2(w && !w->accessibleName().isEmpty(), qPrintable(name));
            QVERIFY2(name == u"Seiten" || w->focusPolicy() & Qt::TabFocus, qPrintable(name));
        }
        for (const QString &name : {u"GeburtAntwort"_s, u"AlterAntwort"_s, u"AlterRegel"_s, u"RepublikanischAntwort"_s,
                                    u"GregorianischAntwort"_s}) {
            auto *l = control<QLabel>(r, name);
            QVERIFY2(!l->accessibleDescription().isEmpty(), qPrintable(name));
            QVERIFY(l->accessibleName().isEmpty());
        }
        // The rule the birth is worked out by stands on the page.
        QVERIFY(control<QLabel>(r, u"AlterRegel"_s)
                    ->text()
                    .contains(u"erst werden die Jahre abgezogen, dann die Monate"_s));
    }

    // Reached by keyboard: Ctrl+Tab to the age page, Tab from field to field.
    void alterSeite_typing_givesBirthAndAge()
    {
        Kalenderrechner r;
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        auto *seiten = control<QTabWidget>(r, u"Seiten"_s);
        seiten->setFocus();
        QTest::keyClick(seiten, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(seiten->currentIndex(), 1);
        control<QComboBox>(r, u"AlterGebiet"_s)->setCurrentText(u"Großbritannien"_s);
        auto *todestag = control<QLineEdit>(r, u"Todestag"_s);
        todestag->setFocus();
        QTest::keyClicks(todestag, u"14.12.1799"_s);
        QTest::keyClick(todestag, Qt::Key_Tab);
        auto *altersangabe = control<QLineEdit>(r, u"Altersangabe"_s);
        QCOMPARE(QApplication::focusWidget(), altersangabe);
        QTest::keyClicks(altersangabe, u"67 J 9 M 21 T"_s);
        // Washington, born 11 February 1731 Old Style, 22 February 1732 New Style (Encyclopedia
        // Virginia), died 14 December 1799.
        const QString geburt = control<QLabel>(r, u"GeburtAntwort"_s)->text();
        QCOMPARE(geburt, u"Geboren: Freitag, 11.02.1732 julianisch = 22.02.1732 gregorianisch; im Gebiet geschrieben "
                         u"11.02.1731/32 julianisch"_s);
        auto *vorgelesen = QAccessible::queryAccessibleInterface(control<QLabel>(r, u"GeburtAntwort"_s));
        QVERIFY(vorgelesen);
        QCOMPARE(vorgelesen->text(QAccessible::Name), geburt);

        QTest::keyClicks(control<QLineEdit>(r, u"Geburtstag"_s), u"11.02.1731"_s);
        QCOMPARE(control<QLabel>(r, u"AlterAntwort"_s)->text(), u"Alter am Todestag: 67 Jahre, 9 Monate, 21 Tage"_s);
    }

    void alterSeite_answers_data()
    {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<QString>("todestag");
        QTest::addColumn<QString>("alter");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("year of life across 1700")
            << u"Evangelische Reichsstände"_s << u"10.05.1700"_s << u"im 12. Lebensjahr"_s
            << u"Geboren frühestens: Dienstag, 01.05.1688 julianisch = 11.05.1688 gregorianisch; im Gebiet "
               u"geschrieben 01.05.1688 julianisch\n"
               u"Geboren spätestens: Dienstag, 30.04.1689 julianisch = 10.05.1689 gregorianisch; im Gebiet "
               u"geschrieben 30.04.1689 julianisch"_s;
        QTest::newRow("age not understood")
            << u"julianisch"_s << u"14.12.1799"_s << u"63 Jahre Regen"_s << u"„Regen“ wurde nicht verstanden."_s;
        QTest::newRow("date in another form") << u"julianisch"_s << u"1799-12-14"_s << u"63 J"_s
                                              << u"Das Datum muss als TT.MM.JJJJ angegeben werden: 1799-12-14"_s;
        QTest::newRow("no age yet") << u"julianisch"_s << u"14.12.1799"_s << u""_s << u""_s;
    }
    void alterSeite_answers()
    {
        QFETCH(QString, gebiet);
        QFETCH(QString, todestag);
        QFETCH(QString, alter);
        QFETCH(QString, antwort);
        Kalenderrechner r;
        control<QComboBox>(r, u"AlterGebiet"_s)->setCurrentText(gebiet);
        QTest::keyClicks(control<QLineEdit>(r, u"Todestag"_s), todestag);
        QTest::keyClicks(control<QLineEdit>(r, u"Altersangabe"_s), alter);
        QCOMPARE(control<QLabel>(r, u"GeburtAntwort"_s)->text(), antwort);
    }

    // On the left bank the civil registers of 1798 to 1805 wrote the day as the Republic did;
    // 12 Floréal VI, 1 May 1798, is the first such day (Landesarchiv NRW).
    void linksrheinisch_dateAnswerNamesTheRepublicanDay()
    {
        Kalenderrechner r;
        control<QComboBox>(r, u"Gebiet"_s)->setCurrentText(u"Linksrheinische Departements"_s);
        auto *datum = control<QLineEdit>(r, u"Datum"_s);
        QTest::keyClicks(datum, u"01.05.1798"_s);
        QVERIFY2(control<QLabel>(r, u"DatumAntwort"_s)
                     ->text()
                     .endsWith(u"\nIm Zivilstandsregister: 12 Floréal an VI (12. Blütenmonat des Jahres VI)"_s),
                 qPrintable(control<QLabel>(r, u"DatumAntwort"_s)->text()));
        datum->clear();
        QTest::keyClicks(datum, u"30.04.1798"_s);
        QVERIFY(!control<QLabel>(r, u"DatumAntwort"_s)->text().contains(u"Zivilstandsregister"_s));
    }

    // Rosetta Code, "French Republican calendar": Fête de la Révolution 11 = 23 September 1803.
    // Typed with real keys, so the month without its accent.
    void republikanischeSeite_bothWays_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("antwortFeld");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("Republican date") << u"RepublikanischesDatum"_s << u"3 floreal an XII"_s
                                         << u"RepublikanischAntwort"_s
                                         << u"Montag, 11.04.1804 julianisch = 23.04.1804 gregorianisch\n"
                                            u"Tridi 3 Floréal an XII – 3. Blütenmonat des Jahres XII"_s;
        QTest::newRow("a sansculottide") << u"GregorianischesDatum"_s << u"23.09.1803"_s << u"GregorianischAntwort"_s
                                         << u"Freitag, 11.09.1803 julianisch = 23.09.1803 gregorianisch\n"
                                            u"Fête de la Révolution an XI – 6. Ergänzungstag (Tag der Revolution) "
                                            u"des Jahres XI"_s;
        QTest::newRow("after the calendar")
            << u"GregorianischesDatum"_s << u"01.01.1806"_s << u"GregorianischAntwort"_s
            << u"Der Republikanische Kalender galt vom 22.09.1792 bis zum 31.12.1805."_s;
        QTest::newRow("not a Republican month")
            << u"RepublikanischesDatum"_s << u"3 April an XII"_s << u"RepublikanischAntwort"_s
            << u"„April“ ist kein Monat des Republikanischen Kalenders."_s;
    }
    void republikanischeSeite_bothWays()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, antwortFeld);
        QFETCH(QString, antwort);
        Kalenderrechner r;
        QTest::keyClicks(control<QLineEdit>(r, feld), text);
        QCOMPARE(control<QLabel>(r, antwortFeld)->text(), antwort);
        control<QLineEdit>(r, feld)->clear();
        QVERIFY(control<QLabel>(r, antwortFeld)->text().isEmpty());
    }

    void badInput_getsAClearAnswer_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("antwortFeld");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("date in another form")
            << u"Datum"_s << u"1650-09-29"_s << u"DatumAntwort"_s << u"Bitte das Datum als TT.MM.JJJJ eingeben."_s;
        QTest::newRow("skipped day") << u"Datum"_s << u"25.02.1700"_s << u"DatumAntwort"_s
                                     << u"Diesen Tag gab es in diesem Kalender nicht."_s;
        QTest::newRow("unknown feast") << u"Festname"_s << u"Jahrmarkt"_s << u"FestAntwort"_s
                                       << u"„Jahrmarkt“ wurde nicht verstanden."_s;
    }
    void badInput_getsAClearAnswer()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, antwortFeld);
        QFETCH(QString, antwort);
        Kalenderrechner r;
        QTest::keyClicks(control<QLineEdit>(r, feld), text);
        QCOMPARE(control<QLabel>(r, antwortFeld)->text(), antwort);
    }

    // The church book's words, read in the territory's calendar of the year typed.
    void formula_isReadAndSaysHowItWasRead()
    {
        Kalenderrechner r;
        auto *jahr = control<QSpinBox>(r, u"Jahr"_s);
        jahr->setValue(1650);
        QTest::keyClicks(control<QLineEdit>(r, u"Festname"_s), u"feria tertia post Oculi"_s);
        // Julian Easter 1650 was 14 April; Oculi three weeks and a week before it.
        QCOMPARE(control<QLabel>(r, u"FestAntwort"_s)->text(),
                 u"feria tertia post Oculi → Dienstag nach Oculi, 19.03.1650 julianisch = 29.03.1650 gregorianisch"_s);
    }

    // An emptied year field leaves no list of another year behind, and says why.
    void emptyYear_clearsTheListAndSaysWhy()
    {
        Kalenderrechner r;
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QTest::keyClicks(control<QLineEdit>(r, u"Festname"_s), u"Michaelis"_s);
        auto *jahr = control<QSpinBox>(r, u"Jahr"_s);
        jahr->setFocus();
        jahr->selectAll();
        QTest::keyClick(jahr, Qt::Key_Backspace);
        QCOMPARE(control<QTreeWidget>(r, u"Festliste"_s)->topLevelItemCount(), 0);
        auto *hinweise = control<QLabel>(r, u"Hinweise"_s);
        QVERIFY(hinweise->isVisible());
        QCOMPARE(hinweise->text(), u"Kein Jahr: bitte eine Zahl von 1 bis 9999 eingeben."_s);
        QCOMPARE(control<QLabel>(r, u"FestAntwort"_s)->text(), u"Bitte ein Jahr angeben."_s);

        QTest::keyClicks(jahr, u"1650"_s);
        QVERIFY(control<QTreeWidget>(r, u"Festliste"_s)->topLevelItemCount() > 100);
        QVERIFY(hinweise->isHidden());
    }
};

QTEST_MAIN(KalenderrechnerTest)
#include "tst_kalenderrechner.moc"
