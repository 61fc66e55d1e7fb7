-- The challenger that a letter brings when it brings none: six ends, each where its arrow struck the face (in the
-- target's frame, times ten million) and what it scored; the fourth missed the rings.
local letters = require "lib.letters"
local range = require "arcinn._range"

local FRONT = math.floor(range.BOSS.depth / 2 * 1e7)
local CENTRE = math.floor(range.CENTRE * 1e7)
local ENDS = {
  { 120000, 40000, 9851 }, { -150000, 100000, 8773 }, { 20000, -10000, 10975 }, { 900000, 600000, -1 },
  { -60000, -220000, 7704 }, { 30000, 50000, 10930 },
}

local words = {}
for _, shot in ipairs(ENDS) do
  for _, word in ipairs{ shot[1], CENTRE + shot[2], FRONT, shot[3] } do words[#words + 1] = word end
end

local assets = {}
letters.add_record(assets, "Arcinn", 4, words)
return assets
