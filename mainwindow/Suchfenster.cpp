#include "mainwindow/Suchfenster.h"

#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/Trefferliste.h"
#include "search/Volltextindex.h"
#include "search/Volltextsuche.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;

Suchfenster::Suchfenster(Lexikon &lexikon) : QDialog(&lexikon), m_lexikon(lexikon)
{
    setModal(false);
    setObjectName(u"Suchfenster"_s);
    setWindowTitle(u"Suche im Lexikon"_s);

    m_feld = new QLineEdit(this);
    m_feld->setObjectName(u"Suchtext"_s);
    m_feld->setAccessibleName(u"Suchtext"_s);
    m_feld->setClearButtonEnabled(true);

    m_volltext = new QRadioButton(u"Volltext"_s, this);
    m_volltext->setObjectName(u"Volltext"_s);
    m_volltext->setChecked(true);
    m_klang = new QRadioButton(u"Klang"_s, this);
    m_klang->setObjectName(u"Klang"_s);

    m_treffer = new Trefferliste(lexikon.tabelle(), this);
    m_liste = new QTreeView(this);
    m_liste->setObjectName(u"Trefferliste"_s);
    m_liste->setAccessibleName(u"Treffer"_s);
    m_liste->setModel(m_treffer);
    m_liste->setItemDelegate(new Trefferdelegate(m_liste));
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAlternatingRowColors(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->header()->setStretchLastSection(true);
    m_liste->setColumnWidth(Trefferliste::Begriff, 160);
    m_liste->setColumnWidth(Trefferliste::Spalte, 80);

    m_zahl = new QLabel(this);
    m_zahl->setObjectName(u"Trefferzahl"_s);
    // A screen reader reads the number; the purpose is the description.
    m_zahl->setAccessibleDescription(u"Trefferzahl"_s);

    auto *art = new QHBoxLayout;
    art->addWidget(m_volltext);
    art->addWidget(m_klang);
    art->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_feld);
    layout->addLayout(art);
    layout->addWidget(m_liste, 1);
    layout->addWidget(m_zahl);
    setTabOrder(m_feld, m_volltext);
    setTabOrder(m_volltext, m_klang);
    setTabOrder(m_klang, m_liste);
    resize(640, 420);

    connect(m_feld, &QLineEdit::textChanged, this, &Suchfenster::suchen);
    // One of the two is toggled on, the other off: the search starts once.
    connect(m_klang, &QRadioButton::toggled, this, &Suchfenster::suchen);
    connect(m_liste, &QAbstractItemView::activated, this, &Suchfenster::waehle);
    connect(&lexikon, &Lexikon::hintergrundLaedt, this, &Suchfenster::ladenGeaendert);
    m_feld->installEventFilter(this);
}

Suchfenster::~Suchfenster() = default;

QString Suchfenster::trefferText(qint64 anzahl, qsizetype gelistet)
{
    const QLocale deutsch(QLocale::German);
    if (anzahl > gelistet)
        return u"%1 Treffer, die ersten %2 angezeigt"_s.arg(deutsch.toString(anzahl), deutsch.toString(gelistet));
    return u"%1 Treffer"_s.arg(deutsch.toString(anzahl));
}

QPoint Suchfenster::platzNeben(const QRect &fenster, QSize groesse, const QRect &bildschirm)
{
    const int oben = std::clamp(fenster.top(), bildschirm.top(),
                                std::max(bildschirm.top(), bildschirm.bottom() + 1 - groesse.height()));
    if (fenster.right() + 1 + groesse.width() <= bildschirm.right() + 1)
        return {fenster.right() + 1, oben};
    if (fenster.left() - groesse.width() >= bildschirm.left())
        return {fenster.left() - groesse.width(), oben};
    // No room beside it: over the lexicon's right part, clear of the list's left columns.
    return {std::max(bildschirm.left(), bildschirm.right() + 1 - groesse.width()), oben};
}

void Suchfenster::zeigen(bool klang)
{
    (klang ? m_klang : m_volltext)->setChecked(true);
    if (!m_platziert && !isVisible()) {
        const QScreen *bildschirm = m_lexikon.screen();
        if (bildschirm)
            move(platzNeben(m_lexikon.frameGeometry(), frameGeometry().size(), bildschirm->availableGeometry()));
        m_platziert = true;
    }
    show();
    raise();
    activateWindow();
    m_feld->setFocus();
    m_feld->selectAll();
}

void Suchfenster::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_suche)
        ladenGeaendert(m_lexikon.laedt());
}

void Suchfenster::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimised, the window keeps its index; closed, it gives the memory back.
    if (event->spontaneous())
        return;
    m_suche.reset();
    m_treffer->leere();
    m_zahl->clear();
}

void Suchfenster::ladenGeaendert(bool laedt)
{
    if (laedt) {
        // The table is replaced when the file is read: the index of the one now would be
        // of no more use, and its memory is better spent on the reading.
        m_suche.reset();
        m_treffer->leere();
        m_zahl->setText(u"Das Lexikon wird geladen …"_s);
        return;
    }
    if (!isVisible() || m_suche)
        return;
    // The window is painted first; the index takes a moment with a large lexicon.
    m_zahl->setText(u"Die Suche wird vorbereitet …"_s);
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || m_suche || m_lexikon.laedt())
            return;
        try {
            m_suche = std::make_unique<Volltextsuche>(m_lexikon.tabelle());
        } catch (const std::bad_alloc &) {
            m_zahl->setText(u"Für die Suche reicht der Speicher nicht."_s);
            return;
        }
        connect(m_suche.get(), &Volltextsuche::gefunden, this, &Suchfenster::gefunden);
        // A hit whose row is gone leaves the list at once; the new hits follow. While the
        // index is built anew (after a sort or a load) the number waits for them.
        connect(&m_suche->index(), &Volltextindex::geaendert, this, [this] {
            m_treffer->tabelleGeaendert();
            if (!m_suche->index().bereit())
                m_zahl->setText(u"Die Suche wird vorbereitet …"_s);
        });
        m_zahl->clear();
        suchen();
    });
}

void Suchfenster::suchen()
{
    if (!m_suche)
        return;
    m_gesucht = m_feld->text();
    m_gesuchtKlang = m_klang->isChecked();
    m_suche->suche(m_gesucht, m_gesuchtKlang);
}

void Suchfenster::gefunden(const Volltext::Ergebnis &ergebnis)
{
    m_treffer->setze(ergebnis, m_gesucht, m_gesuchtKlang);
    m_zahl->setText(m_gesucht.trimmed().isEmpty() ? QString()
                                                  : trefferText(ergebnis.anzahl, qsizetype(ergebnis.treffer.size())));
    ersterTreffer();
}

void Suchfenster::ersterTreffer()
{
    if (m_treffer->rowCount() > 0)
        m_liste->setCurrentIndex(m_treffer->index(0, 0));
}

void Suchfenster::waehle(const QModelIndex &treffer)
{
    const QModelIndex zelle = m_treffer->zelle(treffer.row());
    if (zelle.isValid() && !m_lexikon.laedt())
        m_lexikon.zeileZeigen(zelle.row(), zelle.column());
}

void Suchfenster::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Suchfenster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_feld && event->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(event);
        switch (taste->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The field keeps the focus; the keys move through the hits.
            QCoreApplication::sendEvent(m_liste, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            waehle(m_liste->currentIndex().isValid() ? m_liste->currentIndex() : m_treffer->index(0, 0));
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
