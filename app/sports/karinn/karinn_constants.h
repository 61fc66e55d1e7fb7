#pragma once

#include "app/sports/common/action_data/action_data.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/sports_physics_setup.h"

namespace App::Sports::Karinn {

/// The karate messages on the match's bus. None carries anything but its id.
namespace KarinnMessageId {
/// The phase, to all: the opening hands over to the bout's camera.
inline constexpr int CameraPlayersStance = 1000;
/// The phase, to one fighter: bow.
inline constexpr int PlayerBow = 1001;
/// The phase, to all: take the stance.
inline constexpr int PlayerStance = 1002;
/// The phase, to all: fight.
inline constexpr int GamePlayable = 1003;
/// A knocked-down fighter, to all: back to the marks.
inline constexpr int GameRefocus = 1004;
/// A grabbing fighter, to itself: the throw begins.
inline constexpr int PlayerBreakAttack = 1005;
/// The same fighter, to its opponent: be thrown.
inline constexpr int PlayerBreakDamage = 1006;
/// A fighter, to all: it took a smash or the special.
inline constexpr int PlayerRefocusDamage = 1007;
/// The phase, to all: the bout is decided.
inline constexpr int GameOver = 1008;
/// The phase, to the user's fighter.
inline constexpr int ResultWin = 1009;
inline constexpr int ResultLose = 1010;
}  // namespace KarinnMessageId

/// Tutorial events that the bout sends.
namespace KarinnTutorialEvent {
inline constexpr std::array<int, 4> First{1190, 1193, 1195, 1197};
inline constexpr std::array<int, 3> Second{1191, 1194, 1198};
inline constexpr int Third = 1196;
/// The special's lesson, which speaks of the star gauge: only a fighter with the special action fills it.
inline constexpr int Special = 1198;
/// Sent by the fighter whose points first pass `PointsForTutorial`.
inline constexpr int PointsPassed = 1192;
inline constexpr int PointsForTutorial = 39;
}  // namespace KarinnTutorialEvent

/// The karate roster, by the short names of its characters; each has its own assets.
namespace KarinnRoster {
inline constexpr std::array<std::string_view, 6> Prefixes{"tav", "brg", "gra", "das", "mor", "ost"};
}  // namespace KarinnRoster

namespace Camera {

/// A camera shake; its value indexes `KarinnParameter::cameraShakeParameters`.
enum class CameraShake {
    AttackKick,
    AttackKickKiwami,
    AttackPunch,
    AttackPunchKiwami,
    BreakAttack,
    SpecialAttack,
    Finish,
};
inline constexpr size_t CameraShakeCount = 7;

}  // namespace Camera

/// The effects that exist, inactive, before the fighters first play them.
namespace KarinnEffectCache {
using Id = EffectTable::ID;
inline constexpr std::array<Id, 19> Table{Id::SMOKE_LOOP,  Id::KARINN_CHARGE_M_LOOP,
                                          Id::CHARGE_END,  Id::GUARD,
                                          Id::DAMAGE_S,    Id::DAMAGE_M,
                                          Id::DAMAGE_L,    Id::PIYOPIYO_LOOP,
                                          Id::TODOME,      Id::SP_TAVRIN,
                                          Id::SP_BRUGO,    Id::SP_MORDAX,
                                          Id::SP_GRAVON,   Id::SP_DASTRO,
                                          Id::SPMAX,       Id::KICK_L_SIZE,
                                          Id::KICK_S_SIZE, Id::PUNCH_L_SIZE,
                                          Id::PUNCH_S_SIZE};
}  // namespace KarinnEffectCache

namespace Physics {
enum class ColliderType { Sphere, Capsule };
}  // namespace Physics

/// Which of the four collision layers a box of either fighter lives on: each player's hit boxes meet only the
/// other's hurt boxes.
class KarinnLayers {
public:
    static constexpr const char* HitBoxLayerNames[2] = {"Player1-HitBox", "Player2-HitBox"};
    static constexpr const char* HurtBoxLayerNames[2] = {"Player1-HurtBox", "Player2-HurtBox"};

    /// From the layer numbers of the four named layers.
    KarinnLayers(std::array<int, 2> hitBoxLayers, std::array<int, 2> hurtBoxLayers);
    /// The four layers by their names.
    static KarinnLayers Named();

    /// Lets each player's hit boxes meet only the other's hurt boxes, the hurt boxes only those hit boxes, and the
    /// fighters' body spheres only each other.
    static void ApplyCollisions(SportsPhysicsSetup& physics);

    /// Hit and ThrowHit: the player's hit layer; Hunt and ThrowHunt: its hurt layer; anything else 0.
    int GetLayer(ActionData::BoxType boxType, int playerIndex) const;
    /// The mask of that player's hurt layer alone.
    int GetLayerMask(int playerIndex) const { return m_HurtBoxLayerMasks.at(size_t(playerIndex)); }

    static bool IsHitBox(ActionData::BoxType boxType);
    static bool IsHurtBox(ActionData::BoxType boxType);
    /// The boxes of the grab.
    static bool IsBreakAttack(ActionData::BoxType boxType);
    static Physics::ColliderType GetColliderType(ActionData::ColliderType colliderType);
    /// Boxes go unnamed.
    static std::string MakeColliderName(ActionData::BoxType, ActionData::ColliderType) { return {}; }

private:
    std::array<int, 2> m_HitBoxLayers;
    std::array<int, 2> m_HurtBoxLayers;
    std::array<int, 2> m_HurtBoxLayerMasks;
};

}  // namespace App::Sports::Karinn
