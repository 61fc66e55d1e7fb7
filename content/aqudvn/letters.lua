-- The letter that a challenge plays when it brings none: a challenger who dives each end of the variation along
-- the arc that its rings follow, down into the water, and scores about what a steady diver does over those dives.
-- Each frame is where the diver stands (its feet), the end, and the seconds of play.
local course = require "aqudvn._course"
local letters = require "lib.letters"

--- The take-off (a share of the speed range, and degrees above the horizon) of each end of each variation, as
--- stages.lua hangs their rings.
local ARCS = { high = { 0.9, 82 }, long = { 0.8, 76 }, middle = { 0.65, 80 }, spring = { 0.55, 78 }, hidden = { 0.85, 80 },
  steep = { 1, 85 } }
local VARIATIONS = {
  [0] = { "high", "middle" }, { "high", "long", "middle" }, { "middle", "spring", "high" },
  { "long", "hidden", "spring", "high" }, { "steep", "hidden", "spring", "long", "high" },
}
local TOTALS = { [0] = 1800, 2700, 2900, 3800, 4800 }
local STEP, BODY = 1 / 15, 0.075

local function frames_of(ends)
  local frames, clock = {}, 0
  for index, kind in ipairs(ends) do
    local rate, angle = ARCS[kind][1], ARCS[kind][2]
    local t = 0
    while true do
      local y, z = course.at(rate, angle, t)
      frames[#frames + 1] = { 0, y - BODY, z, index - 1, clock }
      if y - BODY < course.WATER then break end
      t, clock = t + STEP, clock + STEP
    end
    clock = clock + 1
  end
  return frames
end

local assets = {}
for variation = 0, 4 do
  local one = {}
  letters.add_ghost(one, "Aqudvn", 0, TOTALS[variation], frames_of(VARIATIONS[variation]))
  assets["ChallengeLetter/ChallengeLetterAqudvn" .. variation] = one["ChallengeLetter/ChallengeLetterAqudvn0"]
end
return assets
