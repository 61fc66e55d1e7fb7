-- What the sprint's and the hurdles' bots share: the start and the last spurt.
local track = {}

track.X, track.Y = 375, 400

--- Seconds: the reaction to the signal, and between two taps of the last spurt.
local SKILLS = {
  average = { reaction = { 0.28, 0.45 }, tap = { 0.15, 0.2 } },
  expert = { reaction = { 0.14, 0.2 }, tap = { 0.08, 0.1 } },
}

function track.between(range) return range[1] + math.random() * (range[2] - range[1]) end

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

function track.hold(seconds)
  touch(0, track.X, track.Y)
  wait(seconds)
  release(0)
  step()
end

function track.wait_for_state(state)
  while track.runner().state ~= state do step() end
end

--- Holds from "Ready" until a moment after the signal.
function track.start(skill)
  track.wait_for_state "StartInput"
  wait(0.4)
  touch(0, track.X, track.Y)
  while not track.runner().started do step() end
  wait(track.between(SKILLS[skill].reaction))
  release(0)
  step(2)
end

--- Taps from the last spurt to the line.
function track.spurt(skill)
  track.wait_for_state "LastSpurt"
  wait(track.between(SKILLS[skill].reaction))
  while not track.runner().finished do
    tap(track.X, track.Y)
    wait(track.between(SKILLS[skill].tap) - 2 / 60)
  end
end

return track
