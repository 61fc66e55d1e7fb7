#pragma once

#include "framework/prelude.h"

namespace App::Sports::Karinn::Player::ComAI {

/// What the computer asks its fighter to do.
enum class CommandType {
    None = 0,
    AttackKick = 1,
    AttackPunch = 2,
    BreakGrab = 3,
    SpecialAttack = 4,
    Blocking = 5,
    Charging = 6,
    StepBack = 7,
    StepForward = 8,
    WalkBack = 9,
    WalkForward = 10,
};

/// What a fighter is doing, as the computer sees it.
enum class PlayerAction {
    None = 0,
    AttackKick0 = 1,
    AttackKick1 = 2,
    AttackKick2 = 3,
    AttackKickKiwami = 4,
    AttackPunch0 = 5,
    AttackPunch1 = 6,
    AttackPunch2 = 7,
    AttackPunchKiwami = 8,
    SpecialAttack = 9,
    Block = 10,
    Damage = 11,
    BreakGrab = 12,
    BreakAttack = 13,
    BreakDamage = 14,
    Standing = 15,
    BlockStanding = 16,
    Charging = 17,
    StepBack = 18,
    StepForward = 19,
    WalkBack = 20,
    WalkForward = 21,
};

/// Whether the fighter may start each action now; the fighter answers from its live state.
class IKarinnPlayerComAIPlayerReadyStatus {
public:
    virtual ~IKarinnPlayerComAIPlayerReadyStatus() = default;
    virtual bool IsEnabledToAttackKick0() const = 0;
    virtual bool IsEnabledToAttackKick1() const = 0;
    virtual bool IsEnabledToAttackKick2() const = 0;
    virtual bool IsEnabledToAttackKickKiwami() const = 0;
    virtual bool IsEnabledToAttackPunch0() const = 0;
    virtual bool IsEnabledToAttackPunch1() const = 0;
    virtual bool IsEnabledToAttackPunch2() const = 0;
    virtual bool IsEnabledToAttackPunchKiwami() const = 0;
    virtual bool IsEnabledToBreakGrab() const = 0;
    virtual bool IsEnabledToCharging() const = 0;
    virtual bool IsEnabledToSpecialAttack() const = 0;
    virtual bool IsEnabledToStepBack() const = 0;
    virtual bool IsEnabledToStepForward() const = 0;
    virtual bool IsEnabledToWalkBack() const = 0;
    virtual bool IsEnabledToWalkForward() const = 0;
};

}  // namespace App::Sports::Karinn::Player::ComAI
