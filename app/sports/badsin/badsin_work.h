#pragma once

#include "app/data/alias/se_alias.h"
#include "app/sports/badsin/badsin_game_status.h"
#include "app/sports/badsin/object/badsin_court.h"
#include "app/sports/common/character/character_base.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/badsin_layout.h"
#include "app/ui/sports/parts/input_guide.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports {
class BadsinReceiveSign;
}

namespace App::Sports::Badsin {

class BadsinCameraOrganizer;
class BadsinFallPointSign;
class BadsinParameter;
class BadsinPlayer;
class BadsinShuttle;

/// Badminton needs nothing before its stadium.
class BadsinSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(BadsinSequenceInitializer, SportsSequenceInitializerBase)
};

/// The flags of the play phase.
enum class BadsinPlayPhaseStatus {
    None,
    WaitedForCrossFadeToPlayOnFirstFrame,
    TookShuttle,
    FirstPlay,
    NeedShowScoreboard,
    NeedShowServiceOver,
    RecordingTime,
    Blur
};

/// A hit, and the flight that it starts.
struct BadsinShotData : MessageData {
    BadsinShotData(Ref<BadsinPlayer> hitter, const BadsinOrbitComputeResult& flight)
        : MessageData(BadsinMessageId::Impact), who(hitter), result(flight) {}

    Ref<BadsinPlayer> who;
    BadsinOrbitComputeResult result;
};

/// Where and when a player will meet the shuttle, and with which stroke. Times count from the shuttle's last impact.
struct BadsinReceiveSimulateResult {
    float meetingTimeFromImpact = 0;
    BadsinShotVariation shotVariation = BadsinShotVariation::ForeHighCenter;
    Vec3 destination{0};
    /// Negative when no boost dash is needed.
    float boostStartTimeFromImpact = -1;
};

/// A request to return the shuttle. A computer forces its grade; the user's is read from where the shuttle is.
struct BadsinReceiveData : BadsinPadData {
    BadsinReceiveData(float padX, float padY, bool flick, int level, const BadsinReceiveSimulateResult& plan,
                      BadsinReceiveRange range = BadsinReceiveRange::Outside)
        : BadsinPadData(BadsinMessageId::Shot, padX, padY, flick, level), result(plan), forceRange(range) {}

    BadsinReceiveSimulateResult result;
    BadsinReceiveRange forceRange = BadsinReceiveRange::Outside;
};

struct EvaluationStartData : MessageData {
    explicit EvaluationStartData(UI::Common::EvaluationType grade)
        : MessageData(BadsinMessageId::EvaluationStart), evaluation(grade) {}

    UI::Common::EvaluationType evaluation = UI::Common::EvaluationType::Perfect;
};

struct BadsinBoostDashData : MessageData {
    BadsinBoostDashData(int messageId, Ref<BadsinPlayer> dasher) : MessageData(messageId), user(dasher) {}

    Ref<BadsinPlayer> user;
};

namespace BadsinUtility {
/// Starts the sound again even while it plays.
void Play(SeAlias::Id id);
}  // namespace BadsinUtility

/// A judge robot beside the court, which watches the shuttle from the first rally on.
class BadsinJudge : public CharacterBase, public MessageReciever {
    REFLECT(BadsinJudge, CharacterBase)

public:
    void RecieveMessage(MessageData& data) override;

private:
    void OnCreate() override;
    void OnCharacterUpdate() override;

    bool m_IsWatching = false;
};

/// The HUD: its layout and the touch guide, with the opening panels of a letter or a chain.
class BadsinUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutBadsinController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;

    Task Create();
    void SetActive(bool active);

    Ref<Layout> layout() const { return m_Layout; }
    Ref<InputNavi> inputNavi() const { return m_InputNavi; }
    Ref<UI::Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }

private:
    void InitializeUI();

    Ref<Layout> m_Layout;
    Ref<InputNavi> m_InputNavi;
    Ref<UI::Common::UICommonEvaluationController> m_Evaluation;
};

/// What a badminton play shares: the two players, the shuttle, the court, the score, the signs, the HUD and the
/// cameras. The user is player 0 on the half with z >= 0, the computer player 1.
class BadsinWork : public WorkBase {
    REFLECT(BadsinWork, WorkBase, FIELDS(challengeRankingScore, rallyTime, totalPlayTime))

public:
    /// Empty outside a badminton play.
    static Ref<BadsinWork> instance() { return s_Instance; }

    /// The other of the two players.
    Ref<BadsinPlayer> GetRival(int index) const;

    Ref<BadsinCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    BadsinUIOrganizer& uiOrganizer() { return *m_UIOrganizer; }
    BadsinGameStatus& gameStatus() { return m_GameStatus; }
    const BadsinGameStatus& gameStatus() const { return m_GameStatus; }
    BadsinCourt& court() { return m_Court; }
    const BadsinCourt& court() const { return m_Court; }
    BadsinRankingScore& rankingScore() { return m_RankingScore; }

    std::vector<Ref<BadsinPlayer>> player;
    Ref<BadsinParameter> parameter;
    Ref<BadsinShuttle> shuttle;
    std::shared_ptr<BadsinFallPointSign> fallPointSign;
    std::shared_ptr<BadsinReceiveSign> receiveSign;
    /// Marks the predicted landing point, for the play camera.
    Ref<GameObject> fallPointLocator;
    /// What the received letter's user scored; 0 without a letter.
    int challengeRankingScore = 0;
    Ref<Sound::AisacController> crowd;
    float rallyTime = 0;
    float totalPlayTime = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<BadsinWork> s_Instance;

    Ref<BadsinCameraOrganizer> m_CameraOrganizer;
    std::unique_ptr<BadsinUIOrganizer> m_UIOrganizer = std::make_unique<BadsinUIOrganizer>();
    BadsinGameStatus m_GameStatus;
    BadsinCourt m_Court;
    BadsinRankingScore m_RankingScore;
};

}  // namespace App::Sports::Badsin
