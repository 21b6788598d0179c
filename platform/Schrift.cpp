#include "platform/Schrift.h"

#include <QApplication>

QFont systemschrift(int pixel, bool fett)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}
