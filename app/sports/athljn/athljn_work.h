#pragma once

#include "app/general/message_sender.h"
#include "app/sports/athljn/athljn_meta_data.h"
#include "app/sports/athljn/athljn_timing.h"
#include "app/sports/athljn/athljn_ui_organizer.h"
#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Athljn {

class AthljnCameraOrganizer;
class AthljnDebugView;
class AthljnPlayer;
class AthljnRunUpTimingOrganizer;
class AthljnStageOrganizer;
class AthljnWarmUpTimingOrganizer;

/// The long jump's messages.
namespace AthljnMessageId {
enum : int {
    Preparation = 1000,
    StartWarmUp = 1001,
    StartRunUp = 1002,
    ResetGame = 1003,
    FarOver = 1004,
    Jump = 1005,
    Result = 1006,
    UserTapTimingOnRunUp = 1007,
    EvaluateRunUpTiming = 1008,
    CharacterLanding = 1009,
    UserTapTimingOnWarmUp = 1010,
    EvaluateWarmUpTiming = 1011,
    StartReplay = 1012,
    CharacterStepOnJumpPosOnReplay = 1013,
    CharacterJumpOnReplay = 1014,
    StartFinalRun = 1015,
    StartWait = 1016,
    CharacterFinishWarmUping = 1017,
    CharacterGetBarrier = 1018,
    Clap = 1019,
    RunUpEnter = 1020,
};
}

struct AthljnEvalTimingMessageData : MessageData {
    AthljnEvalTimingMessageData(int id, EvaluationType grade, float power)
        : MessageData(id), timmingEvaluation(grade), evaluationPower(power) {}

    EvaluationType timmingEvaluation = EvaluationType::Miss;
    float evaluationPower = 0;
};

struct AthljnRunUpEvalTimingMessageData : AthljnEvalTimingMessageData {
    AthljnRunUpEvalTimingMessageData(EvaluationType grade, float power, bool barrier)
        : AthljnEvalTimingMessageData(AthljnMessageId::EvaluateRunUpTiming, grade, power), hasBarrier(barrier) {}

    bool hasBarrier = false;
};

struct AthljnJumpMessageData : MessageData {
    AthljnJumpMessageData(int id, const JumpData& data) : MessageData(id), jumpData(data) {}

    const JumpData& jumpData;
};

struct AthljnResultMessageData : MessageData {
    explicit AthljnResultMessageData(bool lose) : MessageData(AthljnMessageId::Result), isLose(lose) {}

    bool isLose = false;
};

struct AthljnRunUpEnterMessageData : MessageData {
    explicit AthljnRunUpEnterMessageData(int count) : MessageData(AthljnMessageId::RunUpEnter), enterCount(count) {}

    int enterCount = 0;
};

struct AthljnClapMessageData : MessageData {
    AthljnClapMessageData(int count, int maxCount)
        : MessageData(AthljnMessageId::Clap), clapCount(count), clapMaxCount(maxCount) {}

    int clapCount = 0;
    int clapMaxCount = 0;
};

class AthljnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(AthljnSequenceInitializer, SportsSequenceInitializerBase)
};

/// The effects of the claps, the run-up, the take-off and the landing.
class AthljnEffectOrganizer : public SportsEffectOrganizerBase {
public:
    /// Moves the effect onto the HUD, into the middle of `part`.
    void AttachUI(EffectTable::ID id, const Ref<Transform>& part) const;

private:
    void OnRegisterEffects() override;
};

/// The effects that a long jump would keep ready beside its organizer's; it loads none of them.
struct AthljnEffectCache {
    static constexpr std::array Table{EffectTable::ID::SPARK_LOOP};
};

/// What the phase, the jumper, the organizers and the cameras of one attempt share.
class AthljnWork : public EventWork<AthljnWork> {
    REFLECT(AthljnWork, WorkBase)

public:
    static constexpr RecordTypeAlias::Id scoreFormat = RecordTypeAlias::Id::DistanceType_XX_XX_XXX;
    static constexpr int TutorialID1 = 1060, TutorialID2 = 1061, TutorialID3 = 1062, TutorialID4 = 1063;

    Ref<AthljnPlayer> user() const { return player.empty() ? nullptr : player.front(); }
    /// Looks up the layers of the jumper's capsule and of the air objects, and adds the debug view.
    void Initialize();

    std::vector<Ref<AthljnPlayer>> player;
    Ref<AthljnParameter> parameter;
    SportsRankOrganizer rankOrganizer;
    AthljnUIOrganizer uiOrganizer;
    AthljnEffectOrganizer effectOrganizer;
    Ref<AthljnCameraOrganizer> cameraOrganizer;
    Ref<AthljnRunUpTimingOrganizer> runUpTimingOrganizer;
    Ref<AthljnWarmUpTimingOrganizer> warmUpTimingOrganizer;
    Ref<AthljnStageOrganizer> stageOrganizer;
    Ref<AthljnDebugView> debugView;
    int playerLayer = 0;
    int objectLayer = 0;
    std::shared_ptr<AthljnMetaDataManager> metaDataManager;
    Ref<Sound::AisacController> crowdController;
    Ref<Sound::AisacController> bgmController;
    /// A challenge letter's markers of the take-off and the landing.
    Ref<GameObject> crossingOverGhostViewController, landingOverGhostViewController;
};

}  // namespace App::Sports::Athljn
