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
return assets
