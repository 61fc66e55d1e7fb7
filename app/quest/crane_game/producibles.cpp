/*
 * Runs a prize's showing as a state machine on a single timer: each wait phase updates m_Timer,
 * and the call that finds it timed out moves on to the next phase. CreateProducible picks the
 * class by the prize's id; the constructor poses the prize at once, and Update then has to be
 * called until isDone. Both classes take Rise and UpdateEnding from their base, but only the
 * genuine one can shake and open. Waits, camera and texts are looked up through CraneGameWork when
 * they are needed.
 */
#include "app/quest/crane_game/producibles.h"

#include "app/data/alias/se_alias.h"
#include "app/data/text.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "app/sound/cri_sound_manager.h"

namespace App::Sequence::QuestCraneGame::Producibles {

namespace {

const DataModels::ProduceData& Produce() {
    // Static, so that the returned reference stays valid when there is no work or no produce data;
    // callers need no null check.
    static const DataModels::ProduceData defaults;
    const CraneGameWork* work = CraneGameWork::instance();
    return work && work->produceData() ? *work->produceData() : defaults;
}

const DataModels::ProduceData::WaitTimeSetting& Wait() {
    return Produce().waitTimeSetting();
}

std::string TextOr(int id) {
    // Id 0 means that there is no text, and is not passed to GetText.
    return id == 0 ? std::string() : GetText(id);
}

}  // namespace

PrizeProducible::PrizeProducible(Ref<Layoutables::Prize> prize) : m_Prize(std::move(prize)) {
    // Without this, physics would go on moving the prize away from the pose set below and by Rise.
    m_Prize->SetKinematic(true);
    const DataModels::ProduceData::CameraSetting& camera = Produce().cameraSetting();
    // With near 1 and far 5 this is 1 + 4 * 0.5 = 3; a camera at z 10 then puts the prize at z 7,
    // so the camera is taken to look along negative z.
    const float middle = camera.nearClipPlane() + (camera.farClipPlane() - camera.nearClipPlane()) * 0.5f;
    m_Prize->SetLocalPosition({camera.position().x, 0, camera.position().z - middle});
    m_Prize->SetLocalRotation(Quat(glm::radians(Produce().Find(m_Prize->id).euler())));
}

void PrizeProducible::Rise() {
    m_Timer.Update();
    // The rise ends below the camera's height by the scaled extent, so a larger prize stops lower.
    // A camera at height 2, an extent of 0.5 and a scale of 1 give 1.5, and at a time rate of 0.5
    // the prize is at 0.75.
    const float top =
        Produce().cameraSetting().position().y - Produce().Find(m_Prize->id).extent() * m_Prize->localScale().y;
    Vec3 at = m_Prize->localPosition();
    at.y = m_Timer.GetAddTimeRate() * top;
    m_Prize->SetLocalPosition(at);
}

std::string PrizeProducible::GetName() const {
    const CraneGameWork* work = CraneGameWork::instance();
    return work && work->prizeData() ? TextOr(work->prizeData()->Find(m_Prize->id).nameId()) : std::string();
}

std::string PrizeProducible::GetMessage() const {
    const CraneGameWork* work = CraneGameWork::instance();
    return work && work->prizeData() ? TextOr(work->prizeData()->Find(m_Prize->id).messageId()) : std::string();
}

void PrizeProducible::PlayProductionText() const {
    if (CraneGameWork* work = CraneGameWork::instance()) work->PlayProductionText(GetName(), GetMessage());
}

// A template because the two Phase enums number their steps differently: WaitOpen is 3 for a
// genuine prize and 2 for a fake. Call it only in WaitOpen or WaitClose, as any other phase would
// take the else branch and hide the prize.
template <class Phase>
void PrizeProducible::UpdateEnding(Phase& phase) {
    m_Timer.Update();
    if (!m_Timer.IsTimeOut()) return;
    if (phase == Phase::WaitOpen) {
        m_Timer.SetStartTime(Wait().close());
        phase = Phase::WaitClose;
    } else {
        m_Prize->gameObject()->SetActive(false);
        phase = Phase::Finish;
    }
}

// Genuine
// --------------------------------------------------------------------------------------------------------------

void PrizeGenuine::Reveal() {
    PlayProductionText();
    Sound::CRISoundManager::instance().Play(SeAlias::Id::SE_QUEST_CRANEGAME_SUCCESS);
    if (Quest::EffectManager::isExistInstance())
        Quest::EffectManager::instance().PlayEffectOneShot(EffectTable::ID::QUEST_CARD_MATCH, m_Prize->position());
}

void PrizeGenuine::Update() {
    switch (m_Phase) {
        case Phase::Start:
            // This call only starts the timer; the prize begins to rise on the next Update.
            m_Timer.SetStartTime(Wait().up());
            m_Phase = Phase::WaitUp;
            break;
        case Phase::WaitUp:
            Rise();
            // Rise comes before this test, so the prize is still moved on the frame in which the
            // time runs out.
            if (!m_Timer.IsTimeOut()) break;
            if (m_Prize->hasAnimator()) {
                m_Timer.SetStartTime(Wait().shake());
                m_Prize->SetAnimationShake();
                m_Phase = Phase::WaitShake;
            } else {
                // Without an animator there is nothing to shake or open, so the reveal follows the
                // rise directly, and the opening sound, which SetAnimationOpen plays, is left out.
                m_Timer.SetStartTime(Wait().open());
                Reveal();
                m_Phase = Phase::WaitOpen;
            }
            break;
        case Phase::WaitShake:
            m_Timer.Update();
            if (!m_Timer.IsTimeOut()) break;
            m_Timer.SetStartTime(Wait().open());
            m_Prize->SetAnimationOpen();
            Reveal();
            m_Phase = Phase::WaitOpen;
            break;
        case Phase::WaitOpen:
        case Phase::WaitClose: UpdateEnding(m_Phase); break;
        case Phase::Finish: break;
    }
}

void PrizeGenuine::Dispose() {
    // Each call adds one win, whatever the phase, so it has to be made once per prize. The
    // SuccessfulCount condition compares this count with the rule.
    if (CraneGameWork* work = CraneGameWork::instance()) ++work->playStats.successfulCount;
}

int PrizeGenuine::speechBubblesIndex() const {
    return m_Prize->id == PrizeId::Glimbo ? 1 : 0;
}

// Fake
// -----------------------------------------------------------------------------------------------------------------

void PrizeFake::Update() {
    switch (m_Phase) {
        case Phase::Start:
            m_Timer.SetStartTime(Wait().up());
            m_Phase = Phase::WaitUp;
            break;
        case Phase::WaitUp:
            Rise();
            if (!m_Timer.IsTimeOut()) break;
            // The texts and the miss sound follow the rise directly: a fake does not shake, open
            // or show an effect, even if its prize has an animator.
            m_Timer.SetStartTime(Wait().open());
            PlayProductionText();
            Sound::CRISoundManager::instance().Play(SeAlias::Id::SE_QUEST_CRANEGAME_MISS);
            m_Phase = Phase::WaitOpen;
            break;
        case Phase::WaitOpen:
        case Phase::WaitClose: UpdateEnding(m_Phase); break;
        case Phase::Finish: break;
    }
}

std::unique_ptr<IProducible> CreateProducible(Ref<Layoutables::Prize> prize) {
    // The constructors use the prize without a check, so an empty one has to be turned away here.
    if (!prize) return nullptr;
    switch (prize->id) {
        case PrizeId::Pellow:
        case PrizeId::Squonk:
        case PrizeId::Glimbo: return std::make_unique<PrizeGenuine>(std::move(prize));
        case PrizeId::Spudrelle:
        case PrizeId::SquonkFake:
        case PrizeId::GlimboFake: return std::make_unique<PrizeFake>(std::move(prize));
    }
    return nullptr;
}

}  // namespace App::Sequence::QuestCraneGame::Producibles
