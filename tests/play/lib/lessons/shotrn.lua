-- The clay shooting's first stage: the aim, the early bonus and the lives before the first clay, and the reload at the
-- second hit or ten seconds in.
local facts = require "lesson_facts"

--- The HUD's lives, which are pictures alone and so not among the labels and controls.
local function lives_shown()
  local lives = node("LifeCounter")
  return lives ~= nil and lives.active, "the lives are not shown"
end

local function playing()
  local work = inspect("ShotrnWork")
  return work ~= nil and work.phaseState == "PlayCheck"
end

return {
  stage = 305,
  gestures = { { name = "drag", needed = playing }, facts.guide("release", "Release") },
  cards = {
    [1100] = { teaches = { "drag", "release" } },
    [1112] = {},
    [1113] = { shows = { lives_shown } },
    [1110] = {},
  },
}
