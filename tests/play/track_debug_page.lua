-- playtest: --development
-- The sprint's debug page lives as long as the play, and its switches reach the runners.
local flows, matches, menu, track = require "flows", require "matches", require "debug_menu", require "bots.track"

--- The states that the user's runner goes through, untouched, from now until it runs.
local function start_untouched()
  local seen = {}
  wait_for(function()
    local state = track.runner().state
    if seen[#seen] ~= state then seen[#seen + 1] = state end
    return state == "Move"
  end, 60, "the runner to run")
  return table.concat(seen, " ")
end

flows.to_title()

matches.boot { sport = "Ath10n" }
matches.wait_for_play()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Ath10n", "the play's page comes last")
menu.press "必ずスタート成功"
menu.close()
assert(not track.runner().started, "the page was set before the signal")
local states = start_untouched()
local dashed = states:find "StartInput StartDash Move$" or states:find "StartInput StartSpActionDash Move$"
assert(dashed, "a perfect start leaves the blocks untouched: " .. states)
wait_for(function() return match().phase == "ResultPhase" end, 90, "the end of the race")
wait(2)
assert(not node "Pages/Viewport/Content/Ath10n", "the page goes with the play")

-- The next play has a new page, with the switch off again.
matches.boot { sport = "Ath10n" }
matches.wait_for_play()
states = start_untouched()
assert(states:find "StartInput Move$", "without the switch an untouched runner starts late: " .. states)
