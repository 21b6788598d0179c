#include "calendar/Kalenderrechner.h"

#include "calendar/Datierung.h"
#include "calendar/Festkalender.h"
#include "calendar/Lebensalter.h"
#include "calendar/Republikanisch.h"
#include "platform/Dialoge.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringBuilder>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The choices of the date field's calendar.
enum DatumKalender { WieImGebiet = 0, Julianisch = 1, Gregorianisch = 2 };

template<typename W>
W *benannt(W *w, const QString &name, const QString &zugaenglich)
{
    w->setObjectName(name);
    w->setAccessibleName(zugaenglich);
    return w;
}

QString beideDaten(qint64 tag)
{
    return Tagzaehlung::text(Tagzaehlung::datum(tag, Kalenderart::Julianisch)) % u" julianisch = "
           % Tagzaehlung::text(Tagzaehlung::datum(tag, Kalenderart::Gregorianisch)) % u" gregorianisch";
}

// An output label: what it shows is what a screen reader reads; its purpose is the description.
QLabel *ausgabe(QLabel *l, const QString &name, const QString &zweck)
{
    l->setObjectName(name);
    l->setAccessibleDescription(zweck);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Whether a reading already says its weekday ("Dienstag nach Oculi").
bool nenntWochentag(const QString &gelesen, qint64 tag)
{
    return gelesen.startsWith(Tagzaehlung::wochentagsname(tag));
}

// The label of a form row; its mnemonic moves the focus to the field.
QLabel *beschriftet(const QString &text, QWidget *feld)
{
    auto *label = new QLabel(text);
    label->setBuddy(feld);
    return label;
}

const Gebiet &gebietNach(const QComboBox *auswahl)
{
    const Gebiet *g = Gebiete::finde(auswahl->currentText());
    return g ? *g : Gebiete::gregorianisch();
}

// What the territory box shows of a territory beside its name: its switch, the other names
// it goes by and what the sources say otherwise.
QString gebietshinweis(const Gebiet &g)
{
    QStringList zeilen;
    if (g.letzterJulianischerTag) {
        zeilen.append(u"Auf den "_s % Tagzaehlung::text(*g.letzterJulianischerTag) % u" (julianisch) folgte der "
                      % Tagzaehlung::text(*g.ersterGregorianischerTag) % u" (gregorianisch).");
    }
    if (const QStringList aliase = Gebiete::aliase(g); !aliase.isEmpty())
        zeilen.append(u"Auch: "_s % aliase.join(u", "));
    if (!g.notiz.isEmpty())
        zeilen.append(g.notiz.toString());
    return zeilen.join(u'\n');
}

// "Freitag, 11.02.1732 julianisch = 22.02.1732 gregorianisch".
QString tagText(qint64 tag)
{
    return Tagzaehlung::wochentagsname(tag) + u", "_s + beideDaten(tag);
}

// A day with what the Republican calendar called it.
QString republikanischeAntwort(qint64 tag)
{
    const auto r = Republikanisch::datum(tag);
    if (!r)
        return u"Der Republikanische Kalender galt vom 22.09.1792 bis zum 31.12.1805."_s;
    QString zeile = Republikanisch::text(*r);
    if (r->monat != Republikanisch::Sansculottiden)
        zeile.prepend(Republikanisch::tagesname(*r) + u' ');
    return tagText(tag) + u'\n' + zeile + u" – "_s + Republikanisch::deutsch(*r);
}

} // namespace

Kalenderrechner::Kalenderrechner(QWidget *parent, Dialoge *dialoge)
    : QDialog(parent), m_eigeneDialoge(dialoge ? nullptr : std::make_unique<QtDialoge>()),
      m_dialoge(dialoge ? dialoge : m_eigeneDialoge.get())
{
    setObjectName(u"Kalenderrechner"_s);
    setWindowTitle(u"Kalenderrechner"_s);
    setModal(false);

    m_jahr = benannt(new QSpinBox(this), u"Jahr"_s, u"Jahr"_s);
    m_jahr->setRange(Tagzaehlung::ErstesJahr, Tagzaehlung::LetztesJahr);
    m_jahr->setValue(1700);
    m_gebiet = benannt(new QComboBox(this), u"Gebiet"_s, u"Gebiet"_s);
    for (const Gebiet &g : Gebiete::alle()) {
        m_gebiet->addItem(g.name.toString());
        m_gebiet->setItemData(m_gebiet->count() - 1, gebietshinweis(g), Qt::ToolTipRole);
    }
    m_gebiet->setCurrentText(u"Evangelische Reichsstände"_s);

    m_feste = benannt(new QTreeWidget(this), u"Festliste"_s, u"Feste des Jahres"_s);
    m_feste->setRootIsDecorated(false);
    m_feste->setUniformRowHeights(true);
    m_feste->setHeaderLabels(
        {u"Wochentag"_s, u"Julianisch"_s, u"Gregorianisch"_s, u"Name"_s, u"Deutsch"_s, u"Wo und wann"_s});
    m_feste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_hinweise = ausgabe(new QLabel(this), u"Hinweise"_s, u"Hinweise zum Jahr"_s);
    m_hinweise->setWordWrap(true);

    m_datum = benannt(new QLineEdit(this), u"Datum"_s, u"Datum"_s);
    m_datum->setPlaceholderText(u"TT.MM.JJJJ"_s);
    m_datumKalender = benannt(new QComboBox(this), u"DatumKalender"_s, u"Kalender des Datums"_s);
    m_datumKalender->addItems({u"wie im Gebiet"_s, u"julianisch"_s, u"gregorianisch"_s});
    m_datumAntwort = ausgabe(new QLabel(this), u"DatumAntwort"_s, u"Antwort zum Datum"_s);
    m_name = benannt(new QLineEdit(this), u"Festname"_s, u"Fest, Sonntag oder Datierung"_s);
    m_name->setPlaceholderText(u"Michaelis, feria tertia post Oculi, Montag nach Jacobi 1650 …"_s);
    m_nameAntwort = ausgabe(new QLabel(this), u"FestAntwort"_s, u"Antwort zur Datierung"_s);
    for (QLabel *l : {m_datumAntwort, m_nameAntwort}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    auto *form = new QFormLayout;
    form->addRow(beschriftet(u"&Jahr:"_s, m_jahr), m_jahr);
    form->addRow(beschriftet(u"&Gebiet:"_s, m_gebiet), m_gebiet);
    form->addRow(beschriftet(u"&Datum:"_s, m_datum), m_datum);
    form->addRow(beschriftet(u"&Kalender des Datums:"_s, m_datumKalender), m_datumKalender);
    form->addRow(QString(), m_datumAntwort);
    form->addRow(beschriftet(u"&Fest oder Datierung:"_s, m_name), m_name);
    form->addRow(QString(), m_nameAntwort);

    auto *kirchenjahr = new QWidget;
    auto *layout = new QVBoxLayout(kirchenjahr);
    layout->addLayout(form);
    layout->addWidget(m_hinweise);
    layout->addWidget(m_feste, 1);
    // The list of the year on paper: the same rows, on A4 with page numbers.
    auto *druck = new QHBoxLayout;
    auto *drucken =
        benannt(new QPushButton(u"D&rucken…"_s, kirchenjahr), u"FestlisteDrucken"_s, u"Festliste drucken"_s);
    auto *pdf = benannt(new QPushButton(u"Als &PDF speichern…"_s, kirchenjahr), u"FestlistePdf"_s,
                        u"Festliste als PDF speichern"_s);
    for (QPushButton *k : {drucken, pdf}) {
        k->setAutoDefault(false);
        druck->addWidget(k);
    }
    druck->addStretch();
    layout->addLayout(druck);
    connect(drucken, &QPushButton::clicked, this, &Kalenderrechner::festlisteDrucken);
    connect(pdf, &QPushButton::clicked, this, &Kalenderrechner::festlisteAlsPdf);

    // The age: from the day of death and the age the birth, from two days the age.
    auto *alter = new QWidget;
    m_todestag = benannt(new QLineEdit(alter), u"Todestag"_s, u"Todestag"_s);
    m_todestag->setPlaceholderText(u"TT.MM.JJJJ, wie im Eintrag geschrieben"_s);
    m_altersangabe = benannt(new QLineEdit(alter), u"Altersangabe"_s, u"Alter laut Eintrag"_s);
    m_altersangabe->setPlaceholderText(u"63 J 4 M 2 T, aetatis suae 45 annorum, im 12. Lebensjahr …"_s);
    m_alterGebiet = benannt(new QComboBox(alter), u"AlterGebiet"_s, u"Gebiet des Eintrags"_s);
    for (const Gebiet &g : Gebiete::alle())
        m_alterGebiet->addItem(g.name.toString());
    m_alterGebiet->setCurrentText(u"Evangelische Reichsstände"_s);
    m_geburtAntwort = ausgabe(new QLabel(alter), u"GeburtAntwort"_s, u"Errechneter Geburtstag"_s);
    m_geburtstag = benannt(new QLineEdit(alter), u"Geburtstag"_s, u"Geburtstag"_s);
    m_geburtstag->setPlaceholderText(u"TT.MM.JJJJ, für das Alter am Todestag"_s);
    m_alterAntwort = ausgabe(new QLabel(alter), u"AlterAntwort"_s, u"Alter am Todestag"_s);
    auto *regel = ausgabe(new QLabel(Lebensalter::regel(), alter), u"AlterRegel"_s, u"Rechenregel"_s);
    regel->setWordWrap(true);

    auto *alterForm = new QFormLayout(alter);
    alterForm->addRow(beschriftet(u"&Todestag:"_s, m_todestag), m_todestag);
    alterForm->addRow(beschriftet(u"A&lter laut Eintrag:"_s, m_altersangabe), m_altersangabe);
    alterForm->addRow(beschriftet(u"Gebi&et:"_s, m_alterGebiet), m_alterGebiet);
    alterForm->addRow(QString(), m_geburtAntwort);
    alterForm->addRow(beschriftet(u"Geb&urtstag:"_s, m_geburtstag), m_geburtstag);
    alterForm->addRow(QString(), m_alterAntwort);
    alterForm->addRow(regel);

    // The Republican calendar both ways.
    auto *republik = new QWidget;
    m_republikanisch =
        benannt(new QLineEdit(republik), u"RepublikanischesDatum"_s, u"Datum des Republikanischen Kalenders"_s);
    m_republikanisch->setPlaceholderText(u"3 Floréal an XII, Fête de la Vertu an II …"_s);
    m_republikanischAntwort =
        ausgabe(new QLabel(republik), u"RepublikanischAntwort"_s, u"Tag des republikanischen Datums"_s);
    m_gregorianisch = benannt(new QLineEdit(republik), u"GregorianischesDatum"_s, u"Gregorianisches Datum"_s);
    m_gregorianisch->setPlaceholderText(u"TT.MM.JJJJ, vom 22.09.1792 bis 31.12.1805"_s);
    m_gregorianischAntwort =
        ausgabe(new QLabel(republik), u"GregorianischAntwort"_s, u"Republikanisches Datum des Tages"_s);
    auto *schaltjahre =
        new QLabel(u"Schaltjahre mit einem sechsten Ergänzungstag waren die Jahre III, VII und XI."_s, republik);
    schaltjahre->setWordWrap(true);
    auto *republikForm = new QFormLayout(republik);
    republikForm->addRow(beschriftet(u"&Republikanisches Datum:"_s, m_republikanisch), m_republikanisch);
    republikForm->addRow(QString(), m_republikanischAntwort);
    republikForm->addRow(beschriftet(u"Gregoria&nisches Datum:"_s, m_gregorianisch), m_gregorianisch);
    republikForm->addRow(QString(), m_gregorianischAntwort);
    republikForm->addRow(schaltjahre);

    for (QLabel *l : {m_geburtAntwort, m_alterAntwort, m_republikanischAntwort, m_gregorianischAntwort}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    m_seiten = benannt(new QTabWidget(this), u"Seiten"_s, u"Seiten des Kalenderrechners"_s);
    m_seiten->addTab(kirchenjahr, u"Kirchenjahr"_s);
    m_seiten->addTab(alter, u"Alter"_s);
    m_seiten->addTab(republik, u"Republikanischer Kalender"_s);
    auto *fenster = new QVBoxLayout(this);
    fenster->addWidget(m_seiten);

    // Tab follows the page from top to bottom: the form, then the list of feasts below it.
    const QWidget *reihenfolge[] = {m_jahr, m_gebiet, m_datum, m_datumKalender, m_name, m_feste};
    for (size_t i = 0; i + 1 < std::size(reihenfolge); ++i)
        setTabOrder(const_cast<QWidget *>(reihenfolge[i]), const_cast<QWidget *>(reihenfolge[i + 1]));
    resize(720, 640);

    // The editor's text, not the value: the spin box signals nothing while its text is no
    // number, and a year field left empty must clear the list at once.
    connect(m_jahr->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, [this] {
        festeZeigen();
        namenBeantworten();
    });
    connect(m_gebiet, &QComboBox::currentIndexChanged, this, [this] {
        festeZeigen();
        datumBeantworten();
        namenBeantworten();
    });
    connect(m_datum, &QLineEdit::textChanged, this, &Kalenderrechner::datumBeantworten);
    connect(m_datumKalender, &QComboBox::currentIndexChanged, this, &Kalenderrechner::datumBeantworten);
    connect(m_name, &QLineEdit::textChanged, this, &Kalenderrechner::namenBeantworten);
    auto alterNeu = [this] {
        geburtBeantworten();
        alterBeantworten();
    };
    connect(m_todestag, &QLineEdit::textChanged, this, alterNeu);
    connect(m_alterGebiet, &QComboBox::currentIndexChanged, this, alterNeu);
    connect(m_altersangabe, &QLineEdit::textChanged, this, &Kalenderrechner::geburtBeantworten);
    connect(m_geburtstag, &QLineEdit::textChanged, this, &Kalenderrechner::alterBeantworten);
    connect(m_republikanisch, &QLineEdit::textChanged, this, &Kalenderrechner::republikanischBeantworten);
    connect(m_gregorianisch, &QLineEdit::textChanged, this, &Kalenderrechner::gregorianischBeantworten);
    festeZeigen();
}

Kalenderrechner::~Kalenderrechner() = default;

std::optional<int> Kalenderrechner::jahr() const
{
    bool zahl = false;
    const int j = m_jahr->cleanText().toInt(&zahl);
    if (!zahl || j < Tagzaehlung::ErstesJahr || j > Tagzaehlung::LetztesJahr)
        return std::nullopt;
    return j;
}

void Kalenderrechner::festeZeigen()
{
    m_feste->clear();
    const std::optional<int> eingegeben = jahr();
    if (!eingegeben) {
        m_hinweise->setText(u"Kein Jahr: bitte eine Zahl von 1 bis 9999 eingeben."_s);
        m_hinweise->setVisible(true);
        return;
    }
    const Festjahr jahr = Festkalender::jahr(*eingegeben, gebietNach(m_gebiet));
    QList<QTreeWidgetItem *> zeilen;
    zeilen.reserve(jahr.feste.size());
    for (const Fest &f : jahr.feste) {
        zeilen.append(new QTreeWidgetItem(
            QStringList{Tagzaehlung::wochentagsname(f.tagnummer),
                        Tagzaehlung::text(Tagzaehlung::datum(f.tagnummer, Kalenderart::Julianisch)),
                        Tagzaehlung::text(Tagzaehlung::datum(f.tagnummer, Kalenderart::Gregorianisch)), f.latein,
                        f.deutsch, f.regel}));
    }
    m_feste->addTopLevelItems(zeilen);
    m_hinweise->setText(jahr.hinweise.join(u'\n'));
    m_hinweise->setVisible(!jahr.hinweise.isEmpty());
}

void Kalenderrechner::datumBeantworten()
{
    static const QRegularExpression Muster(u"^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})\\s*$"_s);
    const auto treffer = Muster.match(m_datum->text());
    if (m_datum->text().trimmed().isEmpty()) {
        m_datumAntwort->clear();
        return;
    }
    if (!treffer.hasMatch()) {
        m_datumAntwort->setText(u"Bitte das Datum als TT.MM.JJJJ eingeben."_s);
        return;
    }
    const Datum datum{treffer.captured(3).toInt(), treffer.captured(2).toInt(), treffer.captured(1).toInt()};
    const Gebiet &gebiet = gebietNach(m_gebiet);
    std::optional<qint64> tag;
    if (m_datumKalender->currentIndex() == WieImGebiet) {
        tag = Gebiete::tagnummer(gebiet, datum);
    } else {
        const Kalenderart art =
            m_datumKalender->currentIndex() == Julianisch ? Kalenderart::Julianisch : Kalenderart::Gregorianisch;
        if (Tagzaehlung::gueltig(datum, art))
            tag = Tagzaehlung::tagnummer(datum, art);
    }
    if (!tag) {
        m_datumAntwort->setText(u"Diesen Tag gab es in diesem Kalender nicht."_s);
        return;
    }
    const Festkalender::Tagesname name = Festkalender::tag(*tag, gebiet);
    QStringList zeilen{name.wochentag % u", " % beideDaten(*tag)};
    if (!name.imKirchenjahr.isEmpty())
        zeilen.append(name.imKirchenjahr);
    zeilen.append(name.feste);
    // The civil registers of the left bank wrote the day in the Republican calendar.
    if (Gebiete::republikanischAm(gebiet, *tag)) {
        const RepublikanischesDatum r = *Republikanisch::datum(*tag);
        zeilen.append(u"Im Zivilstandsregister: "_s + Republikanisch::text(r) + u" ("_s + Republikanisch::deutsch(r)
                      + u')');
    }
    m_datumAntwort->setText(zeilen.join(u'\n'));
}

void Kalenderrechner::namenBeantworten()
{
    const QString formel = m_name->text().simplified();
    if (formel.isEmpty()) {
        m_nameAntwort->clear();
        return;
    }
    const Datierungsantwort antwort = Datierung::lesen(formel, gebietNach(m_gebiet), jahr());
    if (antwort.lesarten.isEmpty()) {
        m_nameAntwort->setText(antwort.fehler);
        return;
    }
    // "feria tertia post Oculi → Dienstag nach Oculi, 19.03.1650 julianisch = 29.03.1650
    // gregorianisch", one line a reading.
    QStringList zeilen;
    for (const Lesart &l : antwort.lesarten) {
        QString zeile = formel % u" → " % l.deutsch;
        if (!l.latein.isEmpty() && l.latein.compare(formel, Qt::CaseInsensitive) != 0 && l.latein != l.deutsch)
            zeile += u" (" % l.latein % u')';
        zeile += u", "_s;
        if (!nenntWochentag(l.deutsch, l.tagnummer))
            zeile += Tagzaehlung::wochentagsname(l.tagnummer) % u", ";
        zeile += beideDaten(l.tagnummer);
        if (!l.regel.isEmpty())
            zeile += u" – " % l.regel;
        zeilen.append(zeile);
    }
    m_nameAntwort->setText(zeilen.join(u'\n'));
}

void Kalenderrechner::geburtBeantworten()
{
    if (m_todestag->text().trimmed().isEmpty() || m_altersangabe->text().trimmed().isEmpty()) {
        m_geburtAntwort->clear();
        return;
    }
    const Gebiet &gebiet = gebietNach(m_alterGebiet);
    const GeschriebenerTag tod = Lebensalter::tagLesen(m_todestag->text(), gebiet);
    if (!tod.tag) {
        m_geburtAntwort->setText(tod.fehler);
        return;
    }
    const Altersangabe angabe = Lebensalter::lesen(m_altersangabe->text());
    auto geboren = [&](const QString &was, qint64 tag) -> QString {
        return was + u": "_s + tagText(tag) + u"; im Gebiet geschrieben "_s + Lebensalter::wieImGebiet(tag, gebiet);
    };
    const QString zuFrueh = u"Die Geburt fiele vor das Jahr 1."_s;
    if (angabe.lebensjahr) {
        const auto spanne = Lebensalter::geburtImLebensjahr(*tod.tag, *angabe.lebensjahr, gebiet);
        if (!spanne) {
            m_geburtAntwort->setText(zuFrueh);
            return;
        }
        const QString von = geboren(u"Geboren frühestens"_s, spanne->von);
        const QString bis = geboren(u"Geboren spätestens"_s, spanne->bis);
        m_geburtAntwort->setText(von + u'\n' + bis);
        return;
    }
    if (!angabe.alter) {
        m_geburtAntwort->setText(angabe.fehler);
        return;
    }
    const auto geburt = Lebensalter::geburt(*tod.tag, *angabe.alter, gebiet);
    if (!geburt) {
        m_geburtAntwort->setText(zuFrueh);
        return;
    }
    m_geburtAntwort->setText(geboren(u"Geboren"_s, *geburt));
}

void Kalenderrechner::alterBeantworten()
{
    if (m_todestag->text().trimmed().isEmpty() || m_geburtstag->text().trimmed().isEmpty()) {
        m_alterAntwort->clear();
        return;
    }
    const Gebiet &gebiet = gebietNach(m_alterGebiet);
    const GeschriebenerTag tod = Lebensalter::tagLesen(m_todestag->text(), gebiet);
    const GeschriebenerTag geburt = Lebensalter::tagLesen(m_geburtstag->text(), gebiet);
    if (!tod.tag || !geburt.tag) {
        m_alterAntwort->setText(!geburt.tag ? geburt.fehler : tod.fehler);
        return;
    }
    const auto a = Lebensalter::alter(*geburt.tag, *tod.tag, gebiet);
    if (!a) {
        m_alterAntwort->setText(u"Der Geburtstag liegt nach dem Todestag."_s);
        return;
    }
    m_alterAntwort->setText(u"Alter am Todestag: "_s + Lebensalter::text(*a));
}

void Kalenderrechner::republikanischBeantworten()
{
    if (m_republikanisch->text().trimmed().isEmpty()) {
        m_republikanischAntwort->clear();
        return;
    }
    const RepublikanischGelesen gelesen = Republikanisch::lesen(m_republikanisch->text());
    if (!gelesen.datum) {
        m_republikanischAntwort->setText(gelesen.fehler);
        return;
    }
    m_republikanischAntwort->setText(republikanischeAntwort(*Republikanisch::tagnummer(*gelesen.datum)));
}

void Kalenderrechner::gregorianischBeantworten()
{
    if (m_gregorianisch->text().trimmed().isEmpty()) {
        m_gregorianischAntwort->clear();
        return;
    }
    const GeschriebenerTag tag = Lebensalter::tagLesen(m_gregorianisch->text(), Gebiete::gregorianisch());
    if (!tag.tag) {
        m_gregorianischAntwort->setText(tag.fehler);
        return;
    }
    m_gregorianischAntwort->setText(republikanischeAntwort(*tag.tag));
}
