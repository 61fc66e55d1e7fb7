#pragma once

// The climb's HUD: the height reached, the time left, the race bar against the rival's curve, the start banner, the
// banners of the distance left and the explanation panel. It decides nothing; the quest's states drive it.

#include "app/general/message_sender.h"
#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Slider;
}

namespace Fwk {
class TweenGroup;
}

namespace App::UI::QuestJumpHopper {

using Sequence::QuestJumpHopper::DataModels::RivalData;

enum class AnnouceType { Start = 0 };
enum class AnnounceIndex { Start = 0, RemaingDistance = 1, RemaingDistanceLittle = 2 };

/// The distance banners: each hundred left once, as the rounded distance first drops below it, and the last banner
/// once below fifty. Heights are in the HUD's units.
class DistanceAnnouncer {
public:
    static constexpr int ANNOUNCE_LITTLE_METER = 50;
    static constexpr int ANNOUNCE_METER = 100;

    struct Announce {
        AnnounceIndex index = AnnounceIndex::RemaingDistance;
        /// The hundreds for `RemaingDistance`.
        int meter = 0;
    };
    /// The banner due in this frame, if any; each is due once a run.
    std::optional<Announce> Update(float startHeight, float currentHeight, float goalHeight);

private:
    std::set<int> m_AnnouncedMeter;
};

/// The player's and the rival's markers on the bar.
class UIQuestJumpHopperProgressBar : public Component {
    REFLECT(UIQuestJumpHopperProgressBar, Component, FIELDS(m_SliderPlayer, m_SliderOpponent, m_RivalData))

public:
    void SetProgressPlayer(float value01);
    /// The rival stands at its curve's value for that share of the time.
    void SetProgressOpponent(float value01);

private:
    Ref<Slider> m_SliderPlayer;
    Ref<Slider> m_SliderOpponent;
    std::shared_ptr<RivalData> m_RivalData;
};

/// What the layout keeps between frames.
class UIQuestJumpHopperLayoutModel : public Component {
    REFLECT(UIQuestJumpHopperLayoutModel, Component)

public:
    static constexpr int EMPTY_HEIGHT = std::numeric_limits<int>::min();

    /// −1 when made, `EMPTY_HEIGHT` once emptied.
    int m_CacheHeight = -1;
    DistanceAnnouncer m_Announcer;
    Quest::Num6DigitToCharArray m_6DigitToCharArray;
};

class UIQuestJumpHopperLayoutView : public Fwk::UIView<UIQuestJumpHopperLayoutModel> {
    REFLECT(UIQuestJumpHopperLayoutView, Component,
            FIELDS(m_TextHeight, m_NodeTimer, m_Timer, m_ProgressBar, m_NodeHeight, m_NodeAnnounces, m_Announces,
                   m_ExplainSetting))

public:
    struct ExplainSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_TweenGroup))
        void Show() const;
        void Setup() const;

        Ref<GameObject> m_Node;
        Ref<Fwk::TweenGroup> m_TweenGroup;
    };

    void SetHeightEmpty();
    void SetHeight(float height);
    void SetTime(float elapsedTime, float limitTime);
    void SetProgressPlayer(float value01);
    void SetProgressOpponent(float value01);
    void SetActiveProgressBar(bool active);
    void ShowExplain() const { m_ExplainSetting.Show(); }
    void HideExplain() const { m_ExplainSetting.Setup(); }
    void PlayAnnounce(AnnounceIndex index, const std::string* text, Callback<> onFinish);
    void HideAnnounces();
    const Ref<Label>& textHeight() const { return m_TextHeight; }
    const Ref<UIQuestJumpHopperProgressBar>& progressBar() const { return m_ProgressBar; }
    const Ref<GameObject>& nodeTimer() const { return m_NodeTimer; }
    const Ref<GameObject>& nodeHeight() const { return m_NodeHeight; }

private:
    Ref<Label> m_TextHeight;
    Ref<GameObject> m_NodeTimer;
    Ref<Quest::UIQuestTimer> m_Timer;
    Ref<UIQuestJumpHopperProgressBar> m_ProgressBar;
    Ref<GameObject> m_NodeHeight;
    Ref<GameObject> m_NodeAnnounces;
    std::vector<Ref<Quest::UIQuestAnnounceController>> m_Announces;
    ExplainSetting m_ExplainSetting;
};

class UIQuestJumpHopperLayoutController
    : public Fwk::UIController<UIQuestJumpHopperLayoutModel, UIQuestJumpHopperLayoutView> {
    REFLECT(UIQuestJumpHopperLayoutController, UIBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/QuestJumpHopper/UIQuestJumpHopperLayout";
    static constexpr int TEXT_REMAINING_DISTANCE = 5550;

    /// On the main layer 0, at the sequence level.
    static Fwk::ResourceHandlePtr Create(Callback<Ref<UIQuestJumpHopperLayoutController>> onFinish);
    static void Destory(Ref<UIQuestJumpHopperLayoutController>& controller, Fwk::ResourceHandlePtr& handle);

    /// Banners hidden, height and timer hidden, both markers at the start, the explanation hidden.
    void Setup();
    void SetHeightEmpty() { m_View->SetHeightEmpty(); }
    /// Rounded halves away from zero; the label changes only with the rounded value.
    void SetHeight(float height) { m_View->SetHeight(height); }
    /// Hidden without a positive limit.
    void SetTime(float elapsedTime, float limitTime) { m_View->SetTime(elapsedTime, limitTime); }
    void SetProgressPlayer(float value01) { m_View->SetProgressPlayer(value01); }
    void SetProgressOpponent(float value01) { m_View->SetProgressOpponent(value01); }
    void SetActiveProgressBar(bool active) { m_View->SetActiveProgressBar(active); }
    /// The race bar at the top, for a lesson that speaks of it.
    LessonSubjects progressBar() const {
        if (!m_View->progressBar()) return {};
        return {m_View->progressBar()->transform()};
    }
    void ShowExpalain() { m_View->ShowExplain(); }
    void ShowAnnounce(AnnouceType type, Callback<> onFinish = {});
    void ShowAnnounceRemainingDistance(float startHeight, float currentHeight, float goalHeight);
    /// A screen point in the layout's own rectangle; (0, 0) when it cannot be converted.
    Vec2 ScreenPointToLocal(Vec2 screenPoint) const;
    /// Whether a point of the world shows in the main camera's view below the cards at the top of the HUD, where the
    /// player can see it.
    bool ShowsBelowHud(Vec3 point) const;
    /// Whether all that `thing` draws shows so, by the corners of its renderers' bounds; false when it draws nothing.
    bool ShowsWhollyBelowHud(const GameObject& thing) const;
};

}  // namespace App::UI::QuestJumpHopper
