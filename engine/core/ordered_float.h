#pragma once

#include <cmath>
#include <compare>

namespace Engine {

/// A number as a key that sorting, searching and ordered containers can rely on: ordered as by `<`, with every NaN
/// alike and after all numbers. Plain `<` holds a NaN neither below nor above anything, so that in a tuple the next
/// member decides, and the order can run in a circle.
struct OrderedFloat {
    float value = 0;

    friend std::weak_ordering operator<=>(OrderedFloat a, OrderedFloat b) {
        const bool isANumber = !std::isnan(a.value), isBNumber = !std::isnan(b.value);
        if (!isANumber || !isBNumber) return isBNumber <=> isANumber;
        return a.value < b.value   ? std::weak_ordering::less
               : b.value < a.value ? std::weak_ordering::greater
                                   : std::weak_ordering::equivalent;
    }
    friend bool operator==(OrderedFloat a, OrderedFloat b) { return (a <=> b) == 0; }
};

}  // namespace Engine
