/*
 * Answers from a fixed table whether a name has a row and whether that row is playable.
 * `IsPlayable` gives false both for an unknown name and for a row switched off; `HasRow` tells the
 * two apart.
 */
#include "app/data/playable.h"

namespace App::Playable {
namespace {

using enum Kind;

// clang-format off
constexpr Row ROWS[] = {
    {"Ath10n", Event, true},
    {"Athhun", Event, true},
    {"Athljn", Event, true},
    {"Athjan", Event, true},
    {"Athdin", Event, true},
    {"Arcinn", Event, true},
    {"Shotrn", Event, true},
    {"Aqudvn", Event, true},
    {"Gymtrn", Event, true},
    {"Cycbmn", Event, true},
    {"Spocln", Event, true},
    {"Badsin", Event, true},
    {"Tabsin", Event, true},
    {"Fenein", Event, true},
    {"Karinn", Event, true},

    {"QuestPelmanism",      Quest, true},
    {"QuestQuiz",           Quest, true},
    {"QuestLineDefense",    Quest, true},
    {"QuestJumpHopper",     Quest, true},
    {"QuestElectronicLock", Quest, true},
    {"QuestCraneGame",      Quest, true},
};
// clang-format on

const Row* Find(std::string_view name) {
    // Compares the whole name, case included, so "ath10n" finds nothing. The pointer stays valid
    // for the whole run, because `ROWS` is static.
    const auto found = std::ranges::find(ROWS, name, &Row::name);
    return found == std::end(ROWS) ? nullptr : &*found;
}

}  // namespace

std::span<const Row> Rows() {
    return ROWS;
}

bool IsPlayable(std::string_view name) {
    const Row* row = Find(name);
    return row && row->isPlayable;
}

bool HasRow(std::string_view name) {
    return Find(name) != nullptr;
}

}  // namespace App::Playable
