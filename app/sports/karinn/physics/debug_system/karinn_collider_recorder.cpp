/*
 * Stores the shapes of registered colliders frame by frame and draws them, live while recording or
 * from the store in playback. Convert turns a collider, or a shape given by hand, into a Record,
 * and the records are kept under the render frame's number. OnLateUpdate drives it: it refreshes
 * the state line, records, then draws what the mode selects. Recording and playback both start
 * from Mode::None, so Stop has to come between them. The debug panel's buttons call the same
 * methods.
 */
#include "app/sports/karinn/physics/debug_system/karinn_collider_recorder.h"

#include "app/sports/common/sports_debug_page.h"
#include "debug/kit/debug_menu.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/canvas/label.h"
#include "engine/physics/collider.h"
#include "engine/render/rendering.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Karinn::Physics::DebugSystem::ColliderRecord {
namespace {

constexpr const char* PANEL_PAGE = "ColliderRecorder";
// Shared by the layer colours, so that shapes lying over each other can still be told apart.
constexpr float ALPHA = 0.4f;

// Signs are dropped because a mirrored transform has negative scales, while a thickness must be
// positive.
float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

}  // namespace

REGISTER(ColliderRecorder);

void Record::OnDrawGizmos() const {
    if (!Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    // The line colour belongs to the shared renderer, so it is put back after the shape; otherwise
    // later drawing would take on this record's colour.
    const Color before = draw.lineColor();
    draw.SetLineColor(m_Color);
    switch (m_Mesh) {
        case PrimitiveMesh::Cube: draw.Box(m_Position, m_Scale, m_Rotation); break;
        // A sphere's scale holds its diameter, as GetSphereScale returns it, hence the half.
        case PrimitiveMesh::Sphere: draw.Sphere(m_Position, m_Scale * 0.5f, m_Rotation); break;
        // The unit capsule is 2 long, so the scale's y is half the length.
        case PrimitiveMesh::Capsule:
            draw.Capsule(m_Position, {m_Scale.x * 0.5f, m_Scale.y * 2, m_Scale.z * 0.5f}, m_Rotation);
            break;
    }
    draw.SetLineColor(before);
}

// Works out the world-space shape at the time of the call, so the record stays right after the
// collider moves or is destroyed. A null collider, or one that is no box, sphere or capsule, gives
// no record.
std::optional<Record> Convert::ToRecord(Color color, const Ref<Collider>& collider) {
    if (!collider) return std::nullopt;
    const Ref<Transform> transform = collider->transform();
    const Quat rotation = transform->rotation();
    const Vec3 worldScale = transform->worldScale();
    if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) {
        // The centre is local to the collider and goes through the whole transform; the size takes
        // the world scale axis by axis.
        return Record(color, s_CubeMesh, transform->TransformPoint(box->center()), rotation, box->size() * worldScale);
    }
    if (const Ref<SphereCollider> sphere = collider.As<SphereCollider>()) {
        return Record(color, s_SphereMesh, transform->TransformPoint(sphere->center()), rotation,
                      Vec3(GetSphereScale(sphere->radius(), worldScale)));
    }
    if (const Ref<CapsuleCollider> capsule = collider.As<CapsuleCollider>()) {
        const int direction = int(capsule->direction());
        // Both are placeholders that GetCapsuleScale overwrites. Its return value isn't needed,
        // since the mesh already tells a capsule from a sphere.
        Vec3 scale{1};
        PrimitiveMesh mesh = s_SphereMesh;
        GetCapsuleScale(scale, mesh, capsule->radius(), capsule->height(), direction, worldScale);
        return Record(color, mesh, transform->TransformPoint(capsule->center()),
                      rotation * GetCapsuleDirection(direction), scale);
    }
    return std::nullopt;
}

// The scale is taken as given and must follow the drawing's convention: a diameter for a sphere,
// half the length in y for a capsule. A type outside the enum gives no record.
std::optional<Record> Convert::ToRecord(Color color, ColliderType colliderType, Vec3 position, Quat rotation,
                                        Vec3 scale) {
    switch (colliderType) {
        case ColliderType::Capsule: return Record(color, s_CapsuleMesh, position, rotation, scale);
        case ColliderType::Cube: return Record(color, s_CubeMesh, position, rotation, scale);
        case ColliderType::Sphere: return Record(color, s_SphereMesh, position, rotation, scale);
    }
    return std::nullopt;
}

// The drawn capsule runs along its own y. A quarter turn about z lays it along x, and one about x
// lays it along z; the turn about y leaves it upright.
Quat Convert::GetCapsuleDirection(int direction) {
    switch (direction) {
        case 0: return AngleAxis(90, VEC3_FORWARD);
        case 1: return AngleAxis(90, VEC3_UP);
        case 2: return AngleAxis(90, VEC3_RIGHT);
        default: return QUAT_IDENTITY;
    }
}

bool Convert::GetCapsuleScale(Vec3& scale, PrimitiveMesh& mesh, float radius, float height, int direction,
                              Vec3 worldScale) {
    // The length is measured on the axis's own scale, the thickness on the larger of the other two.
    int along = 0;
    float diameter = 0;
    switch (direction) {
        case 0: along = 0, diameter = 2 * radius * MaxAbs(worldScale.y, worldScale.z); break;
        case 1: along = 1, diameter = 2 * radius * MaxAbs(worldScale.x, worldScale.z); break;
        case 2: along = 2, diameter = 2 * radius * MaxAbs(worldScale.x, worldScale.y); break;
        default:
            // An unknown direction falls back to a unit sphere.
            scale = Vec3(1);
            mesh = s_SphereMesh;
            return false;
    }
    // For direction 1 with radius 0.5, height 4 and no scaling, the diameter is 1 and the length
    // 4, giving a scale of (1, 2, 1). OnDrawGizmos turns that back into radius 0.5 and length 4.
    const float length = worldScale[along] * height;
    if (length - diameter > 0) {
        scale = Vec3(diameter);
        scale[along] = length * 0.5f;
        mesh = s_CapsuleMesh;
        return true;
    }
    // No longer than it is thick, so only a ball is left: radius 1 and height 1.5 give a sphere of
    // diameter 2.
    scale = Vec3(diameter);
    mesh = s_SphereMesh;
    return false;
}

float Convert::GetSphereScale(float radius, Vec3 worldScale) {
    // A sphere stays round under uneven scaling by following the largest axis: radius 0.5 under
    // (1, -3, 2) gives a diameter of 3.
    return 2 * radius * std::max({std::abs(worldScale.x), std::abs(worldScale.y), std::abs(worldScale.z)});
}

// Creates the recorder on first use, so callers can add colliders or shapes without setting it up.
ColliderRecorder& ColliderRecorder::Ensure() {
    if (!isExistInstance()) GameObject::Create("ColliderRecorder")->AddComponent<ColliderRecorder>();
    return instance();
}

void ColliderRecorder::AddCollider(const Ref<Collider>& collider) {
    ColliderRecorder& recorder = Ensure();
    // A collider added twice would be recorded twice in each frame, so null and known ones are
    // passed over.
    if (collider && std::ranges::find(recorder.m_Colliders, collider) == recorder.m_Colliders.end())
        recorder.m_Colliders.push_back(collider);
}

void ColliderRecorder::RemoveCollider(const Ref<Collider>& collider) {
    // Removing must not create a recorder, so this looks for an existing one instead of calling
    // Ensure.
    if (!isExistInstance() || !collider) return;
    ColliderRecorder& recorder = instance();
    std::erase(recorder.m_Colliders, collider);
}

void ColliderRecorder::AddRecord(Color color, ColliderType colliderType, Vec3 position, Quat rotation, Vec3 scale) {
    ColliderRecorder& recorder = Ensure();
    if (auto record = Convert::ToRecord(color, colliderType, position, rotation, scale))
        recorder.FrameRecords(CurrentFrame()).push_back(*record);
}

Color ColliderRecorder::GetColor(const Ref<Collider>& collider) {
    // A null collider counts as layer 0 and so gets the white of the default case.
    return GetColor(collider ? collider->gameObject()->layer() : 0);
}

Color ColliderRecorder::GetColor(int layer) {
    switch (layer) {
        case 22: return {1, 0, 0, ALPHA};
        case 23: return {0, 1, 0, ALPHA};
        case 24: return {0, 1, 1, ALPHA};
        case 25: return {1, 0, 1, ALPHA};
        default: return {1, 1, 1, ALPHA};
    }
}

int ColliderRecorder::CurrentFrame() {
    return int(Rendering::frameNumber());
}

std::vector<Record>& ColliderRecorder::FrameRecords(int frame) {
    // An entry already made for this frame is reused, so shapes from AddRecord and the colliders
    // of RecordFrame share one list. Room is reserved only when the entry is new.
    auto [entry, added] = m_RecordsDictionary.try_emplace(frame);
    if (added) entry->second.reserve(m_Colliders.size());
    return entry->second;
}

void ColliderRecorder::RecordFrame(int frame) {
    if (m_Mode != Mode::Recording) return;
    // Destroyed colliders leave null references behind; they go first because the loop below uses
    // each one unchecked.
    std::erase_if(m_Colliders, [](const Ref<Collider>& collider) { return !collider; });
    std::vector<Record>& records = FrameRecords(frame);
    for (const Ref<Collider>& collider : m_Colliders) {
        // Disabled or inactive colliders are left out of this frame but stay registered, so they
        // return once they are active again.
        if (!collider->enabled() || !collider->gameObject()->activeInHierarchy()) continue;
        if (auto record = Convert::ToRecord(GetColor(collider), collider)) records.push_back(*record);
    }
}

const std::vector<Record>* ColliderRecorder::records(int frame) const {
    const auto found = m_RecordsDictionary.find(frame);
    // Null means that nothing was stored for the frame, which differs from a stored but empty
    // list.
    return found == m_RecordsDictionary.end() ? nullptr : &found->second;
}

const std::vector<Record>* ColliderRecorder::shownRecords() const {
    switch (m_Mode) {
        case Mode::Playback: return records(m_CurrentFrameCount);
        case Mode::Recording: return records(CurrentFrame());
        case Mode::None: break;
    }
    return nullptr;
}

void ColliderRecorder::Play() {
    // Ignored while recording, because the end of the span is known only after Stop.
    if (m_Mode != Mode::None) return;
    Fwk::TimeManager::SetScale(0);
    m_Mode = Mode::Playback;
    // Playback opens on the last recorded frame, with time frozen so that the scene stands still.
    m_CurrentFrameCount = m_EndFrameCount;
}

void ColliderRecorder::StartRecording(int frame) {
    if (m_Mode != Mode::None) return;
    // Only one recording is kept; a new one discards the last.
    m_RecordsDictionary.clear();
    m_Mode = Mode::Recording;
    m_BeginFrameCount = frame;
}

void ColliderRecorder::Stop(int frame) {
    if (m_Mode == Mode::Recording) {
        // The frame in which Stop comes is left out: started at 100 and stopped at 160, the span
        // is 100 to 159.
        m_EndFrameCount = frame - 1;
    } else if (m_Mode == Mode::Playback) {
        // Undoes the freeze made by Play.
        Fwk::TimeManager::SetScale(1);
    }
    m_Mode = Mode::None;
}

std::string ColliderRecorder::label() const {
    switch (m_Mode) {
        case Mode::Recording: return fmt::format("録画中 {}", CurrentFrame());
        case Mode::Playback:
            return fmt::format("再生中 {}({}->{})", m_CurrentFrameCount, m_BeginFrameCount, m_EndFrameCount);
        case Mode::None: break;
    }
    // An empty text tells UpdateStateLine to hide the line.
    return {};
}

void ColliderRecorder::AddDebugMenu() {
    // Ensure comes after the build check, so other builds create no recorder here.
    if (IsDebugPageBuild()) Ensure().AddPanel();
}

void ColliderRecorder::RemoveDebugMenu() {
    if (!isExistInstance()) return;
    ColliderRecorder& recorder = instance();
    // Without the panel there is no stop button left, so a running playback must release time
    // here.
    if (recorder.m_Mode == Mode::Playback) Fwk::TimeManager::SetScale(1);
    recorder.m_Mode = Mode::None;
    // The menu may already be gone at teardown, so it is looked up before the page is removed.
    if (recorder.m_PanelAdded && DebugMenu::Manager::isExistInstance())
        DebugMenu::Manager::instance().Remove(PANEL_PAGE);
    // Cleared so that AddDebugMenu can build the panel again; the null line makes UpdateStateLine
    // do nothing until then.
    recorder.m_PanelAdded = false;
    recorder.m_StateLine = nullptr;
}

void ColliderRecorder::UpdateStateLine() {
    if (!m_StateLine) return;
    const std::string text = label();
    // Activity and text are touched only when they differ, as this runs on each late update.
    if (m_StateLine->activeSelf() != !text.empty()) m_StateLine->SetActive(!text.empty());
    const Ref<Label> line = m_StateLine->GetComponentInChildren<Label>();
    if (line && !text.empty() && line->text() != text) line->SetText(text);
}

void ColliderRecorder::OnLateUpdate() {
    UpdateStateLine();
    // Recording comes before the lookup, so the live view already includes this frame's colliders.
    RecordFrame(CurrentFrame());
    if (const std::vector<Record>* shown = shownRecords()) {
        for (const Record& record : *shown) record.OnDrawGizmos();
    }
}

void ColliderRecorder::AddPanel() {
    // Without a menu the flag stays false, so a later call can still add the panel.
    if (m_PanelAdded || !DebugMenu::Manager::isExistInstance()) return;
    m_PanelAdded = true;
    DebugMenu::Manager& menu = DebugMenu::Manager::instance();
    // The state line over the buttons: what is recorded, or the frame shown and the recording's span.
    m_StateLine = menu.AddButton(PANEL_PAGE, "-", Callback<>{});
    // The method pointer is captured by value because the callback outlives this call.
    const auto button = [&](const char* text, void (ColliderRecorder::*act)()) {
        menu.AddButton(PANEL_PAGE, text, Bind(this, [this, act] { (this->*act)(); }));
    };
    button("[再生]", &ColliderRecorder::Play);
    // StartRecording and Stop take a frame number, so they don't fit the helper's pointer type and
    // get their own lambdas.
    menu.AddButton(PANEL_PAGE, "[録画]", Bind(this, [this] { StartRecording(); }));
    menu.AddButton(PANEL_PAGE, "[停止]", Bind(this, [this] { Stop(); }));
    // The two repeating ones step on every frame while they are held.
    const auto repeat = [&](const char* text, void (ColliderRecorder::*act)()) {
        menu.AddRepeatButton(PANEL_PAGE, text, Bind(this, [this, act] { (this->*act)(); }));
    };
    button("[戻る（最初）]", &ColliderRecorder::First);
    repeat("[戻る（リピート）]", &ColliderRecorder::Back);
    button("[戻る]", &ColliderRecorder::Back);
    button("[進む]", &ColliderRecorder::Forward);
    repeat("[進む（リピート）]", &ColliderRecorder::Forward);
    button("[進む（最後）]", &ColliderRecorder::Last);
}

void ColliderRecorder::OnDestroySingleton() {
    // The panel's buttons act on this object, so they are removed with it.
    RemoveDebugMenu();
}

}  // namespace App::Sports::Karinn::Physics::DebugSystem::ColliderRecord
