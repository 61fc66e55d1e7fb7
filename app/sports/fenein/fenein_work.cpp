/*
 * Holds what the parts of a bout share and sets up its effects, layers and contacts. OnCreate
 * publishes the instance that the effect pool reads. Initialize then makes the organizers, and
 * InitializeEffect needs the effect organizer made there. OnDestroy gives back the contacts, the
 * collision matrix and the instance.
 */
#include "app/sports/fenein/fenein_work.h"

#include "app/sports/common/sports_debug_page.h"
#include "app/sports/fenein/camera/fenein_camera.h"
#include "app/sports/fenein/debug/fenein_gizmo.h"
#include "app/sports/fenein/fenein_parameter.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "engine/scene/layer.h"

namespace App::Sports::Fenein {

REGISTER(FeneinSequenceInitializer);
REGISTER(FeneinWork);

using ID = EffectTable::ID;

// A character without a case of its own takes F_SP_TAVRIN, so two different characters can end up
// with the same effect.
EffectTable::ID FeneinEffectOrganizer::ConvertSPEffectID(CharacterAlias::Id characterId) {
    switch (characterId) {
        case CharacterAlias::Id::Brugo: return ID::F_SP_BRUGO;
        case CharacterAlias::Id::Gravon: return ID::F_SP_GRAVON;
        case CharacterAlias::Id::Jexon: return ID::F_SP_JEXON;
        case CharacterAlias::Id::Tazzle: return ID::F_SP_TAZZLE;
        default: return ID::F_SP_TAVRIN;
    }
}

Ref<Fwk::EffectComponent> FeneinEffectOrganizer::GetSPEffect(CharacterAlias::Id characterId, int playerIndex) const {
    const ID id = ConvertSPEffectID(characterId);
    return IsShared(id) ? GetPlayerEffect(id, playerIndex) : GetEffect(id, 0);
}

void FeneinEffectOrganizer::OnRegisterEffects() {
    Register(ID::F_IMPACT_L, 1);
    Register(ID::F_IMPACT, 1);
    Register(ID::F_GUARDBREAK, 1);
    // Two of each, one for each fencer, so that both can play the same effect at once.
    for (const ID each : {ID::F_GUARD, ID::CHARGE_LOOP, ID::SPCHARGE_LOOP, ID::F_SWEAT, ID::F_SP_OK, ID::SMOKE_LOOP,
                          ID::F_SP_ACTION, ID::F_SWORD, ID::F_PRADO, ID::F_JUMP_ATTACK})
        Register(each, 2);
    // Two fencers with one special effect get an instance each.
    const FeneinWork& work = *FeneinWork::instance();
    // The fencers must be in the list by now: an empty slot registers no special effect.
    for (size_t index = 0; index < work.player.size(); ++index) {
        if (work.player[index]) RegisterForPlayer(ConvertSPEffectID(work.player[index]->characterId()), int(index));
    }
}

void FeneinWork::OnCreate() {
    s_Instance = this;
    m_CameraOrganizer = gameObject()->GetOrAddComponent<FeneinCameraOrganizer>();
}

void FeneinWork::OnDestroy() {
    if (colliderOrganizer) colliderOrganizer->Release();
    colliderOrganizer.reset();
    m_Physics.Restore();
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    // If another work has taken the instance meanwhile, it keeps it.
    if (s_Instance.get() == this) s_Instance = nullptr;
}

// Must run before the fencers' colliders are made: the collider organizer reads its work and the
// layer indices from here, and those indices are 0 until InitializeLayer has run.
void FeneinWork::Initialize() {
    colliderOrganizer = std::make_unique<FeneinColliderOrganizer>();
    colliderOrganizer->Initialize(*this);
    effectOrganizer = std::make_unique<FeneinEffectOrganizer>();
    rankScoreOrganizer = std::make_unique<FeneinRankScoreOrganizer>(*this);
    InitializeLayer();
}

void FeneinWork::InitializeLayer() {
    hitBoxLayer = {Layers::Index("FeneinPlayer1-HitBox"), Layers::Index("FeneinPlayer2-HitBox")};
    hurtBoxLayers = {Layers::Index("FeneinPlayer1-HurtBox"), Layers::Index("FeneinPlayer2-HurtBox")};
    spaceBoxLyer = Layers::Index("PlayerSpace");
    guardBoxLayer = {Layers::Index("FeneinPlayer1-GuardBox"), Layers::Index("FeneinPlayer2-GuardBox")};
    // The hurt box is the striking side: it alone meets the other fencer's hurt, hit and guard
    // boxes, while hit and guard boxes meet nothing but the other's hurt box. Each pair is written
    // from both sides, so a change to one row needs its mirror. No row joins two boxes of the same
    // fencer.
    m_Physics.SetCollisionMatrix({
        {"FeneinPlayer1-HitBox", {"FeneinPlayer2-HurtBox"}},
        {"FeneinPlayer2-HitBox", {"FeneinPlayer1-HurtBox"}},
        {"FeneinPlayer1-HurtBox", {"FeneinPlayer2-HurtBox", "FeneinPlayer2-HitBox", "FeneinPlayer2-GuardBox"}},
        {"FeneinPlayer2-HurtBox", {"FeneinPlayer1-HurtBox", "FeneinPlayer1-HitBox", "FeneinPlayer1-GuardBox"}},
        {"PlayerSpace", {}},
        {"FeneinPlayer1-GuardBox", {"FeneinPlayer2-HurtBox"}},
        {"FeneinPlayer2-GuardBox", {"FeneinPlayer1-HurtBox"}},
    });
}

Task FeneinWork::InitializeEffect() {
    co_await effectOrganizer->Initialize();
}

Ref<Player::FeneinPlayer> FeneinWork::GetPlayerByPlayerIndex(int playerIndex) const {
    for (const Ref<Player::FeneinPlayer>& each : player) {
        if (each && each->playerIndex() == playerIndex) return each;
    }
    return nullptr;
}

// With two fencers this gives the opponent: for 0 it returns the one whose index is 1.
Ref<Player::FeneinPlayer> FeneinWork::GetPlayerByNotEqualPlayerIndex(int playerIndex) const {
    for (const Ref<Player::FeneinPlayer>& each : player) {
        if (each && each->playerIndex() != playerIndex) return each;
    }
    return nullptr;
}

bool FeneinWork::usableSpecial() const {
    const Ref<Player::FeneinPlayer> own = user();
    return own && own->IsUnlockSpAction(SportsAlias::Id::Fenein);
}

void FeneinWork::InitializeDebug() {
    // The drawing aids take the tuning's object, so the parameter has to be set first.
    if (!IsDebugPageBuild() || !parameter) return;
    gameObject()->GetOrAddComponent<Gizmo::FeneinDebugOrganizer>()->Initialize(this, parameter->gameObject());
}

}  // namespace App::Sports::Fenein
