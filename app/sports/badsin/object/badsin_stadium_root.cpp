/*
 * Gives the play access to the venue's locators and refuses a venue that lacks some of them.
 * `Require` checks that the singleton exists before it touches the instance, then asks
 * `missingLocators` for the gaps and puts all their names into one error.
 */
#include "app/sports/badsin/object/badsin_stadium_root.h"

#include <fmt/ranges.h>

namespace App::Sports::Badsin {

REGISTER(BadsinStadiumRoot);

const BadsinStadiumRoot& BadsinStadiumRoot::Require() {
    if (!isExistInstance()) throw DataError("the badminton venue has no BadsinStadiumRoot");
    const BadsinStadiumRoot& root = instance();
    if (const auto missing = root.missingLocators(); !missing.empty())
        throw DataError(fmt::format("the badminton venue's {} has no {}", root.DebugName(), fmt::join(missing, ", ")));
    return root;
}

std::vector<std::string_view> BadsinStadiumRoot::missingLocators() const {
    // The table points at the members instead of copying the references. A locator left out of it
    // would pass `Require` while unset, so a new member needs a row here too.
    const std::pair<std::string_view, const Ref<GameObject>*> locators[] = {
        {"m_judgeGlimbo", &m_judgeGlimbo},       {"m_judgeSquonk", &m_judgeSquonk},
        {"m_PointArea01", &m_PointArea01},       {"m_PointArea02", &m_PointArea02},
        {"m_CourtCenter", &m_CourtCenter},       {"m_Start", &m_Start},
        {"m_ReceiveArea01", &m_ReceiveArea01},   {"m_ReceiveArea02", &m_ReceiveArea02},
        {"m_NetPost01", &m_NetPost01},           {"m_NetPost02", &m_NetPost02},
        {"m_FloorCollision", &m_FloorCollision},
    };
    std::vector<std::string_view> missing;
    for (const auto& [name, locator] : locators)
        if (!*locator) missing.push_back(name);
    return missing;
}

}  // namespace App::Sports::Badsin
