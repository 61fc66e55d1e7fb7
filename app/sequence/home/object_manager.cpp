/*
 * Builds the current area's drifting objects from their parameters and drives them together.
 * Create makes one root per priority, then all objects, waits for their UI, sets them up and
 * finally starts the sea breeze; Destroy takes objects and effect down. An object is described in
 * two places: its parameter gives position, speed and priority, and its type picks a row of fixed
 * traits. The calls that move, hide or switch the objects need their UI loaded first.
 */
#include "app/sequence/home/object_manager.h"

#include "app/data/alias/area_alias.h"
#include "app/data/campaign/home_utility.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/home/home_element.h"
#include "app/sequence/home/map_effect.h"

namespace App::Home {
namespace {

// Reaches SetupParameter as two flags: Bobs gives false and false, Level true and false, Docks
// true and true.
enum class Motion { Bobs, Level, Docks };
enum class Presence { Always, WhileFree, WhileOccupied };

struct ObjectKind {
    // Appended to OBJECT_FOLDER, which needs a real string. A type without a row at the end of the
    // table would still compile, with null here.
    const char* resourceName = nullptr;
    /// 1 climbs while it heads right, and -1 while it heads left.
    int diagonal = 0;
    Motion motion = Motion::Bobs;
    Presence presence = Presence::Always;
};

constexpr const char* OBJECT_FOLDER = "Prefabs/UI/Home/UIHomeAirship/";

/// In the order of `ObjectType`.
constexpr std::array<ObjectKind, ToInt(ObjectManager::ObjectType::Max)> OBJECT_KINDS{{
    {"UIHomeAirship", 0, Motion::Bobs, Presence::WhileFree},
    {"UIHomeAirship01", 0, Motion::Bobs, Presence::WhileFree},
    {"UIHomeBalloon00"},
    {"UIHomeBalloon01"},
    {"UIHomeBalloon02"},
    {"UIHomeBalloon03"},
    {"UIHomehelicopter00"},
    {"UIHomehelicopter01"},
    {"UIHomeFlitvane00", 0, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeFlitvane01", 1, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeFlitvane02", -1, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeKite00"},
    {"UIHomeKite01"},
    {"UIHomeKite02"},
    {"UIHomeKite03"},
    {"UIHomePigeon00", 1, Motion::Level},
    {"UIHomePigeon01", -1, Motion::Level},
    {"UIHomeKamotusen00", -1, Motion::Level},
    {"UIHomeWarninglight00", 0, Motion::Level},
    {"UIHomeWarninglight01", 0, Motion::Level},
    {"UIHomeWarninglight02", 0, Motion::Level},
    {"UIHomeWarninglight03", 0, Motion::Level},
    {"UIHomeSkulkor00", 0, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeSkulkor01", 1, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeSkulkor02", -1, Motion::Bobs, Presence::WhileOccupied},
    {"UIHomeKamotusen01", 1, Motion::Docks},
    {"UIHomeKamotusen02", 1, Motion::Docks},
    {"UIHomeAirship02", 0, Motion::Bobs, Presence::WhileFree},
}};

}  // namespace

struct ObjectManager::SideMoveObject {
    // Uses the type as an index, and at() throws for one beyond the table. Type 9 gives the tenth
    // row, UIHomeFlitvane01, with diagonal 1.
    const ObjectKind& kind() const { return OBJECT_KINDS.at(parameter.type); }

    HomeObjectParameter::ObjectParameter parameter;
    HomeElement<UI::Home::UIHomeAirshipController> ui;
};

// Defined here, where SideMoveObject is complete: a vector of them cannot be destroyed with only
// the header's forward declaration.
ObjectManager::ObjectManager() = default;
ObjectManager::~ObjectManager() = default;

Task ObjectManager::Create(Ref<GameObject> objectRoot) {
    // The roots must exist before any object, since each object is placed under the one its
    // priority names.
    for (int priority = 0; priority < m_ObjectRootMax; ++priority) {
        m_RootSubHandle[priority] = Fwk::GameObjectOrganizer::CreateGameObject("", objectRoot);
        m_RootSubHandle[priority]->gameObject()->SetName(fmt::format("Priority{}", priority));
    }
    co_await CreateSideMoveObject();
    CreateEffect();
}

Task ObjectManager::CreateSideMoveObject() {
    const int count = m_ObjectParameter->GetParameterCount(AppSaveDataUtility::GetNowAreaId());
    // Sized once and not grown while loading: the callbacks in CreateObject hold references to the
    // elements, which a reallocation would leave dangling.
    m_SideMoveObject = std::vector<SideMoveObject>(count);
    for (int index = 0; index < count; ++index) CreateObject(index);
    co_await Until([this] { return IsLoadComplete(); });

    for (const SideMoveObject& object : m_SideMoveObject) {
        const auto& given = object.parameter;
        const ObjectKind& kind = object.kind();
        // An object that stands still gets no diagonal, whatever its kind: UIHomePigeon00 with
        // speed 0 passes 0 rather than 1.
        object.ui->SetupParameter(given.x, given.y, given.scale, PatternType{given.pattern}, given.speed,
                                  Approximately(given.speed, 0) ? 0 : kind.diagonal, kind.motion != Motion::Bobs,
                                  kind.motion == Motion::Docks, given.moveCheckPosition.x, given.moveCheckPosition.y);
    }
    ChangeOccupationTypeFromSaveData();
}

void ObjectManager::CreateObject(int index) {
    SideMoveObject& object = m_SideMoveObject[index];
    object.parameter = m_ObjectParameter->GetParameter(AppSaveDataUtility::GetNowAreaId(), index);
    const auto place = [this, &object] {
        object.ui->SetActive(true);
        // A priority outside 0 to 30 has no root, and at() throws for it.
        object.ui->transform()->SetParent(m_RootSubHandle.at(object.parameter.priority)->gameObject()->transform(),
                                          Keep::LocalPose);
    };
    object.ui.Create(std::string(OBJECT_FOLDER) + object.kind().resourceName, HomeConstants::Layout, Bind(this, place));
}

void ObjectManager::CreateEffect() {
    if (AreaAlias::Id{AppSaveDataUtility::GetNowAreaId()} != AreaAlias::Id::Corlinde) return;
    // The effect arrives through this callback, so Create does not wait for it and the member is
    // not set before it runs.
    const auto blow = [this](Ref<Fwk::EffectComponent> effect) { m_EffectSeaBleeze = effect; };
    PlayMapEffect(EffectTable::ID::HOME_SEABLEEZE00, HomeConstants::SeaBleeze, false, Bind(this, blow));
}

void ObjectManager::Destroy() {
    DestroySideMoveObject();
    DestroyEffect();
}

void ObjectManager::DestroySideMoveObject() {
    for (SideMoveObject& object : m_SideMoveObject) object.ui.Destroy();
    m_SideMoveObject.clear();
}

void ObjectManager::DestroyEffect() {
    if (m_EffectSeaBleeze) m_EffectSeaBleeze->StopImmediate();
}

bool ObjectManager::IsLoadComplete() const {
    // True for an empty list too, so an area without objects does not wait.
    return std::ranges::all_of(m_SideMoveObject, [](const SideMoveObject& object) { return bool(object.ui); });
}

void ObjectManager::SetActiveAll(bool active) {
    for (const SideMoveObject& object : m_SideMoveObject) object.ui->SetActive(active);
}

void ObjectManager::ChangeOccupationTypeFromSaveData() {
    // Names the presence that must be hidden now. In an occupied area that is WhileFree, so
    // UIHomeAirship is disabled and UIHomeFlitvane00 enabled; Always matches neither outcome and
    // stays enabled.
    const Presence absent = HomeUtility::IsOccupation() ? Presence::WhileFree : Presence::WhileOccupied;
    for (const SideMoveObject& object : m_SideMoveObject) {
        object.ui->ChangeOccupationType(object.kind().presence == absent ? OccupationType::Disable
                                                                         : OccupationType::Enable0);
    }
}

void ObjectManager::SetUIScrollPosition(Vec3 position) {
    for (const SideMoveObject& object : m_SideMoveObject) object.ui->SetPos(position.x, position.y, position.z);
}

void ObjectManager::ChangeUIScale(float scale) {
    // A scale that comes before the effect is there is dropped, not kept for later.
    if (m_EffectSeaBleeze) m_EffectSeaBleeze->SetScale(Vec3(scale));
}

}  // namespace App::Home
