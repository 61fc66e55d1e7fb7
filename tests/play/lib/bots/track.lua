-- What the sprint's and the hurdles' bots share: the start and the last spurt.
local track = {}

track.X, track.Y = 375, 520

--- Seconds: the reaction to the signal, and between two taps of the last spurt.
local SKILLS = {
  average = { reaction = { 0.28, 0.45 }, tap = { 0.15, 0.2 } },
  expert = { reaction = { 0.14, 0.2 }, tap = { 0.08, 0.1 } },
}

function track.between(range) return range[1] + math.random() * (range[2] - range[1]) end

--- The user's runner.
function track.runner() return inspect "TrackPlayer" end

function track.has_status(runner, name)
  for _, bit in ipairs(runner.m_StatusBit) do
    if bit == name then return true end
  end
  return false
end

function track.hold(seconds)
  touch(0, track.X, track.Y)
  wait(seconds)
  release(0)
  step()
end

function track.wait_for_state(state)
  while track.runner().m_CurrentState ~= state do step() end
end

--- Holds from "Ready" until a moment after the signal.
function track.start(skill)
  track.wait_for_state "StartInput"
  wait(0.4)
  touch(0, track.X, track.Y)
  while not track.has_status(track.runner(), "RaceStart") do step() end
  wait(track.between(SKILLS[skill].reaction))
  release(0)
  step(2)
end

--- Taps from the last spurt to the line.
function track.spurt(skill)
  track.wait_for_state "LastSpurt"
  wait(track.between(SKILLS[skill].reaction))
  while not track.has_status(track.runner(), "Goal") do
    tap(track.X, track.Y)
    wait(track.between(SKILLS[skill].tap) - 2 / 60)
  end
end

return track
