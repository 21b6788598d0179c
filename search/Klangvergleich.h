#pragma once

#include <QByteArrayView>

#include <array>

// The Cologne phonetics of a term as the full-text index holds it: folded (Volltext::falte)
// and written as UTF-8. For a term whose fold keeps the letters the phonetics sees, the
// answers are those KoelnerPhonetik::code gives for the term as the table holds it.
namespace Klangvergleich {

// Whether the term sounds like code, or, when it has more than one word (split at white
// space), one of its words does: what Volltext::sucheKlang asks of a term.
[[nodiscard]] bool klingtWie(const char *von, const char *bis, QByteArrayView code);

// A byte that tells the beginnings of the term's codes: for a term of one word the first
// two digits of its code, for more words the first digits of the codes of the term and of
// each word. Most terms can be passed over by their byte alone (see durchlass()).
[[nodiscard]] quint8 zeichen(const char *von, const char *bis);
// The byte that lets every term through.
constexpr quint8 Alle = 0xFF;

// For each byte zeichen() gives, whether a term with it may sound like code.
[[nodiscard]] std::array<bool, 256> durchlass(QByteArrayView code);

} // namespace Klangvergleich
