-- Karate's two development windows, which the karate page of the debug menu opens: each fighter's information
-- panel across the top, and each fighter's log of what it did down its own side, the newest line on top.
local ui = require "lib.ui"

local tween = ui.tween
local WIDTH, LINE_WIDTH, LINE_HEIGHT = 360, 350, 40

local function info(name, anchor, x, color)
  return ui.image { name, sprite = "rounded", sliced = true, color = ui.theme.rgb("ink", 0.75), anchor = anchor,
    size = { WIDTH, 130 }, at = { x, -232 },
    ui.label { "Title", text = "", style = "strong", font_size = 22, color = color, align = "left", anchor = "top",
      height = 34, inset = { 14, 0, 14, 0 }, at = { 0, -8 } },
    ui.label { "Message", text = "", font_size = 20, color = "white", align = "top_left", anchor = "top", height = 52,
      inset = { 14, 0, 14, 0 }, at = { 0, -44 } },
    ui.label { "Action", text = "", style = "strong", font_size = 22, color = "saffron", align = "left",
      anchor = "bottom", height = 34, inset = { 14, 0, 14, 0 }, at = { 0, 8 } } }
end

-- A line fades in on "In", is nudged on "Body" by each later line and fades out on "Out".
local line = ui.node { "Line", size = { LINE_WIDTH, LINE_HEIGHT }, active = false,
  components = { { type = "NoticeLogItem", m_TextMessage = "In/Out/Body/Text", m_FadeinAnimation = "In",
    m_FadeoutAnimation = "In/Out", m_AddedAnimation = "In/Out/Body" } },
  ui.node { "In", fill = true, tweens = { tween.fade { from = 0, to = 1, time = 0.2 } },
    ui.node { "Out", fill = true, tweens = { tween.fade { from = 1, to = 0, time = 0.3, ease = "in" } },
      ui.image { "Body", sprite = "rounded", sliced = true, color = ui.theme.rgb("ink", 0.75), fill = true,
        tweens = { tween.scale { from = 1.06, to = 1, time = 0.15 } },
        ui.label { "Text", text = "", font_size = 19, color = "white", align = "left", fill = { 12, 0, 12, 0 } } } } } }

local function log(name, anchor, x)
  return ui.node { name, anchor = anchor, size = { WIDTH, 8 * (LINE_HEIGHT + 4) }, at = { x, -376 },
    components = { { type = "VerticalLayout", m_Spacing = 4, m_ChildAlignment = "UpperCenter",
      m_ControlChildWidth = false, m_ControlChildHeight = false } } }
end

return ui.templates("Prefabs/UI/Debug/Sports/Karinn", {
  ui.node { "PlayerInfoManager", fill = true,
    components = { { type = "PlayerInfoManager", m_TextTitleArray = { "P1/Title", "P2/Title" },
      m_TextMessageArray = { "P1/Message", "P2/Message" }, m_TextActionArray = { "P1/Action", "P2/Action" } } },
    info("P1", "top_left", 10, "sky"), info("P2", "top_right", -10, "coral") },
  ui.node { "PlayerLogManager", fill = true,
    components = { { type = "PlayerLogManager", m_Log1Transform = "Log1", m_Log2Transform = "Log2",
      m_LineTemplate = "Line", m_DisplayTime = 2, m_IntervalTime = 0.2 } },
    log("Log1", "top_left", 10), log("Log2", "top_right", -10), line },
})
