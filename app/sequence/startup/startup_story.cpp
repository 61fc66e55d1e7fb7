/*
 * Plays one fixed story on a black background and then asks for the next screen. OnCreate starts
 * loading the backdrop and blackens the world camera, Setup waits for the backdrop before it
 * starts the story, and OnStoryFinished saves the outcome and moves on. OnDestroy undoes what
 * OnCreate did.
 */
#include "app/sequence/startup/startup_story.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/sequence_utility.h"
#include "app/story/talk_event_manager.h"
#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/camera/world_root.h"
#include "schema/master_data/story.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress BG_PROLOGUE_PATH = AssetAddress::Of<Template>("Prefabs/UI/Base/BgPrologue");

constexpr int STORY_PROLOGUE = 1010;

Camera& WorldCamera() {
    return *Fwk::WorldRoot::instance().mainCamera()->camera();
}

TalkEvent::Parameter MakeParameter() {
    const auto& story = MasterDataManager::instance().story().GetRecord(STORY_PROLOGUE);
    TalkEvent::Parameter parameter;
    // The record counts in thousandths, so 1500 becomes 1.5, and the float divisor keeps the
    // fraction. The start uses only the fade-in, and the end only the fade-out.
    parameter.startFadeSetting = FadeSetting(AppFade::FadeType::White, story.fadein() / 1000.0f, FadeSetting::NO_FADE);
    parameter.endFadeSetting = FadeSetting(AppFade::FadeType::White, FadeSetting::NO_FADE, story.fadeout() / 1000.0f);
    parameter.isAuto = AppSaveDataUtility::GetAutoStory();
    parameter.background = false;
    return parameter;
}

void OnStoryFinished(std::optional<TalkEvent::Result> result) {
    // Without a result nothing is saved and no next screen is requested.
    if (!result) return;
    AppSaveDataUtility::SetAutoStory(result->isAuto);
    AppSaveDataUtility::SetStorySkipByStoryId(STORY_PROLOGUE);
    SequenceUtility::RequestChangeStartupStoryToNext();
}

}  // namespace

REGISTER(StartupStory);

void StartupStory::OnCreate() {
    m_ViewResourceHandle = UIOrganizer::CreateUI(BG_PROLOGUE_PATH, {}, UILayerOrganizer::Default);
    // Read before the next line overwrites it, as OnDestroy needs the old colour.
    m_BackgroundColorBack = WorldCamera().backgroundColor();
    WorldCamera().SetBackgroundColor(Color::Hex(0x000000));
}

void StartupStory::OnDestroy() {
    UIOrganizer::ReleaseUI(m_ViewResourceHandle);
    // WorldCamera() goes through the world root, which may already be gone when the screen is
    // destroyed.
    if (Fwk::WorldRoot::isExistInstance()) WorldCamera().SetBackgroundColor(m_BackgroundColorBack);
}

Task StartupStory::Setup() {
    co_await Until([this] { return m_ViewResourceHandle->isDone(); });
    m_Initialized = true;
    TalkEventManager::instance().Play(STORY_PROLOGUE, MakeParameter(), &OnStoryFinished);
}

}  // namespace App::Sequence
