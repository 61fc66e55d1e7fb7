#pragma once

namespace App::Home::HomeConstants {

inline constexpr int StageAndQuestSaveDataMax = 1000;
inline constexpr int ReleaseStageMax = 6;
inline constexpr int ConditionStageMax = 6;
inline constexpr int CompletedMapAreaMax = 7;

/// One-shot events and explanations. Each has a status in the Home save record, where 0 is "not raised".
enum class EventGuideId {
    None,
    FirstClear,
    ChallengeLetterExplain,
    BadgeGet,
    BadgeExplain,
    AliasGet,
    AliasExplain,
    DailyChallengeExplain,
    SpActionGet,
    SpActionExplain,
    CharacterSelectExplain,
    Review,
    MordaxAttack,
    UnlockTpStageExplain,
    ChallengeExplain,
    PartnerPoint,
    AnalyticsTutorial,
    TpBoost0Explain = 18,
    TpBoost1Explain,
    BossGet,
    FirstFail,
    ClearStageAfter = 23,
    ClearAreaAfter,
    ClearNewArea,
    ClearLastBoss,
    Branch,
    Introduction,
    ChallengeLetterGet,
    FriendExplain,
    FriendGet,
    Comic,
    Advertising,
    Botsu0 = 36,
    NextStageExplain,
    ResultMaterialExplain,
    SportsBeforeCharacterSelect,
    BgmChangeExplain,
    FirstFriendList,
    FirstInteractionMark,
    FirstSpAction0,
    FirstSpAction1,
    ResultHelpExplain,
    Ending,
    ChallengeLetterFirstGet,
    AreaProgressWindow,
    /// The number of save slots.
    Max = 64,
};

/// The statuses of most guides.
inline constexpr int GUIDE_NONE = 0;
inline constexpr int GUIDE_DUE = 1;
inline constexpr int GUIDE_SHOWN = 2;

/// The status of a guide that has run its course.
int GetEventGuideStatusMax(EventGuideId eventGuideId);

/// Layer numbers of the home screen's UI.
enum UILayer : int {
    BackGround = 0,
    ScreenEffect = 1,
    Layout = 2,
    Player = 3,
    SeaBleeze = 10,
    Foreground = 49,
    PopupWindow = 50,
};

}  // namespace App::Home::HomeConstants

namespace App {
namespace HomeConstants = Home::HomeConstants;
using HomeConstants::EventGuideId;
}  // namespace App
