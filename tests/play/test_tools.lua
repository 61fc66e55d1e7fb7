-- The tools that the events' bots and tests are built with: lib/touches.lua, lib/balance.lua, and the functions that
-- set up the save and open screens with their parameters.
local balance, flows, touches = require "balance", require "flows", require "touches"

local function mean_and_spread(samples)
  local sum, squares = 0, 0
  for _, each in ipairs(samples) do sum = sum + each end
  local mean = sum / #samples
  for _, each in ipairs(samples) do squares = squares + (each - mean) ^ 2 end
  return mean, math.sqrt(squares / (#samples - 1))
end

local function tick() return stats().tick end

--- Ticks from a counter's entry into a window to the moment at which each skill acts on it.
local function timing()
  for _, skill in ipairs { "average", "expert" } do
    local aimed, reacted = {}, {}
    for trial = 1, 40 do
      reseed(trial)
      local entry = tick() + 30
      touches.wait_until(tick, { entry, entry + 20 }, { skill = skill })
      aimed[trial] = (tick() - entry) / 60
      entry = tick() + 10
      touches.wait_until(tick, { entry, nil }, { skill = skill, react = true })
      reacted[trial] = (tick() - entry) / 60
    end
    local numbers = touches.SKILLS[skill]
    local mean, spread = mean_and_spread(aimed)
    assert(math.abs(mean) < numbers.error / 2 + 1 / 60, ("%s aims %.3f s late on average"):format(skill, mean))
    assert(spread > numbers.error * 0.6 and spread < numbers.error * 1.4 + 1 / 60,
      ("%s misses by %.3f s and not by about %.3f s"):format(skill, spread, numbers.error))
    for _, seconds in ipairs(reacted) do
      assert(seconds >= numbers.reaction[1] and seconds <= numbers.reaction[2] + 1 / 60,
        ("%s reacts in %.3f s"):format(skill, seconds))
    end
  end

  -- An aim before the entry, a value that falls, a speed given, a player held back, and one who gives up.
  local entry = tick() + 60
  touches.wait_until(function() return entry - tick() end, { nil, 0 },
    { error = 0, aim = -0.5, speed = function() return -60 end })
  assert(tick() == entry - 30, "an aim half a second early")
  entry = tick() + 10
  touches.wait_until(tick, { entry, nil }, { error = 0, ready = function() return tick() >= entry + 5 end })
  assert(tick() == entry + 5, "a player who is held back acts when he may")
  local stop = tick() + 5
  assert(touches.wait_until(tick, { math.huge, nil }, { give_up = function() return tick() >= stop end }) == nil)
  assert(tick() == stop)
end

local function tapping()
  local start = tick()
  assert(touches.tap_fast { rate = 10, seconds = 1 } == 10, "ten taps in a second")
  assert(tick() - start <= 62)
  local count = 0
  touches.tap_fast { interval = { 0.1, 0.1 }, done = function() count = count + 1 return count > 3 end }
  assert(count == 4, "stops as soon as it is done")
end

--- Flicks, swipes and drags, as the game's input reads them.
local function strokes()
  gestures(true)
  for _, direction in ipairs { "left", "right", "up", "down" } do
    touches.swipe { x = 375, y = 667, direction = direction, speed = 1500 }
    assert(gestures().flick == direction, "a quick stroke " .. direction .. " is a flick")
  end
  touches.swipe { x = 375, y = 667, direction = "up", speed = 150, length = 100 }
  assert(not gestures().flick, "a slow stroke is no flick")
  touches.swipe { x = 375, y = 667, direction = 200, speed = 1500, rest = 0.3 }
  assert(not gestures().flick, "a stroke that stops before the lift is no flick")
  for _ = 1, 10 do
    local degrees = touches.swipe { x = 375, y = 667, direction = "up", skill = "expert" }
    assert(math.abs(degrees - 90) < 10 and gestures().flick == "up", "an expert's flick goes where it is meant to")
  end

  -- The game sees each position in the tick after it is given. The sprint sets the distance of a swipe.
  local swipes, distance = {}, inspect("Ath10nParameter").player.SwipeDistance
  touches.press(200, 300)
  for step_y = 1, 17 do
    if step_y <= 16 then touches.move(200, 300 + step_y * 25, 1 / 60) else step() end
    swipes[#swipes + 1] = gestures().swipe
  end
  assert(gestures().touching)
  touches.lift()
  step()
  assert(#swipes == 400 // distance and swipes[1] == "up", ("a drag of 400 pixels makes %d swipes"):format(#swipes))
  assert(not gestures().touching)

  local start = tick()
  touches.drag({ { 100, 300 }, { 400, 300 }, { 400, 700 } }, { speed = 700, hold = 0.2 })
  assert(math.abs(tick() - start - (12 + 60 + 2)) <= 2, "a drag at its speed takes " .. tick() - start .. " ticks")
  gestures(false)
end

--- The save and the screens as a test of the collection needs them.
local function save_and_screens()
  store_materials { 12, 0, 999 }
  store_special_actions { 120, 110 }
  local items = saved_items()
  assert(table.concat(items.materials, " ") == "12 0 999 0 0 0")
  assert(table.concat(items.special_actions, " ") == "110 120")
  assert(not pcall(store_materials, { -1 }) and not pcall(store_materials, { 1, 1, 1, 1, 1, 1, 1 }))
  assert(not pcall(store_special_actions, { 9 }))

  assert(not pcall(open, "SportsBefore", { stage = 102 }), "a misspelt field is an error")
  assert(not pcall(open, "Title", { fromHome = true }), "a screen without a parameter takes none")
  open("SportsBefore", { stageId = 102 })
  step()
  flows.wait_for_screen "SportsBefore"
  local heading = wait_for(function() return flows.find "UISportsBefore/Heading/Stage" end, 5, "the heading")
  assert(heading.text:find(slot(102).name, 1, true) == 1, "the before-match screen shows the stage it was given")
end

--- Stage boots from seeds: the same seed plays the same match whatever went before, and the tallies add up.
local function stages()
  local hurdles = balance.stages "athhun"
  assert(hurdles[1].id == 101 and hurdles[1].sport == "Athhun" and hurdles[1].ai and hurdles[1].opponents[1] == 4)
  local sprints = balance.stages "ath10n"
  local sports = {}
  for _, stage in ipairs(sprints) do sports[stage.sport] = true end
  assert(sports.Ath10n and sports.Ath20n and sports.Ath40n and not sports.Athhun, "the sprint's module serves three")
  assert(#balance.stages "Ath20n" < #sprints)

  local first = balance.play(101, "average", 3)
  balance.play(102, "expert", 1)
  local again, outcome = balance.play(101, "average", 3)
  assert(first[1].record == again[1].record and first[2].record == again[2].record, "a seed replays its match")
  assert(outcome.clear and outcome.tp > 0 and again[1].text:match "^%d+%.%d%d%d$")

  local one = { hurdles[1] }
  local tallies = balance.sweep { stages = one, skills = { "idle", "expert" }, seeds = { 1, 2 } }
  assert(tallies[101].idle.wins == 0 and tallies[101].expert.wins == 2)
  local lines = balance.report(one, tallies, { "idle", "expert" })
  assert(#lines == 4 and lines[1]:find "stage 101" and lines[4]:find "^  expert")
  assert(balance.summary(one, tallies, { "idle", "expert" })[2]:find "expert   wins 1 of 1: 101")
end

flows.to_title()
timing()
save_and_screens()
-- In a match, where touches go to the event and not to buttons.
local matches = require "matches"
matches.boot { sport = "Ath10n" }
matches.wait_for_play()
tapping()
strokes()
stages()
