#include "mainwindow/Austauschdialoge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template<typename W>
W *benannt(W *w, const QString &name, const QString &zugaenglich)
{
    w->setObjectName(name);
    w->setAccessibleName(zugaenglich);
    return w;
}

QDialogButtonBox *knoepfe(QDialog *dialog, const QString &ok)
{
    auto *k = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    k->setObjectName(u"Knoepfe"_s);
    k->button(QDialogButtonBox::Ok)->setText(ok);
    k->button(QDialogButtonBox::Ok)->setObjectName(u"OK"_s);
    k->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    k->button(QDialogButtonBox::Cancel)->setObjectName(u"Abbrechen"_s);
    QObject::connect(k, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(k, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return k;
}

// An output label: what it shows is what a screen reader reads; its purpose is the description.
QLabel *ausgabe(QLabel *l, const QString &name, const QString &zweck)
{
    l->setObjectName(name);
    l->setAccessibleDescription(zweck);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QString trennerName(QChar trenner)
{
    if (trenner == u';')
        return u"Semikolon (;)"_s;
    if (trenner == u',')
        return u"Komma (,)"_s;
    return u"Tabulator"_s;
}

// A cell of the preview on one line.
QString einzeilig(QString text)
{
    text.replace(u"\r\n"_s, u" ↵ "_s);
    text.replace(u'\n', u" ↵ "_s);
    text.replace(u'\r', u" ↵ "_s);
    return text;
}

} // namespace

Umfangdialog::Umfangdialog(const QString &titel, const Angebot &angebot, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(titel);
    auto *layout = new QVBoxLayout(this);

    auto *zeilen = benannt(new QGroupBox(u"Zeilen"_s, this), u"Zeilen"_s, u"Welche Zeilen"_s);
    auto *zeilenLayout = new QVBoxLayout(zeilen);
    m_alle = benannt(new QRadioButton(u"&Alle Einträge (%1)"_s.arg(angebot.alle), zeilen), u"UmfangAlle"_s,
                     u"Alle Einträge"_s);
    m_auswahl = benannt(new QRadioButton(u"Aus&gewählte Zeilen (%1)"_s.arg(angebot.auswahl), zeilen),
                        u"UmfangAuswahl"_s, u"Ausgewählte Zeilen"_s);
    m_auswahl->setEnabled(angebot.auswahl > 0);
    zeilenLayout->addWidget(m_alle);
    zeilenLayout->addWidget(m_auswahl);
    if (angebot.treffer >= 0) {
        m_treffer = benannt(new QRadioButton(u"&Treffer der Suche (%1)"_s.arg(angebot.treffer), zeilen),
                            u"UmfangTreffer"_s, u"Treffer der Suche"_s);
        m_treffer->setEnabled(angebot.treffer > 0);
        zeilenLayout->addWidget(m_treffer);
    }
    m_alle->setChecked(true);
    layout->addWidget(zeilen);

    if (angebot.mitFormat) {
        auto *format = benannt(new QGroupBox(u"Format"_s, this), u"Format"_s, u"Format der Datei"_s);
        auto *formatLayout = new QVBoxLayout(format);
        m_semikolon = benannt(new QRadioButton(u"CSV mit &Semikolon (;)"_s, format), u"FormatSemikolon"_s,
                              u"CSV mit Semikolon"_s);
        m_komma = benannt(new QRadioButton(u"CSV mit &Komma (,)"_s, format), u"FormatKomma"_s, u"CSV mit Komma"_s);
        m_tab = benannt(new QRadioButton(u"Ta&bulatorgetrennter Text"_s, format), u"FormatTabulator"_s,
                        u"Tabulatorgetrennter Text"_s);
        m_semikolon->setChecked(true);
        auto *erklaerung = new QLabel(u"CSV-Dateien werden in UTF-8 mit Byte-Order-Mark geschrieben, wie "
                                      u"Tabellenprogramme sie lesen. Im tabulatorgetrennten Text wird ein Tabulator in "
                                      u"einer Zelle als Leerzeichen und ein Zeilenumbruch als <br> geschrieben."_s,
                                      format);
        erklaerung->setObjectName(u"FormatErklaerung"_s);
        erklaerung->setTextFormat(Qt::PlainText);
        erklaerung->setWordWrap(true);
        formatLayout->addWidget(m_semikolon);
        formatLayout->addWidget(m_komma);
        formatLayout->addWidget(m_tab);
        formatLayout->addWidget(erklaerung);
        layout->addWidget(format);
    }
    layout->addWidget(knoepfe(this, angebot.mitFormat ? u"Exportieren…"_s : u"Weiter…"_s));
}

Umfang Umfangdialog::umfang() const
{
    if (m_auswahl->isChecked())
        return Umfang::Auswahl;
    if (m_treffer && m_treffer->isChecked())
        return Umfang::Treffer;
    return Umfang::Alle;
}

Austauschformat::Schreibweise Umfangdialog::schreibweise() const
{
    Austauschformat::Schreibweise w;
    if (m_tab && m_tab->isChecked())
        w.format = Austauschformat::Format::Tsv;
    else if (m_komma && m_komma->isChecked())
        w.trenner = u',';
    return w;
}

Einfuhrdialog::Einfuhrdialog(QByteArray bytes, const QString &dateiname, QWidget *parent)
    : QDialog(parent), m_bytes(std::move(bytes))
{
    setWindowTitle(u"Importieren: "_s + dateiname);
    resize(760, 560);

    m_trenner = benannt(new QComboBox(this), u"Trennzeichen"_s, u"Trennzeichen"_s);
    for (const QChar t : {QChar(u';'), QChar(u','), QChar(u'\t')})
        m_trenner->addItem(trennerName(t), QVariant::fromValue(t));
    m_erkannt = ausgabe(new QLabel(this), u"ErkannterTrenner"_s, u"Erkanntes Trennzeichen"_s);
    m_kopfzeile = benannt(new QCheckBox(u"Erste &Zeile enthält die Überschriften"_s, this), u"Kopfzeile"_s,
                          u"Erste Zeile enthält die Überschriften"_s);
    m_vorschau = benannt(new QTableWidget(this), u"Vorschau"_s, u"Vorschau der ersten Zeilen"_s);
    m_vorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vorschau->setTabKeyNavigation(false);
    m_vorschau->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_meldung = ausgabe(new QLabel(this), u"EinfuhrMeldung"_s, u"Was gelesen wurde"_s);

    auto *form = new QFormLayout;
    auto beschriftet = [this](const QString &text, QWidget *feld) {
        auto *label = new QLabel(text, this);
        label->setBuddy(feld);
        return label;
    };
    form->addRow(beschriftet(u"&Trennzeichen:"_s, m_trenner), m_trenner);
    form->addRow(QString(), m_erkannt);
    form->addRow(QString(), m_kopfzeile);

    auto *spalten = new QGroupBox(u"Spalten des Lexikons"_s, this);
    spalten->setObjectName(u"Spalten"_s);
    auto *spaltenForm = new QFormLayout(spalten);
    const std::array<QString, Eintrag::Spalten> ziele{u"&Begriff:"_s, u"&deutsch:"_s, u"A&rt:"_s, u"e&nglisch:"_s};
    const QStringList namen = Austauschformat::ueberschriften();
    static constexpr std::array<const char16_t *, Eintrag::Spalten> Objektnamen{u"QuelleBegriff", u"QuelleDeutsch",
                                                                                u"QuelleArt", u"QuelleEnglisch"};
    for (int s = 0; s < Eintrag::Spalten; ++s) {
        m_quellen[size_t(s)] =
            benannt(new QComboBox(spalten), QString::fromUtf16(Objektnamen[size_t(s)]), u"Quelle für "_s + namen[s]);
        spaltenForm->addRow(beschriftet(ziele[size_t(s)], m_quellen[size_t(s)]), m_quellen[size_t(s)]);
    }

    auto *art = new QGroupBox(u"Eingelesene Zeilen"_s, this);
    art->setObjectName(u"Einfuhrart"_s);
    auto *artLayout = new QVBoxLayout(art);
    m_hinzufuegen = benannt(new QRadioButton(u"zum Lexikon &hinzufügen (doppelte Einträge werden entfernt)"_s, art),
                            u"Hinzufuegen"_s, u"hinzufügen"_s);
    m_ersetzen = benannt(new QRadioButton(u"Lexikon &ersetzen"_s, art), u"Ersetzen"_s, u"ersetzen"_s);
    m_hinzufuegen->setChecked(true);
    artLayout->addWidget(m_hinzufuegen);
    artLayout->addWidget(m_ersetzen);

    m_knoepfe = knoepfe(this, u"Importieren"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto *vorschauTitel = new QLabel(u"&Vorschau:"_s, this);
    vorschauTitel->setBuddy(m_vorschau);
    layout->addWidget(vorschauTitel);
    layout->addWidget(m_vorschau, 1);
    layout->addWidget(m_meldung);
    layout->addWidget(spalten);
    layout->addWidget(art);
    layout->addWidget(m_knoepfe);

    // The file read once with the separator it holds; that one is chosen and named.
    m_gelesen = Austauschformat::lesen(m_bytes);
    m_erkannt->setText(u"Erkannt: "_s + trennerName(m_gelesen.trenner));
    m_trenner->setCurrentIndex(m_trenner->findData(QVariant::fromValue(m_gelesen.trenner)));
    // The first row holds headings when a cell of it names a column of the lexicon.
    if (!m_gelesen.saetze.isEmpty()) {
        const QStringList &erste = m_gelesen.saetze.front().felder;
        m_kopfzeile->setChecked(std::any_of(erste.cbegin(), erste.cend(), [&](const QString &f) {
            return namen.contains(f.trimmed(), Qt::CaseInsensitive);
        }));
    }
    quellenAnbieten();
    vorschauZeigen();

    connect(m_trenner, &QComboBox::currentIndexChanged, this, &Einfuhrdialog::lesen);
    connect(m_kopfzeile, &QCheckBox::toggled, this, [this] {
        quellenAnbieten();
        vorschauZeigen();
    });
}

void Einfuhrdialog::lesen()
{
    m_gelesen = Austauschformat::lesen(m_bytes, m_trenner->currentData().value<QChar>());
    quellenAnbieten();
    vorschauZeigen();
}

void Einfuhrdialog::quellenAnbieten()
{
    // The columns of the rows the preview shows, and a few more.
    qsizetype spalten = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(m_gelesen.saetze.size(), 100); ++i)
        spalten = std::max(spalten, m_gelesen.saetze[i].felder.size());
    const bool kopf = m_kopfzeile->isChecked() && !m_gelesen.saetze.isEmpty();
    const QStringList erste = kopf ? m_gelesen.saetze.front().felder : QStringList();
    const QStringList namen = Austauschformat::ueberschriften();

    for (int s = 0; s < Eintrag::Spalten; ++s) {
        QComboBox *box = m_quellen[size_t(s)];
        const int vorher = box->count() > 0 ? box->currentData().toInt() : -2;
        const QSignalBlocker still(box);
        box->clear();
        box->addItem(u"(leer lassen)"_s, -1);
        for (int q = 0; q < int(spalten); ++q) {
            QString text = u"Spalte %1"_s.arg(q + 1);
            if (q < erste.size() && !erste[q].trimmed().isEmpty())
                text += u": "_s + einzeilig(erste[q].trimmed());
            box->addItem(text, q);
        }
        // First offered: the column headed by the lexicon column's name, or the one at its place.
        int wahl = vorher;
        if (wahl == -2 || wahl >= spalten) {
            wahl = s < spalten ? s : -1;
            if (kopf) {
                const auto i = std::find_if(erste.cbegin(), erste.cend(), [&](const QString &f) {
                    return f.trimmed().compare(namen[s], Qt::CaseInsensitive) == 0;
                });
                if (i != erste.cend())
                    wahl = int(i - erste.cbegin());
            }
        }
        box->setCurrentIndex(box->findData(wahl));
    }
}

void Einfuhrdialog::vorschauZeigen()
{
    const bool kopf = m_kopfzeile->isChecked() && !m_gelesen.saetze.isEmpty();
    const qsizetype erste = kopf ? 1 : 0;
    const qsizetype bis = std::min<qsizetype>(m_gelesen.saetze.size(), erste + Vorschauzeilen);
    const int spalten = m_quellen[0]->count() - 1;

    m_vorschau->clear();
    m_vorschau->setColumnCount(spalten);
    m_vorschau->setRowCount(int(std::max<qsizetype>(0, bis - erste)));
    QStringList koepfe;
    for (int q = 0; q < spalten; ++q)
        koepfe << m_quellen[0]->itemText(q + 1);
    m_vorschau->setHorizontalHeaderLabels(koepfe);
    QStringList zeilennummern;
    for (qsizetype i = erste; i < bis; ++i) {
        const Austauschformat::Datensatz &satz = m_gelesen.saetze[i];
        zeilennummern << QString::number(satz.zeile);
        for (int q = 0; q < int(satz.felder.size()); ++q)
            m_vorschau->setItem(int(i - erste), q, new QTableWidgetItem(einzeilig(satz.felder[q])));
    }
    m_vorschau->setVerticalHeaderLabels(zeilennummern);

    QStringList meldung;
    const qsizetype saetze = m_gelesen.saetze.size() - erste;
    meldung << (saetze == 1 ? u"1 Zeile gelesen."_s : u"%1 Zeilen gelesen."_s.arg(saetze));
    if (m_gelesen.windows1252Zeilen > 0)
        meldung << u"%1 Zeilen sind nicht in UTF-8 geschrieben und wurden als Windows-1252 gelesen."_s.arg(
            m_gelesen.windows1252Zeilen);
    if (!m_gelesen.fehler.isEmpty())
        meldung << u"Zeile %1: %2 So kann die Datei nicht übernommen werden."_s.arg(m_gelesen.fehlerzeile)
                       .arg(m_gelesen.fehler);
    m_meldung->setText(meldung.join(u' '));
    m_knoepfe->button(QDialogButtonBox::Ok)->setEnabled(m_gelesen.fehler.isEmpty());
}

Austauschformat::Zuordnung Einfuhrdialog::zuordnung() const
{
    Austauschformat::Zuordnung z{};
    for (int s = 0; s < Eintrag::Spalten; ++s)
        z[size_t(s)] = m_quellen[size_t(s)]->currentData().toInt();
    return z;
}

bool Einfuhrdialog::mitKopfzeile() const
{
    return m_kopfzeile->isChecked();
}

bool Einfuhrdialog::ersetzen() const
{
    return m_ersetzen->isChecked();
}
