#include "LexikonErzeuger.h"

#include "lexicon/LexikonDatei.h"

#include <QFileInfo>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace LexikonErzeuger {
namespace {

// splitmix64: a small, fast generator whose state can be derived from (seed, index).
constexpr quint64 mische(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

class Zufall
{
public:
    Zufall(quint64 saat, quint64 index) : m_s(mische(saat ^ mische(index ^ 0xA0761D6478BD642Full))) {}

    quint64 naechste()
    {
        m_s += 0x9E3779B97F4A7C15ull;
        return mische(m_s);
    }
    // 0 .. n-1
    size_t unter(size_t n) { return size_t(naechste() % quint64(n)); }
    // [0, 1)
    double anteil() { return double(naechste() >> 11) * (1.0 / 9007199254740992.0); }
    template<size_t N>
    std::string_view aus(const std::array<std::string_view, N> &liste)
    {
        return liste[unter(N)];
    }

private:
    quint64 m_s;
};

using namespace std::string_view_literals;

constexpr std::array Anfang{
    "Ab"sv,    "Acker"sv,     "Alt"sv,   "Amt"sv,   "An"sv,     "Auf"sv,   "Aus"sv,    "Bann"sv,  "Bauer"sv, "Bei"sv,
    "Berg"sv,  "Bött"sv,      "Brau"sv,  "Bür"sv,   "Dienst"sv, "Dorf"sv,  "Ehe"sv,    "Erb"sv,   "Fähr"sv,  "Feld"sv,
    "Flur"sv,  "Frei"sv,      "Fron"sv,  "Gär"sv,   "Gast"sv,   "Ge"sv,    "Gött"sv,   "Graf"sv,  "Groß"sv,  "Grund"sv,
    "Guts"sv,  "Hand"sv,      "Haus"sv,  "Heer"sv,  "Hof"sv,    "Hufen"sv, "Jäger"sv,  "Kät"sv,   "Kauf"sv,  "Kirch"sv,
    "Klein"sv, "Korn"sv,      "Kü"sv,    "Land"sv,  "Lehn"sv,   "Leib"sv,  "Lö"sv,     "Markt"sv, "Mühl"sv,  "Nach"sv,
    "Ober"sv,  "Öl"sv,        "Pacht"sv, "Pfand"sv, "Pfarr"sv,  "Rat"sv,   "Ritter"sv, "Salz"sv,  "Schäf"sv, "Schöf"sv,
    "Schul"sv, "Schwieger"sv, "Stief"sv, "Straß"sv, "Tauf"sv,   "Über"sv,  "Un"sv,     "Unter"sv, "Ur"sv,    "Vieh"sv,
    "Vog"sv,   "Vor"sv,       "Wald"sv,  "Weg"sv,   "Wein"sv,   "Zehnt"sv, "Zins"sv,   "Zunft"sv, "Äbt"sv,   "Ärm"sv,
    "Ölmüh"sv, "Übergab"sv,   "Eich"sv,  "Hänf"sv,  "Spieß"sv};

constexpr std::array Mitte{
    "a"sv,    "el"sv,   "en"sv,   "er"sv,    "ge"sv,   "in"sv,   "ling"sv,  "s"sv,     "bau"sv,   "berg"sv,   "bür"sv,
    "dorf"sv, "feld"sv, "gär"sv,  "ha"sv,    "hö"sv,   "lö"sv,   "mü"sv,    "ner"sv,   "ritt"sv,  "schaft"sv, "stät"sv,
    "te"sv,   "tel"sv,  "wei"sv,  "ße"sv,    "zö"sv,   "ber"sv,  "li"sv,    "kam"sv,   "pe"sv,    "brun"sv,   "eck"sv,
    "fäl"sv,  "gru"sv,  "hain"sv, "kot"sv,   "lau"sv,  "moor"sv, "nie"sv,   "pfahl"sv, "quell"sv, "rö"sv,     "sä"sv,
    "tor"sv,  "ufer"sv, "vieh"sv, "wall"sv,  "zaun"sv, "bach"sv, "damm"sv,  "furt"sv,  "grab"sv,  "holz"sv,   "kreuz"sv,
    "lind"sv, "mark"sv, "röd"sv,  "stein"sv, "wies"sv, "zoll"sv, "bruch"sv, "büh"sv,   "heid"sv};

constexpr std::array Ende{
    "acker"sv,   "amt"sv,     "bauer"sv,  "brief"sv,     "buch"sv,   "büttel"sv, "dienst"sv,  "erbe"sv,   "fuß"sv,
    "geld"sv,    "gericht"sv, "gut"sv,    "hof"sv,       "hufe"sv,   "hufner"sv, "kätner"sv,  "knecht"sv, "lehen"sv,
    "leute"sv,   "magd"sv,    "mann"sv,   "meister"sv,   "mühle"sv,  "müller"sv, "pfennig"sv, "recht"sv,  "register"sv,
    "schaft"sv,  "schein"sv,  "schoß"sv,  "schreiber"sv, "stätte"sv, "steuer"sv, "straße"sv,  "taler"sv,  "ung"sv,
    "vogt"sv,    "weib"sv,    "zins"sv,   "heit"sv,      "keit"sv,   "ner"sv,    "er"sv,      "ling"sv,   "gräber"sv,
    "schöffe"sv, "häusler"sv, "büdner"sv, "gulden"sv,    "maß"sv};

constexpr std::array Vorsilbe{"ab"sv,    "an"sv,  "be"sv,  "er"sv,  "ent"sv,  "ver"sv, "zer"sv, "über"sv,
                              "unter"sv, "aus"sv, "ein"sv, "vor"sv, "nach"sv, ""sv,    ""sv,    ""sv};

constexpr std::array Stamm{"gab"sv,    "pfänd"sv, "läut"sv, "zins"sv,  "erb"sv,   "ack"sv,  "schöff"sv, "tauf"sv,
                           "hüt"sv,    "mäh"sv,   "grüß"sv, "büß"sv,   "straf"sv, "zähl"sv, "pflüg"sv,  "dresch"sv,
                           "fron"sv,   "mahl"sv,  "back"sv, "brau"sv,  "pacht"sv, "leih"sv, "schätz"sv, "münz"sv,
                           "hufeis"sv, "zehnt"sv, "heu"sv,  "stift"sv, "weid"sv,  "roß"sv};

constexpr std::array Endung{"en"sv, "en"sv, "ern"sv, "eln"sv, "lich"sv, "ig"sv, "isch"sv, "bar"sv, "haft"sv};

constexpr std::array Beiwort{"freier"sv,   "halber"sv,      "großer"sv,           "kleiner"sv,     "alter"sv,
                             "wüster"sv,   "geistlicher"sv, "herrschaftlicher"sv, "bäuerlicher"sv, "städtischer"sv,
                             "gemeiner"sv, "höriger"sv,     "ewiger"sv,           "fürstlicher"sv};

constexpr std::array Fremdwort{"curé"sv,      "décès"sv,    "née"sv,    "présent"sv, "anno"sv,     "dominus"sv,
                               "pater"sv,     "mater"sv,    "filius"sv, "filia"sv,   "copulati"sv, "baptizatus"sv,
                               "sépulture"sv, "mariage"sv,  "témoin"sv, "parrain"sv, "marraine"sv, "veuve"sv,
                               "défunt"sv,    "honestus"sv, "pie"sv,    "obiit"sv,   "natus"sv,    "relicta"sv};

constexpr std::array Wort{"der"sv,
                          "die"sv,
                          "das"sv,
                          "ein"sv,
                          "eine"sv,
                          "und"sv,
                          "oder"sv,
                          "im"sv,
                          "am"sv,
                          "vom"sv,
                          "zum"sv,
                          "für"sv,
                          "über"sv,
                          "nach"sv,
                          "bei"sv,
                          "mit"sv,
                          "aus"sv,
                          "von"sv,
                          "auf"sv,
                          "ältere"sv,
                          "Bezeichnung"sv,
                          "Abgabe"sv,
                          "Bauern"sv,
                          "Grundherrn"sv,
                          "jährlich"sv,
                          "Zins"sv,
                          "Getreide"sv,
                          "Hof"sv,
                          "Gemeinde"sv,
                          "Kirche"sv,
                          "Pfarrer"sv,
                          "Taufe"sv,
                          "Trauung"sv,
                          "Begräbnis"sv,
                          "Eintrag"sv,
                          "Kirchenbuch"sv,
                          "Urkunde"sv,
                          "Steuer"sv,
                          "Dienst"sv,
                          "Pflicht"sv,
                          "Pächter"sv,
                          "Gläubiger"sv,
                          "Schuldner"sv,
                          "Witwe"sv,
                          "Waise"sv,
                          "Vormund"sv,
                          "Erbschaft"sv,
                          "Nachlass"sv,
                          "Grundstück"sv,
                          "Wiese"sv,
                          "Acker"sv,
                          "Weide"sv,
                          "Mühle"sv,
                          "Müller"sv,
                          "Schäfer"sv,
                          "Knecht"sv,
                          "Magd"sv,
                          "Häusler"sv,
                          "Kätner"sv,
                          "Tagelöhner"sv,
                          "Bürger"sv,
                          "Rat"sv,
                          "Stadt"sv,
                          "Dorf"sv,
                          "Amt"sv,
                          "Vogt"sv,
                          "Gericht"sv,
                          "Urteil"sv,
                          "Strafe"sv,
                          "Buße"sv,
                          "Gebühr"sv,
                          "Maß"sv,
                          "Gewicht"sv,
                          "Scheffel"sv,
                          "Malter"sv,
                          "Elle"sv,
                          "Fuß"sv,
                          "Rute"sv,
                          "Morgen"sv,
                          "Hufe"sv,
                          "Taler"sv,
                          "Groschen"sv,
                          "Pfennig"sv,
                          "Gulden"sv,
                          "Kreuzer"sv,
                          "später"sv,
                          "früher"sv,
                          "besonders"sv,
                          "gewöhnlich"sv,
                          "meist"sv,
                          "selten"sv,
                          "mundartlich"sv,
                          "veraltet"sv,
                          "regional"sv,
                          "vor"sv,
                          "allem"sv,
                          "in"sv,
                          "Norddeutschland"sv,
                          "Süddeutschland"sv,
                          "Österreich"sv,
                          "Schlesien"sv,
                          "Pommern"sv,
                          "Württemberg"sv,
                          "Bayern"sv,
                          "Sachsen"sv,
                          "Preußen"sv,
                          "Hessen"sv,
                          "zu"sv,
                          "zahlen"sv,
                          "leisten"sv,
                          "übergeben"sv,
                          "verpflichtet"sv,
                          "gehörig"sv,
                          "gemäß"sv,
                          "bzw."sv,
                          "vgl."sv,
                          "auch"sv,
                          "genannt"sv,
                          "sog."sv,
                          "Größe"sv,
                          "Fläche"sv,
                          "Länge"sv,
                          "Jahrhundert"sv,
                          "Mittelalter"sv,
                          "Neuzeit"sv,
                          "städtisch"sv,
                          "ländlich"sv,
                          "geistlich"sv,
                          "weltlich"sv,
                          "hörig"sv,
                          "frei"sv,
                          "unfrei"sv,
                          "Lehnsherr"sv,
                          "Fronhof"sv,
                          "Zehnt"sv,
                          "Schoß"sv};

constexpr std::array Ort{"Kirchberg"sv, "Großenhain"sv, "Müllrose"sv,  "Fürstenwalde"sv, "Schöneiche"sv, "Lübben"sv,
                         "Görlitz"sv,   "Jüterbog"sv,   "Straßburg"sv, "Mühlhausen"sv,   "Nördlingen"sv};

constexpr std::array Art{"Subst."sv,
                         "Substantiv"sv,
                         "Verb"sv,
                         "Adj."sv,
                         "Adv."sv,
                         "m."sv,
                         "f."sv,
                         "n."sv,
                         "Pl."sv,
                         "Redensart"sv,
                         "Abk."sv,
                         "lat."sv,
                         "frz."sv,
                         "Rechtsbegriff"sv,
                         "Berufsbezeichnung"sv,
                         "Maßeinheit"sv,
                         "Münze"sv,
                         "Ortsbezeichnung"sv};

constexpr std::array Englisch{
    "tenant"sv,     "farmer"sv,      "peasant"sv, "cottager"sv, "day labourer"sv, "miller"sv,      "shepherd"sv,
    "servant"sv,    "maid"sv,        "bailiff"sv, "steward"sv,  "tithe"sv,        "rent"sv,        "tax"sv,
    "duty"sv,       "fee"sv,         "fine"sv,    "court"sv,    "judge"sv,        "alderman"sv,    "council"sv,
    "mayor"sv,      "parish"sv,      "church"sv,  "priest"sv,   "baptism"sv,      "marriage"sv,    "burial"sv,
    "godparent"sv,  "witness"sv,     "widow"sv,   "orphan"sv,   "guardian"sv,     "inheritance"sv, "estate"sv,
    "manor"sv,      "farm"sv,        "field"sv,   "meadow"sv,   "pasture"sv,      "mill"sv,        "measure"sv,
    "bushel"sv,     "acre"sv,        "yard"sv,    "foot"sv,     "thaler"sv,       "penny"sv,       "guilder"sv,
    "freeholder"sv, "smallholder"sv, "lease"sv,   "pledge"sv,   "deed"sv,         "charter"sv,     "register"sv,
    "record"sv};

struct Roh
{
    std::string begriff;
    std::string deutsch;
    std::string_view art;
    std::string englisch;
};

// The first letter in upper case; only the ASCII letters and the umlauts occur there.
void grossAnfang(std::string &s, size_t ab)
{
    if (ab >= s.size())
        return;
    const auto c = static_cast<unsigned char>(s[ab]);
    if (c >= 'a' && c <= 'z') {
        s[ab] = char(c - 'a' + 'A');
    } else if (c == 0xC3 && ab + 1 < s.size()) { // ä ö ü -> Ä Ö Ü
        const auto d = static_cast<unsigned char>(s[ab + 1]);
        if (d == 0xA4 || d == 0xB6 || d == 0xBC)
            s[ab + 1] = char(d - 0x20);
    }
}

void hauptwort(Zufall &z, std::string &s)
{
    s += z.aus(Anfang);
    const double r = z.anteil();
    const size_t mitten = r < 0.10 ? 1 : r < 0.85 ? 2 : 3;
    for (size_t k = 0; k < mitten; ++k)
        s += z.aus(Mitte);
    s += z.aus(Ende);
}

std::string begriff(Zufall &z)
{
    std::string s;
    const double r = z.anteil();
    if (r < 0.75) {
        hauptwort(z, s);
    } else if (r < 0.85) {
        s += z.aus(Vorsilbe);
        s += z.aus(Stamm);
        s += z.aus(Mitte);
        s += z.aus(Endung);
    } else if (r < 0.96) {
        s += z.aus(Beiwort);
        s += ' ';
        hauptwort(z, s);
    } else {
        s += z.aus(Fremdwort);
        s += ' ';
        s += z.aus(Fremdwort);
        s += ' ';
        hauptwort(z, s);
    }
    return s;
}

void bedeutungsZeile(Zufall &z, std::string &s)
{
    const double r = z.anteil();
    if (r < 0.08) {
        s += "Quelle: Kirchenbuch ";
        s += z.aus(Ort);
        s += ' ';
        s += std::to_string(1550 + z.unter(350));
        s += ", S. ";
        s += std::to_string(1 + z.unter(600));
        s += '.';
        return;
    }
    if (r < 0.14) {
        s += "Vgl. ";
        hauptwort(z, s);
        s += '.';
        return;
    }
    const size_t anfang = s.size();
    const size_t woerter = 3 + z.unter(7);
    for (size_t w = 0; w < woerter; ++w) {
        if (w > 0)
            s += z.anteil() < 0.06 ? ", " : " ";
        s += z.aus(Wort);
    }
    grossAnfang(s, anfang);
    s += '.';
}

Roh basis(quint64 saat, qint64 index)
{
    Zufall z(saat, quint64(index));
    Roh e;
    e.begriff = begriff(z);
    const double r = z.anteil();
    const size_t zeilen = r < 0.50 ? 1 : r < 0.80 ? 2 : r < 0.95 ? 3 : 4;
    for (size_t k = 0; k < zeilen; ++k) {
        if (k > 0)
            e.deutsch += '\n';
        bedeutungsZeile(z, e.deutsch);
    }
    if (z.anteil() >= 0.25)
        e.art = z.aus(Art);
    if (z.anteil() >= 0.20) {
        const size_t woerter = 1 + z.unter(3);
        for (size_t w = 0; w < woerter; ++w) {
            if (w > 0)
                e.englisch += w == 1 && woerter == 3 ? ", " : " ";
            e.englisch += z.aus(Englisch);
        }
    }
    return e;
}

Roh roh(const Auftrag &a, qint64 index)
{
    Zufall z(a.saat ^ 0xD1B54A32D192ED03ull, quint64(index));
    if (a.fremdAnzahl > 0 && z.anteil() < a.fremdAnteil)
        return basis(a.fremdSaat, qint64(z.unter(size_t(a.fremdAnzahl))));
    const double r = z.anteil();
    if (r < 0.03) // the same entry once more
        return basis(a.saat, qint64(z.unter(size_t(a.anzahl))));
    Roh e = basis(a.saat, index);
    if (r < 0.08) // the same term with another meaning
        e.begriff = basis(a.saat, qint64(z.unter(size_t(a.anzahl)))).begriff;
    return e;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Eintrag eintrag(const Auftrag &a, qint64 index)
{
    const Roh e = roh(a, index);
    return Eintrag(text(e.begriff), text(e.deutsch), text(e.art), text(e.englisch));
}

} // namespace

Zeilenspeicher eintraege(const Auftrag &auftrag)
{
    Zeilenspeicher zeilen;
    zeilen.reserve(size_t(auftrag.anzahl));
    for (qint64 i = 0; i < auftrag.anzahl; ++i)
        zeilen.push_back(eintrag(auftrag, i));
    return zeilen;
}

qint64 schreibe(const QString &pfad, const Auftrag &auftrag)
{
    LexikonTabelle tabelle;
    tabelle.ersetzeAlle(eintraege(auftrag));
    if (!LexikonDatei::schreiben(pfad, tabelle).ok())
        return -1;
    return QFileInfo(pfad).size();
}

QString nirgendsEnthalten()
{
    // "q" followed by "x" occurs in no syllable, word or join of the vocabulary.
    return u"Qxjv"_s;
}

QString suchtext(quint64 saat, qint64 i)
{
    Zufall z(saat, quint64(i));
    std::string s;
    s += z.aus(Anfang);
    const size_t weitere = z.unter(3);
    for (size_t k = 0; k < weitere; ++k)
        s += k + 1 == weitere ? z.aus(Ende) : z.aus(Mitte);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace LexikonErzeuger
