#pragma once

#include <QString>
#include <QStringList>

// The file types offered by the open and save dialogs.
struct DateiTyp
{
    QString name;
    QStringList muster; // file name patterns behind the type on this desktop

    // "Lexikon (*.lex *.LEX)", as a file dialog filter entry
    [[nodiscard]] QString filter() const;
};

// The module and its members keep their established names. Three of them sound alike and
// are three things: Alle is the type named "alle", Any the type named "special/any" (both
// match every file), All() the filter that lists the four types.
namespace FileTypes {

extern const DateiTyp Text;
extern const DateiTyp Alle; // the type "alle"
extern const DateiTyp Lexikon;
extern const DateiTyp Any; // the type "special/any"

// The dialog filter listing all four types, in that order.
[[nodiscard]] QString All();

inline constexpr QStringView StandardDatei = u"Lexikon.LEX";

} // namespace FileTypes
