-- The common roads through the game, all by touches.
local flows = {}

--- Steps until the screen `name` has opened.
function flows.wait_for_screen(name, seconds)
  wait_for(function()
    local current, changing = sequence()
    return current == name and not changing
  end, seconds or 30, "the screen " .. name)
end

--- The visible label or control whose path ends in `path`, or nil.
function flows.find(path)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#path - 1) == "/" .. path then return entry end
  end
end

--- The visible label that reads `text`, or nil.
function flows.find_text(text)
  for _, entry in ipairs(ui()) do
    if entry.text == text then return entry end
  end
end

--- Waits until a control can be touched and has come to rest, taps it, and lets any window open or close.
function flows.press(path)
  wait_for(function() return (flows.find(path) or {}).clickable end, 10, "the control " .. path)
  wait(0.25)
  tap(flows.find(path))
  wait(0.3)
end

--- From start-up to the title, ready for a tap. After this, `open` can lead to any screen.
function flows.to_title()
  wait_for(function()
    local current, changing = sequence()
    return not changing and (current == "Title" or current == "CountrySelect")
  end, 30, "start-up")
  if sequence() == "CountrySelect" then flows.choose_first_country() end
  flows.wait_for_screen "Title"
  wait(0.35)
  if flows.find "UITitleWindowHelp/Window/Buttons/Ok" then flows.press "UITitleWindowHelp/Window/Buttons/Ok" end
end

--- Decides on the top row of the region or team list.
function flows.choose_first_country()
  step(2)
  local top
  for _, entry in ipairs(ui()) do
    if entry.path:find("/Face/", 1, true) and (not top or entry.y > top.y) then top = entry end
  end
  tap(top.x, top.y)
  flows.press "Decide"
end

return flows
