/*
 * Collects the touches between the fencers' colliders and turns each batch into at most one event:
 * a guard, a hit or a clash. The trigger callbacks only queue contacts through OnEnter.
 * MightFireColliderEvents then judges the whole queue, lets Choose keep the strongest outcome,
 * fires it and clears everything for the next batch. The outcomes share one record for each kind,
 * and m_ColliderEventInfo points at the one that leads. Initialize must come before any collider
 * is made, since the layers are read through m_Work.
 */
#include "app/sports/fenein/physics/fenein_collider_organizer.h"
#include "app/sports/fenein/debug/fenein_debug_menu.h"

#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/effect/effect_component.h"
#include "framework/physics/collider_relays.h"

namespace App::Sports::Fenein {

REGISTER(FeneinColliderOption);
REGISTER(FeneinHurtBox);
REGISTER(FeneinHitBox);
REGISTER(FeneinGuardBox);
REGISTER(FeneinSpaceBox);

using State = Player::FeneinPlayer::State;

namespace {

// Reads the fencer's state when the contact is judged, not when it was queued, so all contacts of
// a batch are weighed against the state of that moment. isHighOrStep decides whether a guard can
// stop the attack, while isHigh only labels the hit.
FeneinContactFacts FactsOf(const Player::FeneinPlayer& player) {
    const State state = player.currentState();
    FeneinContactFacts facts;
    facts.playerIndex = player.playerIndex();
    facts.isRepost = state == State::Repost;
    facts.isAttack = player.isAttackState();
    facts.isJump = state == State::AttackJump;
    facts.isHighOrStep = state == State::AttackHigh || state == State::AttackStep;
    facts.isHigh = state == State::AttackHigh;
    facts.isGuard = state == State::Guard;
    facts.inHitFrame = player.IsActiveHitFrame();
    facts.inClashFrame = player.IsActiveClashFrame();
    facts.power = player.currentPowerParameter();
    facts.attackStartTime = player.attackStartTime();
    return facts;
}

}  // namespace

void FeneinColliderOption::Initialize(Ref<Player::FeneinPlayer> player, int colliderId) {
    m_OwnerPlayer = player;
    m_ColliderId = colliderId;
}

// Gives -1 without an owner, which matches neither fencer.
int FeneinColliderOption::ownerPlayerIndex() const {
    return m_OwnerPlayer ? m_OwnerPlayer->playerIndex() : -1;
}

// The id counter is not reset here or in Release, so an id from before is not handed out again for
// another collider.
void FeneinColliderOrganizer::Initialize(FeneinWork& work) {
    m_Work = &work;
    m_ColliderTable.clear();
    m_Contacts.clear();
}

void FeneinColliderOrganizer::Release() {
    m_Contacts.clear();
    m_ColliderTable.clear();
}

// The hit boxes are already on the model, so they are only wired up: a trigger that queues
// contacts, the layer of their fencer, and an id that later tells which part was struck. The
// player index must be 0 or 1, as at() throws on anything else.
void FeneinColliderOrganizer::SetupHitCollider(Ref<GameObject> object, Ref<Player::FeneinPlayer> player) {
    for (const Ref<FeneinHitBox>& box : object->GetComponentsInChildren<FeneinHitBox>()) {
        const Ref<GameObject> owner = box->gameObject();
        const Ref<Fwk::ColliderTrigger> trigger = owner->GetOrAddComponent<Fwk::ColliderTrigger>();
        trigger->onTriggerEnterEvent = Bind(trigger.get(), [this](Ref<GameObject> hit, Ref<Collider> other) {
            OnEnter(std::move(hit), std::move(other));
        });
        owner->SetLayer(m_Work->hitBoxLayer.at(size_t(player->playerIndex())));
        box->Initialize(player, RegisterCollider(owner->GetComponent<Collider>()));
    }
}

Ref<CapsuleCollider> FeneinColliderOrganizer::CreateCollider(Ref<GameObject> object, Ref<Player::FeneinPlayer> player,
                                                             ColliderType colliderType) {
    Ref<GameObject> owner = object;
    // Hurt and guard volumes get a child object, because each needs a layer of its own and the
    // fencer's object must keep its layer.
    if (colliderType != ColliderType::Space) {
        owner = GameObject::Create(colliderType == ColliderType::Hurt ? "Hurt" : "Guard");
        owner->transform()->SetParent(object->transform(), Keep::LocalPose);
    }
    const Ref<CapsuleCollider> capsule = owner->AddComponent<CapsuleCollider>();
    const Ref<Rigidbody> body = owner->GetOrAddComponent<Rigidbody>();
    // Kinematic and without gravity, the body follows its transform and is not pushed about by the
    // physics.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    const Ref<Fwk::ColliderTrigger> trigger = owner->GetOrAddComponent<Fwk::ColliderTrigger>();
    trigger->onTriggerEnterEvent = Bind(
        trigger.get(), [this](Ref<GameObject> hit, Ref<Collider> other) { OnEnter(std::move(hit), std::move(other)); });
    const int id = RegisterCollider(capsule);
    // Unlike SetupHitCollider, an index out of range is pulled to the nearest fencer: -1 becomes 0
    // and 2 becomes 1.
    const size_t index = size_t(std::clamp(player->playerIndex(), 0, 1));
    Ref<FeneinColliderOption> option;
    switch (colliderType) {
        case ColliderType::Guard:
            owner->SetLayer(m_Work->guardBoxLayer.at(index));
            option = owner->AddComponent<FeneinGuardBox>();
            break;
        case ColliderType::Space:
            owner = object;
            capsule->SetIsTrigger(true);
            option = owner->AddComponent<FeneinSpaceBox>();
            // The space volume lies on the fencer's own object, whose layer the body keeps.
            break;
        case ColliderType::Hurt:
            owner->SetLayer(m_Work->hurtBoxLayers.at(index));
            // The striking volume starts switched off, so it touches nothing until the returned
            // capsule is enabled.
            capsule->SetEnabled(false);
            option = owner->AddComponent<FeneinHurtBox>();
            break;
        case ColliderType::None: break;
    }
    // With None the capsule is registered but carries no option, and CheckColliderEvent drops its
    // contacts.
    if (option) option->Initialize(player, id);
    return capsule;
}

int FeneinColliderOrganizer::RegisterCollider(Ref<Collider> collider) {
    const int id = m_CacheCount++;
    m_ColliderTable[id] = std::move(collider);
    return id;
}

Ref<Collider> FeneinColliderOrganizer::GetCollider(int id) const {
    const auto found = m_ColliderTable.find(id);
    return found == m_ColliderTable.end() ? nullptr : found->second;
}

// Searches the whole table by collider, the reverse of GetCollider; -1 means it was not
// registered.
int FeneinColliderOrganizer::GetColliderId(const Ref<Collider>& collider) const {
    for (const auto& [id, each] : m_ColliderTable) {
        if (each == collider) return id;
    }
    return -1;
}

// Asks for the base type, so one lookup serves every kind of box; CheckColliderEvent then tells
// the kinds apart by cast.
Ref<FeneinColliderOption> FeneinColliderOrganizer::GetColliderSettingOption(const Ref<GameObject>& object) {
    return object ? object->GetComponent<FeneinColliderOption>() : nullptr;
}

// Only queues. Judging here would let the first touch win before the others of the batch are
// known.
void FeneinColliderOrganizer::OnEnter(Ref<GameObject> hit, Ref<Collider> other) {
    m_Contacts.emplace_back(std::move(hit), std::move(other));
}

// A guard (3) beats a hit (2 for an attack, 1 for a repost), and a hit beats a clash (0), in
// whatever order they come. On a tie the later one takes the lead: a second clash with 0 against 0
// is accepted.
void FeneinColliderOrganizer::Choose(ColliderEventInfo& info) {
    if (info.priority >= m_ColliderEventInfo->priority) m_ColliderEventInfo = &info;
}

// Both fencers must be in their clash frames unless forced. The greater power wins: 3 against 2
// makes the first fencer the winner, while 2 against 2 is a draw and names neither.
void FeneinColliderOrganizer::CheckClash(const FeneinContactFacts& a, const FeneinContactFacts& b, bool force) {
    if (!force && !(a.inClashFrame && b.inClashFrame)) return;
    m_ClashEventInfo.Clear();
    if (a.power == b.power) {
        m_ClashEventInfo.isDraw = true;
    } else {
        const bool aWins = a.power > b.power;
        m_ClashEventInfo.winPlayerIndex = aWins ? a.playerIndex : b.playerIndex;
        m_ClashEventInfo.losePlayerIndex = aWins ? b.playerIndex : a.playerIndex;
    }
    m_ClashEventInfo.priority = 0;
    Choose(m_ClashEventInfo);
}

// Only a high or step attack can be guarded, and the defender counts as the winner. A jump attack
// passes through to CheckHit, where it breaks the guard.
void FeneinColliderOrganizer::CheckGuard(const FeneinContactFacts& attacker, const FeneinContactFacts& defender) {
    if (attacker.isJump || !defender.isGuard || !attacker.isHighOrStep) return;
    m_GuardEventInfo.Clear();
    m_GuardEventInfo.priority = 3;
    m_GuardEventInfo.winPlayerIndex = defender.playerIndex;
    m_GuardEventInfo.losePlayerIndex = attacker.playerIndex;
    Choose(m_GuardEventInfo);
}

void FeneinColliderOrganizer::CheckHit(const FeneinContactFacts& attacker, const FeneinContactFacts& defender,
                                       int colliderId) {
    if (FeneinDebugMenu::notStopPlay()) return;
    const bool repost = attacker.isRepost;
    // A repost needs neither a hit frame nor an open defender. Any other attack must be in its hit
    // frame, and only a jump gets past a guard.
    if (!repost && !(attacker.isAttack && (attacker.isJump || !defender.isGuard) && attacker.inHitFrame)) return;
    if (!repost && !HasRightOfWay(attacker)) return;
    m_HitEventInfo.Clear();
    // Kept so that HasRightOfWay can compare it with an attack by the other fencer later in the
    // same batch.
    m_HitAttackStartTime = attacker.attackStartTime;
    m_HitEventInfo.getPointPlayerIndex = attacker.playerIndex;
    m_HitEventInfo.colliderId = colliderId;
    m_HitEventInfo.messageId = FeneinMessageId::Hit;
    if (repost) {
        m_HitEventInfo.pointType = ActionEfficacyType::SuccessRepost;
        m_HitEventInfo.isHighAttack = true;
        m_HitEventInfo.isGuardBreak = false;
        m_HitEventInfo.priority = 1;
    } else {
        m_HitEventInfo.pointType = ActionEfficacyType::SuccessAttack;
        m_HitEventInfo.isHighAttack = attacker.isHigh;
        // A jump against a guard gives true; a jump against an open defender is a plain hit.
        m_HitEventInfo.isGuardBreak = defender.isGuard && attacker.isJump;
        m_HitEventInfo.priority = 2;
    }
    Choose(m_HitEventInfo);
}

// When both fencers land an attack in one batch, the one that began first scores. With 5.0 held
// and 4.8 for this attacker the lead is 0.2, so this attacker takes the hit over; with 5.1 the
// lead is negative and the held hit stays. Starts less than 0.001 apart are settled by chance, so
// that neither side of the piste is favoured.
bool FeneinColliderOrganizer::HasRightOfWay(const FeneinContactFacts& attacker) const {
    constexpr float SAME_FRAME = 0.001f;
    // Only a plain attack by the other fencer that leads the batch is contested; a further touch
    // by the same fencer simply renews the hit.
    const bool otherTouched = m_ColliderEventInfo == &m_HitEventInfo && m_HitEventInfo.priority == 2 &&
                              m_HitEventInfo.getPointPlayerIndex != attacker.playerIndex;
    if (!otherTouched) return true;
    const float lead = m_HitAttackStartTime - attacker.attackStartTime;
    if (std::abs(lead) < SAME_FRAME) return Random::Range(0, 2) == 0;
    return lead > 0;
}

void FeneinColliderOrganizer::CheckColliderEvent(const Ref<GameObject>& hit, const Ref<Collider>& other) {
    // Once the set has ended, late touches must not score.
    if (m_Work->metaDataManager && m_Work->metaDataManager->isSetEnd()) return;
    const Ref<FeneinColliderOption> a = GetColliderSettingOption(hit);
    const Ref<FeneinColliderOption> b = other ? GetColliderSettingOption(other->gameObject()) : nullptr;
    // One touch can be reported from each fencer's side. Only pairs whose first box is the user's
    // go on, so it is judged once; the branches below therefore cover both orders of the boxes.
    if (!a || !b || !a->ownerPlayer() || !b->ownerPlayer() || a->ownerPlayer() != m_Work->user()) return;
    const auto is = []<class Box>(const Ref<FeneinColliderOption>& option) {
        return dynamic_cast<const Box*>(option.get()) != nullptr;
    };
    const FeneinContactFacts factsA = FactsOf(*a->ownerPlayer());
    const FeneinContactFacts factsB = FactsOf(*b->ownerPlayer());
    // The owner of the hurt box is the attacker in every branch: two hurt boxes are foil on foil,
    // and a hurt box on a hit box is a foil on a body. The id passed on is that of the hit box,
    // the part that was struck. Other pairs, such as those with a space box, fall through without
    // effect.
    if (is.operator()<FeneinHurtBox>(a) && is.operator()<FeneinHurtBox>(b)) {
        CheckClash(factsA, factsB, FeneinDebugMenu::forceClash());
    } else if (is.operator()<FeneinHurtBox>(a) && is.operator()<FeneinHitBox>(b)) {
        CheckHit(factsA, factsB, b->colliderId());
    } else if (is.operator()<FeneinHitBox>(a) && is.operator()<FeneinHurtBox>(b)) {
        CheckHit(factsB, factsA, a->colliderId());
    } else if (is.operator()<FeneinHurtBox>(a) && is.operator()<FeneinGuardBox>(b)) {
        CheckGuard(factsA, factsB);
    } else if (is.operator()<FeneinGuardBox>(a) && is.operator()<FeneinHurtBox>(b)) {
        CheckGuard(factsB, factsA);
    }
}

// All contacts are judged before anything fires, so the result is one event however many boxes
// touched. A contact queued while the event fires is dropped by the clearing at the end.
void FeneinColliderOrganizer::MightFireColliderEvents() {
    for (const auto& [hit, other] : m_Contacts) CheckColliderEvent(hit, other);
    if (m_ColliderEventInfo == &m_GuardEventInfo && m_GuardEventInfo.priority != -1) {
        FireGuard();
    } else if (m_ColliderEventInfo == &m_HitEventInfo && m_HitEventInfo.priority != -1) {
        FireHit();
    } else if (m_ColliderEventInfo == &m_ClashEventInfo && m_ClashEventInfo.priority != -1) {
        FireClash();
    }
    ClearColliderEvents();
}

void FeneinColliderOrganizer::ClearColliderEvents() {
    m_Contacts.clear();
    m_ClashEventInfo.Clear();
    m_HitEventInfo.Clear();
    m_GuardEventInfo.Clear();
    m_NoEvent.Clear();
    // Points at an empty record and not at null, because Choose reads the priority through this
    // pointer without a test.
    m_ColliderEventInfo = &m_NoEvent;
}

// The effect is placed at the fencers' midpoint, raised by 0.1. Without the effect pool or the
// bout's data it is skipped, and the rest of the event still goes on.
void FeneinColliderOrganizer::PlayImpactBetweenFencers() const {
    if (!m_Work->effectOrganizer || !m_Work->metaDataManager) return;
    if (const auto effect = m_Work->effectOrganizer->GetEffect(EffectTable::ID::F_IMPACT_L, 0)) {
        effect->transform()->SetPosition(m_Work->metaDataManager->GetCharactersMidPos() + Vec3(0, 0.1f, 0));
        effect->Play();
    }
}

// A guard sends no message from here: the defender alone is told, and what follows is up to that
// fencer.
void FeneinColliderOrganizer::FireGuard() {
    if (const auto defender = m_Work->GetPlayerByPlayerIndex(m_GuardEventInfo.winPlayerIndex))
        defender->OnUnderAttack();
    PlayImpactBetweenFencers();
}

// The struck fencer is the one who does not get the point. The face changes before the message
// goes out, so receivers already find it changed.
void FeneinColliderOrganizer::FireHit() {
    if (const auto struck = m_Work->GetPlayerByNotEqualPlayerIndex(m_HitEventInfo.getPointPlayerIndex))
        struck->ForceChangeDamageFace();
    // The debug switch replaces only the message id; the point, the scorer and the struck collider
    // stay those of the real hit.
    FeneinMessageData point(FeneinDebugMenu::forceDokiDoki() ? FeneinMessageId::DokiDokiHit : m_HitEventInfo.messageId);
    point.pointType = m_HitEventInfo.pointType;
    point.getPointPlayerIndex = m_HitEventInfo.getPointPlayerIndex;
    point.isHighAttack = m_HitEventInfo.isHighAttack;
    point.colliderId = m_HitEventInfo.colliderId;
    point.isGuardBreak = m_HitEventInfo.isGuardBreak;
    MessageSender::Broadcast(point);
}

// On a draw both fencers get OnClash, each with the other's push-out distance. Otherwise only the
// loser gets it, and the winner just has its Clash bit set. The impact plays first, so it shows
// even when a fencer is missing.
void FeneinColliderOrganizer::FireClash() {
    PlayImpactBetweenFencers();
    const auto first = m_Work->GetPlayerByPlayerIndex(0);
    const auto second = m_Work->GetPlayerByPlayerIndex(1);
    if (!first || !second) return;
    if (m_ClashEventInfo.isDraw) {
        first->OnClash(true, second->pushOutDistance());
        second->OnClash(true, first->pushOutDistance());
        return;
    }
    const auto winner = m_Work->GetPlayerByPlayerIndex(m_ClashEventInfo.winPlayerIndex);
    const auto loser = m_Work->GetPlayerByPlayerIndex(m_ClashEventInfo.losePlayerIndex);
    if (winner) winner->playerStatusBit().Set(Player::FeneinPlayerStatusBit::Clash);
    if (loser) loser->OnClash(true, loser->pushOutDistance());
}

}  // namespace App::Sports::Fenein
