#pragma once

#include "app/general/message_sender.h"
#include "engine/animation/animator_controller.h"

namespace App::Sports::Tabsin {

/// The fixed numbers of the rules and of the player's motions.
struct TabsinPlayerConstants {
    /// The toss motion's frame at which the ball leaves the hand.
    static constexpr int TOSS_RELEASE_TIMING_FRAME = 28;
    /// A perfect shot's power; the power ratio is power / 100.
    static constexpr int SHOT_MAX_POWER = 100;
    static constexpr int SERVE_CHANGE_COUNT = 2;
    static constexpr int SERVE_CHANGE_COUNT_ON_DEUCE = 1;
    static constexpr int MAX_POINT = 7;
    /// Reaching this ends a game even with a one-point lead.
    static constexpr int MAX_POINT_ON_DEUCE = 30;
    /// The computer's level rate is its level over this.
    static constexpr int MAX_AI_LEVEL = 99;

    /// The frame of a shot motion at which the racket meets the ball; 0 for any other motion.
    static int JustMeatHitFrame(int motionHash);
};

/// The player's animation states and the move state's blend parameters, by the hash of their names.
namespace AnimationStateName {
inline constexpr int DIRECTION_X = Engine::StateHash("DirectionX");
inline constexpr int DIRECTION_Z = Engine::StateHash("DirectionZ");
inline constexpr int FORM_FRONT_LOOP = Engine::StateHash("tav_tabsin_khn_00_00_loop");
inline constexpr int FORM_FOR_LOOP = Engine::StateHash("tav_tabsin_khn_01_for_loop");
inline constexpr int FORM_BACK_LOOP = Engine::StateHash("tav_tabsin_khn_02_bac_loop");
inline constexpr int FORM_SERVE_LOOP = Engine::StateHash("tav_tabsin_ser_00_00_loop");
inline constexpr int SERVE_TOSS = Engine::StateHash("tav_tabsin_ser_00_01");
inline constexpr int SERVE_TOSS_LOOP = Engine::StateHash("tav_tabsin_ser_00_02_loop");
inline constexpr int SERVE_SHOT = Engine::StateHash("tav_tabsin_ser_00_03");
inline constexpr int SP_SHOT_COOL = Engine::StateHash("tav_tabsin_sps_00_00");
inline constexpr int SP_SHOT_COOL_LOOP = Engine::StateHash("tav_tabsin_sps_00_01_loop");
inline constexpr int BACK_STEP = Engine::StateHash("tav_tabsin_stp_b_00_loop");
inline constexpr int FORWARD_STEP = Engine::StateHash("tav_tabsin_stp_f_00_loop");
inline constexpr int LEFT_STEP = Engine::StateHash("tav_tabsin_stp_l_00_loop");
inline constexpr int RIGHT_STEP = Engine::StateHash("tav_tabsin_stp_r_00_loop");
inline constexpr int MOVE_BLEND = Engine::StateHash("MoveBlend");
inline constexpr int FOR_POWER_SHOT = Engine::StateHash("tav_tabsin_for_00_nrm");
inline constexpr int FOR_SPIN_SHOT = Engine::StateHash("tav_tabsin_for_01_drv");
inline constexpr int FOR_CUT_SHOT = Engine::StateHash("tav_tabsin_for_03_cut");
inline constexpr int FOR_SHOT_SMASH = Engine::StateHash("tav_tabsin_for_02_smh");
inline constexpr int FOR_MISS_SHOT = Engine::StateHash("tav_tabsin_for_mis_00");
inline constexpr int BACK_POWER_SHOT = Engine::StateHash("tav_tabsin_bac_00_nrm");
inline constexpr int BACK_SPIN_SHOT = Engine::StateHash("tav_tabsin_bac_01_drv");
inline constexpr int BACK_CUT_SHOT = Engine::StateHash("tav_tabsin_bac_03_cut");
inline constexpr int BACK_SHOT_SMASH = Engine::StateHash("tav_tabsin_bac_02_smh");
inline constexpr int BACK_MISS_SHOT = Engine::StateHash("tav_tabsin_bac_mis_00");
inline constexpr int HITBACK = Engine::StateHash("tav_fenein_dmg_01_00");
inline constexpr int DAMAGE = Engine::StateHash("tav_tabsin_dmg_00_00");
inline constexpr int DAMAGE_LOOP = Engine::StateHash("tav_tabsin_dmg_00_01_loop");
inline constexpr int WIN = Engine::StateHash("tav_tabsin_eve_00_00");
inline constexpr int WIN_LOOP = Engine::StateHash("tav_tabsin_eve_00_01_loop");
inline constexpr int LOSE = Engine::StateHash("tav_tabsin_eve_01_00");
inline constexpr int LOSE_LOOP = Engine::StateHash("tav_tabsin_eve_01_01_loop");
}  // namespace AnimationStateName

/// The kinds of return; a serve keeps `None`. `Swing` is the computer's choice to whiff and never flies; `Toss` is
/// the throw before a serve.
enum class TabsinShotType { None, Power, Spin, Cut, Smash, Miss, Swing, Toss, Serve };

/// The table-tennis messages on the match's bus.
namespace TabsinMessageId {
inline constexpr int OpenUI = 1001;
inline constexpr int CloseUIWithoutAnnounce = 1002;
inline constexpr int GameEnd = 1003;
inline constexpr int FreezeStart = 1004;
inline constexpr int StartServe = 1100;
inline constexpr int StartServeToss = 1101;
inline constexpr int ServeInput = 1102;
inline constexpr int ServeReleaseBall = 1103;
inline constexpr int Shot = 1104;
inline constexpr int AddPoint = 1105;
inline constexpr int Reset = 1106;
inline constexpr int Evaluation = 1108;
inline constexpr int EnterSpecialMode = 1109;
inline constexpr int ExitSpecialMode = 1110;
inline constexpr int SpecialGaugeFull = 1111;
inline constexpr int OnRecoveryStaminaAtAddPoint = 1112;
inline constexpr int StartSpecialProduction = 1113;
inline constexpr int EndSpecialProduction = 1114;
inline constexpr int ChangeServer = 1115;
inline constexpr int StopAllPlayerEffects = 1116;
inline constexpr int HitBallToPlayer = 1117;
inline constexpr int DebugReset = 2000;
}  // namespace TabsinMessageId

/// A timing grade of a serve or a return.
/// `Max` is no grade at all.
enum class EvaluationType { Perfect, Great, Good, Miss, Max };

struct GameEndMessage : MessageData {
    GameEndMessage() : MessageData(TabsinMessageId::GameEnd) {}
    int playerIndex = 0;
};

/// A point: who gets it, and what raises its worth.
struct AddPointMessage : MessageData {
    AddPointMessage() : MessageData(TabsinMessageId::AddPoint) {}
    int playerIndex = 0;
    bool isSpModeByOpponentPlayer = false;
    bool isSpModeByMySelf = false;
    bool isSmash = false;
};

struct HitBallToPlayerMessage : MessageData {
    HitBallToPlayerMessage() : MessageData(TabsinMessageId::HitBallToPlayer) {}
    int playerIndex = 0;
};

/// Each send sets its id.
struct ServeMessage : MessageData {
    ServeMessage() : MessageData(0) {}
    int playerIndex = 0;
};

struct EvaluationMessage : MessageData {
    EvaluationMessage() : MessageData(TabsinMessageId::Evaluation) {}
    EvaluationType evaluationType = EvaluationType::Perfect;
};

/// Its creator sets its id.
struct SpecialMessage : MessageData {
    explicit SpecialMessage(int messageId = 0) : MessageData(messageId) {}
    int targetPlayerIndex = 0;
};

}  // namespace App::Sports::Tabsin
