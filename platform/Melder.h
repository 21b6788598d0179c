#pragma once

#include <QString>

#include <exception>

// Where notices and error reports go. The lexicon window is the one real Melder;
// parts of the window that live in other classes (the calendar strip) report through it.
class Melder
{
public:
    virtual ~Melder() = default;

    // A notice about an expected problem, acknowledged with "OK".
    virtual void hinweis(const QString &text) = 0;

    // The error report of a guarded routine. A null failure stands for the empty text:
    // the report then names no failure kind.
    virtual void Fehlerbehandlung(const QString &routineName, std::exception_ptr failure = nullptr) = 0;
};
