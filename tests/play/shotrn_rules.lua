-- Clay shooting beside the plain match: the opening skipped by a touch, restarts that leave nothing behind, a
-- challenge letter, the special with its standing clock and its combo, the flying robots, the UFO of Extra and
-- each kind of boss.
local flows = require "flows"
local matches = require "matches"

local function work() return inspect("ShotrnWork") end
local function no_faults() for _, fault in ipairs(faults()) do error(fault) end end

flows.to_title()

-- A touch during the opening goes straight to play.
matches.boot{ sport = "Shotrn" }
matches.wait_for_play()
wait_for(function() return work().phaseState == "PreStart" end, 10, "the opening")
tap(375, 700)
step(2)
assert(work().phaseState == "PlayInitialize", "a touch skips the opening, not " .. work().phaseState)

-- Restarts leave as many objects as the first.
local objects
for restart = 1, 4 do
  flows.press "UISportsButtonPause/Pause"
  flows.press "Restart"
  flows.press "Yes"
  matches.wait_for_play()
  wait(1)
  objects = objects or stats().objects
  assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
end
no_faults()

-- A letter that brings no recording of its own is the shipped one's score.
local letter = flows.play_match{ sport = "Shotrn", skill = "average", letter = "shipped" }
assert(#letter == 2, "a letter is one against one, not " .. #letter)
assert(letter[2].record == 14500, ("the challenger scores %d, not 14.500"):format(letter[2].record))
no_faults()

-- The special: its clock stands while it runs, five clays fly at a time, and a clean run pays at its end.
local seen, clock_at_start, clock_at_end, most_flying, score_before, score_after = {}, nil, nil, 0, nil, nil
flows.play_match{ sport = "Shotrn", special = true, skill = "expert", watch = function()
  local state = work() and work().phaseState
  if not state then return end
  local shooting = work()
  if state == "PlaySPPreBegin" and not clock_at_start then clock_at_start = shooting.gameTime end
  if state == "PlaySPEnd" and not clock_at_end then clock_at_end, score_after = shooting.gameTime, shooting.score end
  if state == "PlaySPCheckCombo" then
    local flying = 0
    for _, clay in ipairs(inspect_all("ShotrnClay")) do if clay.m_StateName == "Fly" then flying = flying + 1 end end
    most_flying = math.max(most_flying, flying)
  end
  if state == "PlaySPBeginUI" and not score_before then score_before = shooting.score end
  seen[state] = true
end }
for _, state in ipairs{ "PlaySPPreBegin", "PlaySPBegin", "PlaySPBeginUI", "PlaySP", "PlaySPShoot", "PlaySPCheckCombo", "PlaySPEnd" } do
  assert(seen[state], "the special never reached " .. state)
end
assert(clock_at_start == clock_at_end, ("the clock ran in the special: %s to %s"):format(clock_at_start, clock_at_end))
assert(most_flying == 5, ("the special flew %d clays at a time"):format(most_flying))
assert(score_after > score_before, "the special scored nothing")
no_faults()

-- Pairs of flying robots: every target of a normal volley is one.
local robots, clays = 0, 0
flows.play_match{ sport = "Shotrn", variation = 2, skill = "average", watch = function()
  for _, target in ipairs(inspect_all("ShotrnClay")) do
    if target.m_StateName == "Fly" then
      if target.m_TargetType == "Flitvane" or target.m_TargetType == 64 then robots = robots + 1 else clays = clays + 1 end
    end
  end
end }
assert(robots > 0 and clays == 0, ("robots %d, clays %d"):format(robots, clays))
no_faults()

-- Extra: the UFO comes down, flies its path with a power-up and is shot; four colours of clay fly.
local ufo_states, colours = {}, {}
flows.play_match{ sport = "Shotrn", variation = 4, skill = "expert", watch = function()
  for _, ufo in ipairs(inspect_all("ShotrnUFO")) do ufo_states[ufo.m_StateName] = true end
  for _, clay in ipairs(inspect_all("ShotrnClay")) do
    if clay.m_StateName == "Fly" then colours[tostring(clay.m_TargetType)] = true end
  end
end }
for _, state in ipairs{ "Spawn", "SpawnWait", "Fly", "Hit" } do assert(ufo_states[state], "the UFO never reached " .. state) end
local count = 0
for _ in pairs(colours) do count = count + 1 end
assert(count == 4, "Extra flew " .. count .. " colours")
no_faults()

-- Each kind of boss plays to the end.
for _, boss in ipairs{ "Boss", "Rival", "Guardian" } do
  local result = flows.play_match{ sport = "Shotrn", boss = boss, skill = "average" }
  assert(#result >= 2, boss .. ": no opponent")
  no_faults()
end
