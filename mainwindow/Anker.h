#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QWidget;

// Keeps controls at their distance to the window edges they are anchored to.
//
// The helper holds each control's geometry as laid out, which may go below zero in a
// very small window; the control itself never gets a negative size. Code that moves a
// control (the divider) goes through geometrie() and setzeGeometrie(), in pixels.
//
// The layout can be shown at a scale (Ansicht → Größer): the helper then keeps every
// place and every distance to an anchored edge in described pixels and multiplies them
// by the scale, edge by edge, so that controls that keep apart as described still do.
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

    // A control that follows the right edge stops, in a narrow window, at the left edge of
    // nachbar instead of sliding over what lies to its left; it keeps its width.
    void setzeLinkeGrenze(QWidget *control, const QWidget *nachbar);

    // The scale in percent. The controls are placed anew at once; the surface keeps its
    // size until its window is resized, and they then follow it as usual.
    void setzeMassstab(int prozent);
    [[nodiscard]] int massstab() const { return m_prozent; }
    // The surface's size in described pixels that the layout stands in at its scale.
    [[nodiscard]] QSize beschriebeneGroesse() const { return m_rahmen.toSize(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Eintrag
    {
        QPointer<QWidget> control;
        QRectF geometrie; // in described pixels
        Kanten kanten;
        const QWidget *linkeGrenze = nullptr;
    };
    [[nodiscard]] QRect inPixeln(const QRectF &beschrieben) const;
    [[nodiscard]] QRect platz(const Eintrag &e) const;
    void anwenden(const Eintrag &e);
    void folgen(QSize neu);

    QWidget *m_flaeche;
    QSizeF m_rahmen; // the surface's size in described pixels
    int m_prozent = 100;
    QHash<const QWidget *, Eintrag> m_controls;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anker::Kanten)
