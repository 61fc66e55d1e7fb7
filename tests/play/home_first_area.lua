-- A new player, by touches alone, from an empty folder through the first area's boss and into the second area.
local flows = require "flows"

local TRIES = 4

--- No stage's card lies over the player on the map, also while the player walks on after a clear with the cleared
--- stage's card still out. The figure's middle is enough: its edges may brush a card.
local function card_clear_of_player()
  local figure = node "UIHomeIconPlayer/Hop/Figure"
  if not (figure and figure.active and home()) then return end
  for _, entry in ipairs(ui()) do
    if entry.path:find "/SelectWindow/TouchCard$" then
      assert(math.abs(entry.x - figure.x) > entry.w / 2 + 40 or math.abs(entry.y - figure.y) > entry.h / 2 + 60,
        "a card covers the player: " .. entry.path)
    end
  end
end

--- And a card shows only by the stop where the player stands: the cleared stage's card, left at its stop while the
--- player walked on to the next and the view followed him, ended under the map's buttons.
local function card_by_player()
  local figure = node "UIHomeIconPlayer/Hop/Figure"
  if not (figure and figure.active and home()) then return end
  for _, entry in ipairs(ui()) do
    if entry.path:find "/SelectWindow/TouchCard$" then
      assert(math.abs(entry.x - figure.x) < 360 and math.abs(entry.y - figure.y) < 420,
        ("a card shows away from the player, in %s: %s"):format(home().state, entry.path))
    end
  end
end

flows.to_home()
local tries = 0
while home().area == 1 do
  local id = home().stage
  flows.play_stage(id, arg[1] or "average", function()
    card_clear_of_player()
    card_by_player()
  end)
  tries = slot(id).clear and 0 or tries + 1
  assert(tries < TRIES, "an average player cannot clear " .. id)
  assert(tries > 0 or home().stage == slot(id).next, "the map did not move on from " .. id)
end
assert(home().stage == 201 and slot(111).clear)
