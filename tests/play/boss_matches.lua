-- The three introductions, a boss that only a win clears, and a chain of three. Give a folder for pictures.
local flows, matches, results = require "flows", require "matches", require "results"
local look, text = flows.look, results.text
local RIVAL, GUARDIAN, BOSS, CHAIN = 107, 109, 111, 309

local function heard(cue) return table.concat(sounds(), " "):find(cue, 1, true) end

local function introduce(stage, name, flight, cue, skip)
  results.enter(stage)
  look("before_" .. stage)
  flows.press "Buttons/Start"
  flows.wait_for_screen "SportsSequence"
  assert(node("MainCamera").state == flight and not flows.find_text(name))
  if skip then tap(375, 700) end
  wait_for(function() return flows.find_text(name) end, skip and 0.5 or 5, "the title card")
  wait(1)
  assert(heard(cue) and match().phase == "BossIntroductionPhase", "the card waits for a tap of its own")
  assert(flows.find_text "Tap to continue", "the card says that it waits for a tap")
  look("introduction_" .. stage)
  results.pass_introduction()
  assert(node("WorldRoot").position.x == 0)
end

flows.to_title()
introduce(RIVAL, "Dastro", "camera_boss_das00", "SE_SYSTEM_RIVAL", true)
introduce(GUARDIAN, "Ostrel", "camera_boss_gadtav00", "SE_SYSTEM_BOSS")
introduce(BOSS, "Harlo", "camera_boss_harlo00", "SE_SYSTEM_BOSS")
assert(matches.finish("idle")[1].rank == 1)
results.wait_for_buttons()
assert(text "Words/Failed" and not saved_stage(BOSS).cleared, "second of two clears nothing")
results.leave "Again"
assert(matches.finish("expert")[1].rank == 0)
results.wait_for_buttons()
assert(text "Words/Clear/Label" and saved_stage(BOSS).cleared)
look "boss_beaten"

results.enter(CHAIN)
assert(not flows.find("Choices/Athlete").clickable and not text "Best/Record")
look "before_chain"
results.start_match()
assert(matches.finish("expert")[1].rank == 0)
results.leave()
assert(matches.finish("idle")[1].rank > 0)
results.leave "Again"
for battle, sport in ipairs { "Ath10n", "Athhun", "Ath20n" } do
  assert(matches.wait_for_play().sport == sport, "Again starts the chain over")
  assert(text "UISportsConsecutiveBattleInfo/Place/Panel/Main":find(battle .. "/3"))
  look("chain_opening_" .. battle)
  assert(matches.finish("expert")[1].rank == 0)
  results.wait_for_buttons()
  local is_last = battle == 3
  assert(saved_stage(CHAIN).cleared == is_last and (flows.find "AgainSlot/Again" ~= nil) == is_last)
  assert((saved_stage(CHAIN).record == last_result()[1].record) == is_last, "only the last battle's record is kept")
  assert(text(is_last and "Next/Home" or "Next/Battle"))
  look("chain_" .. battle)
  results.leave()
end
flows.wait_for_screen "HomeSequence"

-- The hammer's boss waits outside the cage with his back to it, so that the introduction's camera, which flies round
-- his front, sees him against the cage and never through its netting. The circle's start stands at the cage's centre.
local HAMMER_BOSS = 314
results.enter(HAMMER_BOSS)
flows.press "Buttons/Start"
flows.wait_for_screen "SportsSequence"
local function apart(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
local nearest
wait_for(function()
  local camera, boss, centre = node "MainCamera", node "BossSpot", node "StartPosition"
  if match().phase == "BossIntroductionPhase" and camera and boss and centre then
    local margin = apart(camera.position, centre.position) - apart(boss.position, centre.position)
    nearest = math.min(nearest or margin, margin)
  end
  return match().phase == "BossIntroductionPhase" and flows.find_text "Tap to continue"
end, 20, "the hammer boss's title card")
assert(nearest and nearest > 0, "the introduction's camera looks at the hammer boss through the cage")
look "introduction_hammer"
