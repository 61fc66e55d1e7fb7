#pragma once

// The clay-shooting HUD: the layout with its timer, lives, standings, gauge, combo and notices, and the aim.

#include "app/data/alias/character_alias.h"
#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/input_navi_target.h"
#include "app/ui/sports/parts/records.h"

namespace Engine {
class Label;
class Image;
class CanvasGroup;
}  // namespace Engine

namespace App::Sports::Shotrn {
class ShotrnGameMetaDataManager;
class ShotrnSpecialManager;
}  // namespace App::Sports::Shotrn

namespace App::UI::Common {
class UICommonIconChrController;
}

namespace App::UI::Sports::Parts {

class UISportsShotrnUFOEfficacyIconNodeController;

UI_PLAIN_PARTS(UISportsShotrnBullet);

/// One shot of the magazine, loaded or spent.
class UISportsShotrnBulletController : public UIController<UISportsShotrnBulletModel, UISportsShotrnBulletView> {
    REFLECT(UISportsShotrnBulletController, UIBase, FIELDS(m_NodeEnableFire, m_NodeDisableFire, m_EnableFire))

public:
    void SetEnableFire(bool enableFire);
    bool enableFire() const { return m_EnableFire; }

private:
    void OnStart() override { Draw(); }
    void Draw();

    Ref<GameObject> m_NodeEnableFire, m_NodeDisableFire;
    bool m_EnableFire = true;
};

UI_PLAIN_PARTS(UISportsShotrnBulletCounter);

/// The magazine under the aim: one to three shots, spent from the first.
class UISportsShotrnBulletCounterController
    : public UIController<UISportsShotrnBulletCounterModel, UISportsShotrnBulletCounterView> {
    REFLECT(UISportsShotrnBulletCounterController, UIBase, FIELDS(m_Bullets, m_MaxBullets))

public:
    /// Held to 1 .. 3.
    void SetMaxBullets(int maxBullets);
    void SetRemainingBullets(int remainingBullets);
    int maxBullets() const { return m_MaxBullets; }

private:
    std::vector<Ref<UISportsShotrnBulletController>> m_Bullets;
    int m_MaxBullets = 1;
};

UI_PLAIN_PARTS(UISportsShotrnLife);

class UISportsShotrnLifeController : public UIController<UISportsShotrnLifeModel, UISportsShotrnLifeView> {
    REFLECT(UISportsShotrnLifeController, UIBase, FIELDS(m_NodeExist, m_NodeLost, m_Exist))

public:
    void SetExist(bool exist);
    bool exist() const { return m_Exist; }

private:
    void OnStart() override { Draw(); }
    void Draw();

    Ref<GameObject> m_NodeExist, m_NodeLost;
    bool m_Exist = true;
};

UI_PLAIN_PARTS(UISportsShotrnLifeCounter);

/// The lives, lost from the last.
class UISportsShotrnLifeCounterController
    : public UIController<UISportsShotrnLifeCounterModel, UISportsShotrnLifeCounterView> {
    REFLECT(UISportsShotrnLifeCounterController, UIBase, FIELDS(m_Lives))

public:
    void SetMaxLives(int count);
    void SetRemainingLives(int remainingLives);
    void OnChangeLife(int life) { SetRemainingLives(life); }

private:
    std::vector<Ref<UISportsShotrnLifeController>> m_Lives;
};

UI_PLAIN_PARTS(UISportsShotrnReloading);

/// The "reloading" sign, shown and hidden by `SetActive`.
class UISportsShotrnReloadingController
    : public UIController<UISportsShotrnReloadingModel, UISportsShotrnReloadingView> {
    REFLECT(UISportsShotrnReloadingController, UIBase, FIELDS(m_IsReloading))

public:
    void SetIsReloading(bool isReloading) { m_IsReloading = isReloading; }

private:
    bool m_IsReloading = false;
};

UI_PLAIN_PARTS(UISportsShotrnMissDrawer);

/// The "miss" that pops beside the lives when one is lost; it stands where each shooter's lives are drawn.
class UISportsShotrnMissDrawerController
    : public UIController<UISportsShotrnMissDrawerModel, UISportsShotrnMissDrawerView> {
    REFLECT(UISportsShotrnMissDrawerController, UIBase,
            FIELDS(m_TweenGroup, m_CurrentLife, m_IsInitialized, m_PopCount))

public:
    void Initialize(CharacterAlias::Id charaID, int currentLife);
    void OnChangeLife(int newLife);
    void Pop();
    void Open(Callback<> /*onOpened*/ = {}) override {}
    void Close(Callback<> /*onClosed*/ = {}) override {}
    /// The place of the pop for a character, (-170, -200) for one not in the table.
    static Vec3 PositionOf(CharacterAlias::Id charaID);

private:
    void OnFinished();

    Ref<Fwk::TweenGroup> m_TweenGroup;
    std::vector<Ref<Fwk::TweenAnimation>> m_TweenArray;
    int m_CurrentLife = 0;
    bool m_IsInitialized = false;
    int m_PopCount = 0;
};

UI_PLAIN_PARTS(UISportsShotrnResetButton);

/// Lifting the finger over it reloads and re-centres the aim.
class UISportsShotrnResetButtonController
    : public UIController<UISportsShotrnResetButtonModel, UISportsShotrnResetButtonView> {
    REFLECT(UISportsShotrnResetButtonController, UIBase, FIELDS(touchInside))

public:
    /// Whether a point of the screen, in logical pixels, lies on the button.
    bool IsInside(Vec2 screenPoint) const;
    void Reset() { touchInside = false; }

    bool touchInside = false;
};

UI_PLAIN_PARTS(UISportsShotrnLifeGuard);

/// The shield over the lives while the special runs.
class UISportsShotrnLifeGuardController
    : public UIController<UISportsShotrnLifeGuardModel, UISportsShotrnLifeGuardView> {
    REFLECT(UISportsShotrnLifeGuardController, UIBase)
};

/// The touch marker that shows once a match where to drag.
UI_INPUT_NAVI_TARGET(UISportsShotrnInputNaviTarget);

UI_PLAIN_PARTS(UISportsShotrnAim);

/// The reticle: it stays where it is while the shooter turns. It carries the magazine and the special's ring,
/// kicks at each shot, and grows while the aim power-up lasts. Its area's centre and half width are the circle
/// that targets are hit in.
class UISportsShotrnAimController : public UIController<UISportsShotrnAimModel, UISportsShotrnAimView>,
                                    public MessageReciever {
    REFLECT(UISportsShotrnAimController, UIBase,
            FIELDS(m_BulletCounter, m_ScaleTargetRectArray, m_Area, m_SPGaugeRateImage, m_CanvasGroup, m_TextBonusTime,
                   m_TimeTweenGroup, m_Additional, m_IsSpecial))

public:
    struct ShakeInfo {
        void Reset() { *this = {}; }
        bool enable = false;
        float timer = 0;
        float timerMax = 0;
        float magnitude = 0;
        Vec3 offset{0};
    };

    void Initialize(App::Sports::Shotrn::ShotrnSpecialManager& spManager);
    void RecieveMessage(MessageData& data) override;
    /// Keeps a running shake's time and offset.
    void ShakeEnable(float timer, float magnitude);
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    /// Through its alpha alone: it keeps updating.
    void SetActive(bool active);
    void SetActiveSpGaugeRate(bool active);
    void SetScaleAndPostiion(float scale);
    void AddScaleAndPosition(float additionalScale);
    void ResetScaleAndPosition() { m_Additional = false; }
    float GetAimAreaRadiusAtScreen() const;
    void SetBonusTime(float bonusTime);
    Ref<RectTransform> aimAreaRect() const;
    Ref<UISportsShotrnBulletCounterController> bulletCounter() const { return m_BulletCounter; }
    const ShakeInfo& shakeInfo() const { return m_ShakeInfo; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSpecialGaugeChanged(float rate);
    void UpdateShake();
    void UpdateSize();

    Vec3 m_Origin{0};
    float m_PrevTimerMax = 0;
    bool m_CalcAdditionalScale = false;
    bool m_Additional = false;
    bool m_IsSpecial = false;
    bool m_Started = false;
    std::vector<std::pair<Ref<RectTransform>, Vec2>> m_OriginScaleTargetRectDict;
    std::vector<std::pair<Ref<RectTransform>, Vec2>> m_AdditionalScaleTargetRectDict;
    Ref<UISportsShotrnBulletCounterController> m_BulletCounter;
    std::vector<Ref<RectTransform>> m_ScaleTargetRectArray;
    Ref<RectTransform> m_Area;
    Ref<Image> m_SPGaugeRateImage;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Label> m_TextBonusTime;
    Ref<Fwk::TweenGroup> m_TimeTweenGroup;
    ShakeInfo m_ShakeInfo;
    float m_AdditionalScale = 0;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutShotrn);

/// The clay-shooting layout: time left, announcements, the score against the opponents', the special gauge, the
/// lives and the miss pop, the special's combo, the notices, the touch marker, the reset button and the UFO's icon.
class UILayoutShotrnController : public UIController<UILayoutShotrnModel, UILayoutShotrnView, UISportsLayout>,
                                 public MessageReciever {
    REFLECT(UILayoutShotrnController, UISportsLayout,
            FIELDS(m_NodeTimer, m_TextTimer, m_Reloading, m_SPGuage, m_LifeCounter, m_Icon, m_RecordPoint, m_MissDrawer,
                   m_Combo, m_Evaluation, m_LifeGuard, m_InputNaviTarget, m_ResetButton, m_UFOIconNode, m_IsSpecial))

public:
    enum class AnnounceType { Start, SPAction, Finish };
    using AnnounceIndex = AnnounceType;

    void Initialize(App::Sports::Shotrn::ShotrnGameMetaDataManager& metaDataManager,
                    App::Sports::Shotrn::ShotrnSpecialManager& spManager);
    void RecieveMessage(MessageData& data) override;
    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) {
        SetActiveAnnounce(true);
        PlayAnnounceAt(ToInt(type), std::move(onFinish));
    }
    void PlayCombo(int comboCount, int reward);
    void ComboFadeOut();
    void SetTimer(float timeSec);
    void SetActiveTimer(bool active);
    void OnChangeScore(int newScore);
    void OnChangeSpecialGauge(float rate);

    Ref<Parts::UISportsShotrnReloadingController> reloading() const { return m_Reloading; }
    Ref<Parts::UISportsShotrnLifeCounterController> lifeCounter() const { return m_LifeCounter; }
    const std::vector<Ref<Common::UICommonIconChrController>>& icon() const { return m_Icon; }
    const std::vector<Ref<Parts::UISportsRecordPointController>>& recordPoint() const { return m_RecordPoint; }
    Ref<Parts::UISportsGaugeController> spGauge() const { return m_SPGuage; }
    Ref<Parts::UISportsShotrnMissDrawerController> missDrawer() const { return m_MissDrawer; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<Parts::UISportsShotrnLifeGuardController> lifeGuard() const { return m_LifeGuard; }
    Ref<Parts::UISportsShotrnInputNaviTargetController> inputNaviTarget() const { return m_InputNaviTarget; }
    Ref<Parts::UISportsShotrnResetButtonController> resetButton() const { return m_ResetButton; }
    Ref<Parts::UISportsShotrnUFOEfficacyIconNodeController> ufoIconNode() const { return m_UFOIconNode; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<GameObject> m_NodeTimer;
    Ref<Label> m_TextTimer;
    Ref<Parts::UISportsShotrnReloadingController> m_Reloading;
    Ref<Parts::UISportsGaugeController> m_SPGuage;
    Ref<Parts::UISportsShotrnLifeCounterController> m_LifeCounter;
    std::vector<Ref<Common::UICommonIconChrController>> m_Icon;
    std::vector<Ref<Parts::UISportsRecordPointController>> m_RecordPoint;
    Ref<Parts::UISportsShotrnMissDrawerController> m_MissDrawer;
    Ref<Parts::UISportsComboController> m_Combo;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsShotrnLifeGuardController> m_LifeGuard;
    Ref<Parts::UISportsShotrnInputNaviTargetController> m_InputNaviTarget;
    Ref<Parts::UISportsShotrnResetButtonController> m_ResetButton;
    Ref<Parts::UISportsShotrnUFOEfficacyIconNodeController> m_UFOIconNode;
    App::Timer m_ComboFadeOutTimer;
    bool m_ComboFadeOutRequset = false;
    bool m_IsSpecial = false;
};

UI_PLAIN_PARTS(UILayoutShotkn);

/// A bare layout that no match makes.
class UILayoutShotknController : public UIController<UILayoutShotknModel, UILayoutShotknView> {
    REFLECT(UILayoutShotknController, UIBase)
};

}  // namespace App::UI::Sports::Layout
