#pragma once

#include <QString>
#include <QStringView>

// What a lexicon file can hold: no "#" in any cell (it separates the fields), and no
// line break in Begriff, Art or englisch (each is one line of the file), and no Begriff
// that begins with "<Title>" (the line would be read as a title line).
namespace Zellentext {

// The reason why text cannot stand in the column, or an empty text when it can.
[[nodiscard]] QString problem(QStringView text, int column);

} // namespace Zellentext
