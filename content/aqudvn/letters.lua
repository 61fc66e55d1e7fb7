-- The letter that a challenge plays when it brings none: a challenger's total for each variation, about what a
-- steady diver scores over its dives (two to five of them).
local letters = require "lib.letters"

local TOTALS = { [0] = 1800, 2700, 2900, 3800, 4800 }

local assets = {}
for variation = 0, 4 do
  local one = {}
  letters.add_record(one, "Aqudvn", 0, { TOTALS[variation] })
  assets["ChallengeLetter/ChallengeLetterAqudvn" .. variation] = one["ChallengeLetter/ChallengeLetterAqudvn0"]
end
return assets
