#include "resources/Symbol.h"

using namespace Qt::StringLiterals;

QIcon programmSymbol()
{
    QIcon symbol;
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addFile(u":/symbol/%1.png"_s.arg(n), QSize(n, n));
    return symbol;
}
