// The fighter's development aids: its spacing, combo window and recovery drawn round it, and its states, points and
// the computer's reasons written to the karate windows. All of them wait for a window to be open.

#include "app/sports/karinn/debug_ui/karinn_debug_windows.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "debug/kit/primitive_render_organizer.h"

namespace App::Sports::Karinn::Player {
namespace {

using Status = KarinnPlayerStatusBit;

// Magenta marks the spacing sphere, cyan a closed combo window and yellow a running recovery; the
// opposite cases use the shared red and blue.
constexpr Color MAGENTA{1, 0, 1, 1};
constexpr Color CYAN{0, 1, 1, 1};
constexpr Color YELLOW{1, 0.92f, 0.016f, 1};

std::string_view StateName(KarinnPlayer::State state) {
    // The names must follow the order of KarinnPlayer::State, because the enum value is the index.
    // A value of 16 or more gives "?", and so does a negative one, which becomes huge as size_t.
    static constexpr std::array<std::string_view, 16> NAMES{
        "PreGame", "PostGame", "Refocus",       "Attack",   "BreakGrab", "BreakAttack", "BreakDamage", "Block",
        "Damage",  "Standing", "BlockStanding", "Charging", "StepBack",  "StepForward", "WalkBack",    "WalkForward"};
    const auto index = size_t(state);
    return index < NAMES.size() ? NAMES[index] : "?";
}

/// Draws one sphere in `color`, leaving the organizer's colour as it was.
void WireSphere(Vec3 center, float radius, Color color) {
    if (!Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    const Color before = draw.lineColor();
    draw.SetLineColor(color);
    draw.Sphere(center, Vec3(radius));
    draw.SetLineColor(before);
}

}  // namespace

void KarinnPlayer::DrawDebugViews() const {
    // The three drawing methods below do not test for the window themselves, so this check stands
    // for all of them.
    if (!DebugUI::PlayerInfoManager::isExistInstance()) return;
    OnDrawGizmosForCharacterSpaceDistance();
    OnDrawGizmosForComboInputPeriod();
    OnDrawGizmosForRecoveryPeriod();
}

void KarinnPlayer::OnDrawGizmosForCharacterSpaceDistance() const {
    WireSphere(transform()->position(), m_HurtBoxCharacterSpace, MAGENTA);
}

void KarinnPlayer::OnDrawGizmosForComboInputPeriod() const {
    if (!m_CharacterParameter) return;
    // The sphere is as wide as the head and its top touches the fighter's full height. With height
    // 1.6 and headSize 0.3, the radius is 0.15 and the centre sits at 1.45, covering 1.3 to 1.6.
    // It turns red while a combo input is accepted.
    const float radius = m_CharacterParameter->headSize / 2;
    WireSphere(transform()->position() + Vec3(0, height() - radius, 0), radius,
               m_Status.Test(Status::ComboInputPeriod) ? COLOR_RED : CYAN);
}

void KarinnPlayer::OnDrawGizmosForRecoveryPeriod() const {
    const float h = height();
    // Half the height serves as both offset and radius, so the sphere runs from the feet to the
    // top of the head: height 1.6 gives centre 0.8 and radius 0.8.
    WireSphere(transform()->position() + Vec3(0, h / 2, 0), h / 2,
               m_Status.Test(Status::RecoveryPeriod) ? YELLOW : COLOR_BLUE);
}

void KarinnPlayer::SetupStateChangedLog() {
    m_State.onStateChanged = Bind(this, [this](State from, State to) {
        // Either window is enough to go on; with both closed, no text is formatted on a state
        // change.
        if (!DebugUI::PlayerInfoManager::isExistInstance() && !DebugUI::PlayerLogManager::isExistInstance()) return;
        // Only a throw's damage should find the fighter held.
        const bool heldOutOfPlace = to != State::BreakDamage && m_Status.Test(Status::WasCaptured);
        DebugUI::PlayerInfoManager::SetAction(playerIndex(), std::string(StateName(to)));
        // The suffix means "being grabbed" and points out a fighter that entered another state
        // with WasCaptured still set.
        LogPlayer(fmt::format("{} → {}{}", StateName(from), StateName(to), heldOutOfPlace ? " (掴まれ中)" : ""));
    });
}

void KarinnPlayer::LogPlayer(const std::string& message) const {
    DebugUI::PlayerLogManager::EnqueueMessage(playerIndex(), message);
}

void KarinnPlayer::LogScore(const std::string& message) const {
    DebugUI::PlayerLogManager::EnqueueMessage(playerIndex(), message);
}

void KarinnPlayer::LogComAI(bool condition, const std::string& message) const {
    // The condition only decides whether the text is shown. The caller has already built the
    // message by then, so costly text should be guarded at the call.
    if (condition) DebugUI::PlayerInfoManager::SetMessage(playerIndex(), "COM(AI)", message);
}

}  // namespace App::Sports::Karinn::Player
