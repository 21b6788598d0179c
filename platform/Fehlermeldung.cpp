#include "platform/Fehlermeldung.h"

#include <QStringBuilder>

#include <new>
#include <regex>
#include <typeinfo>

using namespace Qt::StringLiterals;

QString fehlerArt(std::exception_ptr failure)
{
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const NilObject &) {
        return u"NilObjectException"_s;
    } catch (const std::bad_cast &) {
        return u"IllealCastException"_s;
    } catch (const std::out_of_range &) {
        return u"OutOfBoundsException"_s;
    } catch (const std::length_error &) {
        return u"OutOfBoundsException"_s;
    } catch (const std::bad_alloc &) {
        return u"OutOfMemoryException"_s;
    } catch (const std::regex_error &) {
        return u"RegExException"_s;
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
