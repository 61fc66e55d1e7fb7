/*
 * Drives the HUD's widgets from plain heights, times and shares of the way, and works out when a
 * distance banner is due. Calls go from the controller to the view, which writes the widgets; the
 * model beside them keeps the last shown height and the distances already announced, so repeated
 * calls with the same values change little. Setup puts the widgets in their starting state before
 * the first frame of play. The last methods go the other way: they project points of the world
 * onto the screen and compare them with the lower edges of the HUD's cards.
 */
#include "app/quest/jump_hopper/ui_quest_jump_hopper_layout.h"

#include <algorithm>

#include "app/data/alias/se_alias.h"
#include "app/data/text.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/core/promised.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/core/strings.h"
#include "framework/resource/resource_organizer.h"
#include "framework/ui_system/tween/tween_group.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::UI::QuestJumpHopper {

REGISTER(UIQuestJumpHopperProgressBar);
REGISTER_UI(UIQuestJumpHopperLayout);

namespace {
/// Halves away from zero.
int RoundAway(float value) {
    // Rounding comes before the cast because the cast alone cuts towards zero: 99.6 gives 100
    // here, not 99.
    return int(std::round(value));
}
}  // namespace

// With a climb from 0 to 500, total is 6. At 500 left the mark is 6 and nothing is due; at 499 it
// is 5, which announces 500; at 300 it is still 4, and at 299 it becomes 3, which announces 300. A
// jump from 450 left to 250 announces 300 and passes over 400.
std::optional<DistanceAnnouncer::Announce> DistanceAnnouncer::Update(float startHeight, float currentHeight,
                                                                     float goalHeight) {
    const int remaining = RoundAway(goalHeight - currentHeight);
    if (remaining == 0) return std::nullopt;
    if (remaining < ANNOUNCE_LITTLE_METER) {
        // The insertion both tests and records: second is false when the value was there already.
        // 50 is no multiple of 100, so it cannot clash with a hundred in the same set.
        if (!m_AnnouncedMeter.insert(ANNOUNCE_LITTLE_METER).second) return std::nullopt;
        return Announce{AnnounceIndex::RemaingDistanceLittle, ANNOUNCE_LITTLE_METER};
    }
    const int mark = remaining / ANNOUNCE_METER + 1;
    const int total = RoundAway(goalHeight - startHeight) / ANNOUNCE_METER + 1;
    // The mark is compared first, so the hundred in which the climb starts is neither announced
    // nor recorded.
    if (mark >= total || !m_AnnouncedMeter.insert(mark * ANNOUNCE_METER).second) return std::nullopt;
    return Announce{AnnounceIndex::RemaingDistance, mark * ANNOUNCE_METER};
}

void UIQuestJumpHopperProgressBar::SetProgressPlayer(float value01) {
    if (Promised(m_SliderPlayer, this)) m_SliderPlayer->SetValueWithoutNotify(value01);
}

void UIQuestJumpHopperProgressBar::SetProgressOpponent(float value01) {
    // The rival's curve turns the share of time into a place on the bar; without rival data the
    // marker moves evenly with the time.
    const float value = m_RivalData ? m_RivalData->GetCurrentMovement(value01) : value01;
    if (Promised(m_SliderOpponent, this)) m_SliderOpponent->SetValueWithoutNotify(value);
}

void UIQuestJumpHopperLayoutView::ExplainSetting::Show() const {
    if (Promised(m_Node)) m_Node->SetActive(true);
    if (Promised(m_TweenGroup)) m_TweenGroup->Begin();
}

// Hides the panel until Show; the view's HideExplain comes here too.
void UIQuestJumpHopperLayoutView::ExplainSetting::Setup() const {
    if (Promised(m_Node)) m_Node->SetActive(false);
}

void UIQuestJumpHopperLayoutView::SetHeightEmpty() {
    if (Promised(m_NodeHeight, this)) m_NodeHeight->SetActive(false);
    if (Promised(m_TextHeight, this)) m_TextHeight->SetText("");
    // The reset makes the next SetHeight differ from the cache. Without it, showing 12, emptying
    // and showing 12 again would bring the node back with a blank label.
    m_Model->m_CacheHeight = UIQuestJumpHopperLayoutModel::EMPTY_HEIGHT;
}

void UIQuestJumpHopperLayoutView::SetHeight(float height) {
    // This stands before the cache test, so a hidden node comes back even when the rounded height
    // has not changed.
    if (m_NodeHeight && !m_NodeHeight->activeSelf()) m_NodeHeight->SetActive(true);
    const int rounded = RoundAway(height);
    if (rounded == m_Model->m_CacheHeight) return;
    m_Model->m_CacheHeight = rounded;
    int digits = 0;
    const auto& chars = m_Model->m_6DigitToCharArray.Get(rounded, digits);
    // Get sets digits to the length in use, and the label is given just that many characters from
    // the start of the buffer.
    if (Promised(m_TextHeight, this)) m_TextHeight->SetText(std::string_view(chars.data(), size_t(digits)));
}

// A limit of zero or less hides the timer, which is how Setup clears it with (0, 0). The node is
// switched only when its state differs, and the timer gets no values while hidden.
void UIQuestJumpHopperLayoutView::SetTime(float elapsedTime, float limitTime) {
    const bool shown = limitTime > 0;
    if (m_NodeTimer && m_NodeTimer->activeSelf() != shown) m_NodeTimer->SetActive(shown);
    if (shown && m_Timer) m_Timer->SetTime(elapsedTime, limitTime);
}

void UIQuestJumpHopperLayoutView::SetProgressPlayer(float value01) {
    if (Promised(m_ProgressBar, this)) m_ProgressBar->SetProgressPlayer(Clamp01(value01));
}

void UIQuestJumpHopperLayoutView::SetProgressOpponent(float value01) {
    // The clamp comes before the rival's curve is read, so the curve is asked for shares from 0 to
    // 1 only.
    if (Promised(m_ProgressBar, this)) m_ProgressBar->SetProgressOpponent(Clamp01(value01));
}

void UIQuestJumpHopperLayoutView::SetActiveProgressBar(bool active) {
    if (Promised(m_ProgressBar, this)) m_ProgressBar->gameObject()->SetActive(active);
}

// The index picks the banner among m_Announces, and a null text chooses the call that passes none.
// The parent node is switched on first, since a banner under an inactive parent would not show.
void UIQuestJumpHopperLayoutView::PlayAnnounce(AnnounceIndex index, const std::string* text, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    if (text)
        Quest::UIQuestAnnounceController::Play(int(index), *text, m_Announces, std::move(onFinish));
    else
        Quest::UIQuestAnnounceController::Play(int(index), m_Announces, std::move(onFinish));
}

void UIQuestJumpHopperLayoutView::HideAnnounces() {
    for (const Ref<Quest::UIQuestAnnounceController>& announce : m_Announces) {
        // This switches off the single banners and leaves their parent node as it is.
        if (announce) announce->gameObject()->SetActive(false);
    }
}

Fwk::ResourceHandlePtr UIQuestJumpHopperLayoutController::Create(
    Callback<Ref<UIQuestJumpHopperLayoutController>> onFinish) {
    // The caller keeps the returned handle and gives it back to Destory together with the
    // controller.
    return UIOrganizer::CreateUI<UIQuestJumpHopperLayoutController>(PATH, std::move(onFinish), 0, true);
}

void UIQuestJumpHopperLayoutController::Destory(Ref<UIQuestJumpHopperLayoutController>& controller,
                                                Fwk::ResourceHandlePtr& handle) {
    // The object goes before its resource is unloaded. The handle is unloaded even when the
    // controller is already empty, and the caller's reference is cleared so that it cannot be used
    // afterwards.
    if (controller) Destroy(controller->gameObject());
    controller = {};
    Fwk::ResourceOrganizer::Unload(handle);
}

void UIQuestJumpHopperLayoutController::Setup() {
    m_View->HideAnnounces();
    m_View->SetHeightEmpty();
    m_View->SetTime(0, 0);
    m_View->SetProgressOpponent(0);
    m_View->SetProgressPlayer(0);
    m_View->HideExplain();
}

void UIQuestJumpHopperLayoutController::ShowAnnounce(AnnouceType type, Callback<> onFinish) {
    // Any other type finishes at once, so a caller waiting for the callback still goes on.
    if (type != AnnouceType::Start) return onFinish();
    m_View->PlayAnnounce(AnnounceIndex::Start, nullptr, std::move(onFinish));
}

// Can be called every frame: the announcer returns nothing unless a new mark is reached, and then
// neither banner nor sound is played.
void UIQuestJumpHopperLayoutController::ShowAnnounceRemainingDistance(float startHeight, float currentHeight,
                                                                      float goalHeight) {
    const auto announce = m_Model->m_Announcer.Update(startHeight, currentHeight, goalHeight);
    if (!announce) return;
    if (announce->index == AnnounceIndex::RemaingDistance) {
        // The number replaces the placeholder in the localized text, 300 for instance; the last
        // banner is played without a text.
        const std::string text =
            Fwk::ReplaceAll(GetText(TEXT_REMAINING_DISTANCE), "<count>", std::to_string(announce->meter));
        m_View->PlayAnnounce(announce->index, &text, {});
    } else {
        m_View->PlayAnnounce(announce->index, nullptr, {});
    }
    PlaySe(SeAlias::Id::SE_QUEST_JH_COUNT);
}

Vec2 UIQuestJumpHopperLayoutController::ScreenPointToLocal(Vec2 screenPoint) const {
    const Ref<RectTransform> rect = gameObject()->transform().As<RectTransform>();
    if (!rect) return {0, 0};
    return rect->ScreenToLocalPoint(screenPoint).value_or(Vec2{0, 0});
}

bool UIQuestJumpHopperLayoutController::ShowsBelowHud(Vec3 point) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToScreenPoint(point);
    const Rect view = camera->pixelRect();
    // A point behind the camera can still project to coordinates inside the view, so its depth is
    // tested as well.
    if (seen.z <= 0 || !view.Contains(Vec2(seen))) return false;
    // The lowest edge of the height, the timer and the race bar, whichever show.
    float below = view.max().y;
    const Ref<UIQuestJumpHopperProgressBar>& bar = m_View->progressBar();
    // Screen y grows upwards, so the lowest card has the smallest y. With cards ending at 950 and
    // 930, a point at 929 passes and one at 930 fails, even where it lies beside the cards.
    for (const Ref<GameObject>& node :
         {m_View->nodeHeight(), m_View->nodeTimer(), bar ? bar->gameObject() : Ref<GameObject>()}) {
        // A card that is inactive, itself or through a parent, takes no room and does not lower
        // the limit.
        const RectTransform* rect =
            node && node->activeInHierarchy() ? RectTransform::Of(node->transform().get()) : nullptr;
        if (rect) below = std::min(below, rect->screenRect().y);
    }
    return seen.y < below;
}

bool UIQuestJumpHopperLayoutController::ShowsWhollyBelowHud(const GameObject& thing) const {
    bool drawn = false;
    for (const Ref<Renderer>& renderer : thing.GetComponentsInChildren<Renderer>()) {
        // Disabled renderers and those without bounds are passed over; they neither fail the test
        // nor count as drawn.
        const std::optional<Bounds> bounds = renderer->enabled() ? renderer->GetBounds() : std::nullopt;
        if (!bounds) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the signs of x, y and z: corner 5, binary 101,
            // gives (1, -1, 1). The eight numbers reach every corner of the box, and the first one
            // out of sight ends the test.
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            if (!ShowsBelowHud(bounds->center + bounds->extents * sign)) return false;
        }
        drawn = true;
    }
    return drawn;
}

}  // namespace App::UI::QuestJumpHopper
