/*
 * Ties the home map's two tuning objects to their data files when they are created, and picks the
 * decoration table for an area.
 */
#include "app/ui/home/home_parameter.h"

#include "app/data/alias/area_alias.h"
#include "engine/core/asset_requests.h"

namespace App::Home {

namespace {

const AssetAddress HOME_PARAMETER_PATH = AssetAddress::Tuning<HomeParameter>("Parameter/Home/HomeParameter");
const AssetAddress OBJECT_PARAMETER_PATH =
    AssetAddress::Tuning<HomeObjectParameter>("Parameter/Home/HomeObjectParameter");

}  // namespace

REGISTER(HomeParameter);
REGISTER(HomeObjectParameter);

void HomeParameter::OnCreate() {
    Setup(HOME_PARAMETER_PATH);
}

void HomeObjectParameter::OnCreate() {
    Setup(OBJECT_PARAMETER_PATH);
}

// `GetParameter` and `GetParameterCount` both choose through here, so a count fits its table; an
// index equal to the count makes `at` throw.
const HomeObjectParameter::Table& HomeObjectParameter::TableOf(int areaId) const {
    switch (AreaAlias::Id{areaId}) {
        case AreaAlias::Id::Halvessa: return m_HalvessaTbl;
        case AreaAlias::Id::Kestwick: return m_KestwickTbl;
        case AreaAlias::Id::Orvalle: return m_OrvalleTbl;
        case AreaAlias::Id::Pennrath: return m_PennrathTbl;
        case AreaAlias::Id::Corlinde: return m_CorlindeTbl;
        case AreaAlias::Id::Umbrevale: return m_UmbrevaleTbl;
        // Dunmarrow has no case above, so its table serves whatever id matches none.
        default: return m_DunmarrowTbl;
    }
}

}  // namespace App::Home
