#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Picks an index with a chance in proportion to its weight. With no weight at all the result is the number of
/// entries, which is no valid index.
template <class Weight>
class WeightedPickup {
public:
    class Item {
    public:
        virtual ~Item() = default;
        virtual Weight rate() const = 0;
    };

    static int GetRandomIndex(const std::vector<Weight>& weights) {
        std::vector<Weight> thresholds;
        return GetRandomIndex(thresholds, weights, std::identity{});
    }

    template <std::derived_from<Item> T>
    static int GetRandomIndex(const std::vector<T>& items) {
        std::vector<Weight> thresholds;
        return GetRandomIndex(thresholds, items, &T::rate);
    }

    /// Weighs each entry of `list` by a function or a map. `thresholds` is scratch space that the caller may reuse.
    template <class List, class Weigher>
    static int GetRandomIndex(std::vector<Weight>& thresholds, const List& list, const Weigher& weigher) {
        thresholds.clear();
        Weight total{};
        for (const auto& entry : list) {
            if constexpr (requires { weigher.at(entry); }) {
                total += weigher.at(entry);
            } else {
                total += std::invoke(weigher, entry);
            }
            thresholds.push_back(total);
        }
        if (total <= Weight{}) {
            return static_cast<int>(thresholds.size());
        }
        // A float range includes its end, which belongs to the last entry that has any weight.
        const Weight draw = Random::Range(Weight{}, total);
        const auto chosen =
            draw < total ? std::ranges::upper_bound(thresholds, draw) : std::ranges::lower_bound(thresholds, total);
        return static_cast<int>(chosen - thresholds.begin());
    }
};

using RandomPickup = WeightedPickup<int>;
using RandomPickupF = WeightedPickup<float>;

}  // namespace Fwk
