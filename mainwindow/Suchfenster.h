#pragma once

#include "search/Volltext.h"

#include <QDialog>

#include <memory>

class Lexikon;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;
class Trefferliste;
class Volltextsuche;

// The search window beside the lexicon: a field for the query, the choice of the
// full-text search and the search by sound, the hits as the user types (at most
// Volltextsuche::Hoechstens, all counted) and their number. Return in the field or the
// list, or a double click on a hit, shows its row in the lexicon window as a click on it
// in the list would.
//
// While the window is shown it keeps an index of the lexicon (Volltextsuche), and the hits
// follow the table: a change of it searches again, a hit whose row is gone leaves the list
// at once. While a file is read in the background, the window shows no hits and waits.
//
// It is a window of its own (a dialog that does not block), so that opening it is announced,
// and it first opens beside the lexicon window on the same screen.
class Suchfenster final : public QDialog
{
    Q_OBJECT

public:
    explicit Suchfenster(Lexikon &lexikon);
    ~Suchfenster() override;

    // Shows the window with the search chosen, in front, with the focus in its field.
    void zeigen(bool klang);

    // The texts of the number of hits.
    [[nodiscard]] static QString trefferText(qint64 anzahl, qsizetype gelistet);
    // Where a window of this size goes beside the window frame on a screen's free area:
    // right of it, else left of it, else at the screen's right edge; never above its top.
    [[nodiscard]] static QPoint platzNeben(const QRect &fenster, QSize groesse, const QRect &bildschirm);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void suchen();
    void gefunden(const Volltext::Ergebnis &ergebnis);
    void ladenGeaendert(bool laedt);
    void waehle(const QModelIndex &treffer);
    // Makes the first hit the current one.
    void ersterTreffer();

    Lexikon &m_lexikon;
    QLineEdit *m_feld;
    QRadioButton *m_volltext;
    QRadioButton *m_klang;
    QTreeView *m_liste;
    QLabel *m_zahl;
    Trefferliste *m_treffer;
    std::unique_ptr<Volltextsuche> m_suche; // while the window is shown and no file is read
    QString m_gesucht;                      // the query of the hits shown
    bool m_gesuchtKlang = false;
    bool m_platziert = false; // placed beside the lexicon once; then where the user puts it
};
