#include "lexicon/Eintrag.h"

#include <QStringBuilder>

namespace {
constexpr QChar Trenner = u'#';
}

Eintrag::Eintrag(QStringView begriff, QStringView deutsch, QStringView art, QStringView englisch)
{
    if (begriff.isEmpty() && deutsch.isEmpty() && art.isEmpty() && englisch.isEmpty()) {
        m_start = {1, 2, 3};
        m_text = QStringLiteral("###");
        return;
    }
    m_text.reserve(begriff.size() + deutsch.size() + art.size() + englisch.size() + 3);
    m_text.append(begriff).append(Trenner);
    m_start[0] = quint32(m_text.size());
    m_text.append(deutsch).append(Trenner);
    m_start[1] = quint32(m_text.size());
    m_text.append(art).append(Trenner);
    m_start[2] = quint32(m_text.size());
    m_text.append(englisch);
}

Eintrag Eintrag::ausZeile(QString &&zeile, std::array<qsizetype, 3> trenner)
{
    Eintrag e;
    e.m_text = std::move(zeile);
    for (int i = 0; i < 3; ++i)
        e.m_start[i] = quint32(trenner[i] + 1);
    return e;
}

QStringView Eintrag::cell(int column) const
{
    if (m_text.isEmpty())
        return {};
    const qsizetype start = column == 0 ? 0 : m_start[column - 1];
    const qsizetype ende = column == 3 ? m_text.size() : m_start[column] - 1;
    return QStringView(m_text).sliced(start, ende - start);
}

void Eintrag::setCell(int column, QStringView text)
{
    std::array<QStringView, Spalten> zellen{cell(0), cell(1), cell(2), cell(3)};
    zellen[column] = text;
    *this = Eintrag(zellen[0], zellen[1], zellen[2], zellen[3]);
}

bool Eintrag::operator==(const Eintrag &other) const
{
    for (int c = 0; c < Spalten; ++c) {
        if (cell(c) != other.cell(c))
            return false;
    }
    return true;
}
