-- The win and the loss at the end of a duel, on the one rig, for any member and whatever they hold: the common states
-- "tav_badsin_win_00_00" and "tav_badsin_los_00_00", each going on into its loop. The feet stay planted but for the
-- leap, which lands where it took off.
local clips = require "lib.clips"
local poses = require "lib.poses"
local with, stand, crouch = poses.with, poses.stand, poses.crouch

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

local fists_low = with(crouch, { move = { 0, -15, -4 }, arms = { -38, 24, 95, 10 } })
local airborne = { lift = { 0, 24 }, spine = { -12 }, head = { -16 }, legs = { 14, 9, 52, 38 }, arms = { 6, 128, 12, -60 } }
local touchdown = with(stand, { move = { 0, -3 }, feet = { 1.5, 0, 0, 20, 9 }, arms = { 10, 118, 20, -60 } })
local soaked_up = with(crouch, { move = { 0, -13, -3 }, spine = { 8 }, head = { -8 }, arms = { 18, 112, 35, -55 } })
local pump_raised = with(stand, { move = { 0, -2 }, spine = { -4, 10, 4 }, head = { -8, 8 }, armR = { 20, 100, 60, -40 },
  armL = { 12, 40, 70, 20 } })
local pump_down = with(stand, { move = { 0, -7, -1 }, hips = { 4, -6 }, spine = { 10, -16, -3 }, head = { 4, -10 },
  armR = { 62, 30, 128, -15 }, armL = { -20, 30, 60, 20 } })

--- Bouncing on the spot with both fists up, one and then the other punching higher.
local function celebrating(phase)
  return with(stand, {
    move = { wave(phase) * 1.2, -3 - math.abs(wave(phase * 2)) * 4 }, spine = { -5, wave(phase) * 6, wave(phase) * 4 },
    head = { -10, wave(phase, 0.1) * 8, wave(phase) * 4 },
    armR = { 8, 112 + 16 * math.max(0, wave(phase)), 30 - 20 * math.max(0, wave(phase)), -60 },
    armL = { 8, 112 + 16 * math.max(0, -wave(phase)), 30 - 20 * math.max(0, -wave(phase)), -60 },
  })
end

local hands_on_head = with(stand, { move = { 0, -1, 1 }, spine = { -9 }, head = { -14 }, hands = { 31, 98, 9 } })
local shaking = with(hands_on_head, { head = { -10, 14 }, spine = { -7, 4 } })
local on_knees = with(crouch, { move = { 0, -10, -4 }, hips = { 12 }, spine = { 24 }, head = { -16 }, hands = { 12, 39, 15 } })
local sagged = with(on_knees, { move = { 0, -13, -4 }, spine = { 30 }, head = { 2 } })

--- Hands on the knees, panting, the head shaking slowly.
local function panting(phase)
  return with(on_knees, { move = { 0, -10 - wave(phase * 2) * 1.2, -4 }, spine = { 26 + wave(phase * 2, 0.1) * 3 },
    head = { -8 + wave(phase * 2, 0.2) * 3, wave(phase) * 16 } })
end

return {
  ["Motions/MatchWin"] = clips.motion{
    { 0, stand }, { 0.16, fists_low, "out" }, { 0.3, airborne, "snap" }, { 0.5, touchdown, "in" },
    { 0.6, soaked_up, "out" }, { 0.82, pump_raised, "smooth" }, { 0.94, pump_down, "snap" },
    { 1.08, with(pump_down, { move = { 0, -9, -1 }, spine = { 13, -18, -3 } }), "out" },
    { 1.4, celebrating(0), "back" },
  },
  ["Motions/MatchWinLoop"] = clips.cycle{ seconds = 1, pose = celebrating },
  ["Motions/MatchLose"] = clips.motion{
    { 0, stand }, { 0.18, with(stand, { move = { 0, -4 }, spine = { 4 }, head = { 6 } }), "out" },
    { 0.34, hands_on_head, "back" }, { 0.6, shaking }, { 0.78, with(shaking, { head = { -10, -14 } }) },
    { 1.02, sagged, "in" }, { 1.5, panting(0), "back" },
  },
  ["Motions/MatchLoseLoop"] = clips.cycle{ seconds = 2.4, pose = panting },
}
