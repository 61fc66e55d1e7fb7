/*
 * Sets up and directs an Athhun race on top of the code that the track events share. The
 * initializer owns the hurdle parameters, and the play phase builds lanes, hurdles and marks
 * through the shared AthhunWork. During the race the phase works as a switchboard: messages come
 * in, and it turns them into input prompts, camera blends and combo displays on the organizers
 * that AthhunWork holds.
 */
#include "app/sports/athhun/athhun_play_phase.h"

#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/athhun/athhun_camera.h"
#include "app/sports/athhun/athhun_stadium_root.h"
#include "app/sports/athhun/athhun_work.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_player_effects.h"

namespace App::Sports::Athhun {

REGISTER(AthhunSequenceInitializer);

Task AthhunSequenceInitializer::Initialize() {
    m_HurdleParameter = SportsInformation::sportsSequence()->gameObject()->AddComponent<AthhunHurdleParameter>();
    co_await NextTick();
}

void AthhunSequenceInitializer::Release() {
    Destroy(m_HurdleParameter);
}

REGISTER(AthhunPlayPhase);

std::vector<EffectTable::ID> AthhunEffectCache::Table() {
    using enum CharacterAlias::Id;
    std::vector<EffectTable::ID> table = TrackPlayerEffects::ListFor({Tavrin, Brugo, Dastro, Korrin, Harlo, Ostrel});
    // The special landing dash plays this one whoever the character is, so it is added apart from
    // the characters' own effects.
    table.push_back(EffectTable::ID::LANDING);
    return table;
}

TrackPlayPhase::GoalLine AthhunPlayPhase::GetGoalLine() const {
    return GoalLineOf<AthhunStadiumRoot>();
}

Task AthhunPlayPhase::CreateCourse() {
    AthhunWork& work = AthhunWork::instance();
    co_await work.trackLaneController().Initialize(work.parameter());
    // Registered before the creation is awaited, so the release is already in place if the phase
    // ends while hurdles are still being made. The lanes come first because hurdles and marks are
    // both built from their controller.
    ReleaseAtEnd(Bind(&work.course(), &AthhunCourse::ReleaseHurdleObject));
    co_await work.course().CreateHurdleObject(&work.trackLaneController(), work.parameter());
    if (IsDispHurdleMark()) co_await work.course().CreateHurdleMark(&work.trackLaneController());
}

bool AthhunPlayPhase::IsDispHurdleMark() {
    return SportsInformation::IsBootStatus(SportsBootStatus::Bit::DebugTitleBoot) ||
           SportsInformation::bootParameter().stageId == StageAndQuestDataUtility::ConvertStageAndQuestId(1, 1);
}

void AthhunPlayPhase::StateGoalEnter() {
    TrackPlayPhase::StateGoalEnter();
    PlayGoalBgm();
}

void AthhunPlayPhase::OnRecieveMessage(MessageData& data) {
    using namespace AthhunMessageId;
    using UI::Sports::Parts::InputNaviType;
    AthhunWork& work = AthhunWork::instance();
    const AthhunUIOrganizer& ui = work.uiOrganizer();
    // The shared track handling sees the message first; the cases below add to it and do not
    // replace it.
    TrackPlayPhase::OnRecieveMessage(data);
    switch (data.id) {
        case MessageId::Goal: m_StatusBit.Set(Status::GoalRequest); return work.course().ReleaseHurdleMark();
        case PlayJumpNavi: return ui.inputNavi()->Play(InputNaviType::Touch, false);
        case PlayJumpSpecialNavi: return ui.inputNavi()->Play(InputNaviType::Again, true);
        case StartJumpSpringCamera: return work.cameraOrganizer()->Blend(AthhunCameraType::JumpSpring);
        case StartJumpSpringCamera2: return work.cameraOrganizer()->Blend(AthhunCameraType::JumpSpring2);
        case EndJumpSpringCamera: return work.cameraOrganizer()->Blend(AthhunCameraType::Race);
        case EvaluationHurdleSuccessCombo:
            return ui.combo0()->Play(data.As<EvaluationHurdleSuccessComboData>()->comboCount);
        case EvaluationHurdleLandSpActionDashCombo:
            return ui.combo1()->Play(data.As<EvaluationHurdleLandSpActionDashComboData>()->comboCount);
        case StopComboUI: return ui.HideCombos();
        default: return;
    }
}

}  // namespace App::Sports::Athhun
