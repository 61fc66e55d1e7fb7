/*
 * Keeps the list of what the back key can do and picks the entry that is front-most on the screen.
 * A component adds its own entry while it is enabled, and a screen can add a bare action that the
 * register itself owns. The list holds only references, so `FindFirstTargetObject` drops dead or
 * incomplete entries before it ranks the rest with `SortComparer`. Running the chosen entry is a
 * separate step, `OnBackKey`, left to the caller.
 */
#include "framework/ui_system/back_key.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "framework/sequence/sequence_manager.h"

namespace Fwk {
namespace {

/// The sibling indexes from the top down to a node, which compare as the drawing order does.
std::vector<int> DrawingPath(Ref<Transform> node) {
    // Vectors compare element by element and a prefix is the smaller: {0, 2} < {0, 2, 1} < {0, 3}.
    // So a child ranks in front of its parent, but behind its parent's next sibling.
    std::vector<int> path;
    for (; node; node = node->parent()) path.insert(path.begin(), node->siblingIndex());
    return path;
}

/// Greater is nearer to the player: overlays first, then by camera, sorting order and distance.
auto SurfaceRank(const BackKeyEntry& entry) {
    const Ref<Canvas> canvas = entry.canvas();
    const Ref<Camera> camera = entry.eventCamera();
    // A later field counts only when all earlier ones tie. The distance is negated because greater
    // must mean nearer: a plane at 5 gives -5, which beats -10.
    return std::tuple(bool(canvas), !camera, camera ? camera->depth() : 0.0f, canvas ? canvas->sortingOrder() : 0,
                      camera ? -Canvas::RootOf(*canvas->transform())->planeDistance() : 0.0f);
}

template <class T>
int GreaterFirst(const T& lhs, const T& rhs) {
    return rhs < lhs ? -1 : lhs < rhs ? 1 : 0;
}

}  // namespace

REGISTER(BackKey);
REGISTER(BackKeyRegister);

void BackKeyEntry::Setup(Ref<GameObject> go, Ref<Graphic> graphic) {
    if (!m_targetEvent) m_targetEvent = go;
    if (!m_targetGraphic) m_targetGraphic = graphic;
}

void BackKeyEntry::OnBackKey(const Pointer& eventData) {
    // A click handler may destroy the owner of this entry, and the reference then turns null, so
    // the entry's own event is reached only if it is still alive.
    const Ref<BackKeyEntry> self(this);
    if (m_eventType == EventType::PointerClick && m_targetEvent) {
        for (const Ref<PressHandler>& handler : m_targetEvent->GetComponents<PressHandler>()) {
            if (handler) handler->OnPointerClick(eventData);
        }
    }
    if (self) m_onBackKey();
}

Ref<GameObject> BackKeyEntry::targetGraphicObject() const {
    return m_targetGraphic ? m_targetGraphic->gameObject() : nullptr;
}

Ref<Canvas> BackKeyEntry::canvas() const {
    return m_targetGraphic ? m_targetGraphic->GetComponentInParent<Canvas>() : nullptr;
}

Ref<Camera> BackKeyEntry::eventCamera() const {
    const Ref<Canvas> root = m_targetGraphic ? Canvas::RootOf(*m_targetGraphic->transform()) : nullptr;
    return root ? root->camera() : nullptr;
}

Vec2 BackKeyEntry::screenPosition() const {
    return canvas() ? m_targetGraphic->rectTransform().screenRect().center() : Vec2(0);
}

std::string BackKeyEntry::ToString() const {
    const auto nameOf = [](const auto& ref) { return ref ? ref->name() : "none"; };
    return fmt::format("event: {}\ngraphic: {}\ncanvas: {}\ncamera: {}\nignores hit tests: {}\nposition: {}, {}",
                       nameOf(m_targetEvent), nameOf(m_targetGraphic), nameOf(canvas()), nameOf(eventCamera()),
                       m_ignoreRaycast, screenPosition().x, screenPosition().y);
}

void BackKey::OnCreate() {
    m_backKeyEntry.Setup(gameObject(), GetComponent<Graphic>());
}

void BackKey::AddEntry() {
    if (BackKeyRegister::isExistInstance()) BackKeyRegister::instance().AddEntry(&m_backKeyEntry);
}

void BackKey::RemoveEntry() {
    if (BackKeyRegister::isExistInstance()) BackKeyRegister::instance().RemoveEntry(&m_backKeyEntry);
}

void BackKeyRegister::OnCreateSingleton() {
    onSequenceDestroyed() += Bind(this, &BackKeyRegister::ClearList);
}

void BackKeyRegister::AddSequenceEntry(Callback<> onBackKey) {
    BackKeyRegister& self = instance();
    // Not persistent, so `ClearList` drops it. `m_SequenceEntries` is the owner, as the list below
    // takes only a reference.
    self.m_SequenceEntries.push_back(GetIgnoreEntry(std::move(onBackKey), 0, false));
    self.AddEntry(self.m_SequenceEntries.back().get());
}

std::unique_ptr<BackKeyEntry> BackKeyRegister::GetIgnoreEntry(Callback<> onBackKey, int sort, bool persistent) {
    auto entry = std::make_unique<BackKeyEntry>();
    entry->SetIgnoreRaycast(true);
    entry->SetEventType(BackKeyEntry::EventType::None);
    entry->SetIgnoreSortValue(sort);
    entry->SetPersistent(persistent);
    entry->onBackKey() += std::move(onBackKey);
    return entry;
}

bool BackKeyRegister::IsRegister(const BackKeyEntry& target) {
    // An entry that ignores hit tests needs no targets; the other kind needs both, since ranking
    // and hit testing read its graphic.
    return target.ignoreRaycast() || (target.targetEventObject() && target.targetGraphicObject());
}

int BackKeyRegister::SortComparer(const BackKeyEntry& lhs, const BackKeyEntry& rhs) {
    // The kind decides before anything else: a clickable entry beats an ignoring one even if that
    // has a sort value of 100.
    if (lhs.ignoreRaycast() != rhs.ignoreRaycast()) return lhs.ignoreRaycast() ? 1 : -1;
    if (lhs.ignoreRaycast()) return GreaterFirst(lhs.ignoreSortValue(), rhs.ignoreSortValue());
    if (const int order = GreaterFirst(SurfaceRank(lhs), SurfaceRank(rhs))) return order;

    const Ref<Transform> left = lhs.graphic()->transform(), right = rhs.graphic()->transform();
    // Sibling indexes mean something only under one root, so entries of equal rank under different
    // roots count as equal.
    return Canvas::RootOf(*left) == Canvas::RootOf(*right) ? GreaterFirst(DrawingPath(left), DrawingPath(right)) : 0;
}

void BackKeyRegister::AddEntry(Ref<BackKeyEntry> target) {
    if (std::ranges::find(m_entryList, target) == m_entryList.end() && IsRegister(*target))
        m_entryList.push_back(target);
}

void BackKeyRegister::ClearList() {
    // Freeing the entries turns their references in the list null, which is why the test below
    // checks for null before it asks for `persistent()`.
    m_SequenceEntries.clear();
    std::erase_if(m_entryList, [](const Ref<BackKeyEntry>& entry) { return !entry || !entry->persistent(); });
}

Ref<BackKeyEntry> BackKeyRegister::FindFirstTargetObject() {
    // Must come before the ranking, which dereferences both entries and their graphics. Targets
    // can die after `AddEntry` has checked them.
    std::erase_if(m_entryList, [](const Ref<BackKeyEntry>& entry) { return !entry || !IsRegister(*entry); });
    const auto inFront = [](const Ref<BackKeyEntry>& lhs, const Ref<BackKeyEntry>& rhs) {
        return SortComparer(*lhs, *rhs) < 0;
    };
    // Among equals `min_element` returns the first, so the entry registered earliest wins.
    return m_entryList.empty() ? nullptr : *std::ranges::min_element(m_entryList, inFront);
}

}  // namespace Fwk
