#pragma once

// The small widgets that the quest layouts share: banners, the countdown timer, the heart that bounces on a miss and
// a sign that differs for Japanese, and the poses of a quest's host.

#include "app/ui/common/ui_element.h"
#include "engine/core/curve.h"

namespace App::UI::Quest {

/// Turns a number into decimal characters without building a text. The same array comes back on every call.
class Num6DigitToCharArray {
public:
    /// `digits` is how many characters of the result to use, from its start; the number is clamped to 0..999999.
    const std::array<char, 6>& Get(int num, int& digits);

private:
    static constexpr std::array<int, 6> sizeTable{10, 100, 1000, 10000, 100000, 1000000};

    int m_CharIndex = 0;
    std::array<char, 6> m_NumArray{};
};

/// A quest host's three poses, one shown at a time: at ease while play stands, glad at a success and downcast at a
/// miss while its moment lasts.
struct UIQuestHostPoses {
    REFLECT_RECORD(FIELDS(m_Idle, m_Right, m_Wrong))
    enum class Pose { Idle, Right, Wrong };

    void Show(Pose pose) const;

    Ref<GameObject> m_Idle, m_Right, m_Wrong;
};

UI_PLAIN_PARTS(UIQuestAnnounce);

/// A banner that pops in, and hides again as soon as its opening has played.
class UIQuestAnnounceController : public UIController<UIQuestAnnounceModel, UIQuestAnnounceView> {
    REFLECT(UIQuestAnnounceController, UIBase, FIELDS(m_Texts, m_TextPros, m_SoundType))

public:
    enum class SoundType { None, Start };

    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void SetText(const std::string& text);
    static int To(SoundType soundType);

    /// Shows banner `index` of `announces`, hides the others, and calls `onFinish` once it has played and hidden; at
    /// once for an index outside the array or an absent entry.
    static void Play(int index, std::span<const Ref<UIQuestAnnounceController>> announces, Callback<> onFinish);
    static void Play(int index, const std::string& text, std::span<const Ref<UIQuestAnnounceController>> announces,
                     Callback<> onFinish);

private:
    static void Play(int index, const std::string* text, std::span<const Ref<UIQuestAnnounceController>> announces,
                     Callback<> onFinish);

    std::vector<Ref<Label>> m_Texts, m_TextPros;
    SoundType m_SoundType = SoundType::None;
};

/// The time left, in whole seconds and as a draining ring. Redraws only what changed.
class UIQuestTimer : public Component {
    REFLECT(UIQuestTimer, Component, FIELDS(m_TextTimer, m_ImageTimer))

public:
    void SetTime(float elapsedTime, float limitTime);

private:
    int m_PrevRemainingTime = -1;
    float m_PrevFillAmount = -1.0f;
    Num6DigitToCharArray m_6DigitToCharArray;
    Ref<Label> m_TextTimer;
    Ref<Image> m_ImageTimer;
};

/// The heart of the lives counter, which jumps and swells on a miss, in real time so that it plays through a pause.
class UIQuestHeartIcon : public Component {
    REFLECT(UIQuestHeartIcon, Component,
            FIELDS(m_AnimationCurveLifePositionY, m_AnimationCurveLifeScale, m_TransformLife))

public:
    void PlayDamageAnimation();
    bool isPlaying() const { return m_LifeAnimationPlaying; }

private:
    void OnUpdate() override;

    bool m_LifeAnimationPlaying = false;
    float m_LifeAnimationElapsedTime = 0.0f;
    Curve m_AnimationCurveLifePositionY = Curve::Linear(0, 0, 1, 1);
    Curve m_AnimationCurveLifeScale = Curve::Linear(0, 0, 1, 1);
    Ref<Transform> m_TransformLife;
};

/// Shows one sign for Japanese and another for the other languages.
class UIQuestCollect : public UIBase {
    REFLECT(UIQuestCollect, UIBase, FIELDS(m_NodeSignJapan, m_NodeSignOtherCountry))

private:
    void OnCreate() override;

    Ref<GameObject> m_NodeSignJapan, m_NodeSignOtherCountry;
};

}  // namespace App::UI::Quest
