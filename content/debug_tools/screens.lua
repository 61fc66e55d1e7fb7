local ui = require "lib.ui"

--- Wallpaper with the screen's name, between the scene and the UI.
local function backdrop(name)
  return {
    { name = "BackdropCamera", components = { { type = "Camera", m_Depth = 5, m_Orthographic = true, m_ClearMode = "Depth", m_CullingMask = { "UI" } } } },
    ui.node { "Backdrop", components = { { type = "Canvas", m_Camera = "BackdropCamera" } },
      ui.image { "Wallpaper", sprite = "Sprites/Background/night", fill = true },
      name and ui.label { "Name", text = name, style = "title", anchor = "top", at = { 0, -300 } },
      name and ui.label { "Hint", text = "← メニュー", style = "strong", color = "white", anchor = "top_left", size = { 240, 56 }, at = { 68, -160 } } },
  }
end

local assets = {}
local function screen(name, children)
  assets["Prefabs/Sequence/" .. name] = { type = "Template", root = { name = name, components = { { type = name } }, children = children } }
end

for _, name in ipairs { "DebugTitle", "TestAdvertising", "TestAlias", "TestLua" } do screen(name, backdrop(name)) end
-- Blanks for a developer to try something on.
for i = 1, 5 do screen("DeveloperTest" .. i, backdrop("DeveloperTest" .. i)) end
-- The menu covers these.
for _, name in ipairs { "DebugStageSelect", "PerformanceSettingTest" } do screen(name, backdrop()) end
-- The automatic sports test: a list of scripts, one row each, that scrolls when dragged on a row.
local script_row = ui.node { "Row", height = 72, touch = true, active = false,
  components = { { type = "EventTrigger" } },
  ui.image { "Card", sprite = "rounded", sliced = true, color = "mist", fill = { 0, 6, 0, 0 } },
  ui.label { "Text", text = "", style = "strong", align = "left", fill = { 24, 6, 24, 0 } },
}
local script_list = ui.scroll { "Scripts", fill = { 24, 40, 24, 400 }, gap = 0, script_row }
assets["Prefabs/Sequence/TestAutoSports"] = { type = "Template", root = { name = "TestAutoSports",
  components = { { type = "TestAutoSports", m_Content = "Backdrop/Scripts/Viewport/Content",
    m_ListItemPrefab = "Backdrop/Scripts/Viewport/Content/Row", m_ScrollRect = "Backdrop/Scripts" } },
  children = (function()
    local children = backdrop("TestAutoSports")
    table.insert(children[2].children, script_list)
    return children
  end)() } }
return assets
