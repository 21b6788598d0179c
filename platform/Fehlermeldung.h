#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// Thrown where a required object is missing; reported as "NilObjectException".
class NilObject : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The kind name of a failure for the error report, or an empty text when it is of no
// known kind (or null).
[[nodiscard]] QString fehlerArt(std::exception_ptr failure);

// "Fehler in der Routine >" + routine name [+ "(Fehlermeldung: " + kind + ")"]
[[nodiscard]] QString fehlermeldung(const QString &routineName, std::exception_ptr failure);
