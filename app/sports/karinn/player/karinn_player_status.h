#pragma once

#include "framework/prelude.h"

namespace App::Sports::Karinn::Player {

/// A set of bits over the members of `BitType`, member m being 1 << m.
template <class BitType>
class KarinnBits {
public:
    using Bit = BitType;

    void Initialize() { m_Bit = 0; }
    void Set(Bit bit) { m_Bit |= LeftShift(bit); }
    void Reset(Bit bit) { m_Bit &= ~LeftShift(bit); }
    void SetFlag(Bit bit, bool enable) { enable ? Set(bit) : Reset(bit); }
    bool Test(Bit bit) const { return (m_Bit & LeftShift(bit)) != 0; }
    static int32_t LeftShift(Bit bit) { return int32_t(uint32_t(1) << (int(bit) & 31)); }
    int32_t bits() const { return m_Bit; }

private:
    int32_t m_Bit = 0;
};

enum class KarinnPlayerStatusBit {
    GamePlayable,
    GameRefocus,
    GameOver,
    ResultWin,
    ResultLose,
    SlowMotion,
    Bow,
    Stance,
    Hit,
    Damaged,
    Captured,
    WasCaptured,
    BreakAttack,
    BreakDamage,
    RefocusDamage,
    ComboInputPeriod,
    PerfectBlockingInputPeriod,
    HitBack,
    RecoveryPeriod,
};

/// The fighter's situation, written by the bout's messages and the fighter's states.
using KarinnPlayerStatus = KarinnBits<KarinnPlayerStatusBit>;

/// What the user or the computer asks of the fighter this frame.
enum class KarinnInputStatusBit {
    AttackKick,
    AttackPunch,
    BreakGrab,
    SpecialAttack,
    Blocking,
    Charging,
    StepBack,
    StepForward,
    WalkBack,
    WalkForward,
};

using KarinnInputStatus = KarinnBits<KarinnInputStatusBit>;

}  // namespace App::Sports::Karinn::Player
