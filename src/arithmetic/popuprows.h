// The design text of a pop-up whose rows come from a table of the arithmetic: one member of
// each row, one row per line, joined at compile time. The pop-up is then filled as its window
// is built, from the same table the arithmetic reads, and filling it raises no change event.
//     inline constexpr const char* kBandPopupRows = kPopupRows<kBandPresets, &BandPreset::bandName>;
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace popuprows_detail {

// The rows' texts, one per line, with the terminating zero.
template <const auto& Rows, auto Text>
constexpr auto joinedTexts()
{
    constexpr std::size_t size = [] {
        std::size_t characters = 0;
        for (const auto& row : Rows)
            characters += std::string_view(row.*Text).size() + 1;  // the text, then a line break or the zero
        return characters;
    }();
    std::array<char, size> text{};
    std::size_t at = 0;
    for (const auto& row : Rows) {
        if (at > 0)
            text[at++] = '\n';
        for (char c : std::string_view(row.*Text))
            text[at++] = c;
    }
    return text;
}

template <const auto& Rows, auto Text>
inline constexpr auto kJoinedTexts = joinedTexts<Rows, Text>();

} // namespace popuprows_detail

template <const auto& Rows, auto Text>
inline constexpr const char* kPopupRows = popuprows_detail::kJoinedTexts<Rows, Text>.data();
