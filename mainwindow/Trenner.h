#pragma once

#include <QWidget>

// The divider between the list and the entry editor: a transparent bar with three grip
// lines that the user drags up or down. It shows the north-south splitter cursor while
// the pointer is over it and reports presses and drags in its own coordinates.
class Trenner final : public QWidget
{
    Q_OBJECT

public:
    explicit Trenner(QWidget *parent = nullptr);

signals:
    void gedrueckt(int y);
    void gezogen(int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
