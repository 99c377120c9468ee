// The result labels of the J-pole windows: one label per length of the antenna, each showing
// "<prefix><metres cut to mm> meters.  <feet and inches>".
#pragma once

#include "antennas/wire/lengthtext.h"
#include "platform/calcwindow.h"

#include <QLabel>
#include <QStringList>
#include <cstddef>
#include <optional>

template <class Lengths>
struct LengthLabel {
    const char* name;
    const char* prefix;
    double Lengths::*metres;
};

// Writes every label's line in table order; empties them all when there are no lengths (bad
// input) or any of the lengths cannot be shown.
template <class Lengths, std::size_t N>
void showLengthLabels(CalcWindow& window, const LengthLabel<Lengths> (&labels)[N], const std::optional<Lengths>& lengths)
{
    QStringList lines;
    for (std::size_t i = 0; lengths && i < N; ++i) {
        const std::optional<QString> line = cutLengthLine((*lengths).*(labels[i].metres), u" meters.  ");
        if (!line) {
            lines.clear();
            break;
        }
        lines << QString::fromLatin1(labels[i].prefix) + *line;
    }
    for (std::size_t i = 0; i < N; ++i)
        window.write(labels[i].name, lines.isEmpty() ? QString() : lines.at(i));
}
