-- Every event that shows the shared input guide, played by its average bot until each of its gestures has been
-- asked for: each guide must stand wholly on the screen and clear of the HUD's buttons for as long as it is shown, and
-- where the event names them, clear of its player's figure and of parts that take a touch.
--
--   playtest tests/play/input_guides.lua [sports=Athjan,Tabsin]
local flows, guides, matches = require "flows", require "guides", require "matches"

--- A guide fades in, or out as it closes, within this many ticks; one that stays faint for longer is never whole.
local FADING = 12

--- Each event with the variation that holds its guides, and the gestures that its average player is asked for; `also`
--- names guides of the event's own HUD, checked while they show, and `clear` what no guide may cover (`guides.check`).
local EVENTS = {
  { "Ath10n", kinds = { "LongTouch", "Release", "RepeatedTap" } },
  -- The jump guide waits for a runner who leaves the jump late, which the average one rarely does.
  { "Athhun", kinds = { "LongTouch", "Release", "RepeatedTap" } },
  { "Athljn", kinds = { "Touch" } },
  { "Athjan", kinds = { "LongTouch", "Release" } },
  { "Athdin", kinds = { "Touch", "RepeatedTap" } },
  { "Arcinn", kinds = { "Release", "Next" } },
  -- The shooter stands in the lower right, and the reload button shows low on the left while a finger is down; the
  -- drag guide shown before a touch stands where the let-go guide does.
  { "Shotrn", kinds = { "Release" }, also = { "InputNaviTarget" },
    clear = { figure = "ShotrnPlayer", parts = { "ResetButton" } } },
  { "Aqudvn", kinds = { "Release" } },
  { "Cycbmn", kinds = { "LongTouch", "Release" } },
  -- Only a wall with a circle hold asks for a tap.
  { "Spocln", variation = 2, kinds = { "Touch" } },
  { "Badsin", kinds = { "Touch" } },
  { "Tabsin", kinds = { "Touch" } },
}

local chosen
for _, argument in ipairs(arg) do
  local names = argument:match "^sports=(.+)$"
  if names then
    chosen = {}
    for name in names:gmatch "[^,]+" do chosen[name] = true end
  end
end

--- Plays until every gesture of the event has been shown, checking each guide on every tick that it is shown.
local function check_event(event)
  local name, waiting, left, faint_for = event[1], {}, #event.kinds, {}
  for _, kind in ipairs(event.kinds) do waiting[kind] = true end
  matches.boot { sport = name, variation = event.variation }
  matches.run_bot("average", function()
    local faint, fading = {}, false
    for kind, root in pairs(guides.shown()) do
      local what = ("%s's %s guide"):format(name, kind)
      guides.check(root, what, event.clear)
      faint[kind] = guides.faint(root) and (faint_for[kind] or 0) + 1 or nil
      assert((faint[kind] or 0) <= FADING, what .. " stays faint")
      if waiting[kind] then waiting[kind], left = nil, left - 1 end
      fading = fading or faint[kind] ~= nil
    end
    faint_for = faint
    for _, root in ipairs(event.also or {}) do
      if node(root).active then guides.check(root, ("%s's %s"):format(name, root), event.clear) end
    end
    -- A guide is seen until it is whole, so that one which never gets there is caught.
    return left == 0 and not fading
  end)
  for kind in pairs(waiting) do error(("%s never showed its %s guide"):format(name, kind)) end
  print(name .. ": " .. table.concat(event.kinds, ", ") .. " on the screen")
end

flows.to_title()
for _, event in ipairs(EVENTS) do
  if not chosen or chosen[event[1]] then check_event(event) end
end
