#include "platform/Plattform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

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

std::function<bool(const QUrl &)> &oeffnenFunktion()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

// Whether the desktop has a program for mailto: addresses. Without one, xdg-open is still
// found and started, so QDesktopServices::openUrl reports success and nothing happens; the
// desktop's association, which xdg-open itself consults, tells beforehand. When it cannot
// be asked, the answer is yes and openUrl decides.
bool mailprogrammEingerichtet()
{
    const QString xdgMime = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (xdgMime.isEmpty())
        return true;
    QProcess frage;
    frage.start(xdgMime, {u"query"_s, u"default"_s, u"x-scheme-handler/mailto"_s});
    if (!frage.waitForFinished(3000) || frage.exitStatus() != QProcess::NormalExit || frage.exitCode() != 0)
        return true;
    return !frage.readAllStandardOutput().trimmed().isEmpty();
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

bool adresseOeffnen(const QUrl &adresse)
{
    if (const auto &f = oeffnenFunktion())
        return f(adresse);
    if (adresse.scheme() == u"mailto"_s && !mailprogrammEingerichtet())
        return false;
    return QDesktopServices::openUrl(adresse);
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
    if (!f) {
        oeffnenFunktion() = nullptr;
        return;
    }
    oeffnenFunktion() = [f = std::move(f)](const QUrl &adresse) {
        f(adresse);
        return true;
    };
}
void setzeAdresseOeffnenErgebnis(std::function<bool(const QUrl &)> f)
{
    oeffnenFunktion() = std::move(f);
}

} // namespace Plattform
