/*
 * Shows or hides the stadium's objects for a stretch of the match, and creates the running event's
 * result object by its class name. `SetActiveAll` walks two hierarchies and leaves each object
 * that has a `SportsObject` to its own flags.
 */
#include "app/sports/common/object/sports_object.h"

#include "app/data/sports/sports_constants.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {
namespace {

void Dress(Ref<GameObject> object, SportsObjectType type) {
    if (!object) return;
    if (const Ref<SportsObject> switchable = object->GetComponent<SportsObject>()) {
        switchable->CheckActive(type);
    } else {
        object->SetActive(true);
    }
    // Children are visited even below a hidden parent, so their own states are right once it is
    // shown.
    for (const Ref<Transform>& child : object->transform()->Children()) Dress(child->gameObject(), type);
}

}  // namespace

REGISTER(SportsObject);
REGISTER(SportsResultObjectBase);

void SportsObject::CheckActive(SportsObjectType sportsObjectType) {
    m_CurrentSportsObjectType = sportsObjectType;
    // The order has to match `SportsObjectType`: `Result` is 3 and picks `m_IsResult`, while
    // `None` is 0 and picks the present state.
    const std::array isShown{gameObject()->activeSelf(), m_IsPlay, m_IsPlayDemo, m_IsResult, m_IsBossIntroduction};
    gameObject()->SetActive(isShown.at(ToInt(sportsObjectType)));
}

void SportsObjectOrganizer::SetActiveAll(SportsObjectType sportsObjectType) {
    Dress(SportsInformation::objectRoot(), sportsObjectType);
    Dress(SportsInformation::arInfoRoot(), sportsObjectType);
}

std::unique_ptr<SportsResultObjectBase> SportsResultObjectBase::Create() {
    const ClassInfo* type =
        ClassInfo::Find(SportsConstants::GetModuleName_PascalCase(SportsInformation::sportsId()) + "ResultObject");
    return type ? type->Create<SportsResultObjectBase>() : nullptr;
}

}  // namespace App::Sports
