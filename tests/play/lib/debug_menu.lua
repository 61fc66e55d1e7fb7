-- Working the debug menu by touches. A control's node is named after its first label.
local flows = require "flows"
local menu = {}

function menu.page() return (flows.find "Menu/Frame/Title" or {}).text end
function menu.open() flows.press "Menu/Open" end
function menu.close() flows.press "Menu/Frame/Close" end

--- Turns the pages forward, or back with `back`, until `page` shows.
function menu.turn_to(page, back)
  for _ = 1, 100 do
    if menu.page() == page then return end
    flows.press(back and "Menu/Frame/Prev" or "Menu/Frame/Next")
  end
  error("the menu has no page " .. page)
end

--- Taps the toggle, button or list entry that reads `text`, scrolling the page down to it if need be.
local function reach(text)
  local function reachable()
    for _, entry in ipairs(ui()) do
      if entry.text == text and entry.clickable then return entry end
    end
  end
  if not reachable() then menu.scroll_to_end() end
  return assert(reachable(), "nothing to press reads " .. text)
end

function menu.press(text)
  tap(reach(text))
  wait(0.3)
end

--- Checks that the page shows each of `labels`, and taps each in turn.
function menu.press_each(labels)
  for _, label in ipairs(labels) do
    assert(flows.find_text(label), "the page has " .. label)
    menu.press(label)
  end
end

--- Holds the control that reads `text` down for `ticks` ticks, then lets go.
function menu.hold(text, ticks)
  local entry = reach(text)
  touch(0, entry.x, entry.y)
  step(ticks)
  release(0)
  wait(0.3)
end

function menu.scroll_to_end()
  swipe(700, 700, 700, 1150, 0.2)
  wait(1)
end

--- Touches the slider `name` at a share of its length.
function menu.slide(name, share)
  local slider = assert(flows.find(name .. "/Slider"), "no slider " .. name)
  tap(slider.x + (share - 0.5) * slider.w * 0.93, slider.y)
  step(3)
end

--- Opens the menu, and takes an entry of the sequence page to `screen`.
function menu.go(entry, screen)
  menu.open()
  menu.turn_to "シーケンス"
  menu.press(entry)
  flows.wait_for_screen(screen)
  wait(0.3)
end

return menu
