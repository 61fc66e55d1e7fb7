/*
 * Looks up, arms and plays the stories tied to stages. A check finds the table row for a stage and
 * an occasion and, if asked, keeps its id and type; Start then turns both into fades, music and
 * auto-play settings for the talk event, and End lets go of the id. The callbacks for the covered
 * screen must be set before Start, which hands them over with the parameters.
 */
#include "app/sequence/home/story_manager.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/home/clear_event.h"
#include "app/story/talk_event_manager.h"
#include "schema/master_data/story.pb.h"

namespace App::Home {
namespace {

namespace Save = AppSaveDataUtility;
using FadeType = AppFade::FadeType;
using StoryType = StoryManager::StoryType;

constexpr int INTRODUCTION_STORY = 1020;

void SetFades(TalkEvent::Parameter& parameter, StoryType type, const masterData::storyRecord& story) {
    if (type == StoryType::None) return;
    // The table holds milliseconds: 500 becomes 0.5 seconds.
    const float in = story.fadein() / 1000.0f, out = story.fadeout() / 1000.0f;
    const bool isAfterClear = type == StoryType::StageAndQuestAfter;
    // The stage that starts, or the rest of the clear event, uncovers the screen by itself.
    const bool staysCovered =
        type == StoryType::StageAndQuestBefore || (isAfterClear && GetClearStep() == ClearStep::Move);
    parameter.startFadeSetting = FadeSetting(isAfterClear ? FadeType::White : FadeType::Black, in, out);
    parameter.endFadeSetting =
        staysCovered ? FadeSetting(FadeType::White, FadeSetting::NO_FADE, out) : FadeSetting(FadeType::Black, in, out);
}

}  // namespace

bool StoryManager::CheckStageAndQuestBefore(int stageAndQuestId, bool isCheckOnly) {
    return Check(StoryType::StageAndQuestBefore, stageAndQuestId, isCheckOnly);
}

bool StoryManager::CheckStageAndQuestAfter(int stageAndQuestId, bool isCheckOnly) {
    return Check(StoryType::StageAndQuestAfter, stageAndQuestId, isCheckOnly);
}

bool StoryManager::CheckChangeArea(int stageAndQuestId, bool isCheckOnly) {
    return !Save::IsStageAndQuestClear(stageAndQuestId) && Check(StoryType::ChangeArea, stageAndQuestId, isCheckOnly);
}

bool StoryManager::Check(StoryType type, int stageAndQuestId, bool isCheckOnly) {
    // The story table's trigger types are the values of StoryType.
    const auto* story = MasterDataManager::instance().story().FindFirst(
        [&](const auto& row) { return row.triggertype() == ToInt(type) && row.stageid() == stageAndQuestId; });
    // Only the first matching row counts: once its story is marked as skipped, no later row for
    // the same stage and type is tried.
    if (!story || Save::IsStorySkipByStoryId(story->id())) return false;
    // A check that finds nothing or only asks leaves a story armed earlier in place.
    if (!isCheckOnly) {
        m_NowStoryId = story->id();
        m_StoryType = type;
    }
    return true;
}

void StoryManager::StartIntroduction() {
    m_NowStoryId = INTRODUCTION_STORY;
    m_StoryType = StoryType::Introduction;
}

void StoryManager::Start(Callback<> onFinish) {
    const auto& story = MasterDataManager::instance().story().GetRecord(m_NowStoryId);
    TalkEvent::Parameter parameter;
    parameter.onFinishedStartFadeOut = onFinishedStartFadeOut;
    parameter.onFinishedEndFadeOut = onFinishedEndFadeOut;
    parameter.isAuto = Save::GetAutoStory();
    // Set when the story asks for the same music as the current area's home screen.
    parameter.reuseBgm = story.bgmid() == HomeUtility::GetHomeBgmId(Save::GetNowAreaId());
    SetFades(parameter, m_StoryType, story);

    const auto onResult = [onFinish](const auto& result) {
        // Without a result the saved auto-play choice stays as it was, but onFinish runs either
        // way, so the caller is not left waiting.
        if (result) Save::SetAutoStory(result->isAuto);
        onFinish();
    };
    TalkEventManager::instance().Play(story.id(), parameter, Bind(this, onResult));
}

void StoryManager::End() {
    Save::SetEventGuideId(EventGuideId::Introduction, 1);
    // The type keeps its last value; only the id tells whether a story is armed.
    m_NowStoryId = NO_STORY;
}

void StoryManager::Abort() {
    // Leaves the armed id alone; End clears it.
    TalkEventManager::instance().Abort();
}

}  // namespace App::Home
