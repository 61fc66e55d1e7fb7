-- playtest: --empty
-- Shows every widget and a paragraph in each language, and works them by touch.

local function entry(name)
  for _, found in ipairs(ui()) do
    if found.path:sub(-#name - 1) == "/" .. name then return found end
  end
end

local function volume() return inspect("Slider", "Volume").m_Value end
local function is_on(name) return inspect("Toggle", name).m_IsOn end

local function look(name)
  for _, found in ipairs(ui()) do assert(not found.overflow, found.path .. " does not fit") end
  screenshot("canvas_" .. name .. ".png")
end

local function show(name, work)
  local page = instantiate("Gallery/" .. name)
  wait(0.5)
  work()
  destroy(page)
end

show("Widgets", function()
  for _, name in ipairs { "Check", "Radio", "Switch", "Stages" } do
    assert(not is_on(name))
    tap(name)
    assert(is_on(name), name)
  end
  assert(not is_on("Areas"))

  for index, name in ipairs { "Tile", "Pause", "Again", "Next" } do
    tap(name)
    assert(volume() == index + 2, name)
  end
  assert(not entry("Locked").clickable)
  tap "Locked"
  assert(volume() == 6)

  local slider = entry "Volume"
  swipe(slider.x, slider.y, slider.x + slider.w, slider.y - 200)
  assert(volume() == 10)

  tap "Name"
  type_text "Marlx\bo 港 Ёж 끝 and more\n"
  assert(entry("Name").text == "Marlo 港 Ёж 끝", entry("Name").text)
  wait(0.2)
  look "widgets"
end)

show("Screen", function()
  set_fields("Rows/Viewport/Content", "WrapContent", { m_MaxNumberOfItems = 1000 })
  call("Rows/Viewport/Content", "SetEnabled", true)
  step(2)
  local objects = stats().objects
  swipe(375, 300, 375, 900)
  wait(3)
  assert(volume() == 0 and stats().objects == objects)
  assert(inspect("ScrollBar", "Rows/Bar").m_Value < 0.99)
  tap "Card/Label"
  assert(volume() == 7)
  tap "Gift"
  assert(volume() == 8)
  wait(0.2)
  look "screen"

  instantiate("Gallery/Dialog", { parent = "Screen" })
  wait(0.6)
  assert(not entry("Gift").clickable)
  assert(entry("Close").clickable)
  tap "Yes"
  assert(inspect("Slider", "Window/Volume").m_Value == 9)
  wait(0.2)
  look "dialog"
end)

show("Languages", function()
  assert(entry "JPN" and not entry "End")
  look "languages"
  swipe(375, 300, 375, 700, 0.2)
  wait(2)
  assert(entry "NLD" and entry "End" and not entry "JPN")
  look "languages_end"
  local bar = entry "Bar"
  swipe(bar.x, bar.y, bar.x, bar.y + bar.h)
  assert(entry "JPN")
end)

show("Crowd", function()
  local idle = canvas_stats()
  assert(idle.nodes >= 300 and idle.layouts == 0 and idle.meshes == 0, "an unchanged screen was rebuilt")
  look "crowd"
  assert(stats().draws <= 30, stats().draws .. " draws")

  local ticks, ms = 600, 0
  for _ = 1, ticks do
    step()
    ms = ms + canvas_stats().ms
  end
  print(("%d nodes: %.3f ms a tick, %d draws"):format(idle.nodes, ms / ticks, stats().draws))
end)
