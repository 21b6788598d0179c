#pragma once

#include "search/Volltext.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

class LexikonTabelle;
class Volltextindex;

// The full-text search and the search by sound as the user types. The table is indexed
// once (Volltextindex); each query is searched in the index's latest snapshot on threads
// of their own, a query that a newer one replaces is given up there, and the result is
// reported on this object's thread, and only while the table is still as the snapshot
// showed it. When the table changes, the last query is searched again.
//
// A query with words to be found exactly ("…") is narrowed down in the index; the rows
// left are checked against the table on this thread, a slice of rows at a time between
// other events.
class Volltextsuche final : public QObject
{
    Q_OBJECT

public:
    // The hits listed at most; all are counted.
    static constexpr qsizetype Hoechstens = 1000;

    // Builds the index of the table at once.
    explicit Volltextsuche(const LexikonTabelle &tabelle, QObject *parent = nullptr);
    // Gives up a search that is running and waits for its threads.
    ~Volltextsuche() override;

    // Searches for the query (klang: the sound of the word); the result comes with
    // gefunden(). A query without words finds nothing, at once.
    void suche(const QString &anfrage, bool klang);
    // Gives up the search, and searches no more until the next suche().
    void halt();
    // Whether a search is on its way: gefunden() is still to come.
    [[nodiscard]] bool laeuft() const { return m_laeuft; }

    [[nodiscard]] const Volltextindex &index() const { return *m_index; }

signals:
    // The hits of the query last asked for in the table as it is now: the first Hoechstens
    // in table order with the column of the first word, and their number. The place of
    // the word in the cell is not filled in (laenge 0); Volltext::Pruefung gives it.
    void gefunden(const Volltext::Ergebnis &ergebnis);

private:
    struct Lauf;
    struct Pruefen;
    void starte();
    void fertig(const std::shared_ptr<Lauf> &lauf);
    void pruefeWeiter();
    void gibAuf();

    const LexikonTabelle &m_tabelle;
    std::unique_ptr<Volltextindex> m_index;
    QThreadPool m_faeden;
    QString m_anfrage;
    bool m_klang = false;
    bool m_aktiv = false;   // a query is to be followed through changes of the table
    bool m_laeuft = false;  // its result is still to come
    bool m_geplant = false; // a search starts at the next turn of the event loop
    std::shared_ptr<Lauf> m_lauf;
    std::unique_ptr<Pruefen> m_pruefen;
    quint64 m_pruefungen = 0;
};
