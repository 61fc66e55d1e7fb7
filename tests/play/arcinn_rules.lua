-- Archery's roads beside the plain match: restarts that leave nothing behind, a challenge letter that replays the last
-- match's ends, the opening skipped by a touch, and the strike's burst round the arrow.
local flows = require "flows"
local matches = require "matches"

local function work() return inspect("ArcinnWork") end

flows.to_title()

-- The opening swings round the archer and keeps him in the picture all the way, until the first count-in.
matches.boot{ sport = "Arcinn" }
matches.wait_for_play()
wait_for(function() return work().phaseState == "PreStartCamera" end, 10, "the opening")
local swung = 0
while work().phaseState == "PreStartCamera" do
  local archer = node(inspect("ArcinnPlayer").path)
  assert(archer.depth > 0 and archer.x >= 0 and archer.x <= 750 and archer.y >= 0 and archer.y <= 1334,
    ("the archer is out of the opening's picture at %.0f, %.0f after %d ticks"):format(archer.x, archer.y, swung))
  swung = swung + 1
  step(1)
end
assert(swung > 60, "the opening lasted only " .. swung .. " ticks")

-- A touch during the opening goes straight to the first count-in.
matches.boot{ sport = "Arcinn" }
matches.wait_for_play()
wait_for(function() return work().phaseState == "PreStartCamera" end, 10, "the opening")
tap(375, 700)
step(2)
assert(work().phaseState == "EndCount", "a touch skips the opening, not " .. work().phaseState)

-- Restarts leave as many objects as the first.
matches.check_restarts(6, 1)

-- A letter that brings no recording of its own plays the shipped one: its row is the sum of the ends it scored,
-- over the five ends of the first stage, its miss outside the rings adding nothing.
-- Once the view of each strike has settled, it holds the whole face above the arrow's score, so that an arrow low in
-- the rings is not hidden under it.
local SCORE_HALF_HEIGHT, SETTLED = 115, 40
local showing, strikes = 0, {}
local letter = flows.play_match{ sport = "Arcinn", skill = "average", letter = "shipped", watch = function()
  local score = node(inspect("UISportsArcinnScoreController").path)
  showing = score.active and showing + 1 or 0
  if showing < SETTLED then return end
  local face = inspect("ArcinnTargetRoot").m_ActiveObject
  local centre, edge = node(face .. "/Center"), node(face .. "/Ring10")
  if not (centre.x and edge.x) then return end
  local radius = math.sqrt((edge.x - centre.x) ^ 2 + (edge.y - centre.y) ^ 2)
  strikes[work().endCount] = { face = centre.y - radius, score = score.y + SCORE_HALF_HEIGHT }
end }
assert(#letter == 2, "a letter is one against one, not " .. #letter)
assert(letter[2].record == 37303, ("the challenger scores %d, not 37.303"):format(letter[2].record))
assert(next(strikes), "no strike's settled view was watched")
for index, strike in pairs(strikes) do
  assert(strike.face >= strike.score,
    ("end %d's score covers the face's lowest %.0f pixels"):format(index, strike.score - strike.face))
end
for _, fault in ipairs(faults()) do error(fault) end

-- From the moment of a strike, the arrow and the ring it struck show: the strike's burst frames the point, where its
-- star and rays covered it for a quarter of a second. Measured on the pixels round the point, drawn with and without
-- the burst.
local STRIKE_TICKS, STRIKE_BOX, UNCOVERED = 15, 48, 4
local function strike_effect()
  for _, effect in ipairs(inspect_all("EffectComponent")) do
    local at = effect.path:find("arrowhit_[sl]00$") and node(effect.path)
    if at and at.active and at.x then return effect.path, at end
  end
end
local was, since, looked = nil, nil, 0
flows.play_match{ sport = "Arcinn", skill = "average", watch = function()
  local state = work() and work().phaseState
  if state == "HitShake" and was ~= "HitShake" then since = 0 end
  was = state
  if not since or since >= STRIKE_TICKS then return end
  since = since + 1
  local path, at = strike_effect()
  if not path then return end
  local drawn = screen_pixels({ x = at.x, y = at.y, w = STRIKE_BOX, h = STRIKE_BOX }, path)
  local change = 0
  for index = 1, #drawn.rgb do change = change + math.abs(drawn.rgb:byte(index) - drawn.behind:byte(index)) end
  change = change / #drawn.rgb
  assert(change <= UNCOVERED, ("end %d: %d ticks after the strike its burst covers the point, by %.1f a channel"):format(
    work().endCount, since, change))
  looked = looked + 1
end }
assert(looked >= 3 * STRIKE_TICKS, "the strikes were looked at on only " .. looked .. " ticks")
for _, fault in ipairs(faults()) do error(fault) end

-- The special arrow, armed before a balloon's end, flies with the special's sound, once.
sounds()
local special_shots = 0
flows.play_match{ sport = "Arcinn", variation = 2, special = true, skill = "expert", watch = function()
  for _, cue in ipairs(sounds()) do
    if cue == "SE_ARCINN_ARCHERY_SP_SHOT" then special_shots = special_shots + 1 end
  end
end }
assert(special_shots == 1, ("the special arrow flew %d times"):format(special_shots))
for _, fault in ipairs(faults()) do error(fault) end

-- The aiming view keeps the target in sight from the first end on, once the change to it has blended in; the expert
-- holds the draw well past the blend, where the average hand often lets go about as it ends.
-- The distance over the target, which tells the range from the line, is gone from the near views of the strike.
for _, skill in ipairs{ "expert" } do
  local aiming, checked, scored = 0, 0, 0
  flows.play_match{ sport = "Arcinn", skill = skill, watch = function()
    if work().phaseState == "DispPoint" then
      local label = node(inspect("ArcinnTargetRoot").m_TargetDistance)
      assert(not (label and label.active), "the distance label fills the view of the strike")
      scored = scored + 1
    end
    local archer = inspect("ArcinnPlayer")
    aiming = archer and archer.m_StateName == "InputWaitShoot" and aiming + 1 or 0
    if aiming < 40 then return end
    local label = node(inspect("ArcinnTargetRoot").m_TargetDistance)
    assert(label and label.active, "no distance over the target while the archer aims")
    local centre = node(inspect("ArcinnTargetRoot").m_ActiveObject .. "/Center")
    assert(centre.depth > 0 and centre.x >= 0 and centre.x <= 750 and centre.y >= 0 and centre.y <= 1334,
      ("%s: end %d aims with the target off the view, at %.0f, %.0f"):format(skill, inspect("ArcinnWork").endCount,
        centre.x, centre.y))
    checked = checked + 1
  end }
  assert(checked > 0 and scored > 0, skill .. ": no aim or score was watched")
end
for _, fault in ipairs(faults()) do error(fault) end

-- A beginner who holds, waits for "Let go!" and lets go without aiming strikes the face of the first stage's first end,
-- and of most of the others, where wind and sway may carry one off: the bow at rest carries an arrow into the upper
-- rings over the first stage's distances, where it used to point over the whole target.
local fouled, was = {}, nil
flows.play_match{ stage = 210, skill = "idle", watch = function()
  local archer = inspect("ArcinnPlayer")
  local state = archer and archer.m_StateName
  if state == "Foul" and was ~= "Foul" then fouled[#fouled + 1] = inspect("ArcinnWork").endCount end
  was = state
end }
assert(#fouled <= 1 and fouled[1] ~= 1, "unaimed arrows fouled in the ends " .. table.concat(fouled, ", "))
