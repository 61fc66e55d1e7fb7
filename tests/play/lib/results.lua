-- The screens round a match, by touches: the before-match screen, an opponent's introduction and the result.
local flows = require "flows"
local matches = require "matches"

local results = {}

--- Closes a one-time guide if one is showing, and returns its title.
function results.close_guide()
  wait(0.5)
  for _, popup in ipairs { "UIWindowHomeButtonExplainPopup", "UIWindowHomeYesNoPopup" } do
    local title = flows.find(popup .. "/Window/TitleBar/Title")
    if title then
      flows.press(popup .. "/Window/Buttons/Ok")
      return title.text
    end
  end
end

results.pass_introduction = matches.wait_for_play

--- `open_stage`, until its before-match screen is at rest. Returns the title of the guide that it closed, if any.
function results.enter(stage)
  wait_for(function() return not select(2, sequence()) end, 30, "the screen to open")
  open_stage(stage)
  step()
  flows.wait_for_screen "SportsBefore"
  return results.close_guide()
end

--- The text of the visible label whose path ends so, or nil.
function results.text(path) return (flows.find(path) or {}).text end

--- From the before-match screen into the play.
function results.start_match()
  flows.wait_for_screen "SportsBefore"
  results.close_guide()
  flows.press "UISportsBefore/Body/Buttons/Start"
  results.pass_introduction()
end

--- Waits for the result screen's buttons, and returns the titles of the guides that it closed on the way.
function results.wait_for_buttons()
  local guides = {}
  wait_for(function()
    guides[#guides + 1] = results.close_guide()
    local next = flows.find "NextSlot/Next"
    return next and next.clickable
  end, 30, "the result's buttons")
  wait(0.25)
  return guides
end

--- Leaves the result screen by "Next" (the default), "Again" or "Help".
function results.leave(button)
  button = button or "Next"
  results.wait_for_buttons()
  flows.press(button .. "Slot/" .. button)
end

return results
