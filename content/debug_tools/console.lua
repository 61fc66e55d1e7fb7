local ui = require "lib.ui"

--- A message is shown as it stands, tags and all, and is never shrunk.
local function message(name, props)
  local label = ui.label(ui.with({ name, text = "", style = "strong", font_size = 20, align = "top_left" }, props))
  for _, component in ipairs(label.components) do
    if component.type == "Label" then component.m_RichText, component.m_BestFit, component.m_Truncate = false, false, props.height ~= "fit" end
  end
  return label
end

local filters = {}
for i, kind in ipairs { "Error", "Assert", "Warning", "Log", "Exception" } do
  local function face(name, color)
    return ui.chip { name, text = kind, color = color, font_size = 18, fill = true }
  end
  filters[i] = ui.node { kind, height = 44, touch = true, face("Off", "slate"), face("On", "saffron"),
    components = { { type = "Toggle", m_IsOn = true, m_OnNode = "On", m_OffNode = "Off", m_OnValueChanged = "OnValueChanged" .. kind } } }
end

local row = ui.node { "Item", height = 96, touch = true,
  components = { { type = "Button", m_OnClick = "OnClickDetail" },
    { type = "UIConsole::ListItem", m_TextCondition = "Condition", m_TextStackTrace = "StackTrace", m_TextType = "Type", m_DetailWindow = "Detail" } },
  ui.image { "Card", sprite = "rounded", sliced = true, color = "mist", fill = { 0, 6, 0, 0 } },
  ui.label { "Type", text = "", style = "heading", anchor = "left", size = 44, at = { 6, 3 }, align = "center" },
  message("Condition", { anchor = "top", height = 52, inset = { 56, 0, 8, 0 }, at = { 0, -6 } }),
  message("StackTrace", { anchor = "bottom", height = 26, inset = { 56, 0, 8, 0 }, at = { 0, 10 }, color = "slate" }),
}

-- The console drives the rows itself, so the list goes without its usual controller.
local list = ui.list { fill = { 10, 10, 10, 68 }, item = row }
assert(table.remove(list.components).type == "UICommonScrollView")

local function sheet(name)
  return ui.column { name, padding = 8, components = { { type = "Image", m_Color = ui.theme.rgb "mist" } }, message("Text", { height = "fit" }) }
end

local detail = ui.image { "Detail", color = "ink", fill = true, touch = true,
  components = { { type = "UIConsole::DetailWindow", m_TextCondition = "Message/Text",
    m_TextStackTrace = "Origin/Text", m_TextType = "Kind" } },
  ui.label { "Kind", text = "", style = "heading", color = "saffron", align = "left", anchor = "top", height = 80, inset = { 16, 0, 96, 0 } },
  ui.round_button { "CloseDetail", icon = "close", style = "quiet", size = 64, anchor = "top_right", at = { -12, -8 }, onClick = "OnClickClose" },
  ui.scroll { fill = { 12, 12, 12, 88 }, gap = 12, sheet "Message", sheet "Origin" },
}

return ui.templates("Prefabs/Fwk", {
  ui.node { "UIConsole",
    components = { { type = "UIConsole::Manager", m_Root = "Root", m_ScrollRect = "List", m_WrapContent = "List/Viewport/Content" } },
    ui.image { "Root", color = ui.theme.rgb("ink", 0.82), fill = { 4, 202, 4, 460 }, touch = true,
      ui.row { "Filters", anchor = "top", height = 64, gap = 6, padding = 10, filters },
      list, detail },
  },
})
