/*
 * Runs the introduction as a start-up task followed by three states. The start moves the world
 * root to the boss spot, then prepares the title card, the camera flight and the character in
 * turn, and only then fades in and enters the first state. The camera state watches the flight's
 * animator, the card state plays voice and sound and opens the card, and the last state fades out
 * and requests the play phase. The boot status bits choose flight, music and title, and the end
 * puts the shared world root back.
 */
#include "app/sports/common/phase/boss_introduction_phase.h"

#include "app/data/character_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/camera/camera_animation_table.h"
#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/phase/phase_cameras.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/common/stadium/stadium.h"
#include "app/ui/sports/boss_introduction/ui_boss_introduction.h"
#include "app/ui/sports/sports_ui_organizer.h"
#include "engine/animation/animator.h"
#include "framework/camera/world_root.h"
#include "framework/input/input_organizer.h"

namespace App::Sports {
namespace {

using Bit = SportsBootStatus::Bit;
using Character = CharacterAlias::Id;
using Fwk::WorldRoot;
using TitleCard = UI::Sports::BossIntroduction::UIBossIntroductionController;

constexpr int TEXT_BOSS = 3120;
constexpr int TEXT_RIVAL = 3121;
/// How long an automatic test shows the card.
constexpr float AUTO_TEST_CARD_SECONDS = 2.0f;

bool IsTapped() {
    return Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown);
}

// Used for the world root and for the character, so that the camera's flight and the model share
// one origin. The stadium must already exist.
void PlaceOnBossSpot(Transform& transform) {
    const Ref<Transform> spot = StadiumRoot::instance().posBossEvent()->transform();
    transform.SetPosition(spot->position());
    transform.SetRotation(spot->rotation());
}

// A character without a case of its own speaks STORY01, so a new one needs an entry only for
// another line.
VoiceAlias::Id IntroductionVoice(Character id) {
    switch (id) {
        case Character::Vorlune: return VoiceAlias::Id::SPECIAL1;
        case Character::Quenth:
        case Character::Pimbo: return VoiceAlias::Id::OK;
        case Character::Mordax:
        case Character::Harlo: return VoiceAlias::Id::STORY05;
        case Character::Stelvix:
        case Character::Tessaly: return VoiceAlias::Id::STORY02;
        default: return VoiceAlias::Id::STORY01;
    }
}

}  // namespace

REGISTER(BossIntroductionPhase);

// The character in boot slot 1 is the one presented; name, model, animation and voice all come
// from this id.
Character BossIntroductionPhase::GetTargetCharacterId() {
    return SportsInformation::GetBootCharacterId(1);
}

// Ostrel borrows Tavrin's event animation: the model is still loaded by Ostrel's own file name,
// but the animator path is built with Tavrin's prefix.
std::string BossIntroductionPhase::GetCharacterAnimationPrefix(Character characterId) {
    return CharacterDataUtility::GetPrefixName(characterId == Character::Ostrel ? Character::Tavrin : characterId);
}

void BossIntroductionPhase::PlayCharacterVoice() {
    CharacterUtility::PlayCharacterVoice(IntroductionVoice(GetTargetCharacterId()), GetTargetCharacterId());
}

Task BossIntroductionPhase::PhaseStart() {
    SportsUtility::PerformanceSettingChangeStart(true);
    // Done before the camera and the character are set up, since the camera moves with this root.
    PlaceOnBossSpot(*WorldRoot::instance().transform());
    SportsObjectOrganizer::SetActiveAll(SportsObjectType::BossIntroduction);
    m_Work = BossIntroductionWork::Create(this);

    co_await CreateUI();
    co_await WaitForTips();
    co_await StartCamera();
    co_await CreateCharacter();

    sportsSequence()->PhaseStartFadeIn();
    const bool isRival = SportsInformation::IsBootStatus(Bit::Rival);
    CRISoundManager::instance().PlayBGM(isRival ? BgmAlias::Id::BGM_JINGLE_RIVAL : BgmAlias::Id::BGM_JINGLE_BOSS);
    // The states come last because they use the card and the camera prepared above. The base class
    // passes on no updates until this task has ended, so no state is updated half prepared.
    ADD_STATES(m_State, (PlayCamera, Enter, Update), (SetUI, Enter, Update), (Finish, Enter));
    m_State.ChangeState(State::PlayCamera);
}

void BossIntroductionPhase::PhaseEnd() {
    SportsUIOrganizer::instance().Unload(m_UIBossIntroductionHandle);
    CRISoundManager::instance().StopBGM(0);
    ReleaseCharacter();
    BossIntroductionWork::Release(m_Work);
    // The world root outlasts the phase, and the next phase hangs its objects below it; left on
    // the boss spot, it would shift them.
    WorldRoot::instance().transform()->SetPosition(VEC3_ZERO);
    WorldRoot::instance().transform()->SetRotation(QUAT_IDENTITY);
    SportsUtility::PerformanceSettingChangeEnd(false);
}

Task BossIntroductionPhase::CreateUI() {
    // Hides the card as soon as it is made, so that it does not cover the camera flight.
    const auto keep = [this](Ref<GameObject> card) {
        m_UIBossIntroduction = card->GetComponent<TitleCard>();
        card->SetActive(false);
    };
    m_UIBossIntroductionHandle =
        SportsUIOrganizer::instance().Create(SportsUIResourceTable::ID::BOSS_INTRODUCTION, Bind(this, keep));
    // The callback may come on a later tick, and the name can be set only once it has stored the
    // controller.
    co_await Until([this] { return bool(m_UIBossIntroduction); });
    m_UIBossIntroduction->SetBossCharacterName(CharacterDataUtility::GetJapanName(GetTargetCharacterId()));
}

Task BossIntroductionPhase::StartCamera() {
    auto flight = CameraAnimationTable::GetBossIntroductionCameraAnimationData(SportsInformation::sportsId());
    // Only the file to play changes; the file to load stays the one of the sport. With both bits
    // set, Rival wins over Guardian.
    if (SportsInformation::IsBootStatus(Bit::Rival)) {
        flight.playFilename = CameraAnimationTable::GetRivalIntroductionPlayFileName();
    } else if (SportsInformation::IsBootStatus(Bit::Guardian)) {
        flight.playFilename = CameraAnimationTable::GetGuardianIntroductionPlayFileName();
    }
    co_await m_Work->cameraOrganizer()->Fly(flight.loadFilepath, flight.playFilename);
}

Task BossIntroductionPhase::CreateCharacter() {
    const Character id = GetTargetCharacterId();
    m_Character = Fwk::GameObjectOrganizer::CreateGameObject(
        fmt::format("Prefabs/Characters/chr_{}_{}", CharacterDataUtility::GetFileName(id),
                    CharacterConstants::GetCharacterModelTypeName(CharacterConstants::ModelType::L)),
        SportsInformation::sportsWorldRoot());
    co_await m_Character->CreateWait();
    // Placed only after the wait, when the game object is there to be moved.
    PlaceOnBossSpot(*m_Character->gameObject()->transform());
    // Tavrin keeps the animator controller of the prefab; only the others have an event controller
    // loaded.
    if (id == Character::Tavrin) co_return;

    // This load is not awaited: the start may end first, and the controller is put on the animator
    // when it arrives.
    m_AnimatorControllerResource = Fwk::ResourceOrganizer::Load<AnimatorController>(
        fmt::format("Prefabs/Characters/Animators/Event/event_{}_animation", GetCharacterAnimationPrefix(id)),
        Bind(this, [this](std::shared_ptr<AnimatorController> controller) {
            m_Character->gameObject()->GetComponent<Animator>()->SetController(std::move(controller));
        }));
}

void BossIntroductionPhase::ReleaseCharacter() {
    // The exchange empties the member, so a later call does not remove the same character again.
    Fwk::GameObjectOrganizer::RemoveGameObject(std::exchange(m_Character, nullptr));
    Fwk::ResourceOrganizer::Unload(m_AnimatorControllerResource);
}

void BossIntroductionPhase::StatePlayCameraEnter() {
    m_CameraAnimator = WorldRoot::instance().mainCamera()->GetComponent<Animator>();
}

void BossIntroductionPhase::StatePlayCameraUpdate() {
    const AnimatorStateInfo flight = m_CameraAnimator->GetCurrentState();
    // At a normalized time of 0.6, say, the state waits for a tap; from 1 on it moves to the card
    // without one.
    if (flight.normalizedTime < 1) {
        if (!IsTapped()) return;
        if (flight.hash != 0) m_CameraAnimator->Play(flight.tagHash, 1);
    }
    m_State.ChangeState(State::SetUI);
}

void BossIntroductionPhase::StateSetUIEnter() {
    // A guardian is announced like a boss, with text 3120 and the boss sound; otherwise text 3121
    // and the rival sound are used.
    const bool isBoss = SportsInformation::bootParameter().bootStatusBit.TestAny({Bit::Boss, Bit::Guardian});
    PlayCharacterVoice();
    PlaySe(isBoss ? SeAlias::Id::SE_SYSTEM_BOSS : SeAlias::Id::SE_SYSTEM_RIVAL);
    m_UIBossIntroduction->SetTextTitle(GetText(isBoss ? TEXT_BOSS : TEXT_RIVAL));
    m_UIBossIntroduction->Open();
    // An automatic test match has no one to tap the card away.
    if (SportsInformation::IsBootStatus(Bit::DebugAutoTestMode))
        m_AutoTestPassTimer.SetStartTime(AUTO_TEST_CARD_SECONDS);
}

void BossIntroductionPhase::StateSetUIUpdate() {
    m_AutoTestPassTimer.Update();
    // Either a tap or, in an automatic test, the 2 seconds running out closes the card.
    if (!IsTapped() && !m_AutoTestPassTimer.IsTimeOutByStarted()) return;
    PlaySe(Se::SYSTEM_OK);
    m_State.ChangeState(State::Finish);
}

void BossIntroductionPhase::StateFinishEnter() {
    // Finish has only an enter step, so the fade is started once and not again on each update.
    AppFade::OutWithBgmFade(Bind(this, [this] { phaseControl()->RequestSportsPhase(); }));
}

}  // namespace App::Sports
