/*
 * Places the clay-shooting HUD's marks over the 3D scene by turning world positions into canvas
 * positions. A controller's Initialize fills its pool and waits until the nodes have come; after
 * that a request takes the first idle node, starts its tween and leaves it to become idle again by
 * itself. Score pops stay where they began beside the sight, while lock-on rings, launch lines and
 * the UFO's icon are placed anew on each update. When no node is idle the request is dropped, so a
 * mark can be missing but a busy one is not taken over.
 */
#include "app/sports/shotrn/shotrn_world_parts.h"

#include "app/sports/shotrn/shotrn_target.h"
#include "app/sports/shotrn/shotrn_ufo.h"
#include "engine/canvas/canvas.h"
#include "engine/core/promised.h"
#include "framework/resource/resource_organizer.h"
#include "framework/ui_system/tween/tween_animation.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsShotrnPointNode);
REGISTER_UI(UISportsShotrnPoint);
REGISTER_UI(UISportsShotrnTargetNode);
REGISTER_UI(UISportsShotrnTarget);
REGISTER_UI(UISportsShotrnSimulateLine);
REGISTER_UI(UISportsShotrnUFOEfficacyIconNode);
REGISTER_UI(UISportsShotrnUFOEfficacyNode);

namespace {

/// The layer that the nodes are made on, and the one that the marks of targets are placed in.
constexpr int NODE_LAYER = 1;
constexpr int FOLLOW_LAYER = 0;

Vec2 ScreenPoint(int layer, Vec3 world) {
    return UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(layer, world);
}

}  // namespace

// Starts all the loads together and then waits tick by tick until each has called back. The nodes
// are stored in the order they arrive, which need not be the order they were asked for.
template <class Node>
Task UISportsShotrnNodePool<Node>::CreateNode(Trackable& owner, std::string path, int requireCount) {
    // The places exist before the first load starts, so a callback that comes at once already has
    // somewhere to store its node.
    m_Nodes.assign(static_cast<size_t>(requireCount), {});
    // The count is shared with the callbacks, so it stays valid for one that comes after this
    // coroutine has gone.
    const auto arrived = std::make_shared<int>(0);
    for (int index = 0; index < requireCount; ++index) {
        m_Handles.push_back(UIOrganizer::CreateUI<Node>(path,
                                                        Bind(&owner,
                                                             [this, arrived](Ref<Node> node) {
                                                                 // Release empties m_Nodes, so a callback that comes
                                                                 // after it finds no place and must not write.
                                                                 if (static_cast<size_t>(*arrived) < m_Nodes.size())
                                                                     m_Nodes[static_cast<size_t>(*arrived)] = node;
                                                                 // A load that brings no node is counted too, or the
                                                                 // wait below would never end. Its place stays null,
                                                                 // which is why the users of the pool test each node.
                                                                 ++*arrived;
                                                                 if (node) node->Initialize();
                                                             }),
                                                        NODE_LAYER, Fwk::ResourceOrganizer::MANAGED_LEVEL::SEQUENCE,
                                                        true));
    }
    while (*arrived < requireCount) co_await NextTick();
    m_IsItinialized = true;
}

// The handles are what is unloaded; the node references go with them, and the cleared flag stops
// the update loops that test it.
template <class Node>
void UISportsShotrnNodePool<Node>::Release() {
    for (Fwk::ResourceHandlePtr& handle : m_Handles) Fwk::ResourceOrganizer::Unload(handle);
    m_Handles.clear();
    m_Nodes.clear();
    m_IsItinialized = false;
}

// Score pops --------------------------------------------------------------------------------------------------------

void UISportsShotrnPointNodeController::Initialize() {
    for (const Ref<Fwk::TweenGroup>& group : {m_UpTweenGroup, m_DownTweenGroup}) {
        // A pop plays only one of the two groups, so both need the handler that makes it ready for
        // reuse.
        if (group) group->onFinished = Bind(this, &UISportsShotrnPointNodeController::Finish);
    }
    // Inactive children are included, so that Finish also rewinds tweens on parts that are
    // switched off at this moment.
    m_TweenArray = GetComponentsInChildren<Fwk::TweenAnimation>(Inactive::Include);
    if (Promised(m_BonusTimeCanvasGroup, this)) m_BonusTimeCanvasGroup->SetAlpha(0);
    m_IsInitialized = true;
}

// A node is not idle before Initialize, so the pool does not hand it out too early. A group that
// is not set counts as not playing.
bool UISportsShotrnPointNodeController::isIdle() const {
    return m_IsInitialized && !(m_UpTweenGroup && m_UpTweenGroup->isPlay()) &&
           !(m_DownTweenGroup && m_DownTweenGroup->isPlay());
}

void UISportsShotrnPointNodeController::BeginTween(int point, Vec2 place, int slot) {
    if (!m_IsInitialized) return;
    m_Slot = slot;
    m_StringBuilder.clear();
    // Zero counts as a gain and shows as "+0". A loss gets its minus sign from to_string.
    const bool gain = point >= 0;
    if (gain) m_StringBuilder += "+";
    m_StringBuilder += std::to_string(point);
    if (m_ScoreText) {
        m_ScoreText->SetColor(gain ? m_UpColor : m_DownColor);
        m_ScoreText->SetText(m_StringBuilder);
    }
    transform()->SetLocalPosition(Vec3(place, 0));
    const Ref<Fwk::TweenGroup>& group = gain ? m_DownTweenGroup : m_UpTweenGroup;
    if (group) group->Begin();
}

// Call this before the pop begins. BeginTween leaves the bonus line alone, and Finish hides it
// again, so a later hit without a bonus does not show an old one. A time of 0.5 reads "0.500".
void UISportsShotrnPointNodeController::SetBonusTime(float bonusTime) {
    if (Promised(m_TextBonusTime, this)) m_TextBonusTime->SetText(fmt::format("{:.3f}", bonusTime));
    if (Promised(m_BonusTimeCanvasGroup, this)) m_BonusTimeCanvasGroup->SetAlpha(1);
}

void UISportsShotrnPointNodeController::Finish() {
    for (const Ref<Fwk::TweenAnimation>& tween : m_TweenArray) {
        if (tween) tween->ReflectStart();
    }
    // The tweens' start shows the pop whole again: with no text it waits unseen for the next hit.
    if (Promised(m_ScoreText, this)) m_ScoreText->SetText("");
    if (Promised(m_BonusTimeCanvasGroup, this)) m_BonusTimeCanvasGroup->SetAlpha(0);
}

Task UISportsShotrnPointController::Initialize() {
    co_await m_Pool.CreateNode(*this, NODE_RESOUCE_PATH, NODE_COUNT);
}

// Even slots go to the left and odd ones to the right, and each pair stands 120 units above the
// last. With a radius of 100, slot 0 is at (-205, 200), slot 1 at (205, 200) and slot 2 at (-205,
// 320).
Vec2 UISportsShotrnPointController::SlotOffset(int slot, float radius) {
    // From the ring's edge to the middle of a pop, whose bonus line reaches
    // some 110 units to the side of its middle and 62 under it.
    constexpr float ASIDE = 105, ABOVE = 100, ROW = 120;
    const float side = slot % 2 == 0 ? -1.0f : 1.0f;
    // The integer division is intended: slots 0 and 1 share row 0, slots 2 and 3 share row 1.
    return {side * (radius + ASIDE), radius + ABOVE + ROW * static_cast<float>(slot / 2)};
}

Ref<UISportsShotrnPointNodeController> UISportsShotrnPointController::Idle() const {
    for (const Ref<UISportsShotrnPointNodeController>& node : m_Pool.nodes()) {
        if (node && node->isIdle()) return node;
    }
    return {};
}

void UISportsShotrnPointController::Spawn(const Ref<UISportsShotrnPointNodeController>& node, int score) {
    // The lowest slot that no pop still floating holds: an idle pop keeps the slot of its last hit.
    int slot = 0;
    // The search ends within the pool's size: the node about to be used is idle, so at most 7 of
    // the 8 can hold a slot, and one of 0 to 7 is free.
    const auto taken = [this](int wanted) {
        return std::ranges::any_of(m_Pool.nodes(), [wanted](const Ref<UISportsShotrnPointNodeController>& other) {
            return other && !other->isIdle() && other->slot() == wanted;
        });
    };
    while (taken(slot)) ++slot;
    // With no sight set, the pops are laid out around the canvas origin with a radius of zero.
    Vec2 sight(0);
    float radius = 0;
    if (m_Sight) {
        const Ref<Camera> uiCamera = UIOrganizer::instance().uiCamera();
        // The sight is itself a UI object, so the UI camera serves on both sides of the
        // conversion, unlike the marks that follow things in the scene.
        sight = UIOrganizer::GetWorldToScreenSpaceCameraPos(uiCamera, uiCamera, FOLLOW_LAYER, m_Sight->position());
        radius = m_Sight->sizeDelta().x * 0.5f;
    }
    node->BeginTween(score, sight + SlotOffset(slot, radius), slot);
}

void UISportsShotrnPointController::SpawnPointUI(int score) {
    if (const auto node = Idle()) Spawn(node, score);
}

void UISportsShotrnPointController::SpawnPointUI(int score, float bonusTime) {
    if (const auto node = Idle()) {
        // The bonus is set only once a node is found, and before the pop starts, so both appear
        // together.
        node->SetBonusTime(bonusTime);
        Spawn(node, score);
    }
}

// Lock-on marks -----------------------------------------------------------------------------------------------------

void UISportsShotrnTargetNodeController::Initialize() {
    isIdle = true;
    m_IsInitialized = true;
    SetActive(false);
}

// Takes over the target and places the ring at once, rather than leaving it at its last target's
// place until the next update.
void UISportsShotrnTargetNodeController::BeginTween(Ref<App::Sports::Shotrn::ShotrnTargetBase> target) {
    if (!m_IsInitialized) return;
    m_Target = std::move(target);
    isIdle = false;
    SetActive(true);
    Follow();
    if (Promised(m_TweenGroup, this)) m_TweenGroup->Begin();
}

void UISportsShotrnTargetNodeController::Follow() {
    if (isIdle) return;
    // The target can go or stop being markable between updates, so this is tested before its
    // position is read.
    if (!m_Target || !m_Target->isMarkable()) return Drop();
    transform()->SetLocalPosition(Vec3(ScreenPoint(FOLLOW_LAYER, m_Target->transform()->position()), 0));
}

// Letting go of the target also frees the node for reuse. Dropping an idle node again changes
// nothing, so Reset can run over the whole pool.
void UISportsShotrnTargetNodeController::Drop() {
    m_Target = {};
    isIdle = true;
    SetActive(false);
}

Task UISportsShotrnTargetController::Initialize() {
    co_await m_Pool.CreateNode(*this, NODE_RESOUCE_PATH, NODE_COUNT);
}

void UISportsShotrnTargetController::Reset() {
    if (!m_Pool.isInitialized()) return;
    for (const Ref<UISportsShotrnTargetNodeController>& node : m_Pool.nodes()) {
        if (node) node->Drop();
    }
}

// With all 6 rings in use the target gets no mark, and the caller is not told.
void UISportsShotrnTargetController::SpawnTargetUI(Ref<App::Sports::Shotrn::ShotrnTargetBase> target) {
    for (const Ref<UISportsShotrnTargetNodeController>& node : m_Pool.nodes()) {
        if (node && node->isIdle) return node->BeginTween(std::move(target));
    }
}

void UISportsShotrnTargetController::OnUpdate() {
    if (!m_Pool.isInitialized()) return;
    for (const Ref<UISportsShotrnTargetNodeController>& node : m_Pool.nodes()) {
        if (node) node->Follow();
    }
}

// Launch lines ------------------------------------------------------------------------------------------------------

Task UISportsShotrnSimulateLineController::Initalize() {
    co_await m_Pool.CreateNode(*this, UISportsShotrnSimulateLineNodeController::PATH, NODE_COUNT);
}

// The caller must check the result, as it is empty when the lines are all busy or not loaded yet.
Ref<UISportsShotrnSimulateLineNodeController> UISportsShotrnSimulateLineController::Pop(Vec3 worldPoint, float angleZ) {
    for (const Ref<UISportsShotrnSimulateLineNodeController>& node : m_Pool.nodes()) {
        if (!node || !node->isIdle()) continue;
        node->BeginTween(worldPoint, angleZ);
        return node;
    }
    return {};
}

void UISportsShotrnSimulateLineController::OnUpdate() {
    if (!m_Pool.isInitialized()) return;
    for (const Ref<UISportsShotrnSimulateLineNodeController>& node : m_Pool.nodes()) {
        // Idle lines are skipped, as they have no launch point to keep up with.
        if (node && !node->isIdle()) node->FollowWorldPoint();
    }
}

// The UFO's power-up --------------------------------------------------------------------------------------------------

void UISportsShotrnUFOEfficacyIconNodeController::Initialize(Ref<App::Sports::Shotrn::ShotrnUFO> ufo) {
    m_UFO = std::move(ufo);
    m_ChaseTargetTransform = m_UFO ? m_UFO->transform()->FindDescendant("Head") : nullptr;
    // A model without a "Head" is followed by its root instead, so the icon still moves with the
    // UFO.
    if (!m_ChaseTargetTransform && m_UFO) m_ChaseTargetTransform = m_UFO->transform();
    SetActive(false);
}

void UISportsShotrnUFOEfficacyIconNodeController::Setup(std::shared_ptr<Sprite> sprite) {
    if (m_Image && sprite) m_Image->SetSprite(std::move(sprite));
    Follow();
}

void UISportsShotrnUFOEfficacyIconNodeController::SetActive(bool active) {
    // Only the alpha changes, so the object itself is not switched off by this and the icon can go
    // on following while unseen.
    if (Promised(m_CavasGroup, this)) m_CavasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

void UISportsShotrnUFOEfficacyIconNodeController::OnUpdate() {
    Follow();
}

void UISportsShotrnUFOEfficacyIconNodeController::Follow() {
    // The point is set as a local position, which has meaning only once the icon has a parent.
    if (!m_ChaseTargetTransform || !transform()->parent()) return;
    const Vec2 point = ScreenPoint(FOLLOW_LAYER, m_ChaseTargetTransform->position());
    transform()->SetLocalPosition(Vec3(point, 0));
}

}  // namespace App::UI::Sports::Parts
