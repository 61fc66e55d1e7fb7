#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/karinn_layout.h"

namespace App::Sports::Karinn {

/// The only way to the karate HUD. Its parts show and hide as one group, filtered by a visibility set, and each
/// fighter's values go to that fighter's parts: the user (player 0) owns the rank score, the combo, the acquired
/// points and the SP button.
class KarinnUIOrganizer : public EventLayoutOrganizer<UI::Sports::Layout::UILayoutKarinnController> {
public:
    using Layout = UI::Sports::Layout::UILayoutKarinnController;
    using ButtonType = Layout::ButtonType;
    using AnnounceType = Layout::AnnounceType;

    enum class Part {
        None = 0,
        ChallengeScore = 1,
        Controller = 2,
        GaugeP1 = 4,
        GaugeP2 = 8,
        Scoreboard = 16,
        ScoreGauge = 32,
        RankingScore = 64,
        All = 127,
    };
    enum class PlayNoticeType { FirstAttack, Parry, CriticalAttack, CounterBreak };

    /// A set of parts.
    class Visibility {
    public:
        void Set(Part part) { m_Part |= int(part); }
        void Set(Part part, bool value) { value ? Set(part) : Unset(part); }
        void Unset(Part part) { m_Part &= ~int(part); }
        bool HasAND(Part part) const { return (m_Part & int(part)) == int(part); }
        bool HasOR(Part part) const { return (m_Part & int(part)) != 0; }

    private:
        int m_Part = int(Part::All);
    };

    using EventLayoutOrganizer::Initialize;
    /// Once the fighters exist: their faces, the points' maximum, and the gauges of those who have the special.
    void Initialize(const std::array<int, 2>& characterIds, int maxPoint, const std::array<bool, 2>& gauges);
    void SetActive(bool value);
    void SetChallengeScore(int value);
    void SetOnlyScoreVisibility();
    bool GetButtonDown(ButtonType type) const { return m_Layout && m_Layout->GetButtonDown(type); }
    bool GetButtonPressed(ButtonType type) const { return m_Layout && m_Layout->GetButtonPressed(type); }
    bool GetButtonUp(ButtonType type) const { return m_Layout && m_Layout->GetButtonUp(type); }
    void PlayAnnounce(AnnounceType type);
    void PlayLayoutAnimation(Callback<> onFinish);
    void SkipLayoutAnimation();
    /// Hides the opening panels of a letter or a chain.
    void StopLayoutAnimation();
    void SetPoint(int playerIndex, int totalPoint, int additionalPoint);
    void SetScore(int playerIndex, int totalScore, int additionalScore = 0);
    /// `value` from 0 to 1; a full gauge makes the user's SP button usable.
    void SetGauge(int playerIndex, float value);
    void PlayCombo(int playerIndex, int value);
    void StopCombo(int playerIndex);
    void PlayPlaySkillNotice(int playerIndex, PlayNoticeType playNoticeType);
    void StopPlaySkillNotice(int playerIndex);
    static int NoticeTextOf(PlayNoticeType playNoticeType);

    const Visibility& visibility() const { return m_Visibility; }

private:
    Task OnInitializeUI() override;
    void ShowPart(Part part, bool value);

    Visibility m_Visibility;
};

}  // namespace App::Sports::Karinn
