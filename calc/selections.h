// The valid values of the three selections, in one place for the settings
// reader, the handlers, the texts and the Help window.
#pragma once

#include <cstddef>

namespace vetrana {

struct SelectionRange {
    int first;
    int last;
    int fallback;  // what a stored value outside the range reads as

    constexpr bool Holds(int value) const { return value >= first && value <= last; }
    constexpr int OrFallback(int value) const { return Holds(value) ? value : fallback; }
    // The next value round the cycle; any value outside it joins the cycle at its start.
    constexpr int Next(int value) const {
        return value >= last || value < first ? first : value + 1;
    }
};

// Language: 0 English, 1 Deutsch, 2 Russian.
inline constexpr SelectionRange kLanguages{0, 2, 0};
// The column of a three-language table for a Language value; a value outside the
// range reads as English.
constexpr std::size_t LanguageColumn(int language) {
    return static_cast<std::size_t>(kLanguages.OrFallback(language));
}

// WireType1, the single-layer metal: 1 copper, 2 silver.
inline constexpr SelectionRange kMetals{1, 2, 2};
// WireTypeMulti: 1 single-strand varnished, 2 single-strand silk, 3 stranded
// single silk, 4 stranded double silk.
inline constexpr SelectionRange kWireKinds{1, 4, 1};

}  // namespace vetrana
