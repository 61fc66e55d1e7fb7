-- The challenger that a BMX letter brings when it brings none: an expert's ride on each course, recorded from a real
-- race (`_ghost_rides.lua`), to be beaten by the time it set.
local letters = require "lib.letters"
local rides = require "cycbmn._ghost_rides"

local assets = {}
for course = 0, 3 do
  local one = {}
  letters.add_ghost(one, "Cycbmn", 0, rides[course].score, rides[course].frames)
  assets["ChallengeLetter/ChallengeLetterCycbmn" .. course] = one["ChallengeLetter/ChallengeLetterCycbmn0"]
end
return assets
