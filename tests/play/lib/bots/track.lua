-- What the sprint's and the hurdles' bots share: the start and the last spurt.
local touches = require "touches"

local track = {}

track.X, track.Y = touches.X, touches.Y

--- `TrackPlayer::State` in order, and the two bits of `TrackPlayer::Status` that matter here.
local STATES = { [0] = "Warmup", "Ready", "StartInput", "StartDash", "StartSpActionDash", "StartMiss", "Move", "LastSpurt",
  "GoalWalk", "Jump", "JumpSpActionDash", "JumpSpring", "JumpSpring2", "JumpSpringCommon", "LandDash", "Crush" }
local RACE_START, GOAL = 1 << 5, 1 << 7

--- The fields of the user's runner, with `state` by name, and whether the race has `started` and it has `finished`.
function track.runner()
  local runner = inspect(match().module:gsub("^%l", string.upper) .. "Player")
  runner.state = STATES[runner.m_CurrentState]
  runner.started, runner.finished = runner.m_StatusBit & RACE_START ~= 0, runner.m_StatusBit & GOAL ~= 0
  return runner
end

function track.hold(seconds) touches.hold(track.X, track.Y, seconds) end

function track.wait_for_state(state)
  while track.runner().state ~= state do step() end
end

--- Holds from "Ready" until a moment after the signal.
function track.start(skill)
  track.wait_for_state "StartInput"
  wait(0.4)
  touches.press(track.X, track.Y)
  touches.wait_until(function() return track.runner().started end, nil, { skill = skill, react = true })
  touches.lift()
  step(2)
end

--- Taps from the last spurt to the line.
function track.spurt(skill)
  touches.wait_until(function() return track.runner().state == "LastSpurt" end, nil, { skill = skill, react = true })
  touches.tap_fast { skill = skill, x = track.X, y = track.Y, done = function() return track.runner().finished end }
end

return track
