#include "mainwindow/LexikonListe.h"

#include "mainwindow/EintragEditor.h"
#include "platform/Farben.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int SchriftPixel = 13;
const QColor Spaltenlinie{160, 160, 160};
} // namespace

QColor ListenDelegate::hintergrund(int zeile, bool selected, const QColor &highlight)
{
    if (selected)
        return highlight;
    return zeile % 2 == 0 ? Hellcyan : Hellgrau;
}

QColor ListenDelegate::textfarbe(bool selected, const QColor &highlight)
{
    if (!selected)
        return Qt::black;
    const int helligkeit = (highlight.red() + highlight.green() + highlight.blue()) * 2 / 3;
    return helligkeit > 250 ? Qt::black : Qt::white;
}

ListenDelegate::Zeilenfarben ListenDelegate::farben(int zeile, bool selected, const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor grund = palette.color(QPalette::Active, QPalette::Base);
    if (!Farben::dunkel(grund))
        return {hintergrund(zeile, selected, highlight), textfarbe(selected, highlight)};
    if (selected)
        return {highlight, Farben::lesbar(textfarbe(true, highlight), highlight,
                                          palette.color(QPalette::Active, QPalette::HighlightedText))};
    const QColor zeilengrund =
        zeile % 2 == 0 ? Farben::mischen(grund, Hellcyan, 0.14) : Farben::mischen(grund, Hellgrau, 0.06);
    return {zeilengrund, Farben::lesbar(Qt::black, zeilengrund, palette.color(QPalette::Active, QPalette::Text))};
}

QString ListenDelegate::sichtbarerText(QStringView zelle, int breite)
{
    // No character is narrower than a pixel that is worth drawing; a few more for marks.
    QString text = zelle.first(std::min(zelle.size(), anfangFuer(breite))).toString();
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

void ListenDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const Zeilenfarben f = farben(index.row(), selected, option.palette);
    painter->save();
    try {
        painter->fillRect(option.rect, f.hintergrund);
    } catch (...) {
        melde(u"Lexikon/ListBox1/CellBackgroundPaint"_s, nullptr);
    }
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(f.text);
    try {
        // One line, neither wrapped nor shortened; line breaks of a meaning show as blanks.
        // The lexicon's cells are read in place, only as far as the column shows them.
        const auto *tabelle = qobject_cast<const LexikonTabelle *>(index.model());
        const QString text =
            tabelle ? sichtbarerText(tabelle->anfang(index.row(), index.column(), anfangFuer(option.rect.width())),
                                     option.rect.width())
                    : sichtbarerText(index.data(Qt::DisplayRole).toString(), option.rect.width());
        // The baseline stands the text size below the cell's top.
        const int groesse = option.font.pixelSize() > 0 ? option.font.pixelSize() : SchriftPixel;
        painter->drawText(QPointF(option.rect.left() + 2, option.rect.top() + groesse), text);
    } catch (...) {
        melde(u"Listbox1/CellTextPaint"_s, std::current_exception());
    }
    // A thin solid line between the columns, none between the rows.
    painter->setPen(Spaltenlinie);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    // The current cell of the focused list is outlined.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(f.text);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void ListenDelegate::melde(const QString &routine, std::exception_ptr failure) const
{
    if (!m_fehlermelder || m_gemeldet.contains(routine))
        return;
    m_gemeldet.append(routine);
    m_fehlermelder(routine, failure);
}

QWidget *ListenDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const auto *tabelle = qobject_cast<const LexikonTabelle *>(index.model());
    if (tabelle && tabelle->zeichenzahl(index.row(), index.column()) > BearbeitbareLaenge)
        return nullptr;
    auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor) {
        m_offen = editor;
        emit editorErstellt(editor, index);
    }
    return editor;
}

void ListenDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_offen)
        m_offen = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void ListenDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *zeile = qobject_cast<QLineEdit *>(editor);
    if (!zeile)
        return;
    // Whatever way a line break came in, a meaning holds it as LF.
    const QString text = index.column() == Eintrag::Deutsch ? EintragEditor::mitLF(zeile->text()) : zeile->text();
    if (text == index.data(Qt::EditRole).toString())
        return;
    model->setData(index, text, Qt::EditRole);
    emit zelleGeaendert(index.row(), index.column());
}

LexikonListe::LexikonListe(QWidget *parent) : QTableView(parent), m_delegate(new ListenDelegate(this))
{
    setItemDelegate(m_delegate);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers); // a double click opens a cell through the window
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(ScrollPerPixel);
    setFrameShape(QFrame::StyledPanel);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    // Tab moves the focus on to the next control; within an open cell it moves to the next cell.
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setStretchLastSection(false);

    // A column the user resizes keeps its new share of the width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
        const int innen = width() - 2 * frameWidth();
        if (m_breitenSetzen || innen <= 0 || spalte >= m_prozente.size())
            return;
        m_prozente[spalte] = 100.0 * breite / innen;
    });
    // The user scrolling takes over from a row to be shown.
    for (QScrollBar *leiste : {verticalScrollBar(), horizontalScrollBar()})
        connect(leiste, &QAbstractSlider::actionTriggered, this, [this] { m_ganzZeigen = QPersistentModelIndex(); });
}

LexikonTabelle *LexikonListe::tabelle() const
{
    return qobject_cast<LexikonTabelle *>(model());
}

LexikonTabelle::Bereiche LexikonListe::ausgewaehlteBereiche() const
{
    LexikonTabelle::Bereiche bereiche;
    if (!selectionModel())
        return bereiche;
    for (const QItemSelectionRange &r : selectionModel()->selection())
        bereiche.emplace_back(r.top(), r.bottom());
    std::sort(bereiche.begin(), bereiche.end());
    // Ranges of a selection may touch or overlap (one per selected cell range).
    LexikonTabelle::Bereiche vereint;
    for (const auto &b : bereiche) {
        if (!vereint.empty() && b.first <= vereint.back().second + 1)
            vereint.back().second = std::max(vereint.back().second, b.second);
        else
            vereint.push_back(b);
    }
    return vereint;
}

qint64 LexikonListe::ersteAusgewaehlte() const
{
    qint64 erste = -1;
    if (!selectionModel())
        return erste;
    for (const QItemSelectionRange &r : selectionModel()->selection()) {
        if (erste < 0 || r.top() < erste)
            erste = r.top();
    }
    return erste;
}

qint64 LexikonListe::anzahlAusgewaehlte() const
{
    qint64 n = 0;
    for (const auto &[erste, letzte] : ausgewaehlteBereiche())
        n += letzte - erste + 1;
    return n;
}

void LexikonListe::waehleZeile(qint64 zeile)
{
    if (!model() || zeile < 0 || zeile >= model()->rowCount())
        return;
    selectionModel()->setCurrentIndex(model()->index(int(zeile), 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LexikonListe::verschiebeAusgewaehlteNach(qint64 ziel)
{
    LexikonTabelle *t = tabelle();
    const auto bereiche = ausgewaehlteBereiche();
    if (!t || bereiche.empty())
        return;
    // Selections follow their rows, so the moved rows stay selected.
    t->verschiebeZeilen(bereiche, ziel);
}

void LexikonListe::setzeSpaltenbreiten(const QString &prozente)
{
    m_prozente.clear();
    for (const QStringView teil : QStringView(prozente).split(u','))
        m_prozente << teil.trimmed().chopped(1).toDouble();
    spaltenbreitenAnwenden();
}

void LexikonListe::spaltenbreitenAnwenden()
{
    // The inner width is known from the list's own size, also before it is first shown.
    const int innen = width() - 2 * frameWidth();
    m_breitenSetzen = true;
    for (int c = 0; c < m_prozente.size(); ++c)
        setColumnWidth(c, int(innen * m_prozente[c] / 100));
    m_breitenSetzen = false;
}

void LexikonListe::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    spaltenbreitenAnwenden();
}

void LexikonListe::zelleUebernehmen()
{
    QLineEdit *editor = m_delegate->offenerEditor();
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void LexikonListe::zeigeGanz(const QModelIndex &index)
{
    m_ganzZeigen = index;
    scrollTo(index);
}

void LexikonListe::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_ganzZeigen.isValid())
        scrollTo(m_ganzZeigen);
}

void LexikonListe::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    m_ganzZeigen = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
}

bool LexikonListe::event(QEvent *event)
{
    const bool erledigt = QTableView::event(event);
    // The focused list shows it with a frame in the highlight colour.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Active, QPalette::Highlight));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return erledigt;
}

void LexikonListe::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid())
        emit zelleGeklickt(i.row(), i.column());
    QTableView::mousePressEvent(event);
}

qint64 LexikonListe::ablageZeile(QPoint position) const
{
    if (!model())
        return 0;
    const QModelIndex ueber = indexAt(position);
    if (!ueber.isValid())
        return model()->rowCount();
    const QRect r = visualRect(ueber);
    return position.y() < r.center().y() ? ueber.row() : ueber.row() + 1;
}

void LexikonListe::startDrag(Qt::DropActions)
{
    const auto bereiche = ausgewaehlteBereiche();
    if (!model() || bereiche.empty())
        return;
    // The table's drag data does not list the rows: the list knows which ones it drags.
    QMimeData *daten = model()->mimeData({model()->index(int(bereiche.front().first), 0)});
    if (!daten)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(daten);
    // The drop moves the rows itself. The view's own drag would afterwards remove the
    // selected rows as the source of a move, and those are the rows just moved.
    drag->exec(Qt::MoveAction);
}

void LexikonListe::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this && event->mimeData()->hasFormat(QString(LexikonTabelle::ZeilenMimeTyp)))
        QTableView::dragEnterEvent(event);
    else
        event->ignore();
}

void LexikonListe::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == this)
        QTableView::dragMoveEvent(event);
    else
        event->ignore();
}

void LexikonListe::dropEvent(QDropEvent *event)
{
    if (event->source() != this || !model()) {
        event->ignore();
        return;
    }
    verschiebeAusgewaehlteNach(ablageZeile(event->position().toPoint()));
    event->acceptProposedAction();
}
