#pragma once

#include <QString>
#include <QStringView>

// What a lexicon file can hold: no "#" in any cell (it separates the fields), and no
// line break in Begriff, Art or englisch (each is one line of the file).
namespace Zellentext {

// The reason why text cannot stand in the column, or an empty text when it can.
[[nodiscard]] QString problem(QStringView text, int column);

} // namespace Zellentext
