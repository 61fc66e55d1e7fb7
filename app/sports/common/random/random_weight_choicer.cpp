/*
 * Keeps keys with integer weights and draws one at random in proportion to its weight.
 */
#include "app/sports/common/random/random_weight_choicer.h"

#include <stdexcept>

namespace App::Sports {

void WeightTable::Add(uint64_t key, int weight) {
    if (weight < 0) throw std::invalid_argument(fmt::format("A weight of {} for key {} is below 0", weight, key));
    if (std::ranges::any_of(m_Entries, [key](const Entry& entry) { return entry.key == key; })) return;
    m_Entries.push_back({key, weight});
}

void WeightTable::Remove(uint64_t key) {
    std::erase_if(m_Entries, [key](const Entry& entry) { return entry.key == key; });
}

uint64_t WeightTable::Choice(uint64_t excludeBit, bool exclude) const {
    const auto drawable = [&](const Entry& entry) { return !exclude || (excludeBit & entry.key) != entry.key; };
    int total = 0;
    for (const auto& entry : m_Entries) {
        if (drawable(entry)) total += entry.weight;
    }
    if (total <= 0) return 0;
    // With weights 2 and 3 the total is 5: a draw of 3 becomes 1 after the first entry and -2
    // after the second, which is chosen. Both loops must skip the same keys, or the draw would not
    // match the total.
    int draw = Random::Range(0, total);
    for (const auto& entry : m_Entries) {
        if (!drawable(entry)) continue;
        draw -= entry.weight;
        if (draw < 0) return entry.key;
    }
    return 0;
}

}  // namespace App::Sports
