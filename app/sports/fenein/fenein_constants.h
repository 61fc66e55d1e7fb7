#pragma once

#include "app/general/message_sender.h"

namespace App::Sports::Fenein {

/// The fixed facts of a bout. The piste runs along world x; the user stands on the left and faces +x.
struct FeneinConstants {
    static constexpr Vec3 PlayerForwardDirection{1, 0, 0};
    static constexpr Vec3 PlayerBackwardDirection{-1, 0, 0};
    /// A user fencer whose x is below this is out.
    static constexpr float LeftEndLinePosX = -0.7f;
    /// A computer fencer whose x is above this is out.
    static constexpr float RightEndLinePosX = 0.7f;
    static constexpr int MinParameterValue = 0;
    static constexpr int MaxParameterValue = 100;
    /// The frame numbers of an attack's windows are sixtieths of its clip.
    static constexpr int AttackTotalFrame = 60;
    /// Touches that win the bout.
    static constexpr int MaxScore = 5;
    static constexpr int MaxRankScore = 2147483647;
};

/// The kind of a scored point.
enum class ActionEfficacyType { None, SuccessAttack, SuccessRepost, SuccessPushOut };

/// The three fencer values of the bout data.
enum class ParameterType { AttackHigh, AttackLow, Power };

/// What a point or an attack does to the user's rank score.
enum class RankScoreActionType { None, Repost, AttackSuccess, AttackFailuer, LineOut };

/// The fencing messages on the match's bus.
namespace FeneinMessageId {
inline constexpr int UserIntro = 1000;
inline constexpr int ComIntro = 1001;
inline constexpr int ReadySet = 1002;
inline constexpr int Start = 1003;
inline constexpr int LineOut = 1004;
inline constexpr int AddPointHitStopEnd = 1005;
inline constexpr int Hit = 1006;
inline constexpr int DokiDokiHit = 1007;
inline constexpr int AttackMiss = 1008;
inline constexpr int SetResult = 1009;
inline constexpr int End = 1010;
inline constexpr int SpecialCutIn = 1011;
inline constexpr int SuccessParade = 1012;
inline constexpr int Ready = 1013;
inline constexpr int SuccessGuard = 1014;
inline constexpr int FailedGuard = 1015;
inline constexpr int ResultWait = 1016;
}  // namespace FeneinMessageId

/// A scored point: a Hit, DokiDokiHit, LineOut or AddPointHitStopEnd.
struct FeneinMessageData : MessageData {
    explicit FeneinMessageData(int messageId = 0) : MessageData(messageId) {}

    int getPointPlayerIndex = -1;
    ActionEfficacyType pointType = ActionEfficacyType::None;
    /// The struck body volume; -1 for a line-out.
    int colliderId = -1;
    bool isHighAttack = false;
    bool isGuardBreak = false;
};

/// The end of the bout: 0 when the user won, else 1.
struct FeneinEndMessageData : MessageData {
    explicit FeneinEndMessageData(int winner) : MessageData(FeneinMessageId::End), winPlayerIndex(winner) {}

    int winPlayerIndex = 0;
};

/// An attack that ended without touching.
struct FeneinAttackMissMessageData : MessageData {
    explicit FeneinAttackMissMessageData(int player) : MessageData(FeneinMessageId::AttackMiss), playerIndex(player) {}

    int playerIndex = 0;
};

/// A fencer charging its special step attack.
struct FeneinSpecialCutInMessageData : MessageData {
    explicit FeneinSpecialCutInMessageData(int player)
        : MessageData(FeneinMessageId::SpecialCutIn), playerIndex(player) {}

    int playerIndex = 0;
};

/// A just guard, by the named fencer.
struct FeneinSuccessGuardMessageData : MessageData {
    explicit FeneinSuccessGuardMessageData(int player)
        : MessageData(FeneinMessageId::SuccessGuard), successGuardPlayerIndex(player) {}

    int successGuardPlayerIndex = 0;
};

}  // namespace App::Sports::Fenein
