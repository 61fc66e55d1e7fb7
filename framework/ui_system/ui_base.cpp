/*
 * Opens and closes an element by giving its tween group a set of tweens and a finish handler, then
 * beginning it. Open() and Close() end a running play, store the callback, call Prepare() and then
 * Play(); the finish comes back through OnOpend() or OnClosed(). The button latch is shared
 * through UIOrganizer, so a path that shuts it needs one that opens it again.
 */
#include "framework/ui_system/ui_base.h"

#include "engine/canvas/button.h"
#include "framework/ui_system/ui_organizer.h"

namespace Fwk {
namespace {

void SetLatch(bool enable) {
    if (UIOrganizer::isExistInstance()) UIOrganizer::instance().SetIsButtonEnable(enable);
}

}  // namespace

REGISTER(UIBase);
REGISTER(TemplateWindowUI);

void UIBase::OnCreate() {
    m_IsExistButton = bool(GetComponentInChildren<Button>());
    m_TweenGroup = GetComponent<TweenGroup>();
    const bool opensByItself = m_TweenGroup && m_TweenGroup->isAutoPlay();
    SetLatch(!opensByItself);
    // Bound here because the group begins itself in its OnStart(), without passing through Open().
    if (opensByItself) Prepare(true);
    // A mask of 0 would match no tween.
    if (ToInt(m_OpenLayer) == 0) m_OpenLayer = TweenGroupLayer::Layer_0;
    if (ToInt(m_CloseLayer) == 0) m_CloseLayer = TweenGroupLayer::Layer_0;
}

void UIBase::OnDestroy() {
    SetLatch(true);
}

void UIBase::Open(Callback<> onOpened) {
    SetActive(true);
    SetLatch(true);
    if (!m_TweenGroup) return onOpened();
    // Comes before the new callback and Prepare(), so that the skip ends the old play's tweens and
    // calls the old callback.
    if (isPlaying()) Skip();
    m_OnOpened = std::move(onOpened);
    Prepare(true);
    Play(m_OpenLayer, TweenGroup::Direction::Forward);
}

void UIBase::Close(Callback<> onClosed) {
    SetLatch(true);
    if (!m_TweenGroup) {
        SetActive(false);
        return onClosed();
    }
    if (isPlaying()) Skip();
    m_OnClosed = std::move(onClosed);
    Prepare(false);
    Play(m_CloseLayer, m_OpenLayer == m_CloseLayer ? TweenGroup::Direction::Backward : TweenGroup::Direction::Forward);
}

void UIBase::Stop() {
    if (m_TweenGroup) m_TweenGroup->Stop();
}

void UIBase::Skip() {
    if (m_TweenGroup) m_TweenGroup->Skip(true);
}

void UIBase::Prepare(bool opening) {
    m_TweenGroup->onGetAdditionalTweens =
        Bind(this, opening ? &UIBase::GetOpenCustomTweenProperties : &UIBase::GetCloseCustomTweenProperties);
    m_TweenGroup->onFinished = Bind(this, opening ? &UIBase::OnOpend : &UIBase::OnClosed);
}

void UIBase::Play(TweenGroupLayer layer, TweenGroup::Direction direction) {
    // Shut before Begin(), which finishes on the spot when no tween takes time; shut afterwards,
    // the latch would stay shut.
    if (m_IsExistButton) SetLatch(false);
    m_TweenGroup->SetGroup(layer);
    m_TweenGroup->SetAnimationDirection(direction);
    m_TweenGroup->Begin();
}

void UIBase::OnOpend() {
    SetLatch(true);
    // Emptied before the call, so a callback that opens the element again keeps the one it stores.
    std::exchange(m_OnOpened, {})();
}

void UIBase::OnClosed() {
    const Ref<GameObject> object = gameObject();
    SetLatch(true);
    std::exchange(m_OnClosed, {})();
    // The callback may have opened the element again, and hiding it then would leave the click gate shut for good.
    if (object && !isPlaying()) object->SetActive(false);
}

}  // namespace Fwk
