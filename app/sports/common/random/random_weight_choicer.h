#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// The untyped table of `RandomWeightChoicer`: keys as bits, in the order they were added.
class WeightTable {
public:
    struct Entry {
        uint64_t key = 0;
        int weight = 0;
    };

    /// A key already present keeps its first weight. Throws for a negative weight.
    void Add(uint64_t key, int weight);
    void Remove(uint64_t key);
    /// A key is left out when all of its bits are in `excludeBit`, so a key of 0 always is. 0 when nothing can be
    /// drawn. Each remaining key is drawn with the chance weight / total, so a weight of 0 is never drawn.
    uint64_t Choice(uint64_t excludeBit, bool exclude) const;
    void Clear() { m_Entries.clear(); }

    const std::vector<Entry>& entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

/// A weighted random choice over the members of an enumeration whose values are bits or sets of bits. Only the
/// ratios of the weights matter. It draws from the logic random source.
template <class T>
    requires std::is_enum_v<T>
class RandomWeightChoicer {
public:
    void Add(T key, int weight) { m_ProbabillityTable.Add(Bits(key), weight); }
    void Remove(T key) { m_ProbabillityTable.Remove(Bits(key)); }
    /// The enumeration's zero value when the table is empty or has no weight.
    T Choice() const { return T(m_ProbabillityTable.Choice(0, false)); }
    /// Over the keys not covered by `excludeBit`.
    T Choice(T excludeBit) const { return T(m_ProbabillityTable.Choice(Bits(excludeBit), true)); }
    void Release() { m_ProbabillityTable.Clear(); }

    /// The weight of a key, 0 when absent.
    int WeightOf(T key) const {
        for (const auto& entry : m_ProbabillityTable.entries()) {
            if (entry.key == Bits(key)) return entry.weight;
        }
        return 0;
    }
    size_t count() const { return m_ProbabillityTable.entries().size(); }

private:
    static uint64_t Bits(T key) { return static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(key)); }

    WeightTable m_ProbabillityTable;
};

}  // namespace App::Sports
