/*
 * Tells when and where a stroke meets the shuttle. A state hash is turned into a row number, the
 * row is read from one of two tables built on first use, and the jump smash is then shifted by the
 * character's smash zone offset. The visualizer uses the same lookup to place the racket's point
 * in the world once the declared state has played up to its hit frame.
 */
#include "app/sports/badsin/player/badsin_animation_preset.h"

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/badsin_work.h"

namespace App::Sports::Badsin {

namespace {

using namespace AnimationStateName;

// The order is tied to the row formula in MakeTable, hand * 9 + level * 3 + column.
// SHOT_BACK_MID_LEFT is 1 * 9 + 1 * 3 + 2 = 14, so moving an entry would give it another stroke's
// timing.
constexpr std::array<int, BadsinPlayerAnimationPresetData::RowCount> ROW_STATES{
    SHOT_HIGH_CENTER,     SHOT_HIGH_RIGHT,     SHOT_HIGH_LEFT,       SHOT_MID_CENTER,     SHOT_MID_RIGHT,
    SHOT_MID_LEFT,        SHOT_LOW_CENTER,     SHOT_LOW_RIGHT,       SHOT_LOW_LEFT,       SHOT_BACK_HIGH_CENTER,
    SHOT_BACK_HIGH_RIGHT, SHOT_BACK_HIGH_LEFT, SHOT_BACK_MID_CENTER, SHOT_BACK_MID_RIGHT, SHOT_BACK_MID_LEFT,
    SHOT_BACK_LOW_CENTER, SHOT_BACK_LOW_RIGHT, SHOT_BACK_LOW_LEFT,   JAMP_SMASH,          JAMP_UP};

// Must stay the index of JAMP_SMASH in ROW_STATES.
constexpr int SMASH_ROW = 18;

/// Centre strokes meet at frame 11, right ones at 16, left ones at 14.
std::array<PlayerAnimationHitTiming, BadsinPlayerAnimationPresetData::RowCount> MakeTable(float side, float high,
                                                                                          float depth) {
    std::array<PlayerAnimationHitTiming, BadsinPlayerAnimationPresetData::RowCount> rows{};
    const std::array<float, 3> foreHeights{high, 0.065f, 0.025f};
    // Only the middle height differs between the two hands.
    const std::array<float, 3> backHeights{high, 0.095f, 0.025f};
    const std::array<int, 3> frames{11, 16, 14};
    const std::array<float, 3> sides{0, side, -side};
    for (int hand = 0; hand < 2; ++hand) {
        for (int level = 0; level < 3; ++level) {
            for (int column = 0; column < 3; ++column) {
                const float height = hand == 0 ? foreHeights[size_t(level)] : backHeights[size_t(level)];
                // The second hand's rows mirror the depth, which puts the meeting point behind the
                // player instead of in front.
                rows[size_t(hand * 9 + level * 3 + column)] = {
                    frames[size_t(column)], {sides[size_t(column)], height, hand == 0 ? depth : -depth}};
            }
        }
    }
    // Row 18 keeps frame -1 here, because Tables fills it with values of its own for each table.
    rows[19] = {16, Vec3(0)};
    return rows;
}

const auto& Tables() {
    static const auto tables = [] {
        std::array<std::array<PlayerAnimationHitTiming, BadsinPlayerAnimationPresetData::RowCount>, 2> made{
            MakeTable(0.13f, 0.17f, 0.085f), MakeTable(0.17f, 0.268f, 0.12f)};
        made[0][SMASH_ROW] = {5, {0, 0.25f, -0.04f}};
        made[1][SMASH_ROW] = {5, {0.022f, 0.457f, -0.102f}};
        return made;
    }();
    return tables;
}

}  // namespace

int BadsinPlayerAnimationPresetData::ToIndex(int stateHash) {
    for (size_t row = 0; row < ROW_STATES.size(); ++row) {
        if (ROW_STATES[row] == stateHash) return int(row);
    }
    return -1;
}

PlayerAnimationHitTiming BadsinPlayerAnimationPresetData::GetTiming(CharacterAlias::Id who, int stateHash,
                                                                    const BadsinParameter& parameter,
                                                                    bool ignoreOffset) {
    const int row = ToIndex(stateHash);
    // The default timing has frame -1, which callers test before using it.
    if (row < 0) return {};
    PlayerAnimationHitTiming timing = Tables()[who == CharacterAlias::Id::Vorlune ? 1 : 0][size_t(row)];
    if (row == SMASH_ROW && !ignoreOffset) {
        // Without a smash zone for this character the table's position stands unchanged.
        if (const auto* range = parameter.GetReceiveRangeSettings(who, BadsinReceiveRange::Smash))
            timing.localPosition += BadsinMath::ToMeter(range->offset);
    }
    return timing;
}

REGISTER(BadsinPlayerAnimationVisualizer);

void BadsinPlayerAnimationVisualizer::OnUpdate() {
    const Ref<BadsinWork> work = BadsinWork::instance();
    if (!animatorController.animator() || lastDeclaredStateHash < 0 || !work || !work->parameter) return;
    if (!animatorController.IsCurrentStateOrNextState(lastDeclaredStateHash)) return;
    if (animatorController.GetCurrentNormalizedTime() >= 1) return;
    const PlayerAnimationHitTiming timing =
        BadsinPlayerAnimationPresetData::GetTiming(characterId, lastDeclaredStateHash, *work->parameter);
    const float total = animatorController.GetStateTotalFrame(lastDeclaredStateHash);
    if (timing.frame < 0 || total <= 0) return;
    // Frame 16 of a 40 frame state is reached at normalized time 0.4. From there until the state
    // ends the point is worked out again on every update, so it follows the player's transform.
    if (animatorController.GetCurrentNormalizedTime() < float(timing.frame) / total) return;
    m_HitPoint = transform()->position() + transform()->rotation() * timing.localPosition;
}

}  // namespace App::Sports::Badsin
