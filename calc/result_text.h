// Texts the recalculation appends to the result labels.
#pragma once

#include <string>

namespace vetrana {

// The turn counts end in a unit word in Russian only.
inline const char* TurnsSuffix(int language) {
    return language == 2 ? " шт" : "";
}

}  // namespace vetrana
