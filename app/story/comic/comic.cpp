/*
 * Runs the comic screen from loading to exit. Setup creates the controller's prefab, hands it the
 * tuning and the end callback, and starts the clip and the music. From then on OnUpdate watches
 * for the clip's end and switches the controller to scrolling. The controller's end callback fades
 * out and returns to the previous screen.
 */
#include "app/story/comic/comic.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/comic/comic_boot_parameter.h"
#include "app/story/comic/comic_controller.h"
#include "app/ui/common/ui_element.h"
#include "engine/animation/animator.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::Sequence {
namespace {

const AssetAddress MONETIZE_COMIC_PATH = AssetAddress::Of<Template>("Prefabs/UI/MonetizationComic/MonetizeComic");

constexpr const char* SE_COMIC = "se_comic";
constexpr float END_FADE_SECONDS = 3;
constexpr int GUIDE_SEEN = 2;

}  // namespace

REGISTER(Comic);

void Comic::OnCreate() {
    CRISoundManager::instance().LoadCueSheet(SE_COMIC);
    m_Parameter = gameObject()->AddComponent<ComicParameter>();
}

void Comic::OnDestroy() {
    // Null if the screen goes before Setup has created it. The loops are stopped before their cue
    // sheet is unloaded.
    if (m_ComicController) m_ComicController->Release();
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().UnloadCueSheet(SE_COMIC);
}

void Comic::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    if (const auto* boot = parameters.Find<ComicBootParameter>(ComicBootParameter::KEY)) m_IsFromHome = boot->fromHome;
}

Task Comic::Setup() {
    co_await UIOrganizer::CreateInto(m_ComicController, MONETIZE_COMIC_PATH, UILayerOrganizer::Story);
    m_ComicController->animator().Play("StartAnimation");
    m_ComicController->Initialize(m_Parameter);
    m_ComicController->OnClickEnd = Bind(this, &Comic::OnClickEnd);
    UIOrganizer::GetLayer(UILayerOrganizer::Story)->SetActive(true);
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_ANIME_01, false);
    AppFade::In(0.0f);
    m_Initialized = true;
}

void Comic::OnUpdate() {
    if (!m_ComicController || m_Decided) return;
    Animator& animator = m_ComicController->animator();
    if (animator.GetCurrentState().normalizedTime < 1) return;
    m_Decided = true;
    // A tap may have jumped to the end in this very tick.
    animator.Advance(0);
    animator.SetEnabled(false);
    // Comes last because entering Scroll takes the page's height at this moment as its upper
    // limit, so the clip's final pose must already be applied.
    m_ComicController->ScrollStart();
}

void Comic::OnClickEnd() {
    AppFade::OutWithBgmFade(AppFade::FadeType::Black, END_FADE_SECONDS, Bind(this, [this] {
                                // Runs once the three-second fade is over. Only a start from home
                                // records the guide.
                                if (m_IsFromHome) AppSaveDataUtility::SetEventGuideId(EventGuideId::Comic, GUIDE_SEEN);
                                sequences().RequestChange(sequences().GetOldSequenceName());
                            }));
}

}  // namespace App::Sequence
