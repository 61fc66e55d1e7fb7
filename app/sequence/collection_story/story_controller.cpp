/*
 * Starts a story replay through the talk event manager and tidies up after it. The parameter is
 * built from the story's fade times and the saved auto-play choice, then given the caller's two
 * fade callbacks. When the player reports back, menu music and the auto-play setting are brought
 * up to date before the caller's `onFinish` runs.
 */
#include "app/sequence/collection_story/story_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/talk_event_manager.h"
#include "schema/master_data/story.pb.h"

namespace App::Sequence::CollectionStoryParts {
namespace {

namespace Save = AppSaveDataUtility;

/// Its picture fills the screen, so the story player draws no background of its own over it.
constexpr int STORY_FULL_SCREEN = 1010;

float ToSeconds(int milliseconds) {
    // Cast before dividing to keep the fraction: 1500 gives 1.5, where integer division would give
    // 1.
    return static_cast<float>(milliseconds) / 1000.0f;
}

}  // namespace

TalkEvent::Parameter StoryController::MakeParameter(const masterData::storyRecord& story, bool hasPicture) {
    TalkEvent::Parameter parameter;
    // False just for story 1010 with its picture loaded. If that picture failed, the player draws
    // its own background, so the story is not left without one.
    parameter.background = story.id() != STORY_FULL_SCREEN || !hasPicture;
    parameter.isAuto = Save::GetAutoStory();
    parameter.startFadeSetting =
        FadeSetting(AppFade::FadeType::Black, ToSeconds(story.fadein()), ToSeconds(story.fadeout()));
    // The closing fade uses the same colour and times as the opening one.
    parameter.endFadeSetting = parameter.startFadeSetting;
    return parameter;
}

void StoryController::Begin(const masterData::storyRecord& story, bool hasPicture, Callback<> onFinishedStartFadeOut,
                            Callback<> onFinishedEndFadeOut, Callback<> onFinish) {
    TalkEvent::Parameter parameter = MakeParameter(story, hasPicture);
    parameter.onFinishedStartFadeOut = std::move(onFinishedStartFadeOut);
    parameter.onFinishedEndFadeOut = std::move(onFinishedEndFadeOut);
    TalkEventManager::instance().Play(story.id(), std::move(parameter),
                                      Unowned([onFinish](std::optional<TalkEvent::Result> result) {
                                          // An empty result skips the music and the setting.
                                          if (result) {
                                              CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
                                              // Keeps a change of auto-play made during the
                                              // replay, and writes the save data just when it
                                              // differs.
                                              if (Save::GetAutoStory() != result->isAuto)
                                                  Save::SetAutoStory(result->isAuto);
                                          }
                                          // Outside the check, so the caller is told even without
                                          // a result; CollectionStory relies on this to accept
                                          // clicks again.
                                          onFinish();
                                      }));
}

}  // namespace App::Sequence::CollectionStoryParts
