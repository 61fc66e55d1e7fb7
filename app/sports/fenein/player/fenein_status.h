#pragma once

namespace App::Sports::Fenein::Player {

/// A set of one int's bits over an enumeration: member m is the bit 1 << m, the shift taken modulo 32.
template <class BitType>
class FeneinBitSet {
public:
    using Bit = BitType;

    static constexpr int LeftShift(Bit bit) { return int(1u << (unsigned(bit) & 31u)); }
    void Initialize() { m_bit = 0; }
    void Set(Bit bit) { m_bit |= LeftShift(bit); }
    void Reset(Bit bit) { m_bit &= ~LeftShift(bit); }
    void SetFlag(Bit bit, bool enable) { enable ? Set(bit) : Reset(bit); }
    bool Test(Bit bit) const { return (m_bit & LeftShift(bit)) != 0; }
    int bits() const { return m_bit; }

private:
    int m_bit = 0;
};

/// What has happened to a fencer, read by its states and its status check.
enum class FeneinPlayerStatusBit {
    None,
    StunAttack,
    Clash,
    HitBack,
    HitBacking,
    HitStoping,
    SuccessParade,
    BeParade,
    SadAnimationEnd,
    HappyAnimationEnd,
    DownAnimationEnd,
    DetectAttackMiss,
    PlayedSwordEffect,
    EndJumpEffect,
    UnderAttack,
    FailedAttack,
    ForceIdle
};
using FeneinPlayerStatus = FeneinBitSet<FeneinPlayerStatusBit>;

/// A frame's commands, from the user's gestures or the computer's tree; they double as the tree's command numbers.
enum class FeneinInputStatusBit {
    None,
    Repost,
    Forward,
    Back,
    AttackHigh,
    AttackLow,
    AttackJump,
    AttackStep,
    Guard,
    CounterGuard,
    CounterAttack
};
using FeneinInputStatus = FeneinBitSet<FeneinInputStatusBit>;

enum class FeneinAIStatusBit { None, InAttackRange };
using FeneinAIStatus = FeneinBitSet<FeneinAIStatusBit>;

}  // namespace App::Sports::Fenein::Player
