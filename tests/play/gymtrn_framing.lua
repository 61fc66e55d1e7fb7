-- The views of a jump frame the performer large enough to read his saltos, tucks and twists: through whole expert
-- routines, once the take-off's close-up has blended away, he stands at least a fifth of the picture's height while he
-- hangs at the top and falls, and through the rises his median size, in height or width, is near that (a tuck is
-- smaller than he stands). He stays whole in the picture at the top of every bounce, below the level card and the score
-- plates, and above the list's card while it is up. Views from some ten metres away showed him 190 to 240 pixels tall,
-- a seventh of the picture.
local flows, matches = require "flows", require "matches"

local ROOT = "UILayoutGymtrn/"
local FIGURE = "/mesh"
local SCREEN_W, SCREEN_H = 750, 1334
--- The least height of the figure, as a share of the picture's, in the poses that show all of him.
local TALL = 0.2
--- The least of his median size through the rises, in height or width, as a share of the picture's height.
local RISE = 0.17
--- The close-ups of a landing, which the first moments of the next rise still blend from.
local CLOSE_UPS = { "GymtrnCameraSp01", "GymtrnCameraSp02", "GymtrnCameraSp03" }

local close_up_paths = {}
local function blending_from_close_up()
  for _, class in ipairs(CLOSE_UPS) do
    close_up_paths[class] = close_up_paths[class] or (inspect(class) or {}).path
    local shot = close_up_paths[class] and node(close_up_paths[class])
    if shot and shot.active then return true end
  end
  return false
end

--- The top or the bottom edge of a card that shows, or nil.
local function edge_of(path, side)
  local box = node(ROOT .. path)
  if box and box.active then return box.y + side * box.h / 2 end
end

--- Whether the figure stands wholly inside the picture, below the HUD's top cards and above the list's card.
local function whole(box, where)
  local left, right, bottom, top = box.x - box.w / 2, box.x + box.w / 2, box.y - box.h / 2, box.y + box.h / 2
  assert(left > 1 and right < SCREEN_W - 1 and bottom > 1 and top < SCREEN_H - 1,
    ("%s: the performer is cut by the picture's edge (%.0f to %.0f across, %.0f to %.0f up)"):format(where, left, right,
      bottom, top))
  for _, card in ipairs { "Top/Exp", "Top/Records" } do
    local under = edge_of(card, -1)
    if under then
      assert(top <= under, ("%s: the performer's top (%.0f) reaches %s (%.0f)"):format(where, top, card, under))
    end
  end
  local list = edge_of("Input", 1)
  if list then
    assert(bottom >= list, ("%s: the performer's feet (%.0f) reach the list's card (%.0f)"):format(where, bottom, list))
  end
end

flows.to_title()
for _, variation in ipairs { 0, 3 } do
  matches.boot { sport = "Gymtrn", variation = variation }
  local rising, least = {}, SCREEN_H
  matches.run_bot("expert", function()
    local performer = inspect "GymtrnPlayer"
    local state = performer and performer.m_StateName
    if state ~= "Rising" and state ~= "Flight" and state ~= "Falling" then return end
    if state == "Rising" and blending_from_close_up() then return end
    local where = ("variation %d, tick %d, %s"):format(variation, stats().tick, state)
    local box = screen_box(performer.path .. FIGURE)
    assert(box, where .. ": the performer is out of the picture")
    whole(box, where)
    if state == "Rising" then
      -- A salto laid out or a twist with the arms out is as wide as he stands tall.
      rising[#rising + 1] = math.max(box.w, box.h)
      return
    end
    least = math.min(least, box.h)
    assert(box.h >= TALL * SCREEN_H,
      ("%s: the performer stands %.0f pixels tall, %.0f%% of the picture"):format(where, box.h, box.h / SCREEN_H * 100))
  end)
  assert(#rising >= 600, ("variation %d: the rises were looked at on only %d ticks"):format(variation, #rising))
  table.sort(rising)
  local median = rising[(#rising + 1) // 2]
  print(("variation %d: at the top and falling at least %.0f pixels tall; rising %.0f pixels at the median"):format(
    variation, least, median))
  assert(median >= RISE * SCREEN_H,
    ("variation %d: while he rises the performer's median size is %.0f pixels"):format(variation, median))
  for _, fault in ipairs(faults()) do error(fault) end
end
