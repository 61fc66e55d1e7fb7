/*
 * Sets up and tears down what a climbing match shares. The initializer puts the wall's layout
 * loader on the sports sequence's object, and the work registers itself as the current instance
 * and obtains its camera organizer when created. The wall height and the layout check read the
 * loader and the stadium, and cope when either is absent.
 */
#include "app/sports/spocln/spocln_work.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/spocln/spocln_camera.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "debug/kit/debug_toast.h"

namespace App::Sports::Spocln {

REGISTER(SpoclnSequenceInitializer);
REGISTER(SpoclnStadiumRoot);
REGISTER(SpoclnWork);

const std::vector<EffectTable::ID>& SpoclnEffectCache::Table() {
    using ID = EffectTable::ID;
    using Character = CharacterAlias::Id;
    // The list is built once, on the first call, and later calls return the same vector.
    static const std::vector<ID> table = [] {
        std::vector<ID> ids{ID::SPARK_LOOP, ID::SPOCLN_HOLD_CATCH, ID::SPOCLN_HOLD_CATCH_SUCCESS, ID::SPMAX_UI};
        for (const Character character :
             {Character::Tavrin, Character::Corvy, Character::Jexon, Character::Korrin, Character::Tessaly}) {
            ids.push_back(Effect::EffectParameter::GetAura2EffectId(character));
        }
        return ids;
    }();
    return table;
}

Task SpoclnSequenceInitializer::Initialize() {
    m_PositionParameter = SportsInformation::sportsSequence()->gameObject()->AddComponent<SpoclnPositionParameter>();
    co_await NextTick();
}

void SpoclnSequenceInitializer::Release() {
    if (m_PositionParameter) Destroy(m_PositionParameter);
}

SpoclnWork::SpoclnWork() : m_UIOrganizer(std::make_unique<SpoclnUIOrganizer>()) {}

SpoclnWork::~SpoclnWork() = default;

void SpoclnWork::OnCreate() {
    s_Instance = this;
    m_CameraOrganizer = gameObject()->GetOrAddComponent<SpoclnCameraOrganizer>();
}

void SpoclnWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    // The pointer is cleared only while it still names this object, so destroying an old work does
    // not unregister a newer one.
    if (s_Instance.get() == this) s_Instance = {};
}

float SpoclnWork::GetWallDistance() const {
    const WallType type = positionParameter ? positionParameter->wallType : WallType::H025;
    // Each wall type adds 25 tenths: index 2 gives 75 tenths, or 7.5.
    return static_cast<float>(ToInt(type) + 1) * 25 * 0.1f;
}

bool SpoclnWork::CheckEditError() const {
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    // A missing stadium is reported as a missing start, and only the first problem found is shown.
    if (!stadium || !stadium->startHold()) {
        Fwk::DebugToast::SharedInstance().PopupMessage("スタートがありません");
        return true;
    }
    if (!stadium->goalSwitch()) {
        Fwk::DebugToast::SharedInstance().PopupMessage("ゴールがありません");
        return true;
    }
    return false;
}

}  // namespace App::Sports::Spocln
