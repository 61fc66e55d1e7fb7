/*
 * Keeps the state shared by a badminton play reachable through one static reference, and drives
 * the judge and the HUD around it. BadsinJudge reads the shuttle through that reference on its
 * updates once a PlayStart message has arrived. BadsinUIOrganizer::Create has to finish before its
 * widgets are used.
 */
#include "app/sports/badsin/badsin_work.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/badsin/badsin_shuttle.h"
#include "app/sports/badsin/camera/badsin_camera.h"
#include "app/sports/badsin/player/badsin_player.h"

namespace App::Sports::Badsin {

REGISTER(BadsinSequenceInitializer);
REGISTER(BadsinWork);
REGISTER(BadsinJudge);

void BadsinUtility::Play(SeAlias::Id id) {
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().Play(ToInt(id), true);
}

void BadsinWork::OnCreate() {
    s_Instance = this;
    m_CameraOrganizer = gameObject()->GetOrAddComponent<BadsinCameraOrganizer>();
}

void BadsinWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    // Compares before clearing, so destroying an older instance after a newer one has registered
    // leaves the newer one in place.
    if (s_Instance.get() == this) s_Instance = nullptr;
}

Ref<BadsinPlayer> BadsinWork::GetRival(int index) const {
    const size_t other = index == 0 ? 1 : 0;
    // Index 0 gives player 1 and other values give player 0; a list without that entry yields
    // null.
    return other < player.size() ? player[other] : nullptr;
}

void BadsinJudge::OnCreate() {
    CharacterBase::OnCreate();
    MessageSender::AddBroadCastList(gameObject());
}

void BadsinJudge::RecieveMessage(MessageData& data) {
    if (data.id == BadsinMessageId::PlayStart) m_IsWatching = true;
}

void BadsinJudge::OnCharacterUpdate() {
    const Ref<BadsinWork> work = BadsinWork::instance();
    if (!m_IsWatching || !work || !work->shuttle || !neckController()) return;
    neckController()->SetEnable(true);
    neckController()->SetTargetPosition(work->shuttle->transform()->position(), 5);
}

Task BadsinUIOrganizer::Create() {
    CreateUI(SportsUIResourceTable::ID::LayoutBadsin, m_Layout);
    CreateUI(SportsUIResourceTable::ID::INPUT_NAVI, m_InputNavi);
    CreateOpeningInfo();
    // InitializeUI dereferences m_Layout and m_InputNavi unchecked, so it has to come after this
    // wait.
    co_await WaitCreation();
    InitializeUI();
}

void BadsinUIOrganizer::InitializeUI() {
    m_InputNavi->SetActive(false);
    m_InputNavi->SetPos({0, -300, 0});
    m_Layout->SetActiveAnnounce(false);
    m_Layout->SetSpGauge(0);
    m_Evaluation = m_Layout->evaluation();
    if (m_Evaluation) m_Evaluation->SetActive(false);
    SetOpeningInfo(*m_Layout);
}

void BadsinUIOrganizer::SetActive(bool active) {
    if (m_Layout) m_Layout->SetActive(active);
}

}  // namespace App::Sports::Badsin
