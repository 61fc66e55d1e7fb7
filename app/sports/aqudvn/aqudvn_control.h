#pragma once

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports::Aqudvn {

class AqudvnPlayer;
class AqudvnWork;

/// A set of bits of the shape of the diver's input: bit b is the value 1 << b.
template <class BitEnum>
class AqudvnBitSet {
public:
    void Initialize() { m_bit = 0; }
    void Set(BitEnum bit) { m_bit |= LeftShift(bit); }
    void Reset(BitEnum bit) { m_bit &= ~LeftShift(bit); }
    void SetFlag(BitEnum bit, bool enable) { enable ? Set(bit) : Reset(bit); }
    bool Test(BitEnum bit) const { return (m_bit & LeftShift(bit)) != 0; }
    static int LeftShift(BitEnum bit) { return 1 << (static_cast<int>(bit) % 32); }
    int bits() const { return m_bit; }

private:
    int m_bit = 0;
};

enum class AqudvnInputBit { None, TouchDown, Touch, TouchUp, Flick };
enum class AqudvnPlayerBit { None };

/// One frame's input: a touch went down, is held, was lifted, or was a flick down or to the side.
using AqudvnInputStatus = AqudvnBitSet<AqudvnInputBit>;
/// The diver's own bits, which it only clears.
using AqudvnPlayerStatus = AqudvnBitSet<AqudvnPlayerBit>;

/// Turns the user's first finger into the diver's input of a frame; a computer's diver gets none.
class AqudvnPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };

    /// What the first finger did in a frame.
    struct Touches {
        bool overUI = false;
        bool down = false;
        bool held = false;
        bool released = false;
        /// A flick down, right or left; an upward one does not count.
        bool flick = false;
        Vec2 position{0}, downPosition{0}, upPosition{0};
    };

    /// The bits of a frame, and the two points they move. Over a HUD control a frame has no bits, a release included.
    static AqudvnInputStatus Read(const Touches& touches, Vec2& touchDownPoint, Vec2& touchPoint);

    explicit AqudvnPlayerControl(AqudvnPlayer* player);

    /// Clears the bits, then reads this frame's touches.
    void Update();

    AqudvnInputStatus& inputStatusBit() { return m_InputStatusBit; }
    const AqudvnInputStatus& inputStatusBit() const { return m_InputStatusBit; }
    Vec2 touchDownPoint() const { return m_TouchDowmPoint; }
    Vec2 touchPoint() const { return m_TouchPoint; }
    float touchDistance() const { return glm::distance(m_TouchPoint, m_TouchDowmPoint); }
    /// Zero when the two points coincide.
    Vec2 touchDirection() const;
    Control control() const { return m_Control.currentState(); }

private:
    void StateUserUpdate();
    void StateComEnter();
    void StateComUpdate();

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    AqudvnPlayer* m_Player;
    AqudvnWork* m_Work;
    AqudvnInputStatus m_InputStatusBit;
    Vec2 m_TouchDowmPoint{0};
    Vec2 m_TouchPoint{0};
    /// The finger that pulls, whose release counts even when it was not seen.
    Fwk::HeldFinger m_Finger;
};

/// The aim of a drag on the board.
struct AqudvnAim {
    /// Beyond the dead zone, capped at a full drag; 0 inside it.
    float pull = 0;
    /// The board's bend: the excess over a full drag, not capped.
    float bendRatio = 0;
    float power = 0;
    /// Unit, x 0: up and toward minus z, between the character's launch angles.
    Vec3 fireDirection{0, 1, 0};
};

/// The aim of a drag from `down` to `at`, in screen pixels, y up: opposite the drag, like a slingshot.
AqudvnAim AimOfDrag(Vec2 down, Vec2 at, const AqudvnParameter::Character& character, const AqudvnParameter::Game& game);

}  // namespace App::Sports::Aqudvn
