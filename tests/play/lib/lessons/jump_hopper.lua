-- The rooftop hopper's first visit: its lesson as the quest opens, before the first jump, over the race bar at the top,
-- where Dastro's marker stands in a lane of its own above the player's, so that both are in sight at the start, and
-- the card clear of the bar. The card says the climb's goal and its time, which no part of the HUD shows yet: the
-- height and the timer show only from the launch and the first jump. From the play on, the jumper bounces by itself
-- and the slide that steers it is what the climb needs. The launch turns him into his spinning top, whose card opens
-- over it; the first spring's opens as it first shows below the HUD, clear of it, and so does the first walking tin
-- toy's, clear of the toy and of him.
local lesson_facts = require "lesson_facts"
local function playing() return (quest() or {}).state == "Play" end

local RACE = "UIQuestJumpHopperLayout/Race/"
local RIVAL, PLAYER = RACE .. "Rival/Area/Handle", RACE .. "Player/Area/Handle"
local TOP = "PlayerCharacter/Node Model/chr_tavrin_l_spform"
--- The climber in either of his forms.
local TAVRIN = "PlayerCharacter"
--- Row 1 at level 0: a goal of 50 at the view's scale of 10, in the HUD's metres, and 40 seconds; as figures, which
--- every language shows, with its own units.
local GOAL, LIMIT = "500", "40"
--- The share of a thing that the card names that may lie under it.
local COVERED = 0.1

--- The springs' half width and height in the world, as the climb draws them.
local SPRING_HALF, SPRING_HEIGHT = 0.55, 1

--- Where a spring stands on the screen, `{x, y, w, h}` about its centre, y up as `node` and `screen_point` give it;
--- nil when any of it lies off the screen.
local function spring_box(bumper)
  local at = bumper.position
  local foot = screen_point { x = at.x - SPRING_HALF, y = at.y, z = at.z }
  local head = screen_point { x = at.x + SPRING_HALF, y = at.y + SPRING_HEIGHT, z = at.z }
  if not (foot and head and foot.depth > 0 and head.depth > 0) then return nil end
  local left, right, top, bottom = math.min(foot.x, head.x), math.max(foot.x, head.x), math.min(foot.y, head.y),
      math.max(foot.y, head.y)
  if left < 0 or right > 750 or top < 0 or bottom > 1334 then return nil end
  return { x = (left + right) / 2, y = (top + bottom) / 2, w = right - left, h = bottom - top }
end

--- A check that one of `things` is in sight: the box that `box_of` gives it on the screen stands wholly below the race
--- bar, and at most a tenth of it lies under the card.
local function one_in_sight(things, box_of, what)
  return function()
    local window, bar = node "UIWindowTutorial/Window", node(RACE .. "Track")
    local seen
    for _, thing in ipairs(inspect_all(things)) do
      local box = box_of(thing)
      if box and box.y + box.h / 2 < bar.y - bar.h / 2 then
        local under = window and window.active and window.w and lesson_facts.covered(box, window) or 0
        if under <= COVERED then return true end
        seen = ("%.0f%% of the %s lies under the card"):format(under * 100, what)
      end
    end
    return false, seen or ("no %s shows wholly below the race bar"):format(what)
  end
end

--- A spring in sight. The springs are siblings of one name, so each is found by its own position rather than by its
--- path.
local spring_in_sight = one_in_sight("Bumper", spring_box, "spring")
--- A tin toy in sight, all that it draws. The toys walk on clouds of one name, so each is found by its own path.
local toy_in_sight = one_in_sight("Enemy", function(toy)
  local box = screen_box(toy.path)
  return box and not box.cut and box or nil
end, "tin toy")

return {
  gestures = { { name = "steer", needed = playing } },
  cards = {
    [10410] = { teaches = { "steer" },
      shows = { lesson_facts.in_sight(RIVAL, { PLAYER }), lesson_facts.in_sight(PLAYER), lesson_facts.in_sight(RACE .. "Track/Goal"),
        lesson_facts.says { GOAL, LIMIT } } },
    [10411] = { teaches = { "steer" } },
    [10414] = { teaches = { "steer" }, shows = { TOP } },
    [10415] = { shows = { spring_in_sight } },
    [10416] = { shows = { toy_in_sight, TAVRIN } },
  },
}
