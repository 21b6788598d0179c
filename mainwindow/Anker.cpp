#include "mainwindow/Anker.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

Anker::Anker(QWidget *flaeche) : QObject(flaeche), m_flaeche(flaeche), m_rahmen(flaeche->size())
{
    flaeche->installEventFilter(this);
}

void Anker::setze(QWidget *control, const QRect &geometrie, Kanten kanten)
{
    m_controls.insert(control, {control, {}, kanten});
    setzeGeometrie(control, geometrie);
}

QRect Anker::inPixeln(const QRectF &g) const
{
    const double f = m_prozent / 100.0;
    auto kante = [f](double x) { return int(std::lround(x * f)); };
    const int links = kante(g.left());
    const int oben = kante(g.top());
    return {links, oben, kante(g.left() + g.width()) - links, kante(g.top() + g.height()) - oben};
}

QRect Anker::geometrie(const QWidget *control) const
{
    const auto it = m_controls.find(control);
    return it == m_controls.end() ? QRect() : inPixeln(it->geometrie);
}

void Anker::setzeGeometrie(QWidget *control, const QRect &geometrie)
{
    auto it = m_controls.find(control);
    if (it == m_controls.end())
        return;
    const double f = m_prozent / 100.0;
    it->geometrie = QRectF(geometrie.x() / f, geometrie.y() / f, geometrie.width() / f, geometrie.height() / f);
    anwenden(*it);
}

void Anker::setzeLinkeGrenze(QWidget *control, const QWidget *nachbar)
{
    auto it = m_controls.find(control);
    if (it == m_controls.end())
        return;
    it->linkeGrenze = nachbar;
    anwenden(*it);
}

void Anker::setzeMassstab(int prozent)
{
    if (prozent <= 0 || prozent == m_prozent)
        return;
    m_prozent = prozent;
    for (const Eintrag &e : std::as_const(m_controls))
        anwenden(e);
}

bool Anker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_flaeche && event->type() == QEvent::Resize)
        folgen(static_cast<QResizeEvent *>(event)->size());
    return QObject::eventFilter(watched, event);
}

QRect Anker::platz(const Eintrag &e) const
{
    QRect g = inPixeln(e.geometrie);
    if (e.linkeGrenze) {
        const auto nachbar = m_controls.find(e.linkeGrenze);
        const int grenze = nachbar == m_controls.end() ? e.linkeGrenze->x() : inPixeln(nachbar->geometrie).left();
        if (g.left() < grenze)
            g.moveLeft(grenze);
    }
    return g;
}

void Anker::anwenden(const Eintrag &e)
{
    if (!e.control)
        return;
    const QRect g = platz(e);
    e.control->setGeometry(g.x(), g.y(), std::max(0, g.width()), std::max(0, g.height()));
}

void Anker::folgen(QSize neu)
{
    const double f = m_prozent / 100.0;
    const QSizeF rahmen(neu.width() / f, neu.height() / f);
    const double dx = rahmen.width() - m_rahmen.width();
    const double dy = rahmen.height() - m_rahmen.height();
    m_rahmen = rahmen;
    if (dx == 0 && dy == 0)
        return;
    for (Eintrag &e : m_controls) {
        QRectF &g = e.geometrie;
        if (e.kanten & Rechts) {
            if (e.kanten & Links)
                g.setWidth(g.width() + dx);
            else
                g.translate(dx, 0);
        }
        if (e.kanten & Unten) {
            if (e.kanten & Oben)
                g.setHeight(g.height() + dy);
            else
                g.translate(0, dy);
        }
        anwenden(e);
    }
}
