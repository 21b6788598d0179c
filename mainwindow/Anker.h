#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps controls at their distance to the window edges they are anchored to.
//
// The helper holds each control's geometry as laid out, which may go below zero in a
// very small window; the control itself never gets a negative size. Code that moves a
// control (the divider) goes through geometrie() and setzeGeometrie().
class Anker final : public QObject
{
    Q_OBJECT

public:
    enum Kante { Links = 1, Oben = 2, Rechts = 4, Unten = 8 };
    Q_DECLARE_FLAGS(Kanten, Kante)

    // flaeche is the widget whose size the controls follow.
    explicit Anker(QWidget *flaeche);

    void setze(QWidget *control, const QRect &geometrie, Kanten kanten);
    [[nodiscard]] QRect geometrie(const QWidget *control) const;
    void setzeGeometrie(QWidget *control, const QRect &geometrie);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Eintrag
    {
        QPointer<QWidget> control;
        QRect geometrie;
        Kanten kanten;
    };
    void anwenden(const Eintrag &e);
    void folgen(QSize neu);

    QWidget *m_flaeche;
    QSize m_groesse;
    QHash<const QWidget *, Eintrag> m_controls;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anker::Kanten)
