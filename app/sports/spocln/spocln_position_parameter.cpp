/*
 * Builds the climbing wall's objects from a layout chosen by the stage's variation number, and
 * lets an editor add and remove them. Loading reads the layout's records, creates an object and
 * two rails for each usable record, and lists the resulting components in objectList. The stadium
 * root holds the one start hold and one goal switch, which loading empties first, fills as objects
 * arrive, and completes with forced ones where the layout has none. Play sets m_Work before
 * loading because objects receive it when initialized; the result screen loads without fetching it
 * and hides the robots.
 */
#include "app/sports/spocln/spocln_position_parameter.h"

#include "app/data/master_data_manager.h"
#include "app/data/sports/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/spocln/spocln_work.h"
#include "debug/kit/debug_toast.h"
#include "engine/core/asset_requests.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/camera/world_root.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports::Spocln {
namespace {

using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;

const std::string BASE_DIR_PASS = "Parameter/Spocln/Position/";
const std::string BASE_FILE_PASS = "SpoclnPosition";

// clang-format off
const std::array<AssetAddress, SpoclnConstants::OBJECT_TYPE_COUNT> OBJECT_DATA_TABLE{
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdbig"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdsmall"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdrecovery"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_goalswitch"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdsmall_rot_r"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdsmall_rot_l"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_flitvane"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdbig_y"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdsmall_y"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdbig_b"),
    AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_holdsmall_b"),
};
// clang-format on
const AssetAddress RAIL_A_RESOURCE_NAME = AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_rail_a");
const AssetAddress RAIL_B_RESOURCE_NAME = AssetAddress::Of<Template>("Prefabs/Objects/o_spocln_rail_b");

/// Where the forced start and goal stand when a layout lacks them.
constexpr float FORCE_START_HEIGHT = 0.3584f;
constexpr float FORCE_GOAL_HEIGHT = 2.5f;
/// The goal switch's height on each wall.
constexpr std::array GOAL_HEIGHTS{2.534353f, 5.034353f, 7.534353f, 10.034353f};
/// The turns that the editor gives: holds face the camera, the goal stands as it is, robots face the wall.
constexpr float HOLD_TURN = -90;
constexpr float FLITVANE_TURN = 90;

void Toast(const std::string& message) {
    Fwk::DebugToast::SharedInstance().PopupMessage(message);
}

// Looked up afresh at each call and not kept, so callers must be ready for an empty result when no
// stadium is in the scene.
Ref<SpoclnStadiumRoot> Stadium() {
    return SpoclnStadiumRoot::Find();
}

/// A layout for each variation that a climbing stage plays.
std::vector<AssetRequest> ListLayouts() {
    // The set drops duplicates: stages with variations 3, 1 and 3 give two requests, for 1 and
    // then 3.
    std::set<int> variations;
    for (const auto& stage : MasterDataManager::instance().stage().records()) {
        const auto sportsId = static_cast<SportsAlias::Id>(stage.sportsid());
        // Compares the module's id and not the stage's own, so that different sports ids served by
        // the climbing module all have their layouts listed.
        if (SportsConstants::GetModuleSportsId(sportsId) == SportsAlias::Id::Spocln)
            variations.insert(stage.variation());
    }
    std::vector<AssetRequest> requests;
    for (const int variation : variations) {
        requests.push_back(AssetRequest::Tuning<SpoclnPositionParameter>(
            SpoclnPositionParameter::MakeFullPassName(std::to_string(variation))));
    }
    return requests;
}

// The variable exists for its initializer, which registers the list during static initialization.
// The function itself is handed over, not a finished list, so ListLayouts must remain callable on
// its own.
const bool REQUESTED = AssetRequests::Declare(ListLayouts);

}  // namespace

REGISTER(SpoclnPositionParameter);

// The name is joined on without a separator or extension: "3" gives
// "Parameter/Spocln/Position/SpoclnPosition3". ListLayouts and LoadAll both build their names
// here, so what is requested and what is read stay the same.
std::string SpoclnPositionParameter::MakeFullPassName(const std::string& fileName) {
    return BASE_DIR_PASS + BASE_FILE_PASS + fileName;
}

// The type is the index into OBJECT_DATA_TABLE, so the table's order must follow ObjectType. A
// number outside the range gives an empty string, which LoadAll takes as the sign to leave the
// record out.
std::string SpoclnPositionParameter::GetObjectTemplate(int objectType) {
    if (!SpoclnConstants::IsObjectType(objectType)) return {};
    return OBJECT_DATA_TABLE.at(static_cast<size_t>(objectType));
}

// Without work data, as after ReleaseCommon, this reads as false and SetIsEditMode drops the value
// it is given.
bool SpoclnPositionParameter::isEditMode() const {
    return m_Work && m_Work->isEditMode;
}

void SpoclnPositionParameter::SetIsEditMode(bool edit) {
    if (m_Work) m_Work->isEditMode = edit;
}

Task SpoclnPositionParameter::InitializePlay() {
    // Has to come before InitializeCommon, since the objects created there are handed m_Work in
    // their Initialize.
    m_Work = SportsInformation::work<SpoclnWork>();
    m_IsResultMode = false;
    co_await InitializeCommon();
}

Task SpoclnPositionParameter::InitializeResult() {
    m_IsResultMode = true;
    co_await InitializeCommon();
}

Task SpoclnPositionParameter::InitializeCommon() {
    const std::string fileName = std::to_string(SportsInformation::bootParameter().variationIndex);
    m_ReadFileName = m_WriteFileName = fileName;
    // A placeholder that stays in place if the load fails. LoadAll writes the real name once the
    // layout has been read.
    m_CurrentFileName = "No Read File";
    co_await LoadAll(fileName, false);
}

// The name is taken by value because this coroutine suspends and the caller's string could be gone
// when it resumes. m_IsResourceLoad is true from here to the end on both the failed and the
// successful route, so a new early exit must clear it too.
Task SpoclnPositionParameter::LoadAll(std::string fileName, bool debugLog) {
    m_IsResourceLoad = true;
    // OnLoadedObject fills a slot just when it is empty. Start and goal left from an earlier
    // layout would make it refuse the new ones.
    if (const auto stadium = Stadium()) {
        stadium->SetGoalSwitch({});
        stadium->SetStartHold({});
    }
    m_OutputList.clear();
    SetPath(MakeFullPassName(fileName));
    if (!Load()) {
        // Even with no layout, the stage gets a start and a goal, so the climb can still begin and
        // end.
        co_await CheckStartAndGoalObject();
        Toast("配置データをロード出来ませんでした");
        m_IsResourceLoad = false;
        co_return;
    }
    m_CurrentFileName = fileName;
    std::vector<LoadObjectData> loads;
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    for (const Output& output : m_OutputList) {
        const std::string path = GetObjectTemplate(output.objectType);
        // A record of unknown type is reported and skipped, and the rest of the layout still
        // loads.
        if (path.empty()) {
            ReportFault("{}: object type {} has no template, and is left out", filePath(), output.objectType);
            continue;
        }
        // The reference is good for this pass of the loop alone, since the next emplace_back may
        // move the vector's elements. The callback below copies the record for a similar reason:
        // it can run after the loop has moved on.
        LoadObjectData& load = loads.emplace_back(LoadObjectData{.output = output});
        load.objectHandle = Fwk::GameObjectOrganizer::CreateGameObject(
            path, root, Bind(this, [this, output](Fwk::GameObjectHandlePtr handle) {
                OnLoadedObject(output, handle->gameObject());
            }));
        load.lineHandle = Fwk::GameObjectOrganizer::CreateGameObject(RAIL_A_RESOURCE_NAME, root);
        load.circleHandle = Fwk::GameObjectOrganizer::CreateGameObject(RAIL_B_RESOURCE_NAME, root);
    }
    // All creations are started above before any is awaited here, so they can overlap instead of
    // running one after another. Rails are attached once the object and both its rails exist, to
    // the component that OnLoadedObject added.
    for (const LoadObjectData& load : loads) {
        co_await load.objectHandle->CreateWait();
        co_await load.lineHandle->CreateWait();
        co_await load.circleHandle->CreateWait();
        if (const auto object = load.objectHandle->gameObject()->GetComponent<SpoclnObjectBase>()) {
            object->SetRails(load.lineHandle->gameObject(), load.circleHandle->gameObject());
        }
    }
    // Needs the layout's goal in its slot, so it comes after the waits. If the layout had none,
    // the call returns early and the forced goal added below keeps its height of 2.5.
    ChangeWallType(wallType);
    m_OutputList.clear();
    co_await CheckStartAndGoalObject();
    CheckResultObject();
    if (debugLog) Toast("全オブジェクトのロードが完了しました");
    m_IsResourceLoad = false;
}

// Everything that isn't a robot becomes a hold, the goal switch included. A component that the
// template already carries is reused, so an object doesn't end up with two.
Ref<SpoclnObjectBase> SpoclnPositionParameter::AddObjectComponent(Ref<GameObject> object, ObjectType type) const {
    if (type == ObjectType::Flitvane) return object->GetOrAddComponent<SpoclnFlitvane>();
    return object->GetOrAddComponent<SpoclnHold>();
}

void SpoclnPositionParameter::OnLoadedObject(const Output& output, Ref<GameObject> object) {
    const auto type = static_cast<ObjectType>(output.objectType);
    const Ref<SpoclnObjectBase> component = AddObjectComponent(object, type);
    component->Initialize(output, m_Work);
    objectList.push_back(component);
    const Ref<SpoclnStadiumRoot> stadium = Stadium();
    if (!stadium) return;
    // The start flag is tested before the type, so a goal record marked as start would fill the
    // start slot alone. When two objects claim a slot, the first to finish loading keeps it; the
    // other gets a notice but remains in the scene and in objectList.
    if (output.isStart) {
        if (stadium->startHold()) {
            Toast("スタートは1つしか置けません");
        } else {
            stadium->SetStartHold(object);
        }
    } else if (type == ObjectType::Goal) {
        if (stadium->goalSwitch()) {
            Toast("ゴールは1つしか置けません");
        } else {
            stadium->SetGoalSwitch(object);
        }
    }
}

// The two slots are checked separately, so a layout that lacks just its goal keeps its own start.
// Without a stadium nothing is added, and the coroutine just waits a tick.
Task SpoclnPositionParameter::CheckStartAndGoalObject() {
    const Ref<SpoclnStadiumRoot> stadium = Stadium();
    if (stadium && !stadium->startHold()) {
        Toast("スタートが置かれていないので強制追加しました");
        co_await AddForceStartObject();
    }
    if (stadium && !stadium->goalSwitch()) {
        Toast("ゴールが置かれていないので強制追加しました");
        co_await AddForceGoalObject();
    }
    co_await NextTick();
}

Task SpoclnPositionParameter::AddForceStartObject() {
    // Requires a stadium, because laneZ is read without a test; CheckStartAndGoalObject has made
    // that check. A position holds height first and then the place along the wall, so this is
    // height 0.3584 in the climber's lane.
    co_await AddForceObject({.position = {FORCE_START_HEIGHT, Stadium()->laneZ()},
                             .rotation = {HOLD_TURN, 0},
                             .objectType = ToInt(ObjectType::Big),
                             .isStart = true});
}

Task SpoclnPositionParameter::AddForceGoalObject() {
    co_await AddForceObject(
        {.position = {FORCE_GOAL_HEIGHT, Stadium()->laneZ()}, .objectType = ToInt(ObjectType::Goal)});
}

Task SpoclnPositionParameter::AddForceObject(Output output) {
    const auto type = static_cast<ObjectType>(output.objectType);
    const Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(
        GetObjectTemplate(output.objectType), SportsInformation::sportsWorldRoot(),
        Bind(this, [this, output, type](Fwk::GameObjectHandlePtr created) {
            const Ref<GameObject> object = created->gameObject();
            const Ref<SpoclnHold> hold = object->GetOrAddComponent<SpoclnHold>();
            hold->Initialize(output, m_Work);
            objectList.push_back(hold);
            if (const auto stadium = Stadium()) {
                // Sets the slot without asking whether it is taken, as callers come here after
                // finding it empty. Any type other than Goal is taken as the start.
                type == ObjectType::Goal ? stadium->SetGoalSwitch(object) : stadium->SetStartHold(object);
            }
        }));
    co_await handle->CreateWait();
    // Must follow the wait: the rails are attached to the hold component, which the creation
    // callback adds.
    co_await CreateRailObjectImmediateLoad(handle->gameObject(), type);
}

Task SpoclnPositionParameter::CreateRailObjectImmediateLoad(Ref<GameObject> parent, ObjectType /*objectType*/) {
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    const Fwk::GameObjectHandlePtr line = Fwk::GameObjectOrganizer::CreateGameObject(RAIL_A_RESOURCE_NAME, root);
    co_await line->CreateWait();
    const Fwk::GameObjectHandlePtr circle = Fwk::GameObjectOrganizer::CreateGameObject(RAIL_B_RESOURCE_NAME, root);
    co_await circle->CreateWait();
    // Tested after the waits, by which time the rails exist whether or not there is a parent to
    // take them.
    if (!parent) co_return;
    if (const auto object = parent->GetComponent<SpoclnObjectBase>()) {
        object->SetRails(line->gameObject(), circle->gameObject());
    }
}

void SpoclnPositionParameter::ChangeWallType(WallType type) {
    const Ref<SpoclnStadiumRoot> stadium = Stadium();
    if (!stadium || !stadium->goalSwitch()) return;
    // Clamps the type to the four known heights: -1 becomes 0 and 7 becomes 3. Raising negatives
    // to 0 before the cast matters, because a negative cast to size_t would be huge and pick the
    // highest wall.
    const size_t index = std::min(static_cast<size_t>(std::max(ToInt(type), 0)), GOAL_HEIGHTS.size() - 1);
    for (size_t wall = 0; wall < stadium->wall().size(); ++wall) {
        if (stadium->wall()[wall]) stadium->wall()[wall]->SetActive(wall == index);
    }
    Transform& goal = *stadium->goalSwitch()->transform();
    const Vec3 at = goal.position();
    // Just the height changes. Wall 1, for example, puts the goal at 5.034353 with its x and z as
    // they were. UpdateMove comes after this so that the hold works from the new position.
    goal.SetPosition({at.x, GOAL_HEIGHTS.at(index), at.z});
    if (const auto hold = stadium->goalSwitch()->GetComponent<SpoclnHold>()) hold->UpdateMove();
}

void SpoclnPositionParameter::CheckResultObject() {
    // Robots are hidden and not removed, so they keep their entries in objectList. In play they
    // stay active.
    if (!m_IsResultMode) return;
    for (const Ref<SpoclnObjectBase>& object : objectList) {
        if (object && object->objectType() == ObjectType::Flitvane) object->gameObject()->SetActive(false);
    }
}

// Lets go of the references but destroys nothing, unlike RemoveEditGameObjectAll, which also takes
// the objects out of the scene.
void SpoclnPositionParameter::ReleaseCommon() {
    objectList.clear();
    if (const auto stadium = Stadium()) {
        stadium->SetStartHold({});
        stadium->SetGoalSwitch({});
    }
    m_Work = {};
}

// The editor -----------------------------------------------------------------------------------------------------

Task SpoclnPositionParameter::AddEditGameObject(Vec2 touchPosition) {
    // One placement at a time: touches during a load are ignored. The remove functions test the
    // same flag, because the pending callback will still append to objectList.
    if (m_IsPutEdit) co_return;
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    // The wall's x serves as the depth for the conversion. Of the result, just y and z go into the
    // record, in the height-first order that positions use.
    const Vec3 world = camera->ScreenToWorldPoint({touchPosition, SpoclnConstants::WallPositionX});
    m_IsPutEdit = true;
    // Copied before the wait, so that choosing another type in the editor while this one loads
    // can't give the object a component that doesn't match its template.
    const ObjectType type = editObjectType;
    Output output{.position = {world.y, world.z},
                  .rotation = {type == ObjectType::Flitvane ? FLITVANE_TURN
                               : type == ObjectType::Goal   ? 0
                                                            : HOLD_TURN,
                               0},
                  .objectType = ToInt(type),
                  .moveType = editMoveType,
                  .defaultMoveRatio = defaultMoveRatio,
                  .opacityParameter = editOpacityParameter};
    const Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(
        GetObjectTemplate(output.objectType), SportsInformation::sportsWorldRoot(),
        Bind(this, [this, output, type](Fwk::GameObjectHandlePtr created) {
            const Ref<SpoclnObjectBase> object = AddObjectComponent(created->gameObject(), type);
            object->Initialize(output, m_Work);
            objectList.push_back(object);
            created->gameObject()->SetActive(true);
        }));
    co_await handle->CreateWait();
    co_await CreateRailObjectImmediateLoad(handle->gameObject(), type);
    m_IsPutEdit = false;
    co_await NextTick();
}

void SpoclnPositionParameter::RemoveEditGameObject(Vec2 touchPosition) {
    if (m_IsPutEdit) return;
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(touchPosition));
    if (!hit) return;
    const Ref<SpoclnStadiumRoot> stadium = Stadium();
    for (auto it = objectList.begin(); it != objectList.end(); ++it) {
        const Ref<SpoclnObjectBase>& object = *it;
        // The collider must sit on the object itself; a hit on a child's collider matches nothing
        // and removes nothing.
        if (!object || object->gameObject() != hit->collider->gameObject()) continue;
        const bool isHold = object->objectType() != ObjectType::Flitvane;
        // The stage needs its start and goal, so a touch on either is ignored.
        // RemoveEditGameObjectAll is the way to clear them.
        if (isHold && stadium &&
            (object->gameObject() == stadium->startHold() || object->gameObject() == stadium->goalSwitch())) {
            return;
        }
        if (isHold) {
            // Rails are created under the world root and not under the hold, so destroying the
            // hold wouldn't take them along.
            if (object->railLineObject()) Destroy(object->railLineObject());
            if (object->railCircleObject()) Destroy(object->railCircleObject());
        }
        Destroy(object->gameObject());
        // Erasing invalidates both the iterator and the object reference taken from it, so the
        // entry goes last and the function returns at once.
        objectList.erase(it);
        return;
    }
}

void SpoclnPositionParameter::RemoveEditGameObjectAll() {
    if (m_IsPutEdit) return;
    for (const Ref<SpoclnObjectBase>& object : objectList) {
        if (!object) continue;
        if (object->objectType() != ObjectType::Flitvane) {
            if (object->railLineObject()) Destroy(object->railLineObject());
            if (object->railCircleObject()) Destroy(object->railCircleObject());
        }
        Destroy(object->gameObject());
    }
    objectList.clear();
    if (const auto stadium = Stadium()) {
        // Start and goal are destroyed here as well, so the stadium must not go on pointing at
        // them. Empty slots also let the next load place new ones.
        stadium->SetStartHold({});
        stadium->SetGoalSwitch({});
    }
}

}  // namespace App::Sports::Spocln
