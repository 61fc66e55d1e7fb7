-- The challengers that a climbing letter brings when it brings no recording: a climber who goes up each wall
-- evenly, from the start hold to the goal, in a time a little behind a good climb.
local geometry = require "spocln._geometry"
local letters = require "lib.letters"

local HANG = 0.3
local GOALS = { 2.534353, 2.534353, 5.034353, 5.034353, 7.534353, 10.034353 }
local SECONDS = { 9.5, 12, 18, 17, 26, 33 }

local assets = {}
for index, goal in ipairs(GOALS) do
  local variation, seconds = index - 1, SECONDS[index]
  local x, z = geometry.WALL_X - 0.012, geometry.LANE_Z
  local made = {}
  -- Each frame: where the climber is, whether to jump there rather than glide, and the seconds of play.
  letters.add_ghost(made, "Spocln", variation, math.floor(seconds * 1000 + 0.5), {
    { x, 0.2574, z, 0, 0 }, { x, HANG, z, 0, 0.6 }, { x, goal - 0.12, z, 0, seconds }, { x, goal - 0.12, z, 0, seconds + 5 },
  })
  local address = "ChallengeLetter/ChallengeLetterSpocln" .. variation
  assets[address] = made[address]
end
return assets
