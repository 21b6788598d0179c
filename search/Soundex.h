#pragma once

#include <QString>
#include <QStringView>

// The German soundex code of a word: its first character (after writing out the
// umlauts and ß) followed by up to three class digits, padded with "0".
// The empty text gives "000".
[[nodiscard]] QString GetSoundexCode(QStringView text);
