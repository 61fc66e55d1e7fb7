/*
 * Loads the object layouts of a course variation, places them under one root object, and provides
 * editor tools to add, remove and re-collect them. InitializePlay must finish first, since it sets
 * up the root, the shared work object and the loaded variation that later steps rely on. Loading
 * an end moves the current objects to the "last" lists and fills the "active" lists from the pool,
 * or with new objects where the pool has none. ResetObjects then hands the last set back to the
 * pool and readies the new one, so for a while two ends exist side by side. Placement, loading and
 * refresh all meet in the same active lists, and ReleasePlay empties everything.
 */
#include "app/sports/athjan/athjan_position_parameter.h"

#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/sports_information.h"
#include "debug/kit/debug_toast.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/core/screen_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Athjan {
namespace {

using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;
using Organizer = Fwk::GameObjectOrganizer;

// The order matters: PoolSizes counts by position in the lists of an end, and LoadVariation reads
// those counts with the index of this array. The two orders must agree, or the pool is filled with
// the wrong types.
constexpr std::array<ObjectType, 5> TYPES{ObjectType::Ring, ObjectType::MiniAirDashRing, ObjectType::AirDashRing,
                                          ObjectType::Enemy, ObjectType::RedRing};
constexpr std::string_view NOT_LOADED = "配置データをロード出来ませんでした";

void Toast(std::string_view text) {
    Fwk::DebugToast::SharedInstance().PopupMessage(std::string(text));
}

}  // namespace

REGISTER(AthjanPositionParameter);
REGISTER(AthjanEndDataModel);
REGISTER(AthjanVariationDataModel);

std::string AthjanPositionParameter::MakeVariationPath(const std::string& fileName) {
    return fmt::format("{}{}{}", VariationDirectoryPath, VariationFilePath, fileName);
}

// Variation 3 and end 1 give "3_1". LoadAll turns a name of this form into a path through
// MakeEndPath.
std::string AthjanPositionParameter::MakeEndFileName(int variationId, int endIndex) {
    return fmt::format("{}_{}", variationId, endIndex);
}

std::string AthjanPositionParameter::MakeEndPath(const std::string& fileName) {
    return fmt::format("{}{}{}", EndDirectoryPath, EndFilePath, fileName);
}

std::string AthjanPositionParameter::MakeEndFullPathName(const std::string& fileName) {
    return fmt::format("{}{}.asset", ResourcePath, MakeEndPath(fileName));
}

// A type without a case yields an empty string, so a new object type needs its prefab added here
// as well as in AddBehaviour.
std::string AthjanPositionParameter::TemplatePath(ObjectType type) {
    switch (type) {
        case ObjectType::Ring: return "Prefabs/Objects/o_athjan_ring";
        case ObjectType::MiniAirDashRing: return "Prefabs/Objects/o_athjan_ring_s";
        case ObjectType::AirDashRing: return "Prefabs/Objects/o_athjan_ring_m";
        case ObjectType::Enemy: return "Prefabs/Objects/o_flitvane";
        case ObjectType::RedRing: return "Prefabs/Objects/o_athjan_special_ring";
    }
    return {};
}

// Makes sure the object carries a stage component and that its type is set. A component already on
// the object is kept, so a second call changes its type without adding another. Null in gives null
// out, which is why Load and the pool callback test the result.
Ref<AthjanStageObject> AthjanPositionParameter::AddBehaviour(Ref<GameObject> object, ObjectType type) {
    if (!object) return nullptr;
    if (const Ref<AthjanStageObject> existing = object->GetComponent<AthjanStageObject>()) {
        existing->ForceSetType(type);
        return existing;
    }
    Ref<AthjanStageObject> added;
    switch (type) {
        case ObjectType::Ring:
        case ObjectType::MiniAirDashRing:
        case ObjectType::AirDashRing:
        case ObjectType::RedRing: added = object->AddComponent<AthjanAirDashRing>(); break;
        case ObjectType::Enemy: added = object->AddComponent<AthjanFlitvane>(); break;
        default: added = object->AddComponent<AthjanStageObject>(); break;
    }
    added->ForceSetType(type);
    return added;
}

// Works out how many objects of each type the pool needs. The objects of one end are still held
// while the next end is being loaded, so the need is the largest sum over two neighbouring ends.
// With ring counts of 10, 4 and 12 the value goes from 10 to 14 to 16, and 16 rings are made.
std::array<int, 5> AthjanPositionParameter::PoolSizes(const AthjanVariationDataModel& variation) {
    std::array<int, 5> sizes{};
    const auto counts = [](const AthjanEndDataModel* end) {
        std::array<int, 5> count{};
        // A missing end counts as zero of each type.
        if (!end) return count;
        const auto lists = end->Lists();
        for (size_t i = 0; i < lists.size(); ++i) count[i] = int(lists[i]->size());
        return count;
    };
    const std::vector<std::shared_ptr<AthjanEndDataModel>>& ends = variation.EndList;
    if (ends.empty()) return sizes;
    // The first end alone is the starting value, which also covers a variation with a single end,
    // where the loop below never runs.
    sizes = counts(ends.front().get());
    for (size_t i = 1; i < ends.size(); ++i) {
        const std::array<int, 5> before = counts(ends[i - 1].get()), now = counts(ends[i].get());
        for (size_t type = 0; type < sizes.size(); ++type)
            sizes[type] = std::max(sizes[type], before[type] + now[type]);
    }
    return sizes;
}

Task AthjanPositionParameter::InitializePlay() {
    const Fwk::GameObjectHandlePtr root =
        Organizer::CreateGameObject("", SportsInformation::sportsWorldRoot(),
                                    Bind(this,
                                         [this](Fwk::GameObjectHandlePtr handle) {
                                             m_PlacementRoot = handle->gameObject();
                                             m_PlacementRoot->SetName("PlacementRoot");
                                         }),
                                    Level::SEQUENCE);
    // The root arrives through the callback, and LoadVariation passes it as parent to the pooled
    // objects, so nothing may go on before it is set.
    co_await Until([this] { return bool(m_PlacementRoot); });
    // Must be set before LoadVariation, whose creation callbacks release their objects into the
    // pool held by this work object. Without it the objects would be created but not pooled.
    m_Work = AthjanWork::current();
    const int variation = SportsInformation::bootParameter().variationIndex;
    readFileName = writeFileName = MakeEndFileName(variation, 0);
    currentFileName = "No Read File";
    co_await LoadVariation(variation);
}

// Loads the variation asset and fills the pool for it. isResourceLoad stays true while this runs
// and is lowered by hand before each throw, since an exception skips the last line.
Task AthjanPositionParameter::LoadVariation(int variation) {
    isResourceLoad = true;
    const std::string path = MakeVariationPath(MakeVariationFileName(variation));
    // A variation that is not there, or has no ends, cannot be played: the match is left with nothing stored.
    if (!Assets::Exists(path)) {
        Toast(NOT_LOADED);
        isResourceLoad = false;
        throw DataError(fmt::format("the javelin has no variation {}", path));
    }
    bool loaded = false;
    m_VariationHandle = Fwk::ResourceOrganizer::Load<AthjanVariationDataModel>(
        path, Bind(this, [this, &loaded](std::shared_ptr<AthjanVariationDataModel> asset) {
            m_Variation = std::move(asset);
            loaded = true;
        }));
    co_await Until([this] { return m_VariationHandle->isDone(); });
    // Rejecting null ends here lets LoadEndInternal pass any entry on to Load, which reads the end
    // without a check.
    if (!m_Variation || m_Variation->EndList.empty() ||
        std::ranges::any_of(m_Variation->EndList, [](const auto& end) { return !end; })) {
        Toast(NOT_LOADED);
        isResourceLoad = false;
        throw DataError(fmt::format("the javelin's variation {} has no ends to throw", path));
    }
    const std::array<int, 5> sizes = PoolSizes(*m_Variation);
    const Ref<GameObject> root = m_PlacementRoot;
    for (size_t index = 0; index < TYPES.size(); ++index) {
        const ObjectType type = TYPES[index];
        for (int n = 0; n < sizes[index]; ++n) {
            // The handles are kept so that the loop below can wait for each of them. They are
            // dropped in ReleasePlay.
            m_PoolHandles.push_back(Organizer::CreateGameObject(TemplatePath(type), root,
                                                                Bind(this,
                                                                     [this, type](Fwk::GameObjectHandlePtr handle) {
                                                                         const Ref<AthjanStageObject> object =
                                                                             AddBehaviour(handle->gameObject(), type);
                                                                         if (object && m_Work && m_Work->objectPool)
                                                                             m_Work->objectPool->Release(object);
                                                                     }),
                                                                Level::SEQUENCE));
        }
    }
    // All creations are started first and awaited afterwards, so the flag falls when the whole
    // pool has been created.
    for (const Fwk::GameObjectHandlePtr& handle : m_PoolHandles) co_await handle->CreateWait();
    isResourceLoad = false;
}

// Starts the load as a task of its own and returns without waiting for it. isResourceLoad tells
// when it has finished.
void AthjanPositionParameter::LoadEnd(int endIndex) {
    StartTask(LoadEndInternal(endIndex));
}

// An index outside the list, or a call before the variation is loaded, leaves the current
// placement untouched and just lowers the flag again.
Task AthjanPositionParameter::LoadEndInternal(int endIndex) {
    isResourceLoad = true;
    if (m_Variation && endIndex >= 0 && endIndex < int(m_Variation->EndList.size()))
        co_await Load(m_Variation->EndList.at(endIndex));
    isResourceLoad = false;
}

// Searches the groups of the current end and not those in m_LastParents, so an end that reuses a
// group name gets a group of its own.
Ref<GameObject> AthjanPositionParameter::FindActiveParent(std::string_view name) const {
    for (const Ref<GameObject>& group : m_ActiveParents)
        if (group && group->name() == name) return group;
    return nullptr;
}

// Provides the group that records with this parentName hang under. Many records can share a name:
// the first call takes or creates the group and later ones return early, whether it is already
// active or still loading. It needs m_Work and the root to be set.
void AthjanPositionParameter::TakeParent(const std::string& name) {
    if (name.empty() || FindActiveParent(name) || m_LoadingParents.contains(name)) return;
    const auto place = [this](Ref<GameObject> group) {
        // A pooled group may come back with an old pose, so it is reset to the root's origin,
        // without rotation and at scale 1. The positions of its children then do not depend on its
        // earlier use.
        group->transform()->SetParent(m_PlacementRoot->transform(), Keep::LocalPose);
        group->transform()->SetLocalPosition(Vec3(0));
        group->transform()->SetLocalRotation(QUAT_IDENTITY);
        group->transform()->SetLocalScale(Vec3(1));
        m_ActiveParents.push_back(group);
    };
    if (const Ref<GameObject> pooled = m_Work->objectPool ? m_Work->objectPool->TakeParent(name) : nullptr) {
        place(pooled);
        return;
    }
    // The entry marks the name as pending, so that a further record does not create a second group
    // and Load knows what to wait for.
    m_LoadingParents[name] = Organizer::CreateGameObject("", m_PlacementRoot,
                                                         Bind(this,
                                                              [place, name](Fwk::GameObjectHandlePtr handle) {
                                                                  handle->gameObject()->SetName(name);
                                                                  place(handle->gameObject());
                                                              }),
                                                         Level::SEQUENCE);
}

// Finds an object for one record and parks it in the standby list. The address of the record
// serves as the key, so the end's lists must not be changed or freed until Load has cleared the
// standby list.
void AthjanPositionParameter::TakeObject(const PlacementData& record) {
    const PlacementData* key = &record;
    if (m_LoadingObjects.contains(key)) return;
    if (std::ranges::any_of(m_StandbyStageObjects, [key](const auto& entry) { return entry.first == key; })) return;
    if (const Ref<AthjanStageObject> pooled =
            m_Work->objectPool ? m_Work->objectPool->Take(record.objectType) : nullptr) {
        m_StandbyStageObjects.emplace_back(key, pooled);
        return;
    }
    m_LoadingObjects[key] = Organizer::CreateGameObject(
        TemplatePath(record.objectType), m_PlacementRoot,
        Bind(this,
             [this, key](Fwk::GameObjectHandlePtr handle) {
                 m_StandbyStageObjects.emplace_back(key, AddBehaviour(handle->gameObject(), key->objectType));
             }),
        Level::SEQUENCE);
}

// Swaps the placement over to the given end. The shared pointer is taken by value so that the
// records, whose addresses are used as keys, stay alive across every wait.
Task AthjanPositionParameter::Load(std::shared_ptr<AthjanEndDataModel> end) {
    // Appended rather than assigned: if two loads follow each other without ResetObjects between
    // them, the objects of the earlier end are still there to be released.
    m_LastParents.insert(m_LastParents.end(), m_ActiveParents.begin(), m_ActiveParents.end());
    m_LastStageObjects.insert(m_LastStageObjects.end(), m_ActiveStageObjects.begin(), m_ActiveStageObjects.end());
    m_ActiveParents.clear();
    m_ActiveStageObjects.clear();
    for (const std::vector<PlacementData>* list : end->Lists()) {
        for (const PlacementData& record : *list) {
            TakeParent(record.parentName);
            TakeObject(record);
        }
    }
    // Both waits must finish before objects are attached, because a record can name a group that
    // is still being created.
    for (auto& [name, handle] : m_LoadingParents) co_await Until([this, name] { return bool(FindActiveParent(name)); });
    for (auto& [record, handle] : m_LoadingObjects) {
        const PlacementData* key = record;
        co_await Until([this, key] {
            return std::ranges::any_of(m_StandbyStageObjects,
                                       [key](const auto& standby) { return standby.first == key; });
        });
    }
    for (const auto& [record, object] : m_StandbyStageObjects) {
        if (!object) continue;
        const Ref<GameObject> group = record->parentName.empty() ? nullptr : FindActiveParent(record->parentName);
        // Objects without a parentName go directly under the root. Parenting comes before
        // Initialize, so the record is applied with the final parent in place.
        object->transform()->SetParent(group ? group->transform() : m_PlacementRoot->transform());
        object->Initialize(*record);
        m_ActiveStageObjects.push_back(object);
    }
    // These lists must end up empty. Loading the same end again produces the same record
    // addresses, and a leftover entry would make TakeObject skip that record.
    m_StandbyStageObjects.clear();
    m_LoadingParents.clear();
    m_LoadingObjects.clear();
    m_EndSettings = end->Environment;
    // A random strength is drawn when the maximum lies above the minimum. Otherwise the minimum is
    // used, so 3 and 3 gives 3, and so does a minimum of 3 with a maximum of 1.
    const int low = m_EndSettings.windPowerMin, high = m_EndSettings.windPowerMax;
    m_Work->SetWind(m_EndSettings.windDirection, float(high > low ? Random::Range(low, high) : low));
}

// Call this once Load has finished. Until then the objects of the earlier end stay out of the
// pool, and the new groups have not been activated here. Without a pool the last lists are simply
// emptied.
void AthjanPositionParameter::ResetObjects() {
    if (m_Work && m_Work->objectPool) {
        for (const Ref<AthjanStageObject>& object : m_LastStageObjects) m_Work->objectPool->Release(object);
        for (const Ref<GameObject>& group : m_LastParents) m_Work->objectPool->ReleaseParent(group);
    }
    m_LastStageObjects.clear();
    m_LastParents.clear();
    for (const Ref<GameObject>& group : m_ActiveParents)
        if (group) group->SetActive(true);
    for (const Ref<AthjanStageObject>& object : m_ActiveStageObjects)
        if (object) object->ResetMoveParameter();
}

// Lets go of the references first, then clears the pool, then unloads the assets. m_Work is reset
// last because the pool is reached through it.
void AthjanPositionParameter::ReleasePlay() {
    m_LastParents.clear();
    m_LastStageObjects.clear();
    m_StandbyStageObjects.clear();
    m_ActiveParents.clear();
    m_ActiveStageObjects.clear();
    m_LoadingParents.clear();
    m_LoadingObjects.clear();
    if (m_Work && m_Work->objectPool) m_Work->objectPool->Clear();
    Fwk::ResourceOrganizer::Unload(m_VariationHandle);
    Fwk::ResourceOrganizer::Unload(m_EndHandle);
    m_PoolHandles.clear();
    m_Work = nullptr;
}

// The course editor ------------------------------------------------------------------------------------------------

bool AthjanPositionParameter::isEditMode() const {
    return m_Work && m_Work->isEditMode;
}

// Has no effect before InitializePlay has set m_Work, and isEditMode reports false until then.
void AthjanPositionParameter::SetIsEditMode(bool edit) {
    if (m_Work) m_Work->isEditMode = edit;
}

bool AthjanPositionParameter::IsIgnoreVolume(Ref<GameObject> object) {
    return object && object->GetComponent<AthjanStageObject>();
}

// Divides the touch position by the original screen size, so x = 960 on a width of 1920 becomes
// 0.5. Touches inside the screen land between 0 and 1, as the camera calls expect.
Vec2 AthjanPositionParameter::ToViewport(Vec2 touchPosition) const {
    const Fwk::ScreenManager& screen = Fwk::ScreenManager::instance();
    return {touchPosition.x / float(screen.originalWidth()), touchPosition.y / float(screen.originalHeight())};
}

// Places one object and then RepeatCount more, so a count of 3 gives four. RepeatOffset is in
// tenths of a unit: with 5 on an axis, the second copy sits 1.0 away from the first object. Each
// placement is awaited because AddEditGameObject refuses to start while another is under way.
Task AthjanPositionParameter::AddEditGameObjectInternal(Vec2 touchPosition) {
    m_RootObject = nullptr;
    co_await AddEditGameObject(touchPosition, Vec3(0));
    for (int i = 1; i <= RepeatCount; ++i) co_await AddEditGameObject(touchPosition, float(i) * RepeatOffset * 0.1f);
}

Task AthjanPositionParameter::AddEditGameObject(Vec2 touchPosition, Vec3 worldOffset) {
    if (m_IsPutEdit || !Engine::Camera::Main()) co_return;
    const Vec2 viewport = ToViewport(touchPosition);
    const Vec3 p = Engine::Camera::Main()->ViewportToWorldPoint(Vec3(viewport, 0)) + worldOffset;
    // Height 0 is the fallback when the cast down finds nothing.
    Vec3 ground(p.x, 0, p.z);
    const Physics::Probe probe = Physics::Probe::Sphere(p, 0.05f);
    if (const auto hit = Physics::Cast(probe, Vec3(0, -1, 0))) {
        ground = hit->point;
        // The second cast is limited to the selectable layers and overrides the first hit, unless
        // it meets a placed stage object. That keeps a new object from taking its height from the
        // top of an existing one through this cast.
        const auto pick = Physics::Cast(probe, Vec3(0, -1, 0), Physics::UNLIMITED, LayerMask(m_SelectableLayerMask));
        if (pick && pick->collider && !IsIgnoreVolume(pick->collider->gameObject())) ground = pick->point;
    }
    // Stays set across the wait for creation, which blocks further placing as well as both remove
    // functions until the object exists.
    m_IsPutEdit = true;
    const Fwk::GameObjectHandlePtr handle =
        Organizer::CreateGameObject(TemplatePath(editObjectType), m_PlacementRoot, {}, Level::SEQUENCE);
    co_await handle->CreateWait();
    const Ref<GameObject> created = handle->gameObject();
    m_IsPutEdit = false;

    PlacementData record;
    record.objectType = editObjectType;
    float y = ground.y;
    // Adds half the collider's height, so that an object with its pivot at the centre rests on the
    // ground instead of sinking in.
    if (const Ref<Collider> collider = created->GetComponent<Collider>()) y += collider->bounds().extents.y;
    const float lifted = y + HeightOffset * 0.1f;
    float height = lifted;
    // Copies with a vertical offset are measured from the first object, not from the ground. With
    // y at 2.5, the first object at 3.5 and an offset of 1, the copy goes to 4.5. If that target
    // is not above y, the copy is put at y with a notice. HeightOffset applies directly when there
    // is no vertical offset: 10 lifts the object by 1.
    if (!AthjanMath::IsZero(worldOffset.y)) {
        const float target = (m_RootObject ? m_RootObject->transform()->position().y : 0.0f) + worldOffset.y;
        if (y < target) {
            height = target;
        } else {
            Toast("リピート時オフセットが接地面よりも低いです");
            height = y;
        }
    }
    if (!m_RootObject) m_RootObject = created;
    record.position = {ground.x, height, ground.z};
    record.rotation = Euler(0, -90, 0);
    record.scale = 1;
    record.direction = {0, 0, 1};
    record.distance = 1;
    record.speed = 1;
    const Ref<AthjanStageObject> object = AddBehaviour(created, editObjectType);
    // Joining the active list lets ResetObjects treat a hand-placed object like a loaded one.
    m_ActiveStageObjects.push_back(object);
    object->Initialize(record);
    created->SetActive(true);
}

void AthjanPositionParameter::RemoveEditGameObject(Vec2 touchPosition) {
    if (m_IsPutEdit || !Engine::Camera::Main() || !m_PlacementRoot) return;
    const Ray ray = Engine::Camera::Main()->ViewportPointToRay(ToViewport(touchPosition));
    const auto hit = Physics::Raycast(ray, Physics::UNLIMITED, LayerMask(m_SelectableLayerMask));
    if (!hit || !hit->collider) return;
    // The collider may sit deep inside a prefab, so the search climbs to the direct child of the
    // root. For an object in a group, that child is the group itself. A hit outside the root ends
    // the climb without a match and nothing is destroyed.
    Ref<Transform> node = hit->collider->transform();
    while (node->parent() && node->parent() != m_PlacementRoot->transform()) node = node->parent();
    if (node->parent() != m_PlacementRoot->transform()) return;
    if (const Ref<AthjanStageObject> object = node->gameObject()->GetComponent<AthjanStageObject>())
        if (m_Work && m_Work->objectPool) m_Work->objectPool->Remove(object);
    Destroy(node->gameObject());
}

void AthjanPositionParameter::RemoveEditGameObjectAll() {
    if (m_IsPutEdit || !m_PlacementRoot) return;
    const Ref<Transform> root = m_PlacementRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) Destroy(root->GetChild(i)->gameObject());
    m_LastParents.clear();
    m_LastStageObjects.clear();
    m_StandbyStageObjects.clear();
    m_ActiveParents.clear();
    m_ActiveStageObjects.clear();
    m_LoadingParents.clear();
    m_LoadingObjects.clear();
    if (m_Work && m_Work->objectPool) m_Work->objectPool->Clear();
}

// Rebuilds the active lists from what actually hangs under the root, inactive objects included.
// Use it when the hierarchy has changed without going through the lists.
void AthjanPositionParameter::RefreshObjects() {
    m_ActiveParents.clear();
    m_ActiveStageObjects.clear();
    if (!m_PlacementRoot) return;
    for (const Ref<AthjanStageObject>& object :
         m_PlacementRoot->GetComponentsInChildren<AthjanStageObject>(Inactive::Include)) {
        m_ActiveStageObjects.push_back(object);
        const Ref<Transform> parent = object->transform()->parent();
        // A parent counts as a group when it is itself a direct child of the root. Objects placed
        // straight under the root fail this test and add no group.
        if (!parent || parent->parent() != m_PlacementRoot->transform()) continue;
        if (!FindActiveParent(parent->gameObject()->name())) m_ActiveParents.push_back(parent->gameObject());
    }
}

// Loads a single end by file name, apart from the variation's own list, and runs it through the
// same Load, so m_Work and the root must be ready. When the asset is missing, a notice appears and
// both the placement and currentFileName stay as they were.
Task AthjanPositionParameter::LoadAll(std::string fileName, bool debugLog) {
    isResourceLoad = true;
    const std::string path = MakeEndPath(fileName);
    std::shared_ptr<AthjanEndDataModel> end;
    if (Assets::Exists(path)) {
        // The handle is kept in a member so that ReleasePlay can unload the asset later.
        m_EndHandle = Fwk::ResourceOrganizer::Load<AthjanEndDataModel>(path);
        end = co_await Fwk::Finished<AthjanEndDataModel>(m_EndHandle);
    }
    if (!end) {
        Toast(NOT_LOADED);
    } else {
        currentFileName = fileName;
        co_await Load(end);
        if (debugLog) Toast("全オブジェクトのロードが完了しました");
    }
    isResourceLoad = false;
}

}  // namespace App::Sports::Athjan
