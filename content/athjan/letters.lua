-- The letters that a challenge-letter match of the javelin plays when its letter brings none: four numbers an end
-- (the distance and the landing point, each in millionths of a unit), the best end of a normal match or every end
-- of the Extra one. A foul is a distance of -1 at the origin.
local infield = require "athletics._infield"
local letters = require "lib.letters"

--- Metres and the landing's side offset in units, by end; nil is a foul.
local MATCHES = {
  [0] = { { 61.3, 0.12 } },
  [1] = { { 68.2, -0.2 } },
  [2] = { { 74.8, 0.3 } },
  [3] = { { 72.1, 0.1 }, false, { 80.4, -0.4 }, { 66.0, 0.25 } },
}

local assets = {}
for variation, ends in pairs(MATCHES) do
  local values = {}
  for _, throw in ipairs(ends) do
    local numbers = { -1, 0, 0, 0 }
    if throw then
      local units = throw[1] / 10
      numbers = { math.floor(units * 1e6), math.floor((infield.JAVELIN.line - units) * 1e6), 0,
        math.floor(throw[2] * 1e6) }
    end
    for _, value in ipairs(numbers) do values[#values + 1] = value end
  end
  local one = {}
  letters.add_record(one, "Athjan", 0, values)
  assets["ChallengeLetter/ChallengeLetterAthjan" .. variation] = one["ChallengeLetter/ChallengeLetterAthjan0"]
end
return assets
