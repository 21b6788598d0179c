#include "platform/Fehlermeldung.h"

#include <QStringBuilder>

#include <new>
#include <regex>
#include <typeinfo>

QString fehlerArt(std::exception_ptr failure)
{
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const NilObject &) {
        return QStringLiteral("NilObjectException");
    } catch (const std::bad_cast &) {
        return QStringLiteral("IllealCastException");
    } catch (const std::out_of_range &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const std::length_error &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const std::bad_alloc &) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const std::regex_error &) {
        return QStringLiteral("RegExException");
    } catch (...) {
        return {};
    }
}

QString fehlermeldung(const QString &routineName, std::exception_ptr failure)
{
    const QString art = fehlerArt(failure);
    QString text = u"Fehler in der Routine >" % routineName;
    if (!art.isEmpty())
        text += u"(Fehlermeldung: " % art % u')';
    return text;
}
