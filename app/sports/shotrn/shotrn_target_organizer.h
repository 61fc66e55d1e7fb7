#pragma once

#include "app/sports/common/random/random_weight_choicer.h"
#include "app/sports/shotrn/shotrn_target.h"
#include "framework/core/game_object_organizer.h"

namespace App::UI::Sports::Parts {
class UISportsShotrnAimController;
}

namespace App::Sports::Shotrn {

class ShotrnUFO;
class ShotrnUFOPathController;

/// Every target of a match, in pools made at the start: hands out idle clays for volleys, tests shots against the
/// HUD's reticle, marks targets in the special, and pays the early bonus.
class ShotrnTargetOrganizer : public Component {
    REFLECT(ShotrnTargetOrganizer, Component, FIELDS(m_TargetArray, m_UFO))

public:
    using AimController = UI::Sports::Parts::UISportsShotrnAimController;
    static constexpr int POOL_CLAY_NUMBER = 8;
    static constexpr const char* CLAY_PINK_RESOURCE_ADDRESS = "Prefabs/Objects/o_shortn_clay01";
    static constexpr const char* CLAY_GREEN_RESOURCE_ADDRESS = "Prefabs/Objects/o_shotrn_clay02";
    static constexpr const char* CLAY_BLUE_RESOURCE_ADDRESS = "Prefabs/Objects/o_shotrn_clay03";
    static constexpr const char* CLAY_BLACK_RESOURCE_ADDRESS = "Prefabs/Objects/o_shotrn_clay05";
    static constexpr const char* UFO_PATH_RESOURCE_ADDRESS = "Prefabs/PathData/UFOPathController";
    static constexpr const char* FLIT_VANE_RESOURCE_ADDRESS = "Prefabs/Objects/o_flitvane";
    /// Every target's radius for the hit test, in world units.
    static constexpr float HIT_RADIUS = 0.015f;

    Task Setup(Ref<ShotrnEffectOrganizer> effectOrganizer, Ref<AimController> aimController, bool isExtra,
               bool spawnFlitvane, const ShotrnExtraParameter& extraParameter, const ShotrnUFOParameter& ufoParameter,
               const ShotrnEarlyShotBonusParameter& earlyShotBonusParameter, Callback<Ref<ShotrnTargetBase>> onHit,
               Callback<Ref<ShotrnClay>> onLostClay);

    /// The first idle clay of the kind, now waiting for its launch; none when all are busy.
    Ref<ShotrnClay> GetIdleClay(TargetType type);
    void GetRandomIdleClay(std::vector<Ref<ShotrnClay>>& clayArray, bool isExtra, bool spawnFlitvane,
                           TargetType ignoreTargetType);
    Ref<ShotrnUFO> ufo() const { return m_UFO; }
    Ref<ShotrnUFO> GetUFO() const { return m_UFO; }
    void HitCheckAllTarget();
    void MightMarkAllTarget();
    void HitCheckAllMarkedTarget();
    /// The bonus of a hit after `flyTime` seconds of flight, in points.
    float CalcEarlyBonus(TargetType type, float flyTime) const;
    bool IsAllTargetIdleState() const;
    bool IsAllClayIdleState(TargetType type) const;
    bool IsClayFly() const;
    void SetTargetMoveEnable(bool enable) { ShotrnTargetBase::SetEnableMove(enable); }
    void ResetTargetState();
    void Release();
    const std::vector<Ref<ShotrnTargetBase>>& targets() const { return m_TargetArray; }

    /// Whether a target's circle on the HUD meets the reticle's.
    /// Whether two circles on the screen, centre and radius each, overlap or touch.
    static bool IsIntersectedCircles(Vec2 centerA, float radiusA, Vec2 centerB, float radiusB) {
        return glm::distance(centerA, centerB) <= radiusA + radiusB;
    }
    bool IsUnderAim(const ShotrnTargetBase& target) const;
    /// Loads the clays' icon; the match does not ask for it.
    Task LoadIconSetting();
    Ref<ShotrnClayIconSetting> iconSetting() const { return m_IconSetting; }

private:
    void OnLostClay(Ref<ShotrnClay> clay) { m_OnLostClay(clay); }
    void RequestTargets(const char* address, int count, int score, TargetType type, bool addClay);
    Task LoadExtraResources(const ShotrnExtraParameter& extraParameter, const ShotrnUFOParameter& ufoParameter);
    void AddTarget(Ref<ShotrnTargetBase> target, int score, TargetType type);

    std::vector<Ref<ShotrnTargetBase>> m_TargetArray;
    Ref<GameObject> m_TargetRoot;
    Ref<AimController> m_AimController;
    ShotrnEarlyShotBonusParameter m_EarlyShotBonusParameter;
    Callback<Ref<ShotrnClay>> m_OnLostClay;
    Callback<Ref<ShotrnTargetBase>> m_OnHit;
    Ref<ShotrnUFO> m_UFO;
    RandomWeightChoicer<TargetType> m_TargetChoicer;
    Ref<ShotrnEffectOrganizer> m_EffectOrganizer;
    Ref<ShotrnUFOPathController> m_PathController;
    Ref<ShotrnClayIconSetting> m_IconSetting;
    std::vector<Fwk::GameObjectHandlePtr> m_Handles;
    int m_ExpectedCount = 0;
};

}  // namespace App::Sports::Shotrn
