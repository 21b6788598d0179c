#include "mainwindow/Anker.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

Anker::Anker(QWidget *flaeche) : QObject(flaeche), m_flaeche(flaeche), m_groesse(flaeche->size())
{
    flaeche->installEventFilter(this);
}

void Anker::setze(QWidget *control, const QRect &geometrie, Kanten kanten)
{
    m_controls.insert(control, {control, geometrie, kanten});
    anwenden(m_controls[control]);
}

QRect Anker::geometrie(const QWidget *control) const
{
    return m_controls.value(control).geometrie;
}

void Anker::setzeGeometrie(QWidget *control, const QRect &geometrie)
{
    auto it = m_controls.find(control);
    if (it == m_controls.end())
        return;
    it->geometrie = geometrie;
    anwenden(*it);
}

bool Anker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_flaeche && event->type() == QEvent::Resize)
        folgen(static_cast<QResizeEvent *>(event)->size());
    return QObject::eventFilter(watched, event);
}

void Anker::anwenden(const Eintrag &e)
{
    if (!e.control)
        return;
    const QRect &g = e.geometrie;
    e.control->setGeometry(g.x(), g.y(), std::max(0, g.width()), std::max(0, g.height()));
}

void Anker::folgen(QSize neu)
{
    const int dx = neu.width() - m_groesse.width();
    const int dy = neu.height() - m_groesse.height();
    m_groesse = neu;
    if (dx == 0 && dy == 0)
        return;
    for (Eintrag &e : m_controls) {
        QRect &g = e.geometrie;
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
