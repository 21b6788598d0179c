#pragma once

#include "search/Volltext.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

class LexikonTabelle;

// The hits of the search window: the term of each row found, the heading of the column
// where the first word was found, and the text found there with the hit marked.
//
// Each hit holds its cell as a persistent index of the table: when rows are inserted,
// removed or reordered, the hit follows its row, and a hit whose row is gone leaves the
// list at once (tabelleGeaendert()). The texts are read from the table when they are
// shown, so they are those of the table as it is.
class Trefferliste final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Nummer { Begriff, Spalte, Fundstelle, Spalten };
    // The text found as rich text, the hit in <b>; DisplayRole gives it plain.
    static constexpr int MarkiertRolle = Qt::UserRole + 1;
    // Of a cell's text this much is shown before and after the hit.
    static constexpr qsizetype Davor = 30;
    static constexpr qsizetype Danach = 60;

    explicit Trefferliste(const LexikonTabelle &tabelle, QObject *parent = nullptr);
    ~Trefferliste() override;

    // The hits of the query, found in the table as it is now.
    void setze(const Volltext::Ergebnis &ergebnis, const QString &anfrage, bool klang);
    void leere();
    // The table changed: hits whose row is gone leave the list, the others show their texts anew.
    void tabelleGeaendert();
    // The cell of the table where hit i was found; invalid when its row is gone.
    [[nodiscard]] QModelIndex zelle(int i) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    struct Treffer
    {
        QPersistentModelIndex zelle;
        // The text around the hit, read when first shown.
        mutable bool gelesen = false;
        mutable QString vor;
        mutable QString fund;
        mutable QString nach;
    };
    void lies(const Treffer &t) const;

    const LexikonTabelle &m_tabelle;
    std::vector<Treffer> m_treffer;
    QString m_anfrage;
    bool m_klang = false;
    mutable std::unique_ptr<Volltext::Pruefung> m_pruefung;
};

// Paints the text found with its hit in bold.
class Trefferdelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
