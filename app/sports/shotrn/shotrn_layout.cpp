/*
 * Draws the match display: bullets, lives, the miss mark, the aim and the layout that holds score,
 * gauge, combo and timer. Values for lives, score and special gauge arrive through observers that
 * the Initialize methods register, while the start and end of a special and the rifle shot arrive
 * as broadcast messages. The aim and the layout each keep their own special flag, and both read it
 * when the next gauge value comes in. Movement over time, such as the shake, the reticle size and
 * the hiding of the combo, happens in the OnUpdate methods.
 */
#include "app/sports/shotrn/shotrn_layout.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/shotrn/shotrn_match_data.h"
#include "app/sports/shotrn/shotrn_special_manager.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "app/sports/shotrn/shotrn_world_parts.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "engine/canvas/canvas.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/tween/tween_animation.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsShotrnBullet);
REGISTER_UI(UISportsShotrnBulletCounter);
REGISTER_UI(UISportsShotrnLife);
REGISTER_UI(UISportsShotrnLifeCounter);
REGISTER_UI(UISportsShotrnReloading);
REGISTER_UI(UISportsShotrnMissDrawer);
REGISTER_UI(UISportsShotrnResetButton);
REGISTER_UI(UISportsShotrnLifeGuard);
REGISTER_UI(UISportsShotrnInputNaviTarget);
REGISTER_UI(UISportsShotrnAim);

namespace {

namespace ShotrnMessageId = App::Sports::Shotrn::ShotrnMessageId;

/// The share of the way back to its place that the aim moves each tick after a kick.
constexpr float RETURN_SHARE = 0.05f;
// Easing by a share of the rest gets ever closer without arriving, so a size nearer than this
// jumps to its goal.
constexpr float SNAP_SIZE = 0.1f;

void Show(const Ref<GameObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void UISportsShotrnBulletController::SetEnableFire(bool enableFire) {
    if (enableFire == m_EnableFire) return;
    m_EnableFire = enableFire;
    Draw();
}

void UISportsShotrnBulletController::Draw() {
    Show(m_NodeEnableFire, m_EnableFire);
    Show(m_NodeDisableFire, !m_EnableFire);
}

// Keeps the count within 1 to 3, so 0 becomes 1 and 5 becomes 3. It does not redraw which bullets
// are spent; call SetRemainingBullets after it, which counts from this maximum.
void UISportsShotrnBulletCounterController::SetMaxBullets(int maxBullets) {
    m_MaxBullets = std::clamp(maxBullets, 1, 3);
    for (size_t index = 0; index < m_Bullets.size(); ++index) {
        if (m_Bullets[index]) m_Bullets[index]->SetActive(static_cast<int>(index) < m_MaxBullets);
    }
}

// Bullets are used up from the front: with a maximum of 3 and 1 remaining, the limit is 2 and just
// the third icon is lit.
void UISportsShotrnBulletCounterController::SetRemainingBullets(int remainingBullets) {
    for (size_t index = 0; index < m_Bullets.size() && static_cast<int>(index) < m_MaxBullets; ++index) {
        if (m_Bullets[index])
            m_Bullets[index]->SetEnableFire(static_cast<int>(index) >= m_MaxBullets - remainingBullets);
    }
}

void UISportsShotrnLifeController::SetExist(bool exist) {
    if (exist == m_Exist) return;
    m_Exist = exist;
    Draw();
}

void UISportsShotrnLifeController::Draw() {
    Show(m_NodeExist, m_Exist);
    Show(m_NodeLost, !m_Exist);
}

void UISportsShotrnLifeCounterController::SetMaxLives(int count) {
    for (size_t index = 0; index < m_Lives.size(); ++index) {
        if (m_Lives[index]) m_Lives[index]->SetActive(static_cast<int>(index) < count);
    }
}

// Lives go out from the back, the other way round from the bullets: with 2 remaining, the first
// two icons stay and the third shows as lost.
void UISportsShotrnLifeCounterController::SetRemainingLives(int remainingLives) {
    for (size_t index = 0; index < m_Lives.size(); ++index) {
        if (m_Lives[index]) m_Lives[index]->SetExist(static_cast<int>(index) < remainingLives);
    }
}

Vec3 UISportsShotrnMissDrawerController::PositionOf(CharacterAlias::Id charaID) {
    using enum CharacterAlias::Id;
    switch (charaID) {
        case Gravon: return {-156.8f, -200, 0};
        case Jexon: return {-161.1f, -170.5f, 0};
        case Ostrel: return {-150, -214, 0};
        default: return {-170, -200, 0};
    }
}

// The life given here is the value that the first OnChangeLife is compared with, so it must be the
// current one or a miss could show without a loss. Inactive children are searched too, so hidden
// tweens are also put back later.
void UISportsShotrnMissDrawerController::Initialize(CharacterAlias::Id charaID, int currentLife) {
    m_IsInitialized = true;
    m_CurrentLife = currentLife;
    transform()->SetLocalPosition(PositionOf(charaID));
    m_TweenArray = GetComponentsInChildren<Fwk::TweenAnimation>(Inactive::Include);
    if (Promised(m_TweenGroup, this))
        m_TweenGroup->onFinished = Bind(this, &UISportsShotrnMissDrawerController::OnFinished);
}

// A drop plays the mark once, however large it is: 3 to 1 pops once, and 1 to 2 just updates the
// stored value.
void UISportsShotrnMissDrawerController::OnChangeLife(int newLife) {
    if (newLife < m_CurrentLife) Pop();
    m_CurrentLife = newLife;
}

void UISportsShotrnMissDrawerController::Pop() {
    if (!Promised(m_TweenGroup, this)) return;
    // A second miss can come while the mark still plays; the running animation is skipped to its
    // end so that the new one begins afresh.
    if (m_TweenGroup->isPlay()) m_TweenGroup->Skip();
    ++m_PopCount;
    m_TweenGroup->Begin();
}

void UISportsShotrnMissDrawerController::OnFinished() {
    for (const Ref<Fwk::TweenAnimation>& tween : m_TweenArray) {
        if (tween) tween->ReflectStart();
    }
}

// A button that is hidden, itself or through a parent, does not count as hit.
bool UISportsShotrnResetButtonController::IsInside(Vec2 screenPoint) const {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    return rect && gameObject()->activeInHierarchy() && rect->screenRect().Contains(screenPoint);
}

// Remembers the place that the aim returns to after a kick, and fills two size lists in step.
// Other methods use one index for both, so a rectangle must be added to both or to neither.
void UISportsShotrnAimController::OnCreate() {
    UIController::OnCreate();
    m_Origin = transform()->localPosition();
    MessageSender::AddBroadCastList(gameObject());
    for (const Ref<RectTransform>& rect : m_ScaleTargetRectArray) {
        if (!rect) continue;
        m_OriginScaleTargetRectDict.emplace_back(rect, rect->sizeDelta());
        m_AdditionalScaleTargetRectDict.emplace_back(rect, rect->sizeDelta());
    }
    m_CalcAdditionalScale = false;
}

void UISportsShotrnAimController::Initialize(App::Sports::Shotrn::ShotrnSpecialManager& spManager) {
    spManager.AddCurrentSpecialRateObserve(Bind(this, &UISportsShotrnAimController::OnSpecialGaugeChanged));
}

void UISportsShotrnAimController::RecieveMessage(MessageData& data) {
    switch (data.id) {
        case ShotrnMessageId::EnterPlayerSpecial: m_IsSpecial = true; break;
        case ShotrnMessageId::ExitPlayerSpecial: m_IsSpecial = false; break;
        case ShotrnMessageId::RifleShot:
            if (App::Sports::Shotrn::ShotrnWork::isInstance()) {
                const auto& tuning = App::Sports::Shotrn::ShotrnWork::instance().parameter->playerParameter;
                ShakeEnable(tuning.rifleShotShakeTimeAtUI, tuning.rifleShotShakeMagnitudeAtUI);
            }
            break;
        default: break;
    }
}

// Leaves the elapsed time alone, so a shot during a shake does not start it over: 0.1 seconds into
// a shake of 0.3, a new one of 0.3 has 0.2 left.
void UISportsShotrnAimController::ShakeEnable(float timer, float magnitude) {
    m_ShakeInfo.enable = true;
    m_ShakeInfo.timerMax = timer;
    m_ShakeInfo.magnitude = magnitude;
}

// Outside a special the ring is held at 0, whatever the gauge has.
void UISportsShotrnAimController::OnSpecialGaugeChanged(float rate) {
    if (Promised(m_SPGaugeRateImage, this)) m_SPGaugeRateImage->SetFillAmount(m_IsSpecial ? rate : 0.0f);
}

void UISportsShotrnAimController::Open(Callback<> onOpened) {
    UIController::Open(std::move(onOpened));
    SetActive(true);
}

void UISportsShotrnAimController::Close(Callback<> onClosed) {
    UIController::Close(std::move(onClosed));
    SetActive(false);
}

// Hides by alpha and not by switching the object off, so hiding the aim does not by itself
// deactivate its object.
void UISportsShotrnAimController::SetActive(bool active) {
    if (Promised(m_CanvasGroup, this)) m_CanvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

void UISportsShotrnAimController::SetActiveSpGaugeRate(bool active) {
    if (Promised(m_SPGaugeRateImage, this)) m_SPGaugeRateImage->gameObject()->SetActive(active);
}

// Multiplies the present size, so calls build on each other: 100 at 1.2 gives 120, and a second
// call gives 144. The result becomes the goal in both lists, so UpdateSize does not pull the
// reticle back to the old size.
void UISportsShotrnAimController::SetScaleAndPostiion(float scale) {
    for (size_t index = 0; index < m_OriginScaleTargetRectDict.size(); ++index) {
        auto& [rect, size] = m_OriginScaleTargetRectDict[index];
        if (!rect) continue;
        const Vec2 scaled = rect->sizeDelta() * scale;
        rect->SetSizeDelta(scaled);
        size = scaled;
        m_AdditionalScaleTargetRectDict[index].second = scaled;
    }
}

// Works out the enlarged size just once while the flag stands. At 100 with 0.5 the goal is 150;
// without the flag, a repeated call would start from the grown size and could reach 225. The
// reticle does not jump, since UpdateSize eases it there.
void UISportsShotrnAimController::AddScaleAndPosition(float additionalScale) {
    m_AdditionalScale = additionalScale;
    if (!m_CalcAdditionalScale) {
        for (size_t index = 0; index < m_OriginScaleTargetRectDict.size(); ++index) {
            const auto& [rect, size] = m_OriginScaleTargetRectDict[index];
            if (rect) m_AdditionalScaleTargetRectDict[index].second = rect->sizeDelta() * (1 + additionalScale);
        }
        m_CalcAdditionalScale = true;
    }
    m_Additional = true;
}

float UISportsShotrnAimController::GetAimAreaRadiusAtScreen() const {
    return m_Area ? m_Area->sizeDelta().x * 0.5f : 0.0f;
}

Ref<RectTransform> UISportsShotrnAimController::aimAreaRect() const {
    return m_Area;
}

// Shows four decimals, so 1.5 reads 1.5000. The node is switched on before its tween begins.
void UISportsShotrnAimController::SetBonusTime(float bonusTime) {
    if (Promised(m_TextBonusTime, this)) m_TextBonusTime->SetText(fmt::format("{:.4f}", bonusTime));
    if (m_TimeTweenGroup) {
        m_TimeTweenGroup->gameObject()->SetActive(true);
        m_TimeTweenGroup->Begin();
    }
}

void UISportsShotrnAimController::OnUpdate() {
    if (!m_Started) {
        m_Started = true;
        SetActiveSpGaugeRate(false);
    }
    UpdateShake();
    const Vec3 position = transform()->localPosition();
    // The kick is added first and the pull back follows in the same tick. The share is not scaled
    // by the frame time: 100 away becomes 95, then 90.25, however long the ticks are.
    transform()->SetLocalPosition(position + (m_Origin - position) * RETURN_SHARE);
    UpdateSize();
}

// The random steps add up in the offset, and the whole offset is added to the position again each
// tick, so the kick can build up while the shake lasts. Unscaled time runs the timer, so slow
// motion does not stretch the shake.
void UISportsShotrnAimController::UpdateShake() {
    if (!m_ShakeInfo.enable || !App::Sports::Shotrn::ShotrnWork::isInstance()) return;
    const auto& tuning = App::Sports::Shotrn::ShotrnWork::instance().parameter->playerParameter;
    if (m_ShakeInfo.timer < m_ShakeInfo.timerMax) {
        m_ShakeInfo.offset.x +=
            tuning.rifleShotShakeMagnitudeOffsetXAtUIMinMaxValue.randomValue() * m_ShakeInfo.magnitude;
        m_ShakeInfo.offset.y +=
            tuning.rifleShotShakeMagnitudeOffsetYAtUIMinMaxValue.randomValue() * m_ShakeInfo.magnitude;
        transform()->SetLocalPosition(transform()->localPosition() + m_ShakeInfo.offset);
        m_ShakeInfo.timer += Fwk::TimeManager::unscaledDelta();
    }
    // Tested again after the timer has moved, so the shake ends in the tick that reaches the
    // limit. A duration of 0 ends here without a kick.
    if (m_ShakeInfo.timer >= m_ShakeInfo.timerMax) {
        m_PrevTimerMax = m_ShakeInfo.timerMax;
        m_ShakeInfo.Reset();
    }
}

// Eases each rectangle towards the normal or the enlarged size, whichever m_Additional selects.
// From 100 to 150 with a frame of 0.02 and a speed of 10, the share is 0.2 and the next width is
// 110. This uses scaled time, unlike the shake.
void UISportsShotrnAimController::UpdateSize() {
    if (!App::Sports::Shotrn::ShotrnWork::isInstance()) return;
    const float speed = App::Sports::Shotrn::ShotrnWork::instance().parameter->uiParameter.lerpSpeed;
    const auto& wanted = m_Additional ? m_AdditionalScaleTargetRectDict : m_OriginScaleTargetRectDict;
    for (const auto& [rect, size] : wanted) {
        if (!rect) continue;
        const Vec2 now = rect->sizeDelta();
        Vec2 next = Engine::Lerp(now, size, Fwk::TimeManager::delta() * speed);
        if (glm::distance(next, size) < SNAP_SIZE) next = size;
        if (next != now) rect->SetSizeDelta(next);
    }
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutShotrn);
REGISTER_UI(UILayoutShotkn);

namespace {

namespace ShotrnMessageId = App::Sports::Shotrn::ShotrnMessageId;
constexpr int TEXT_COMBO_TITLE = 1160;
// The combo stays fully visible for this time and is then switched off; there is no gradual fade
// here.
constexpr float COMBO_FADE_SECONDS = 1;

}  // namespace

void UILayoutShotrnController::OnCreate() {
    UIController::OnCreate();
    MessageSender::AddBroadCastList(gameObject());
}

// Connects the parts to the match data. The life counter and the miss mark listen separately, so
// either can be absent, and the miss mark needs its own Initialize for its starting life.
void UILayoutShotrnController::Initialize(App::Sports::Shotrn::ShotrnGameMetaDataManager& metaDataManager,
                                          App::Sports::Shotrn::ShotrnSpecialManager& spManager) {
    if (m_LifeCounter)
        metaDataManager.AddCurrentLifeAmountObserve(
            Bind(m_LifeCounter.get(), &Parts::UISportsShotrnLifeCounterController::OnChangeLife));
    if (m_MissDrawer)
        metaDataManager.AddCurrentLifeAmountObserve(
            Bind(m_MissDrawer.get(), &Parts::UISportsShotrnMissDrawerController::OnChangeLife));
    metaDataManager.AddCurrentScoreObserve(Bind(this, &UILayoutShotrnController::OnChangeScore));
    spManager.AddCurrentSpecialRateObserve(Bind(this, &UILayoutShotrnController::OnChangeSpecialGauge));
}

void UILayoutShotrnController::OnChangeScore(int newScore) {
    if (!m_RecordPoint.empty() && m_RecordPoint.front())
        m_RecordPoint.front()->SetPoint(App::Sports::Shotrn::ShotrnWork::scoreFormat, newScore);
}

// During a special the bar stays full while the ring around the aim shows the rate: at 0.4 the bar
// is at 1 and the ring at 0.4. Outside it the bar shows 0.4 and the ring 0.
void UILayoutShotrnController::OnChangeSpecialGauge(float rate) {
    if (Promised(m_SPGuage, this)) m_SPGuage->SetValue(m_IsSpecial ? 1.0f : rate);
}

void UILayoutShotrnController::RecieveMessage(MessageData& data) {
    if (data.id == ShotrnMessageId::EnterPlayerSpecial) {
        m_IsSpecial = true;
        if (Promised(m_LifeGuard, this)) m_LifeGuard->SetActive(true);
    } else if (data.id == ShotrnMessageId::ExitPlayerSpecial) {
        m_IsSpecial = false;
        if (Promised(m_LifeGuard, this)) m_LifeGuard->SetActive(false);
    }
}

void UILayoutShotrnController::PlayCombo(int comboCount, int reward) {
    if (!Promised(m_Combo, this)) return;
    // Cancels a hiding that is still pending from the last combo, which would otherwise switch off
    // the new one partway.
    m_ComboFadeOutRequset = false;
    m_Combo->SetActive(true);
    m_Combo->Play(comboCount);
    m_Combo->SetTitleText(GetText(TEXT_COMBO_TITLE), static_cast<float>(reward));
}

void UILayoutShotrnController::ComboFadeOut() {
    m_ComboFadeOutTimer.SetStartTime(COMBO_FADE_SECONDS);
    m_ComboFadeOutRequset = true;
}

void UILayoutShotrnController::SetTimer(float timeSec) {
    // The last tick can carry the time below zero, so -0.01 is shown as 0.000.
    if (Promised(m_TextTimer, this)) m_TextTimer->SetText(fmt::format("{:.3f}", std::max(timeSec, 0.0f)));
}

void UILayoutShotrnController::SetActiveTimer(bool active) {
    if (Promised(m_NodeTimer, this)) m_NodeTimer->SetActive(active);
}

// The timer moves just while a fade is requested. The request is cleared even when the combo panel
// is absent, so the wait does not run on.
void UILayoutShotrnController::OnUpdate() {
    if (!m_ComboFadeOutRequset) return;
    m_ComboFadeOutTimer.Update();
    if (m_ComboFadeOutTimer.IsTimeOut()) {
        if (Promised(m_Combo, this)) m_Combo->SetActive(false);
        m_ComboFadeOutRequset = false;
    }
}

}  // namespace App::UI::Sports::Layout
