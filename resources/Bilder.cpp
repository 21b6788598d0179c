#include "resources/Bilder.h"

using namespace Qt::StringLiterals;

QPixmap dorvakBild()
{
    static const QPixmap bild(u":/Dorvak.png"_s);
    return bild;
}

QPixmap sg128Bild()
{
    static const QPixmap bild(u":/SG128.png"_s);
    return bild;
}
