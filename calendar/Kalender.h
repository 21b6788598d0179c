#pragma once

#include <QObject>

class Melder;
class QComboBox;
class QLabel;
class QLineEdit;

// The calendar strip at the foot of the lexicon window: the year field TextField1, the name
// popup PopupMenu1 and the result label StaticText4. The window creates and places the controls
// (and routes Control keys in the year field to its clipboard functions); this class gives them
// their starting state and handles their changes. The controls and the Melder must outlive it,
// so the window makes itself its parent.
//
// Typing a fourth character into the year field builds the Sunday list of that year; picking a
// row shows "= " and the long date of that Sunday, worked out from the row and the field's
// current text.
class Kalender final : public QObject
{
    Q_OBJECT

public:
    Kalender(QLineEdit *TextField1, QComboBox *PopupMenu1, QLabel *StaticText4, Melder &melder,
             QObject *parent = nullptr);

    // The year field's text has changed (typing, deleting, pasting, or the build writing it back).
    void TextField1_TextChange();
    // The selected row of the name popup has changed.
    void PopupMenu1_Change();
    // Rebuilds the name popup from the year field's text.
    void Popuperzeugenneu();

private:
    QLineEdit *m_TextField1;
    QComboBox *m_PopupMenu1;
    QLabel *m_StaticText4;
    Melder &m_melder;
};
