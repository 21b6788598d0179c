#pragma once

#include <QString>
#include <QStringView>

#include <array>

// One entry of the lexicon: Begriff, deutsch, Art, englisch.
//
// The four cells share one string, each followed by one separator character, so a
// lexicon of a million entries costs one allocation per entry instead of four. The
// separator is never part of a cell: cells are found through the stored offsets, so a
// cell may hold any character, "#" included.
class Eintrag
{
public:
    static constexpr int Spalten = 4;

    Eintrag() = default;
    Eintrag(QStringView begriff, QStringView deutsch, QStringView art, QStringView englisch);

    // Takes a decoded line "c0#c1#c2#c3" whose three separators lie at the given positions.
    static Eintrag ausZeile(QString &&zeile, std::array<qsizetype, 3> trenner);

    [[nodiscard]] QStringView cell(int column) const;
    void setCell(int column, QStringView text);

    [[nodiscard]] bool operator==(const Eintrag &other) const;

private:
    QString m_text;
    std::array<quint32, 3> m_start{}; // start of cells 1 to 3; cell 0 starts at 0
};
