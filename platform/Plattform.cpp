#include "platform/Plattform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>

namespace Plattform {
namespace {

std::function<Qt::KeyboardModifiers()> &tastenFunktion()
{
    static std::function<Qt::KeyboardModifiers()> f;
    return f;
}

std::function<void()> &piepFunktion()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const QUrl &)> &oeffnenFunktion()
{
    static std::function<void(const QUrl &)> f;
    return f;
}

} // namespace

Qt::KeyboardModifiers tasten()
{
    if (const auto &f = tastenFunktion())
        return f();
    return QGuiApplication::queryKeyboardModifiers();
}

void piepen()
{
    if (const auto &f = piepFunktion())
        return f();
    QApplication::beep();
}

void adresseOeffnen(const QUrl &adresse)
{
    if (const auto &f = oeffnenFunktion())
        return f(adresse);
    QDesktopServices::openUrl(adresse);
}

void setzeTasten(std::function<Qt::KeyboardModifiers()> f)
{
    tastenFunktion() = std::move(f);
}
void setzePiepen(std::function<void()> f)
{
    piepFunktion() = std::move(f);
}
void setzeAdresseOeffnen(std::function<void(const QUrl &)> f)
{
    oeffnenFunktion() = std::move(f);
}

} // namespace Plattform
