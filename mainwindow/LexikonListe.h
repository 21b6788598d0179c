#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <exception>
#include <functional>

// The painting and in-place editing of the list's cells.
class ListenDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static inline const QColor Hellcyan{200, 255, 255};
    static inline const QColor Hellgrau{230, 230, 230};

    // Background of a row: the highlight colour when selected, else alternating colours.
    [[nodiscard]] static QColor hintergrund(int zeile, bool selected, const QColor &highlight);
    // Text colour: black, or for a selected row black or white by the highlight's brightness.
    [[nodiscard]] static QColor textfarbe(bool selected, const QColor &highlight);

    // The colours a row is painted in under a palette. Under a light one they are the
    // described ones above. Under a dark one the light rows would glare and the desktop's
    // text colour would be unreadable on them: the rows take the palette's base colour with
    // a tint of the described cyan and grey, and text readable on it.
    struct Zeilenfarben
    {
        QColor hintergrund = {};
        QColor text = {};
    };
    [[nodiscard]] static Zeilenfarben farben(int zeile, bool selected, const QPalette &palette);

    // Cells longer than this are shown, but not opened for editing: a text field would take
    // minutes to lay out a text of hundreds of megabytes.
    static constexpr qsizetype BearbeitbareLaenge = 20'000;
    // How much of such a cell the entry editor shows, read-only.
    static constexpr qsizetype GezeigterAnfang = 2'000;
    // What a column of the given width can show of a cell: no more characters than it has
    // pixels, line breaks as blanks. However long the cell, this costs microseconds.
    [[nodiscard]] static QString sichtbarerText(QStringView zelle, int breite);
    // How much of a cell's beginning a column of that width can show.
    [[nodiscard]] static qsizetype anfangFuer(int breite) { return qsizetype(std::max(breite, 0)) + 16; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // The cell editor that is open, or none.
    [[nodiscard]] QLineEdit *offenerEditor() const { return m_offen; }

    // Where a failure while painting a cell goes: the routine name and the failure (none for
    // the background). Each routine is reported once: the list repaints all the time, and a
    // report at every repaint would lock the window.
    void setzeFehlermelder(std::function<void(const QString &, std::exception_ptr)> melder)
    {
        m_fehlermelder = std::move(melder);
    }

signals:
    // A cell editor was created; the window hooks its keys.
    void editorErstellt(QLineEdit *editor, const QModelIndex &index) const;
    // The text of a cell was changed by in-place editing.
    void zelleGeaendert(int zeile, int spalte) const;

private:
    void melde(const QString &routine, std::exception_ptr failure) const;

    mutable QPointer<QLineEdit> m_offen;
    std::function<void(const QString &, std::exception_ptr)> m_fehlermelder;
    mutable QStringList m_gemeldet;
};

// ListBox1: the four-column list of the lexicon. Rows can be dragged to another place
// within the list; the table follows.
class LexikonListe final : public QTableView
{
    Q_OBJECT

public:
    // The described height of a row in pixels, for the described text size of 13.
    static constexpr int Zeilenhoehe = 19;

    explicit LexikonListe(QWidget *parent = nullptr);

    [[nodiscard]] LexikonTabelle *tabelle() const;
    [[nodiscard]] ListenDelegate *delegate() const { return m_delegate; }

    // The selected rows as ascending, disjoint ranges; does not walk unselected rows.
    [[nodiscard]] LexikonTabelle::Bereiche ausgewaehlteBereiche() const;
    // Index of the first selected row, -1 for none.
    [[nodiscard]] qint64 ersteAusgewaehlte() const;
    [[nodiscard]] qint64 anzahlAusgewaehlte() const;
    // Selects exactly this row and makes it current.
    void waehleZeile(qint64 zeile);

    // Moves the selected rows so that they stand before row ziel, keeping them selected.
    void verschiebeAusgewaehlteNach(qint64 ziel);
    // The row before which rows dropped at this point of the viewport come to stand:
    // before a row when dropped on its upper half, after it on its lower half, at the
    // end below the last row.
    [[nodiscard]] qint64 ablageZeile(QPoint position) const;

    // Column widths in percent of the list's inner width; they follow the list's width.
    void setzeSpaltenbreiten(const QString &prozente);

    // Writes the text of an open cell editor into its cell and closes the editor.
    void zelleUebernehmen();
    // Scrolls a row fully into view, also once the list has laid out rows just added
    // and shown or hidden its scroll bars; until the user scrolls or the cell closes.
    void zeigeGanz(const QModelIndex &index);

signals:
    void zelleGeklickt(int zeile, int spalte);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool event(QEvent *event) override;

private:
    void spaltenbreitenAnwenden();

    ListenDelegate *m_delegate;
    QList<double> m_prozente;
    bool m_breitenSetzen = false;
    QPersistentModelIndex m_ganzZeigen;
};
