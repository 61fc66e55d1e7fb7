#include "app/ui/common/windows/ui_window_tutorial.h"

#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/canvas/event_system.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "framework/math/collision_utilities.h"

namespace App::UI::Common {
namespace {

using Fwk::ResourceOrganizer;

const AssetAddress WINDOW_PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowTutorial");
constexpr int TUTORIAL_LAYER = 200;
/// Canvas units between a lesson's window and the edge of the screen, and the least between it and what it speaks of.
constexpr float SCREEN_MARGIN = 16, SUBJECT_GAP = 12;
/// Shares of what a lesson speaks of that are too small to tell two places of its window apart.
constexpr float SAME_COVER = 1e-4f;
/// Seconds after a lesson's window has popped into view, and after any finger put down since, before a finger put
/// down is taken for a tap on it: no one reacts to what they see sooner, nor stops a run of quick taps, so a finger put
/// down before then was meant for the play, or for the lesson before.
constexpr float REACTION_SECONDS = 0.25f;

void SetInputEnabled(bool enabled) {
    if (UIRoot::isExistInstance() && UIRoot::instance().eventSystem())
        UIRoot::instance().eventSystem()->SetEnabled(enabled);
}

using Fwk::InputOrganizer;

/// The finger in each slot that is down, or lifts in this frame; -1 for none.
std::array<int, InputOrganizer::fingerMax()> Fingers(InputOrganizer::Type type) {
    std::array<int, InputOrganizer::fingerMax()> fingers;
    fingers.fill(-1);
    if (!InputOrganizer::isExistInstance()) return fingers;
    const InputOrganizer& input = InputOrganizer::instance();
    for (int slot = 0; slot < InputOrganizer::fingerMax(); ++slot) {
        if (input.Is(type, slot)) fingers.at(slot) = input.GetPointerID(slot);
    }
    return fingers;
}

bool Contains(std::span<const int> fingers, int finger) {
    return std::ranges::count(fingers, finger) > 0;
}

/// The middle of a picture, cut to the shape of its frame.
Rect CoverUv(const Texture& picture, Vec2 frame) {
    const Vec2 scale = frame / Vec2(picture.width(), picture.height());
    const Vec2 share = scale / std::max(scale.x, scale.y);
    return {(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y};
}

/// The part of the screen, in logical pixels, that a lesson's subject covers: a node of the UI by its box, anything
/// else by the boxes of what it draws as the main camera shows them; nothing when none of it is drawn in front of it.
std::optional<Rect> ScreenRectOf(const Transform& subject) {
    if (const RectTransform* ui = RectTransform::Of(&subject)) return ui->screenRect();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::vector<Vec3> corners;
    for (const Ref<Renderer>& renderer : subject.gameObject()->GetComponentsInChildren<Renderer>()) {
        const std::optional<Bounds> bounds = renderer->enabled() ? renderer->GetBounds() : std::nullopt;
        if (!bounds) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            corners.push_back(bounds->center + bounds->extents * sign);
        }
    }
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : camera->WorldToScreenPoints(corners)) {
        if (point.z <= 0) continue;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

REGISTER_UI(UIWindowTutorial);

void UIWindowTutorialController::OnDestroy() {
    if (isPlaying() || !m_Heeding) SetInputEnabled(true);
    UIController::OnDestroy();
}

void UIWindowTutorialController::Setup(const std::string& title, const IContent& content, Vec3 windowPosition,
                                       std::optional<float> delayToClsoe, const LessonSubjects& subjects) {
    m_TextTitle->SetText(title);
    m_RectTransformWindow->SetAnchoredPosition(Vec2(windowPosition));
    if (delayToClsoe) m_WaitingCloseTween->SetDelayTime(*delayToClsoe);
    if (LessonLayout* shown = SetupLayout(content); shown && !subjects.empty()) PlaceClearOf(*shown, subjects);
}

UIWindowTutorialController::LessonLayout* UIWindowTutorialController::SetupLayout(const IContent& content) {
    Fill(m_LayoutTextOnly, false);
    Fill(m_LayoutTextWithImage, false);
    const auto* pictured = std::get_if<ContentTextWithImage>(&content);
    ShowPictureWords(pictured && pictured->texture ? pictured->picture : std::string());
    if (const auto* plain = std::get_if<ContentTextOnly>(&content)) {
        Fill(m_LayoutTextOnly, true, plain->message);
        return &m_LayoutTextOnly;
    }
    if (pictured) {
        Fill(m_LayoutTextWithImage, true, pictured->message, pictured->texture);
        return &m_LayoutTextWithImage;
    }
    return nullptr;
}

namespace {

/// What a lesson speaks of as the screen shows it, in the space of the window's parent: the box of a node, or a
/// stretch of the world, which a window covers by the share of its length that lies under it.
struct Shown {
    Rect box;
    std::optional<std::pair<Vec2, Vec2>> stretch;

    /// The share of it that lies under `window`.
    float Under(const Rect& window) const {
        if (stretch) {
            const float length = Distance(stretch->first, stretch->second);
            if (length <= 0) return window.Contains(stretch->first) ? 1.0f : 0.0f;
            const auto part = Fwk::Intersection::SegmentInRect(stretch->first, stretch->second, window);
            return part ? Distance(part->first, part->second) / length : 0.0f;
        }
        const Rect under = Intersection(window, box);
        return under.width * under.height / std::max(box.width * box.height, 1.0f);
    }
};

/// Where `subject` is on the screen, in the space of `parent`; none when it is not on it.
std::optional<Shown> ShownOf(const LessonSubject& subject, const RectTransform& parent) {
    // A box of the screen in the space of the window's parent, as the window's own is.
    const auto local = [&parent](const Rect& shown) -> std::optional<Rect> {
        const std::optional<Vec2> low = parent.ScreenToLocalPoint(shown.min());
        const std::optional<Vec2> high = parent.ScreenToLocalPoint(shown.max());
        if (!low || !high) return std::nullopt;
        return Rect{low->x, low->y, high->x - low->x, high->y - low->y};
    };
    if (const auto* node = std::get_if<Ref<Transform>>(&subject)) {
        if (!*node || !(*node)->gameObject()->activeInHierarchy()) return std::nullopt;
        const std::optional<Rect> seen = ScreenRectOf(**node);
        const std::optional<Rect> box = seen ? local(*seen) : std::nullopt;
        return box ? std::optional<Shown>({*box, std::nullopt}) : std::nullopt;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // The stretch in front of the camera, then the part of it on the screen.
    const WorldStretch& stretch = std::get<WorldStretch>(subject);
    Vec3 from = stretch.from, to = stretch.to;
    const float near = camera->nearClip(), fromDepth = camera->WorldToViewportPoint(from).z,
                toDepth = camera->WorldToViewportPoint(to).z;
    if (fromDepth < near && toDepth < near) return std::nullopt;
    if (fromDepth < near) from = Lerp(from, to, (near - fromDepth) / (toDepth - fromDepth));
    if (toDepth < near) to = Lerp(to, from, (near - toDepth) / (fromDepth - toDepth));
    const auto onScreen = Fwk::Intersection::SegmentInRect(Vec2(camera->WorldToScreenPoint(from)),
                                                           Vec2(camera->WorldToScreenPoint(to)), camera->pixelRect());
    if (!onScreen) return std::nullopt;
    const std::optional<Vec2> a = parent.ScreenToLocalPoint(onScreen->first);
    const std::optional<Vec2> b = parent.ScreenToLocalPoint(onScreen->second);
    if (!a || !b) return std::nullopt;
    const Vec2 low = glm::min(*a, *b), high = glm::max(*a, *b);
    return Shown{{low.x, low.y, high.x - low.x, high.y - low.y}, std::pair{*a, *b}};
}

}  // namespace

// The window keeps its place across the screen and moves only up or down: to the nearest height at which it lies over
// none of the subjects, or, where the screen has no such height, over the least of them. Heights are tried where it
// was set and just above and just below each subject, each brought inside the screen.
void UIWindowTutorialController::PlaceClearOf(LessonLayout& layout, const LessonSubjects& subjects) {
    const RectTransform* parent = RectTransform::Of(m_RectTransformWindow->parent().get());
    if (!parent) return;
    const std::optional<Vec2> roomLow = parent->ScreenToLocalPoint(Screen::safeArea().min());
    const std::optional<Vec2> roomHigh = parent->ScreenToLocalPoint(Screen::safeArea().max());
    if (!roomLow || !roomHigh) return;
    const Rect room{roomLow->x, roomLow->y, roomHigh->x - roomLow->x, roomHigh->y - roomLow->y};
    const Vec2 original = m_RectTransformWindow->anchoredPosition();
    // The window's own height for this text, before its opening scales it.
    layout.m_WindowSizeFitter->UpdateFitting();
    const Vec2 size = m_RectTransformWindow->size();
    const Rect within = parent->rect();
    const Vec2 set = within.min() + within.size() * m_RectTransformWindow->anchorMin() +
                     m_RectTransformWindow->anchoredPosition() + (Vec2(0.5f) - m_RectTransformWindow->pivot()) * size;

    std::vector<Shown> shown;
    for (const LessonSubject& subject : subjects) {
        if (std::optional<Shown> one = ShownOf(subject, *parent)) shown.push_back(*one);
    }
    if (shown.empty()) return;

    // A window nearer a subject than the gap counts as lying over it.
    const auto covered = [&](float centreY) {
        const Rect window{set.x - size.x / 2 - SUBJECT_GAP, centreY - size.y / 2 - SUBJECT_GAP,
                          size.x + SUBJECT_GAP * 2, size.y + SUBJECT_GAP * 2};
        float share = 0;
        for (const Shown& one : shown) share += one.Under(window);
        return share;
    };
    const auto onScreen = [&](float centreY) {
        const float edge = std::clamp((room.height - size.y) / 2, 0.0f, SCREEN_MARGIN);
        const float lowest = room.y + edge + size.y / 2, highest = room.y + room.height - edge - size.y / 2;
        return lowest < highest ? std::clamp(centreY, lowest, highest) : room.center().y;
    };
    // Just beyond the gap, so that a subject along the window's edge lies clear of it.
    const float clear = SUBJECT_GAP + 1;
    std::vector<float> heights{onScreen(set.y)};
    for (const Shown& one : shown) {
        heights.push_back(onScreen(one.box.y + one.box.height + clear + size.y / 2));
        heights.push_back(onScreen(one.box.y - clear - size.y / 2));
    }
    // Covers that differ by a rounding, as where the window just meets a subject at the gap, are the same.
    const float best = *std::ranges::min_element(heights, [&](float a, float b) {
        const float coverA = covered(a), coverB = covered(b);
        return std::abs(coverA - coverB) > SAME_COVER ? coverA < coverB : std::abs(a - set.y) < std::abs(b - set.y);
    });
    layout.m_WindowSizeFitter->UpdateWindowPosition(original + Vec2(0, best - set.y));
    layout.m_WindowSizeFitter->UpdateFitting();
}

void UIWindowTutorialController::Fill(LessonLayout& layout, bool shown, const std::string& message,
                                      std::shared_ptr<Texture> texture) {
    layout.m_TextMessage->SetText(message);
    if (layout.m_ImageTutorial) {
        layout.m_ImageTutorial->SetEnabled(texture != nullptr);
        if (texture)
            layout.m_ImageTutorial->SetUvRect(CoverUv(*texture, layout.m_ImageTutorial->rectTransform().size()));
        layout.m_ImageTutorial->SetTexture(std::move(texture));
    }
    layout.m_WindowSizeFitter->UpdateWindowPosition(m_RectTransformWindow->anchoredPosition());
    layout.m_NodeRoot->SetActive(shown);
}

void UIWindowTutorialController::ShowPictureWords(const std::string& picture) {
    for (const PictureWords& words : m_PictureWords) {
        if (words.m_NodeWords) words.m_NodeWords->SetActive(!picture.empty() && words.m_Picture == picture);
    }
}

void UIWindowTutorialController::Open(Callback<> opened) {
    m_Decided = false;
    m_TapKept = false;
    if (!m_View) return;
    if (isPlaying()) Skip();
    SetInputEnabled(false);
    PlaySound(UISound::WindowOpen);
    m_Opening = true;
    m_Heeding = false;
    m_FingersDownWhileOpening = {};
    m_Keeping.Stop();
    m_Keeping = StartTask(KeepTapWhileOpening());
    m_Unheeding.Stop();
    m_Unheeding = StartTask(HeedFingersLater());
    UIBase::Open(Bind(this, [this, opened] {
        m_Opening = false;
        if (m_Heeding) SetInputEnabled(true);
        // A reopened window takes a click at once, but a tap kept from its opening, or one that may yet be, waits out
        // the second all the same: it may well be a second tap on the lesson before, and would close this one unseen.
        if (!m_EnableClick || m_TapKept || isFollowingFingers()) StartTask(EnableClickLater());
        opened();
    }));
}

void UIWindowTutorialController::Close(Callback<> closed) {
    if (!m_View) return;
    if (isPlaying()) Skip();
    SetInputEnabled(false);
    UIBase::Close(Bind(this, [closed] {
        SetInputEnabled(true);
        closed();
    }));
}

Task UIWindowTutorialController::EnableClickLater() {
    m_WaitingForClick = true;
    co_await RealSeconds(m_WaitTimeForClick);
    m_WaitingForClick = false;
    m_EnableClick = true;
    if (m_TapKept) Decide();
}

float UIWindowTutorialController::popSeconds() const {
    float seconds = 0;
    for (const Ref<Fwk::TweenAnimation>& tween :
         gameObject()->GetComponentsInChildren<Fwk::TweenAnimation>(Inactive::Include)) {
        if (tween->target() == m_RectTransformWindow->gameObject())
            seconds = std::max(seconds, tween->delayTime() + tween->duration());
    }
    return seconds;
}

Task UIWindowTutorialController::HeedFingersLater() {
    // Once no finger has gone down for that long either: a run of quick taps that the play asked for, as a charge
    // does, goes on for a moment after the lesson shows, and each of its taps is the play's.
    double quietSince = Time::preciseRealTime() + popSeconds();
    co_await Until([&] {
        const double now = Time::preciseRealTime();
        if (std::ranges::any_of(Fingers(InputOrganizer::Type::TouchDown), [](int finger) { return finger >= 0; }))
            quietSince = std::max(quietSince, now);
        return now - quietSince >= REACTION_SECONDS;
    });
    m_Heeding = true;
    if (!m_Opening) SetInputEnabled(true);
}

Task UIWindowTutorialController::KeepTapWhileOpening() {
    // The touch area sees no press of a finger that went down while the window opened, and so no click as it lifts.
    co_await Until([this] {
        if (!InputOrganizer::isExistInstance()) return true;
        const InputOrganizer& input = InputOrganizer::instance();
        for (int slot = 0; slot < InputOrganizer::fingerMax(); ++slot) {
            std::optional<Vec2>& down = m_FingersDownWhileOpening.at(slot);
            if (m_Opening && m_Heeding && input.Is(InputOrganizer::Type::TouchDown, slot))
                down = input.GetTouchPosition(slot);
            if (!down) continue;
            const bool lifted = input.Is(InputOrganizer::Type::TouchUp, slot);
            const Vec2 at = lifted ? input.GetTouchUpPosition(slot) : input.GetTouchPosition(slot);
            if (Distance(at, *down) >= input.parameter_SwipeDistance()) {
                down.reset();
            } else if (lifted) {
                down.reset();
                OnClickClose();
            }
        }
        return m_Decided || (!m_Opening && !isFollowingFingers());
    });
}

bool UIWindowTutorialController::isFollowingFingers() const {
    return std::ranges::any_of(m_FingersDownWhileOpening, [](const auto& down) { return down.has_value(); });
}

void UIWindowTutorialController::OnClickClose() {
    if (m_Decided) return;
    if (m_Opening || m_WaitingForClick || !m_EnableClick) {
        m_TapKept = true;
        return;
    }
    Decide();
}

void UIWindowTutorialController::Decide() {
    if (m_Decided) return;
    PlaySound(UISound::Decide);
    m_Decided = true;
    onClickClose();
}

TutorialWindow::Option::Option(int titleId, int messageId, std::string imageFileName, Vec3 windowPosition,
                               std::optional<float> delayToClose)
    : title(GetText(titleId)),
      message(GetText(messageId)),
      imageFileName(std::move(imageFileName)),
      windowPosition(windowPosition),
      delayToClose(delayToClose) {}

void TutorialWindow::Open(Option option) {
    if (!std::exchange(m_IsShowing, true)) m_Loading = StartTask(LoadAndOpen(std::move(option)));
}

void TutorialWindow::Release() {
    if (m_Loading.running()) SetInputEnabled(true);
    m_Loading.Stop();
    m_Following.Stop();
    DestroyWindow(m_Window);
    UIOrganizer::ReleaseUI(m_ResourceHandle);
    ResourceOrganizer::Unload(m_ImageResourceHandle);
    m_IsShowing = false;
}

Task TutorialWindow::LoadAndOpen(Option option) {
    SetInputEnabled(false);
    m_HeldBefore = Fingers(InputOrganizer::Type::Touch);
    m_Following = StartTask(FollowHeldFingers());
    if (!m_Window) {
        const auto keep = [this](Ref<UIWindowTutorialController> window) { m_Window = window; };
        m_ResourceHandle =
            UIOrganizer::CreateUI<UIWindowTutorialController>(WINDOW_PATH, Bind(this, keep), TUTORIAL_LAYER);
    }
    ResourceOrganizer::Unload(m_ImageResourceHandle);
    if (ResourceOrganizer::AddressableResourceExists<Texture>(option.imageFileName)) {
        m_ImageResourceHandle = ResourceOrganizer::Load<Texture>(option.imageFileName);
    }
    // Not in this tick, even when all is loaded: a finger that went down in it belongs to the play, and would be
    // taken for a tap on the lesson as it opens.
    co_await NextTick();
    co_await Until([this] { return m_Window && (!m_ImageResourceHandle || m_ImageResourceHandle->isDone()); });
    SetInputEnabled(true);

    UIWindowTutorialController::IContent content = UIWindowTutorialController::ContentTextOnly{option.message};
    if (!option.imageFileName.empty()) {
        content = UIWindowTutorialController::ContentTextWithImage{
            option.message, m_ImageResourceHandle ? m_ImageResourceHandle->asset<Texture>() : nullptr,
            option.imageFileName};
    }
    m_Window->Setup(option.title, content, option.windowPosition, option.delayToClose, option.subjects);
    const Callback<> onClosed =
        Bind(this, [this, closed = option.onClosed] { m_Loading = StartTask(FinishClosing(closed)); });
    m_Window->onClickClose = Bind(this, [this, onClosed] { m_Window->Close(onClosed); });
    m_Window->Open(option.onOpened);
}

Task TutorialWindow::FollowHeldFingers() {
    // A finger that went down in this tick belongs to the play.
    co_await NextTick();
    co_await Until([this] {
        ForgetLifted();
        return !m_IsShowing;
    });
}

void TutorialWindow::ForgetLifted() {
    // A finger number is given again once it is free, so a finger held from before is followed until it lifts.
    const auto held = Fingers(InputOrganizer::Type::Touch);
    const auto fresh = Fingers(InputOrganizer::Type::TouchDown);
    for (int& finger : m_HeldBefore) {
        if (finger >= 0 && (!Contains(held, finger) || Contains(fresh, finger))) finger = -1;
    }
}

Task TutorialWindow::FinishClosing(Callback<> closed) {
    ForgetLifted();
    std::vector<int> onLesson;
    for (const int finger : Fingers(InputOrganizer::Type::Touch | InputOrganizer::Type::TouchUp)) {
        if (finger >= 0 && !Contains(m_HeldBefore, finger)) onLesson.push_back(finger);
    }
    // A finger is done with once it has gone, or is down again as a new touch after this tick.
    if (!onLesson.empty()) co_await NextTick();
    co_await Until([&] {
        const auto present = Fingers(InputOrganizer::Type::Touch | InputOrganizer::Type::TouchUp);
        const auto fresh = Fingers(InputOrganizer::Type::TouchDown);
        std::erase_if(onLesson, [&](int finger) { return !Contains(present, finger) || Contains(fresh, finger); });
        return onLesson.empty();
    });
    m_IsShowing = false;
    closed();
}

}  // namespace App::UI::Common
