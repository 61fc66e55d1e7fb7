-- The archery's first stage: the draw as the first end waits for it, the aim at the first full draw, with the dotted
-- line and the circle where the arrow lands, the sway once the circle swings wide, the score once the first strike's
-- score stands open, and the wind at the third end's full draw. The score's lesson counts the arrows by the word over
-- the end's number.
local facts = require "lesson_facts"

--- The word over the end's number, by which the score's card speaks of the next end.
local END = 939008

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

--- The circle where the arrow lands, and the dotted line of its flight from the arrow to that circle.
local AIM = "UISportsArcheryAim"
local LINE = { name = "the dotted line", line = function()
  local arrow = inspect("ArcinnArrow")
  return arrow.position, arrow.m_AimUIPosition
end }

--- The aim sways wide, as the card that tells of the sway shows it.
local function swaying()
  local archer = inspect("ArcinnPlayer")
  local widest = archer and archer.m_BlurredTimeMax > 0 and math.abs(math.sin(archer.m_BlurredTimeNow * math.pi / archer.m_BlurredTimeMax))
  return (widest or 0) >= 0.8, "the aim does not sway wide"
end

return {
  stage = 210,
  gestures = { { name = "hold", needed = waits_for_hold }, facts.guide("release", "Release"),
    facts.guide("next", "Next") },
  cards = {
    [1090] = { teaches = { "hold" },
      shows = { "UISportsArcheryInputNaviLongTouch/Press", "UISportsArcheryInputNaviLongTouch/Caption" } },
    [1092] = { teaches = { "release" }, shows = { AIM, LINE } },
    [1094] = { shows = { AIM, swaying } },
    -- It opens once the score stands open, beside the rows that it tells of.
    [1091] = { teaches = { "next" }, shows = { "Score/Content/Base", "Score/Content/Centre", facts.names_word(END) } },
    -- It opens as the third end waits for the draw, clear of the wind box and of the circle to hold.
    [1093] = { shows = { "Wind/Speed", windy, "UISportsArcheryInputNaviLongTouch/Press" } },
  },
  moment = function()
    local work = inspect("ArcinnWork")
    return work and ("end %d"):format(work.endCount + 1)
  end,
}
