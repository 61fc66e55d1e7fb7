-- Fifty matches in a row, after two of each sport have filled the caches.
local flows = require "flows"
local meter = require "meter"

local SPORTS = { "Ath10n", "Athhun" }

local function play(count)
  for i = 1, count do flows.play_match { sport = SPORTS[(i - 1) % #SPORTS + 1], skill = "expert" } end
  require("matches").boot { sport = SPORTS[1] }
  collectgarbage()
  return stats()
end

flows.to_title()
local before = play(2 * #SPORTS)
local after = play(50)
meter.at_most("Objects added by 50 matches", after.objects - before.objects, "", 0)
meter.at_most("Memory added by 50 matches", after.rss_mb - before.rss_mb, "MB", 5)
