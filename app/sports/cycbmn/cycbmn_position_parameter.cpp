/*
 * Places the objects of a course from a saved file and lets an editor add or remove them.
 * InitializePlay and InitializeResult create the placement root and run LoadAll, which reads the
 * records, creates their objects and passes these to OnLoaded for their components. Ramps and muds
 * gathered there feed the path data for the computer riders, so the objects must exist before
 * BuildMovePath runs. Result mode has no work component and skips enemies, jump spots and the
 * path. ReleasePlay takes a play placement down again.
 */
#include "app/sports/cycbmn/cycbmn_position_parameter.h"

#include "app/general/user_settings.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_move_path.h"
#include "app/sports/cycbmn/cycbmn_robots.h"
#include "app/sports/cycbmn/cycbmn_stadium_root.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "debug/kit/debug_toast.h"
#include "engine/animation/animator.h"
#include "engine/core/asset_requests.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"

namespace App::Sports::Cycbmn {
namespace {

constexpr std::string_view BASE_DIR_PATH = "Parameter/Cycbmn/Position/";
constexpr std::string_view BASE_FILE_PATH = "CycbmnPosition";
/// The placements that the stages ride: one for each course variation.
constexpr int PLACEMENT_COUNT = 4;
// Radius of the sphere that AddEditGameObject drops to find a surface.
constexpr float EDIT_PROBE_RADIUS = 0.05f;

void Toast(std::string_view message) {
    Fwk::DebugToast::SharedInstance().PopupMessage(std::string(message));
}

// Names what LoadAll can ask for: both quality templates of each type, the placement files 0 to 3
// and the animator controller. A row whose two paths agree is listed twice.
std::vector<AssetRequest> ListAssets() {
    std::vector<AssetRequest> requests;
    for (const auto& row : CycbmnPositionParameter::ObjectDataTable()) {
        requests.push_back(AssetRequest::Of<Template>(std::string(row.fullPassName)));
        requests.push_back(AssetRequest::Of<Template>(std::string(row.lowFullPassName)));
    }
    for (int variation = 0; variation < PLACEMENT_COUNT; ++variation)
        requests.push_back(
            AssetRequest::Of<TextAsset>(CycbmnPositionParameter::MakeFullPassName(std::to_string(variation))));
    requests.push_back(
        AssetRequest::Of<AnimatorController>(std::string(CycbmnPositionParameter::m_TrundlorAnimationPath)));
    return requests;
}

// The variable exists for its initialiser, which declares the list while the program's statics are
// set up.
const bool REQUESTED = AssetRequests::Declare(ListAssets);

}  // namespace

REGISTER(CycbmnPositionParameter);

// A row's index is the ObjectType value that the placement records store: row 7 is the ring, row
// 11 the Trundlor. Moving a row would turn saved objects into others, so a new one belongs at the
// end, with its enum value.
const std::array<CycbmnPositionParameter::ObjectTable, OBJECT_TYPE_COUNT>& CycbmnPositionParameter::ObjectDataTable() {
    static constexpr std::array<ObjectTable, OBJECT_TYPE_COUNT> table{{
        {"Prefabs/Objects/o_cycbmn_jump_ramp_red", "Prefabs/Objects/o_cycbmn_jump_ramp_red"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_red", "Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_red"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_blue", "Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_blue"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_red", "Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_red"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_blue", "Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_blue"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_hill_entry_red", "Prefabs/Objects/o_cycbmn_jump_ramp_hill_entry_red"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_hill_exit_red", "Prefabs/Objects/o_cycbmn_jump_ramp_hill_exit_red"},
        {"Prefabs/Objects/o_ring", "Prefabs/Objects/o_ring_m"},
        {"Prefabs/Objects/o_cycbmn_mud", "Prefabs/Objects/o_cycbmn_mud_m"},
        {"Prefabs/Objects/o_cycbmn_mud2", "Prefabs/Objects/o_cycbmn_mud2_m"},
        {"Prefabs/Objects/o_flitvane_m_cycbmn", "Prefabs/Objects/o_flitvane_s_cycbmn"},
        {"Prefabs/Characters/chr_trundlor_m_cycbmn", "Prefabs/Characters/chr_trundlor_s_cycbmn"},
        {"Prefabs/Objects/o_cycbmn_jump_ramp_extra_mini_single_blue",
         "Prefabs/Objects/o_cycbmn_jump_ramp_extra_mini_single_blue"},
        {"Prefabs/Objects/o_cycbmn_special_ring", "Prefabs/Objects/o_cycbmn_special_ring"},
    }};
    return table;
}

// Joins the parts without a separator, so "0" gives Parameter/Cycbmn/Position/CycbmnPosition0.
// ListAssets uses it too, which keeps requested and loaded names alike.
std::string CycbmnPositionParameter::MakeFullPassName(const std::string& fileName) {
    return std::string(BASE_DIR_PATH) + std::string(BASE_FILE_PATH) + fileName;
}

CycbmnPositionParameter::CycbmnPositionParameter()
    : m_SelectableLayerMask(LayerMask::Of({"Object", "JumpRamp"})), m_MovePath(std::make_unique<CycbmnMovePath>()) {}

CycbmnPositionParameter::~CycbmnPositionParameter() = default;

// at() throws on a number outside the table, so LoadAll checks a record's type before it comes
// here.
std::string_view CycbmnPositionParameter::TemplateOf(int objectType) const {
    const ObjectTable& row = ObjectDataTable().at(static_cast<size_t>(objectType));
    return m_IsLowQuality ? row.lowFullPassName : row.fullPassName;
}

bool CycbmnPositionParameter::isEditMode() const {
    return work && work->isEditMode;
}

void CycbmnPositionParameter::SetIsEditMode(bool edit) {
    if (work) work->isEditMode = edit;
}

// The root must exist first, as the parent of the objects, and work must be fetched before
// LoadAll, which uses its course controller even when the file cannot be loaded.
Task CycbmnPositionParameter::InitializePlay() {
    m_IsResultMode = false;
    co_await CreatePlacementRoot();
    work = SportsInformation::sportsWorldRoot()->GetComponent<CycbmnWork>();
    const std::string variation = std::to_string(SportsInformation::bootParameter().variationIndex);
    writeFileName = readFileName = variation;
    currentFileName = "No Read File";
    co_await LoadAll(variation, false);
}

// Clearing work makes isEditMode answer false, and m_IsResultMode keeps LoadAll away from the
// steps that use work.
Task CycbmnPositionParameter::InitializeResult() {
    m_IsResultMode = true;
    co_await CreatePlacementRoot();
    work = {};
    co_await LoadAll(std::to_string(SportsInformation::bootParameter().variationIndex), false);
}

Task CycbmnPositionParameter::CreatePlacementRoot() {
    const Fwk::GameObjectHandlePtr root =
        Fwk::GameObjectOrganizer::CreateGameObject("", SportsInformation::sportsWorldRoot());
    co_await root->CreateWait();
    placementRoot = root->gameObject();
    placementRoot->SetName("PlacementRoot");
}

// Starts the creation of the objects, then waits for them together. The two lists are emptied
// before the load because the file's records are taken from them afterwards. isResourceLoad is
// true throughout and is cleared on the failure path too.
Task CycbmnPositionParameter::LoadAll(std::string fileName, bool debugLog) {
    isResourceLoad = true;
    existEnemy = false;
    m_OutputList.clear();
    m_JumpPointList.clear();
    SetPath(MakeFullPassName(fileName));
    if (!ParameterDataFile::Load()) {
        Toast("配置データをロード出来ませんでした");
        isResourceLoad = false;
        if (m_IsResultMode) co_return;
        SetupJumpSpots({});
        // A course without its placement is an open course: the computer riders search nothing.
        m_MovePath->Initialize(std::make_unique<CycbmnMovePathData>(work->courseController()));
        co_return;
    }
    m_JumpRamps.clear();
    m_Muds.clear();
    m_IsLowQuality = UserSettings::SharedInstance().graphicsQualityLevel() == GraphicsQualityLevel::Low;
    currentFileName = fileName;
    std::map<std::string, Ref<GameObject>> groups;
    std::vector<Fwk::GameObjectHandlePtr> handles;
    // Looping over a copy keeps the iteration valid if the member changes while a co_await has
    // this method suspended.
    const std::vector<Output> records = m_OutputList;
    for (const Output& record : records) {
        if (record.objectType < 0 || record.objectType >= OBJECT_TYPE_COUNT) {
            ReportFault("{}: no object has the type {}", MakeFullPassName(fileName), record.objectType);
            continue;
        }
        const auto type = static_cast<ObjectType>(record.objectType);
        const bool isEnemy = type == ObjectType::Flitvane || type == ObjectType::Trundlor;
        // Comes before existEnemy is raised, so result mode never reports an enemy.
        if (isEnemy && m_IsResultMode) continue;
        existEnemy |= isEnemy;
        // OnLoaded gives the controller to the Trundlor, so it has to be loaded before the object
        // is created.
        if (type == ObjectType::Trundlor) co_await MightLoadTrundlorResources();
        Ref<GameObject> parent = placementRoot;
        if (!record.parentName.empty()) {
            // Records with the same parent name share one group, made for the first of them: three
            // such records create one group and hang side by side under it.
            if (!groups.contains(record.parentName)) {
                const Fwk::GameObjectHandlePtr group = Fwk::GameObjectOrganizer::CreateGameObject("", placementRoot);
                co_await group->CreateWait();
                group->gameObject()->SetName(record.parentName);
                groups[record.parentName] = group->gameObject();
            }
            parent = groups[record.parentName];
        }
        handles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
            std::string(TemplateOf(record.objectType)), parent,
            Bind(this, [this, record](Fwk::GameObjectHandlePtr handle) { OnLoaded(handle, record); })));
    }
    // OnLoaded fills m_JumpRamps and m_Muds, so without this wait BuildMovePath could work from
    // half a course.
    for (const Fwk::GameObjectHandlePtr& handle : handles) co_await handle->CreateWait();
    m_OutputList.clear();
    const std::vector<OutputJumpSpot> spots = std::exchange(m_JumpPointList, {});
    if (!m_IsResultMode) {
        SetupJumpSpots(spots);
        BuildMovePath();
    }
    if (debugLog) Toast("全オブジェクトのロードが完了しました");
    isResourceLoad = false;
}

// Matches hints and records by index: with three hints and two records, the third arrow gets a
// default record. A hint without an arrow is passed over but still uses up its index. A later load
// reuses the component already on the arrow.
void CycbmnPositionParameter::SetupJumpSpots(const std::vector<OutputJumpSpot>& records) {
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    if (!stadium) return;
    const auto& hints = stadium->jumpSpotHints();
    for (size_t i = 0; i < hints.size(); ++i) {
        if (!hints[i].spotArrow) continue;
        const OutputJumpSpot record = i < records.size() ? records[i] : OutputJumpSpot{};
        hints[i].spotArrow->GetOrAddComponent<CycbmnJumpSpot>()->Initialize(static_cast<int>(i), record, work);
    }
}

// The data is filled first and then moved into m_MovePath, which owns it from then on.
void CycbmnPositionParameter::BuildMovePath() {
    auto data = std::make_unique<CycbmnMovePathData>(work->courseController());
    data->BuildJumpRamp(m_JumpRamps);
    data->BuildMuds(m_Muds);
    m_MovePath->Initialize(std::move(data));
}

// Gives a created object the component for its type; types without a case of their own are jump
// ramps. When creation yields no object, the record is passed over. Muds and ramps are also noted
// for BuildMovePath.
void CycbmnPositionParameter::OnLoaded(const Fwk::GameObjectHandlePtr& handle, const Output& record) {
    const Ref<GameObject> object = handle ? handle->gameObject() : nullptr;
    if (!object) return;
    const auto type = static_cast<ObjectType>(record.objectType);
    Ref<CycbmnStageObject> stage;
    switch (type) {
        case ObjectType::Ring:
        case ObjectType::Ring_Red: stage = object->AddComponent<CycbmnRing>(); break;
        case ObjectType::Mud:
        case ObjectType::Mud2:
            m_Muds.push_back(object->AddComponent<CycbmnMud>());
            stage = m_Muds.back();
            break;
        case ObjectType::Flitvane: stage = object->AddComponent<CycbmnFlitvane>(); break;
        case ObjectType::Trundlor:
            PreSetupTrundlor(object);
            stage = object->AddComponent<CycbmnTrundlor>();
            break;
        default: {
            const Ref<CycbmnJumpRamp> ramp = object->AddComponent<CycbmnJumpRamp>();
            // The big ramp is left out of the computer's search: it is ridden straight over.
            if (type != ObjectType::JumpRamp_Red) m_JumpRamps.push_back(ramp);
            stage = ramp;
            break;
        }
    }
    stage->Initialize(record);
}

// The test is on the controller, not the handle, so a load that brought none is tried again on the
// next call.
Task CycbmnPositionParameter::MightLoadTrundlorResources() {
    if (m_TrundlorController) co_return;
    m_TrundlorHandle = Fwk::ResourceOrganizer::Load<AnimatorController>(
        std::string(m_TrundlorAnimationPath),
        Bind(this, [this](std::shared_ptr<AnimatorController> controller) { m_TrundlorController = controller; }));
    const Fwk::ResourceHandlePtr handle = m_TrundlorHandle;
    co_await Until([handle] { return handle->isDone(); });
}

// Strips the template's own colliders, inactive ones included, and sets the controller if it has
// been loaded.
void CycbmnPositionParameter::PreSetupTrundlor(Ref<GameObject> root) const {
    for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>(Inactive::Include)) Destroy(collider);
    if (const Ref<Animator> animator = root->GetComponent<Animator>()) {
        if (m_TrundlorController) animator->SetController(m_TrundlorController);
    }
}

// Inactive objects are included, so one that was switched off is reset as well.
void CycbmnPositionParameter::ResetObjects() {
    if (work) work->ringRotation = QUAT_IDENTITY;
    if (!placementRoot) return;
    for (const Ref<CycbmnStageObject>& object :
         placementRoot->GetComponentsInChildren<CycbmnStageObject>(Inactive::Include))
        object->ResetMoveParameter();
}

// Dropping the controller also makes MightLoadTrundlorResources load it anew the next time.
void CycbmnPositionParameter::ReleaseLoadedResources() {
    Fwk::ResourceOrganizer::Unload(m_TrundlorHandle);
    m_TrundlorController.reset();
}

// The lists and the path data are emptied together with the root, because they refer to objects
// destroyed with it.
void CycbmnPositionParameter::ReleasePlay() {
    ReleaseLoadedResources();
    if (placementRoot) Destroy(placementRoot);
    placementRoot = {};
    m_JumpRamps.clear();
    m_Muds.clear();
    m_MovePath->Initialize(nullptr);
    work = {};
}

// True for the kinds that do not serve as a surface for a new object; for these AddEditGameObject
// keeps the ground point. A null object gives false.
bool CycbmnPositionParameter::IsIgnoreVolume(Ref<CycbmnStageObject> object) {
    if (!object) return false;
    switch (object->objectType()) {
        case ObjectType::Ring:
        case ObjectType::Mud:
        case ObjectType::Mud2:
        case ObjectType::Flitvane:
        case ObjectType::Ring_Red: return true;
        default: return false;
    }
}

// Places one object at the touch and then RepeatCount copies, so a count of 2 gives three objects
// at offsets 0, d and 2d. The first sets rootObject and is awaited, because the copies' heights
// can be measured from it.
Task CycbmnPositionParameter::AddEditGameObjectInternal(Vec2 touchPosition) {
    rootObject = {};
    co_await AddEditGameObject(touchPosition, VEC3_ZERO);
    Vec3 offset{0};
    for (int copy = 0; copy < RepeatCount; ++copy) {
        offset += CycbmnMath::ToMeter(RepeatOffset);
        co_await AddEditGameObject(touchPosition, offset);
    }
}

// Casts down from the touched point twice: first for ground, which is required and must not be a
// wall, then for an object standing there. Such an object supplies point and normal instead,
// unless IsIgnoreVolume excludes it.
Task CycbmnPositionParameter::AddEditGameObject(Vec2 touchPosition, Vec3 worldOffset) {
    if (isPutEdit || !Fwk::WorldRoot::isExistInstance()) co_return;
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    const Vec3 point = camera->ScreenToWorldPoint({touchPosition, 0}) + worldOffset;
    const Physics::Probe probe = Physics::Probe::Sphere(point, EDIT_PROBE_RADIUS);
    const auto ground = Physics::Cast(probe, -VEC3_UP, Physics::UNLIMITED,
                                      {LayerMask::Of({"Default", "Wall"}), Physics::Triggers::Ignore});
    if (!ground) {
        Toast("地面が見つからなかったので配置できません.");
        co_return;
    }
    if (ground->collider->gameObject()->tag() == "Cycbmn_wall") {
        Toast("壁にヒットしてるので配置できません.");
        co_return;
    }
    Vec3 place = ground->point, normal = ground->normal;
    if (const auto top =
            Physics::Cast(probe, -VEC3_UP, Physics::UNLIMITED, {m_SelectableLayerMask, Physics::Triggers::Ignore})) {
        const Ref<CycbmnStageObject> stage = top->collider->GetComponentInParent<CycbmnStageObject>();
        if (!stage || !IsIgnoreVolume(stage)) {
            place = top->point;
            normal = top->normal;
        }
    }
    // Keeps further adding and removing out until the object exists. OnEditLoaded reads
    // editObjectType again, so that has to stay the same until then.
    isPutEdit = true;
    if (editObjectType == ObjectType::Trundlor) co_await MightLoadTrundlorResources();
    const Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(
        std::string(TemplateOf(ToInt(editObjectType))), placementRoot,
        Bind(this, [this, place, normal, worldOffset](Fwk::GameObjectHandlePtr created) {
            OnEditLoaded(created, place, normal, worldOffset);
        }));
    co_await handle->CreateWait();
    isPutEdit = false;
}

// Builds the record that a file would have held and initialises the object with it, as OnLoaded
// does. Muds and ramps take the tilt of the surface; the other kinds keep the record's default
// rotation.
void CycbmnPositionParameter::OnEditLoaded(const Fwk::GameObjectHandlePtr& handle, Vec3 point, Vec3 normal,
                                           Vec3 worldOffset) {
    const Ref<GameObject> object = handle ? handle->gameObject() : nullptr;
    if (!object) return;
    Output record;
    record.objectType = ToInt(editObjectType);
    // World forward is laid onto the surface: on flat ground it stays as it is, on a rising slope
    // it points up along it.
    const Quat onSurface = LookRotation(ProjectOnPlane(VEC3_FORWARD, normal), VEC3_UP);
    const auto setRotation = [&] { record.rotation = {onSurface.x, onSurface.y, onSurface.z, onSurface.w}; };
    Ref<CycbmnStageObject> stage;
    switch (editObjectType) {
        case ObjectType::Ring:
        case ObjectType::Ring_Red:
            stage = object->AddComponent<CycbmnRing>();
            // Raises the ring by half the height of its collider, so that it does not sink into
            // the surface.
            if (const auto collider = object->GetComponent<Collider>()) point.y += collider->bounds().extents.y;
            break;
        case ObjectType::Mud:
        case ObjectType::Mud2:
            m_Muds.push_back(object->AddComponent<CycbmnMud>());
            stage = m_Muds.back();
            setRotation();
            break;
        case ObjectType::Flitvane: {
            stage = object->AddComponent<CycbmnFlitvane>();
            const auto& flitvane = work->parameter->flitvane;
            point.y += flitvane.Center.y + flitvane.Height * 0.05f;
            break;
        }
        case ObjectType::Trundlor:
            PreSetupTrundlor(object);
            stage = object->AddComponent<CycbmnTrundlor>();
            break;
        default: {
            const Ref<CycbmnJumpRamp> ramp = object->AddComponent<CycbmnJumpRamp>();
            if (editObjectType != ObjectType::JumpRamp_Red) m_JumpRamps.push_back(ramp);
            stage = ramp;
            setRotation();
            break;
        }
    }
    const float h0 = point.y;
    // HeightOffset counts in tenths: 5 adds 0.5.
    float height = h0 + HeightOffset * 0.1f;
    // With a vertical offset the height counts from the first object: a root at 2 and an offset of
    // 0.5 ask for 2.5. If the ground is at 2.8, the copy is put there with a notice. HeightOffset
    // is not added again, as the root's height already contains it.
    if (worldOffset.y != 0) {
        const float wanted = (rootObject ? rootObject->transform()->position().y : 0.0f) + worldOffset.y;
        if (h0 < wanted) {
            height = wanted;
        } else {
            Toast("リピート時オフセットが接地面よりも低いです");
            height = h0;
        }
    }
    record.position = {point.x, height, point.z};
    if (!rootObject) rootObject = object;
    stage->Initialize(record);
    object->SetActive(true);
}

// The collider that was hit can sit deep inside an object, so the search climbs to the direct
// child of placementRoot. A hit outside the placement ends at a node without a parent and removes
// nothing.
void CycbmnPositionParameter::RemoveEditGameObject(Vec2 touchPosition) {
    if (isPutEdit || !placementRoot || !Fwk::WorldRoot::isExistInstance()) return;
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(touchPosition), Physics::UNLIMITED, m_SelectableLayerMask);
    if (!hit) return;
    Ref<Transform> node = hit->collider->transform();
    while (node->parent() && node->parent() != placementRoot->transform()) node = node->parent();
    if (node->parent() == placementRoot->transform()) OnRemoveStageObject(node->gameObject());
}

void CycbmnPositionParameter::RemoveEditGameObjectAll() {
    if (isPutEdit || !placementRoot) return;
    for (const Ref<Transform>& child : placementRoot->transform()->Children()) OnRemoveStageObject(child->gameObject());
}

// The components leave the lists before the object is destroyed, so a later path build does not
// meet them. Empty references are dropped in the same pass.
void CycbmnPositionParameter::OnRemoveStageObject(Ref<GameObject> object) {
    const auto belongs = [&](const auto& part) { return !part || part->gameObject() == object; };
    std::erase_if(m_Muds, belongs);
    std::erase_if(m_JumpRamps, belongs);
    Destroy(object);
}

}  // namespace App::Sports::Cycbmn
