#pragma once

// The pieces of the result screen's reward roll, as its template wires them.

#include "app/general/constants.h"
#include "framework/ui_system/tween/graphic_tweens.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Common {
class UICommonIconProfileController;
}

namespace App::UI::Sports::Results {

/// What a roll shows. Boosts are percentages.
struct RewardValues {
    std::array<int, Constants::MaterialTypeMax> materials{};
    int currentTp = 0;
    int nextTp = 0;
    /// 0 for none.
    int profileIconId = 0;
    int boostTpValue = 0;
    int boostSpiritValue = 0;
};

/// The pauses of the roll, in seconds.
struct AnimationSetting {
    REFLECT_RECORD(FIELDS(m_IntervalAppear, m_TimeFromAppearToCountUp, m_IntervalCountup,
                          m_TimeFromCountUpToProfileIcon, m_TimeFromProfileIconToButton))

    float m_IntervalAppear = 0.1f;
    float m_TimeFromAppearToCountUp = 1;
    float m_IntervalCountup = 0.1f;
    float m_TimeFromCountUpToProfileIcon = 1;
    float m_TimeFromProfileIconToButton = 1;
};

struct ProfileIconSetting {
    REFLECT_RECORD(FIELDS(m_TweenGroup, m_NodeProfileIcon, m_Icon))
    void Setup(int profileIconId) const;

    Ref<Fwk::TweenGroup> m_TweenGroup;
    Ref<GameObject> m_NodeProfileIcon;
    Ref<Common::UICommonIconProfileController> m_Icon;
};

/// The TP balance, the gain beside it (the second text and boost count), and the gain's popup (the first).
struct TpSetting {
    REFLECT_RECORD(FIELDS(m_AppearanceTweenGroup, m_TweenCount, m_TweenCountUpBoost1, m_TweenCountUpBoost2,
                          m_AcquisitionTpTweenGroup, m_TextAcquisitionTp, m_TextAcquisitionTp2))
    void Setup(int currentTp, int nextTp, int boostValue);
    void Appear() const;
    void CountUp() const;
    void Skip() const;

    /// The gain, and what it was before the boost.
    int m_AcquisitionTp = 0;
    int m_OriginalAxquisitionTp = 0;
    Ref<Fwk::TweenGroup> m_AppearanceTweenGroup, m_AcquisitionTpTweenGroup;
    Ref<Fwk::TweenNumber> m_TweenCount, m_TweenCountUpBoost1, m_TweenCountUpBoost2;
    Ref<Label> m_TextAcquisitionTp, m_TextAcquisitionTp2;
};

struct MaterialSetting {
    REFLECT_RECORD(FIELDS(m_Node, m_AppearanceTweenGroup, m_TweenCount))
    void Setup(int count);
    void CountUp() const;
    void Skip() const;

    bool active = true;
    Ref<GameObject> m_Node;
    Ref<Fwk::TweenGroup> m_AppearanceTweenGroup;
    Ref<Fwk::TweenNumber> m_TweenCount;
};

/// The spirit boost is that of the materials.
struct BoostSetting {
    REFLECT_RECORD(FIELDS(m_AppearanceTweenGroup, m_NodeBoostTp, m_NodeBoostSpirit, m_TextBoostTp, m_TextBoostSpirit))
    void Setup(int boostTpValue, int boostSpiritValue) const;

    Ref<Fwk::TweenGroup> m_AppearanceTweenGroup;
    Ref<GameObject> m_NodeBoostTp, m_NodeBoostSpirit;
    Ref<Label> m_TextBoostTp, m_TextBoostSpirit;
};

struct RewardSetting {
    REFLECT_RECORD(FIELDS(m_ProfileIconSetting, m_AnimationSetting, m_TpSetting, m_BoostSetting, m_MaterialSettings))
    void Setup(const RewardValues& values);
    void Skip() const;

    ProfileIconSetting m_ProfileIconSetting;
    AnimationSetting m_AnimationSetting;
    TpSetting m_TpSetting;
    BoostSetting m_BoostSetting;
    std::array<MaterialSetting, Constants::MaterialTypeMax> m_MaterialSettings;
};

}  // namespace App::UI::Sports::Results
