-- The archery's first stage: the draw, the aim and the sway before the first arrow, the score once the first strike's
-- score stands open, and the wind at the third end, the first with wind.
local facts = require "lesson_facts"

--- Seconds that a player needs to see the bow wait for the hold before touching: a lesson that opens within them is in
--- time.
local REACTION = 0.2

local waited = 0
local function waits_for_hold()
  local archer = inspect("ArcinnPlayer")
  if not (archer and archer.m_StateName == "InputWaitStart") or match().tutorial then
    waited = 0
    return false
  end
  waited = waited + 1 / 60
  return waited >= REACTION
end

--- A wind blows this end, and its box shows it.
local function windy()
  local speed
  for _, entry in ipairs(ui()) do
    if entry.path:find("Wind/Speed$") then speed = tonumber(entry.text) end
  end
  return (speed or 0) > 0, "the wind's box shows no wind"
end

return {
  stage = 210,
  gestures = { { name = "hold", needed = waits_for_hold }, facts.guide("release", "Release"),
    facts.guide("next", "Next") },
  cards = {
    [1090] = { teaches = { "hold" },
      shows = { "UISportsArcheryInputNaviLongTouch/Press", "UISportsArcheryInputNaviLongTouch/Caption" } },
    [1092] = { teaches = { "release" } },
    [1094] = {},
    -- It opens once the score stands open, beside the rows that it tells of.
    [1091] = { teaches = { "next" }, shows = { "Score/Content/Base", "Score/Content/Centre" } },
    [1093] = { shows = { "Wind/Speed", windy } },
  },
  moment = function()
    local work = inspect("ArcinnWork")
    return work and ("end %d"):format(work.endCount + 1)
  end,
}
