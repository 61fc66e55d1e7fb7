-- The hammer throw's HUD: the record board, the throw meter, the counters and the Extra mode's choice of hammer.
local hud = require "lib.hud"
local svg = require "lib.svg"
local ui = require "lib.ui"

local METER = "Sprites/AthdinMeter/"
local SIZE, MIDDLE = 256, 128
--- The meter as drawn: as large as it can be and still stand beside the thrower in every shot of the turns. Its zones
--- are broad rings, so that the red one reads on a small phone.
local DIAL = 176

local function meter_sprite(shapes) return svg.sprite(SIZE, SIZE, shapes, { atlas = "AthdinMeter" }) end

--- A zone of the meter: an arc that the controller fills anticlockwise from its lower edge.
local function zone(name, sprite)
  local image = ui.image { name, sprite = METER .. sprite, size = DIAL, radial = true, value = 0 }
  for _, component in ipairs(image.components) do
    if component.type == "Image" then component.m_FillReversed = true end
  end
  return image
end

local function throw_meter(props)
  return ui.element(ui.with({ "ThrowGauge", class = "UISportsAthdinThrow", size = DIAL, pauses = true, controller = {},
    view = { m_Meter = "Dial/Pivot", m_FillGauges = { "Dial/Perfect", "Dial/Great", "Dial/Good" } },
    ui.node { "Dial", size = DIAL,
      ui.image { "Face", sprite = METER .. "face", size = DIAL },
      zone("Good", "good"), zone("Great", "great"), zone("Perfect", "perfect"),
      ui.node { "Pivot", size = DIAL, ui.image { "Needle", sprite = METER .. "needle", size = DIAL } },
      ui.image { "Hub", sprite = METER .. "hub", size = DIAL * 56 / SIZE } } }, props))
end

--- One row of the board: the thrower's face and the distance.
local function record_row(index)
  local name = "Row" .. index
  return ui.node { name, anchor = "top_left", at = { 0, -62 * (index - 1) }, size = { 300, 58 },
    ui.nested { "Face", template = "UICommonIconChr", size = 56, anchor = "left" },
    hud.distance { "Distance", anchor = "right", width = 236 } }, name
end

local rows, nodes, icons, distances = {}, {}, {}, {}
for index = 1, 4 do
  local row, name = record_row(index)
  rows[index], nodes[index], icons[index], distances[index] = row, name, name .. "/Face", name .. "/Distance"
end
for index = 1, 4 do
  nodes[index] = "Top/Board/" .. nodes[index]
  icons[index] = "Top/Board/" .. icons[index]
  distances[index] = "Top/Board/" .. distances[index]
end

-- The announcements stand lower than their templates put them, so that FINISH! leaves the board's last row and the
-- last distance readable. The board's four rows drop in from far enough above to stay out of sight in the opening.
local layout = hud.layout({ "UILayoutAthdin", items = { "Start", "Failed", "Foul", "Finish" }, announce_at = { 0, -200 },
  drop = 300,
  -- By path: the power gauge has a "Start" of its own.
  controller = { m_Announces = { "Announces/Start", "Announces/Failed", "Announces/Foul", "Announces/Finish" },
    m_Distance = distances, m_Icon = icons, m_PowerGauge = "PowerGauge", m_RecordNodes = nodes, m_RecordCount = "RecordCount",
    m_RecordDecided = "RecordDecided", m_TurnCount = "TurnCount", m_Evaluation = "Evaluation",
    m_CountDown = "CountDown", m_Combo = "Combo", m_ThrowGauge = "ThrowGauge" },
  hud.record_count { "RecordCount", anchor = "top", at = { 0, -300 } },
  hud.power_gauge { "PowerGauge", anchor = "left", at = { 24, 0 }, active = false },
  -- Below the board's last row, and a grade below the distance that counts up in the flight.
  hud.record_decided { "RecordDecided", at = { 0, 180 } },
  hud.turn_count { "TurnCount", anchor = "top", at = { 0, -290 }, active = false },
  ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 115 }, active = false },
  ui.nested { "CountDown", template = "UICommonCountDown", at = { 0, 175 }, active = false },
  hud.combo { "Combo", anchor = "right", at = { -16, 320 }, active = false },
  -- In the bottom left-hand corner, beside the turning thrower, who drifts to the right and away across the circle.
  throw_meter { anchor = "bottom_left", at = { 12, 24 }, active = false },
}, {
  ui.node { "Board", anchor = "top_left", at = { 18, -24 }, size = { 300, 248 }, rows },
})

-- The Extra mode's choice --------------------------------------------------------------------------------------

local function hammer_item(index)
  return ui.element { "Item" .. index, class = "UISportsAthdinSelectHammerItem", size = { 150, 230 }, controller = {},
    view = { m_Button = "Card", m_TextPonds = "Card/Ponds/Label", m_TextPointRate = "Card/Rate/Label",
      m_HammerColor = "Card/Picture" },
    ui.tile { "Card", onClick = "OnClickButton", fill = true,
      ui.image { "Picture", sprite = "Sprites/Athdin/hammer1", size = 104, anchor = "top", at = { 0, -12 } },
      ui.chip { "Ponds", text = "", height = 40, anchor = "bottom", at = { 0, 62 }, width = 120, color = "ink" },
      ui.chip { "Rate", text = "", height = 40, anchor = "bottom", at = { 0, 16 }, width = 120, color = "saffron" } } }
end

local items, item_paths = {}, {}
for index = 1, 4 do
  items[index] = hammer_item(index)
  item_paths[index] = "Panel/Items/Item" .. index
end

local select_hammer = ui.element { "UISportsAthdinSelectHammer", class = "UISportsAthdinSelectHammer", motion = "from_bottom",
  pauses = true, controller = { m_NodeInfo = "Panel/Info", m_NodeItemList = "Panel/Items", m_Items = item_paths },
  view = { m_TextTuenCount = "Panel/Info/Turn/Label" },
  ui.node { "Panel", anchor = "bottom", at = { 0, 40 }, size = { 700, 560 },
    ui.panel { "Info", anchor = "top", size = { 680, 150 },
      ui.label { "Title", text = 934000, style = "heading", anchor = "top", at = { 0, -14 }, inset = 20 },
      ui.chip { "Turn", text = "", height = 48, color = "plum", anchor = "bottom", at = { 0, 16 }, width = 140 } },
    ui.row { "Items", anchor = "center", at = { 0, -20 }, gap = 14, size = { 660, 230 }, items },
    ui.image { "CheckField", sprite = "rounded", sliced = true, color = "teal", touch = true, anchor = "bottom", at = { 0, 0 },
      size = { 440, 88 }, components = { { type = "UISportsAthdinCheckFieldArea", m_Target = "/" } },
      ui.label { "Label", text = 934001, style = "button", color = "paper", fill = { 16, 6 } } } } }

local assets = ui.templates("Prefabs/UI/Sports/Layout", { layout })
assets["Prefabs/UI/Sports/Parts/UISportsAthdinSelectHammer"] = ui.template(select_hammer)

-- The meter's pictures: the zones are white rings that the controller colours by their images.
assets[METER .. "face"] = meter_sprite { svg.circle(MIDDLE, MIDDLE, 120, "paper", { width = 8 }),
  svg.circle(MIDDLE, MIDDLE, 96, "sand", { width = 0 }) }
assets[METER .. "good"] = meter_sprite { svg.circle(MIDDLE, MIDDLE, 94, "none", { stroke = "#4DB36B", width = 44 }) }
assets[METER .. "great"] = meter_sprite { svg.circle(MIDDLE, MIDDLE, 94, "none", { stroke = "#FFB020", width = 50 }) }
assets[METER .. "perfect"] = meter_sprite { svg.circle(MIDDLE, MIDDLE, 94, "none", { stroke = "#FF5A4E", width = 58 }) }
assets[METER .. "needle"] = meter_sprite { svg.polygon({ 120, 128, 128, 12, 136, 128 }, "ink", { width = 6 }) }
assets[METER .. "hub"] = svg.sprite(56, 56, { svg.circle(28, 28, 22, "brass", { width = 5 }) }, { atlas = "AthdinMeter" })

return assets
