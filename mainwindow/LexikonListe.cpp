#include "mainwindow/LexikonListe.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int Zeilenhoehe = 19;
constexpr int SchriftPixel = 13;
const QColor Spaltenlinie{160, 160, 160};
} // namespace

QColor ListenDelegate::hintergrund(int row, bool selected, const QColor &highlight)
{
    if (selected)
        return highlight;
    return row % 2 == 0 ? Hellcyan : Hellgrau;
}

QColor ListenDelegate::textfarbe(bool selected, const QColor &highlight)
{
    if (!selected)
        return Qt::black;
    const int helligkeit = (highlight.red() + highlight.green() + highlight.blue()) * 2 / 3;
    return helligkeit > 250 ? Qt::black : Qt::white;
}

void ListenDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
    painter->save();
    painter->fillRect(option.rect, hintergrund(index.row(), selected, highlight));
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(textfarbe(selected, highlight));
    // One line, neither wrapped nor shortened; line breaks of a meaning show as blanks.
    QString text = index.data(Qt::DisplayRole).toString();
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    painter->drawText(QPointF(option.rect.left() + 2, option.rect.top() + SchriftPixel), text);
    // A thin solid line between the columns, none between the rows.
    painter->setPen(Spaltenlinie);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

QWidget *ListenDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor)
        emit editorErstellt(editor, index);
    return editor;
}

void ListenDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *zeile = qobject_cast<QLineEdit *>(editor);
    if (!zeile || zeile->text() == index.data(Qt::EditRole).toString())
        return;
    model->setData(index, zeile->text(), Qt::EditRole);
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

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setStretchLastSection(false);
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

void LexikonListe::waehleZeile(qint64 row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    selectionModel()->setCurrentIndex(model()->index(int(row), 0),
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
    // The inner width is known from the list's own size, also before it is first shown.
    const int innen = width() - 2 * frameWidth();
    const auto teile = QStringView(prozente).split(u',');
    for (int c = 0; c < teile.size(); ++c) {
        const int prozent = teile[c].trimmed().chopped(1).toInt();
        setColumnWidth(c, innen * prozent / 100);
    }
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
