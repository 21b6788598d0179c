#include "mainwindow/Trenner.h"

#include <QFrame>
#include <QMouseEvent>

Trenner::Trenner(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::SplitVCursor);
    // The grip lines, placed within the divider so that they move with it.
    const struct
    {
        const char *name;
        int top;
    } linien[] = {{"Sep", 8}, {"Separator1", 11}, {"Separator2", 5}};
    for (const auto &l : linien) {
        auto *linie = new QFrame(this);
        linie->setObjectName(QLatin1StringView(l.name));
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
        linie->setGeometry(6, l.top, 63, 4);
        linie->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void Trenner::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit gedrueckt(qRound(event->position().y()));
}

void Trenner::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit gezogen(qRound(event->position().y()));
}
