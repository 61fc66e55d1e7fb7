-- The common parts of a match's HUD, as widgets for the events' layouts; docs/hud.md lists them. Each takes the
-- options of a lib.ui widget, and is named after its class unless it is given a name.
local T = require "sports_hud._texts"
local node = require "lib.ui.node"
local ui = require "lib.ui"

local tween = ui.tween

local hud = {}

local PARTS = "Prefabs/UI/Sports/Parts/"
local OPENING_SECONDS = 2
--- How far below its place a layout's foot waits during the opening, in canvas units: more than the tallest foot.
local FOOT_DROP = 260
--- Where an announcement stands, above the screen's middle.
hud.ANNOUNCE_AT = { 0, 250 }

--- An element of `class`: the caller's placement laid over the part's own options. A part makes its own children,
--- so a child given to it is an error rather than dropped: what a part may show besides is one of its options.
local function part(class, props, own)
  local merged = ui.with(own, { name = node.name(props) or class, class = class, controller = own.controller or {}, pauses = true })
  for key, value in pairs(props) do
    if type(key) == "string" then
      merged[key] = value
    elseif key ~= 1 or type(value) ~= "string" then
      error(("%s %s: a part takes no children; use its options"):format(class, merged.name), 3)
    end
  end
  return ui.element(merged)
end

--- A node that bounces whenever code begins its TweenGroup.
local function bounce(name, props)
  return ui.node(ui.with(props, { name = name, tweens = { tween.pop { from = 1.5, time = 0.22, pauses = true }, tween.group {} } }))
end

--- A copy of `props` without the options that a widget takes for itself.
local function without(props, ...)
  local copy = ui.with(props, {})
  for _, key in ipairs { ... } do copy[key] = nil end
  return copy
end

local function plate(props) return ui.image(ui.with({ name = "Plate", sprite = "rounded", sliced = true, color = "ink" }, props)) end
local function digits(props) return ui.label(ui.with({ style = "number", color = "paper", text = "" }, props)) end
local function face(props) return ui.nested(ui.with({ name = "Face", template = "UICommonIconChr" }, props)) end

--- A bar that a Slider fills and no finger moves. `direction` is a Slider's.
local function bar(name, color, thickness, direction, placement)
  local upright = direction == "BottomToTop"
  local inner = thickness - 8
  return ui.node(ui.with({ name = name,
    components = { node.chip("ink", thickness),
      { type = "Slider", m_FillRect = "Fill", m_Direction = direction, m_Interactable = false, m_DisabledColor = "#FFFFFF" } },
    ui.node { "Track", fill = 4, components = { node.chip("sand", inner) },
      ui.node { "Fill", components = { node.chip(color, inner) } } },
    [upright and "width" or "height"] = thickness,
  }, placement))
end

local function marker(name, anchor, sprite)
  return ui.icon { name, sprite = sprite, size = 36, anchor = anchor, at = { -22, 0 }, active = false }
end

-- Counters ---------------------------------------------------------------------------------------------------------

function hud.rank(props)
  local places, settings = {}, {}
  for place, color in ipairs { "saffron", "saffron", "saffron", "paper" } do
    settings[place] = { m_Node = "Place" .. place }
    places[place] = ui.node { "Place" .. place, active = false,
      ui.label { "Number", text = tostring(place), style = "banner", font_size = 84, outline = 8, color = color, anchor = "left", size = { 78, 124 } },
      ui.label { "Unit", text = T.PLACE_UNITS[place], style = "hud", font_size = 32, anchor = "left", at = { 64, -16 }, width = 70 } }
  end
  return part("UISportsRank", props, { size = { 140, 100 }, view = { m_RankSettings = settings }, places })
end

function hud.combo(props)
  return part("UISportsCombo", props, { size = { 210, 110 }, motion = "from_right", controller = { m_Effect = "Count" },
    model = { m_TitleTextSetting = "Title", m_TitleComboTextSetting = "Word" }, view = { m_ComboCountText = "Number", m_TitleText = "Title" },
    ui.image { "Card", sprite = "card_paper", sliced = true },
    ui.label { "Title", text = "", style = "caption", anchor = "top", at = { 0, -8 }, inset = 12 },
    bounce("Count", { size = { 86, 76 }, at = { -54, -10 },
      ui.label { "Number", text = "0", style = "title", font_size = 50, size = { 100, 88 } } }),
    ui.label { "Word", text = T.COMBO, style = "strong", font_size = 26, anchor = "left", at = { 96, -14 }, width = 104 } })
end

function hud.rank_score(props)
  return part("UISportsRankScore", props, { size = { 220, 48 }, view = { m_TextScore = "Chip/Label" },
    ui.chip { icon = "trophy", text = "0", height = 48 } })
end

function hud.ring_counter(props)
  return part("UISportsRingCounter", props, { size = { 150, 48 }, view = { m_TextRingCount = "Chip/Label" },
    ui.chip { icon = "cog", text = "", height = 48 } })
end

function hud.turn_count(props)
  return part("UISportsTurnCount", props, { size = { 130, 56 }, view = { m_TextTurnCount = "Chip/Label" },
    ui.chip { text = "", height = 56, color = "plum" } })
end

function hud.acquired_score(props)
  return part("UISportsAcquiredScore", props, { size = { 170, 90 }, motion = "pop", active = false, view = { m_TextScore = "Number" },
    open = { tween.move { target = "Content", to = { 0, 40 }, time = 0.9 }, tween.fade { target = "Content", from = 1, to = 0, delay = 0.7 } },
    ui.label { "Plus", text = T.PLUS, style = "title", anchor = "left", width = 56, align = "right" },
    ui.label { "Number", text = "", style = "title", anchor = "left", at = { 52, 0 }, width = 118 } })
end

function hud.skill_notice(props)
  return part("UISportsPlaySkillNotice", props, { size = { 280, 56 }, active = false, controller = { m_Effect = "Notice" },
    view = { m_TextMessage = "Label" },
    ui.node { "Notice", alpha = 1, ui.chip { text = "", height = 56, color = "saffron", font_size = 26 },
      tweens = { tween.pop { from = 0.5, pauses = true }, tween.fade { from = 1, to = 0, delay = 1.1, pauses = true }, tween.group {} } } })
end

-- Gauges -----------------------------------------------------------------------------------------------------------

--- Also takes the `color` of its bar, and a `mark`: the sprite of an icon at the bar's left end, inside the gauge's
--- own rectangle, so that a row or a card round the gauge makes room for it.
function hud.gauge(props)
  local thickness = 32
  local _, height = node.size(props)
  local room = props.mark and (height or thickness) + 12 or 0
  return part("UISportsGauge", without(props, "mark"), { size = { 240, thickness }, view = { m_Slider = "Bar" },
    props.mark and ui.icon { "Mark", sprite = props.mark, size = room, anchor = "left", at = { -4, 0 } } or {},
    bar("Bar", props.color or "teal", thickness, nil, { inset = { math.max(room - 6, 0), 0, 0, 0 } }) })
end

function hud.power_gauge(props)
  return part("UISportsPowerGauge", props, { size = { 44, 320 },
    view = { m_Slider = "Bar", m_FillImage = "Fill", m_DecideStart = "Start", m_DecideEnd = "End" },
    bar("Bar", "saffron", 44, "BottomToTop"), marker("Start", "bottom_left", "arrow_right"), marker("End", "top_left", "arrow_right") })
end

function hud.jump_gauge(props)
  return part("UISportsAthhunJumpGauge", props, { size = { 30, 220 },
    controller = { m_Slider = "Bar", m_DecideStart = "Start", m_DecideEnd = "End" },
    bar("Bar", "teal", 30, "BottomToTop"), ui.icon { "Shoe", sprite = "shoe", size = 52, anchor = "bottom", at = { 0, -46 } },
    marker("Start", "bottom_left", "arrow_right"), marker("End", "top_left", "arrow_right") })
end

function hud.score_gauge(props)
  return part("UISportsScoreGauge", props, { size = { 480, 32 },
    view = { m_PlayerSettings = { { m_SliderScore = "Own" }, { m_SliderScore = "Other" } } },
    bar("Own", "teal", 32, "LeftToRight", { anchor = "left", width = 232 }),
    bar("Other", "coral", 32, "RightToLeft", { anchor = "right", width = 232 }) })
end

function hud.scoreboard(props)
  local sides, settings = {}, {}
  for index, side in ipairs { "left", "right" } do
    local name, inward = "Side" .. index, index == 1 and 1 or -1
    settings[index] = { m_Icon = name .. "/Face", m_TweenGroupScore = name .. "/Score", m_TextScore = name .. "/Score/Label",
      m_NodeTurnMark = name .. "/Turn" }
    sides[index] = ui.node { name, anchor = side, width = 170,
      face { size = 76, anchor = side, at = { 4 * inward, 0 } },
      bounce("Score", { size = 72, at = { 36 * inward, 0 }, digits { text = "0", fill = true } }),
      ui.icon { "Turn", sprite = "arrow_up", size = 34, anchor = "bottom", at = { -43 * inward, -32 } } }
  end
  return part("UISportsScoreboard1on1", props, { size = { 340, 84 }, view = { m_PlayerSettings = settings },
    plate {}, ui.image { "Dash", color = "saffron", size = { 16, 6 } }, sides })
end

function hud.wind(props)
  local arrows, names = {}, {}
  for index = 1, 8 do
    names[index] = "Arrow" .. index
    arrows[index] = ui.icon { names[index], sprite = "arrow_up", size = 56, rotation = -45 * (index - 1), active = false }
  end
  return part("UISportsWindInfo", props, { size = { 200, 72 },
    view = { m_TextSpeed = "Speed", m_TextUnit = "Unit", m_ImageDirection = "Direction", m_ImageArrows = names },
    plate {}, ui.node { "Vane", size = 72, anchor = "left", at = { 4, 0 }, ui.icon { "Direction", sprite = "arrow_up", size = 56 }, arrows },
    digits { "Speed", font_size = 42, anchor = "right", at = { -66, 0 }, width = 60 },
    digits { "Unit", font_size = 22, color = "sky", anchor = "right", at = { -8, -8 }, width = 54, align = "left" } })
end

-- Records ----------------------------------------------------------------------------------------------------------

function hud.timer(props)
  return part("UISportsRecordTimer", props, { size = { 264, 84 }, view = { m_Text = "Time" }, plate {},
    digits { "Time", font_size = 52, fill = { 12, 0 } } })
end

local function record_chip(class, props)
  return part(class, props, { size = { 190, 48 }, view = { m_Text = "Chip/Label" }, ui.chip { text = "---", height = 48, align = "right" } })
end

function hud.point(props) return record_chip("UISportsRecordPoint", props) end

function hud.distance(props) return record_chip("UISportsRecordDistance", props) end

--- `value` is the number of slots (4).
function hud.point_list(props)
  local count, slots, settings = props.value or 4, {}, {}
  for index = 1, count do
    local name = "Slot" .. index
    settings[index] = { m_Node = name, m_Icon = name .. "/Face", m_Point = name .. "/Point" }
    slots[index] = ui.node { name, anchor = "top", at = { 0, -58 * (index - 1) }, height = 56,
      hud.point { "Point", anchor = "right", width = 210 }, face { size = 56, anchor = "left" } }
  end
  return part("UISportsRecordPointList", props, { size = { 224, 58 * count }, controller = { m_RecordPointSettings = settings }, slots })
end

function hud.record_count(props)
  return part("UISportsRecordCount", props, { size = { 420, 100 }, motion = "fade", view = { m_TextRecord = "Record" },
    ui.label { "Record", text = "", style = "title", font_size = 64, color = "paper", fill = true } })
end

function hud.record_decided(props)
  local function term(name, text, width, color) return digits { name, text = text, font_size = 28, width = width, color = color } end
  return part("UISportsRecordDecided", props, { size = { 520, 190 }, motion = "pop", active = false,
    view = { m_TextRecord = "Record", m_RootBonus = "Bonus", m_TextBonusPoint = "Point", m_TextBonusPointRate = "Rate",
      m_TextBonusPointTotal = "Total" },
    ui.label { "Record", text = "", style = "banner", anchor = "top" },
    ui.chip { "Bonus", anchor = "bottom", size = { 470, 52 }, ui.row { fill = { 14, 0 }, gap = 2,
      term("Caption", T.BONUS, 130, "saffron"), term("Point", "", 80), term("Times", T.TIMES, 26), term("Rate", "", 60),
      term("Equals", "=", 26), term("Total", "", 100, "saffron") } } })
end

function hud.start_delay(props)
  return part("UISportsStartDelayTimer", props, { size = { 250, 44 }, active = false, view = { m_TextTime = "Time", m_TweenTime = "Chip" },
    ui.chip { color = "paper", alpha = 1,
      tweens = { tween.pop { from = 0.5, pauses = true }, tween.fade { from = 1, to = 0, delay = 2, pauses = true }, tween.group {} },
      ui.label { "Caption", text = T.REACTION, style = "caption", align = "left", fill = { 18, 0, 106, 0 } },
      ui.label { "Time", text = "", style = "strong", anchor = "right", at = { -16, 0 }, width = 90 } } })
end

-- Buttons and markers ----------------------------------------------------------------------------------------------

--- A tween that loops on the layer that code begins, rather than by itself.
local function looping(options) return ui.with({ loop = true, auto = false, layer = 0, pauses = true }, options) end

--- What each part that holds a special button calls the sign that shows while the button can be used.
local SPECIAL_BUTTONS = {
  UISportsFeneinCharacterController = { sign = "m_IconFullSp" },
  UISportsSpoclnCharacterController = { sign = "m_IconFullSp" },
  UISportsCycbmnRingDashButton = { sign = "m_NodeEnableClick", full = "m_NodeGaugeMax", icon = "bolt", style = "accent" },
  UISportsBadsinSpButton = { sign = "m_NodeEnableClick" },
  UISportsBadsinBoostDashButton = { sign = "m_NodeEnableClick", full = "m_NodeGaugeMax", icon = "bolt", style = "accent" },
}

--- A round button that the events poll, with the rays of its sign turning behind it while it can be used. `class` is
--- one of SPECIAL_BUTTONS (the SP button of fencing and table tennis unless given); `icon` and `style` are its face.
--- It starts as it can not be pressed. The button is no part of the UI for InputOrganizer.IsPointerOverUIObject, so
--- that the event reads the finger on it.
function hud.special_button(props)
  local class = props.class or "UISportsFeneinCharacterController"
  local kind = assert(SPECIAL_BUTTONS[class], "no special button " .. class)
  local controller = { m_ButtonSp = { m_Button = "Sp", m_TouchStateNotifier = "Sp" }, [kind.sign] = "Usable" }
  if kind.full then controller[kind.full] = "Full" end
  return part(class, without(props, "class", "icon", "style"), { size = { 180, 180 }, controller = controller,
    ui.image { "Usable", sprite = "Sprites/Background/sunburst", color = props.style == "accent" and "sky" or "saffron", size = 230,
      active = false, tweens = { tween.spin { time = 5, pauses = true } } },
    kind.full and ui.image { "Full", sprite = "ring", color = "saffron", size = 176, active = false,
      tweens = { tween.pulse { to = 1.12, time = 0.5, pauses = true } } },
    ui.round_button { "Sp", icon = props.icon or kind.icon or "top", style = props.style or kind.style or "primary", size = 140, enabled = false,
      components = { { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } } })
end

--- The marker over the spot that an event wants touched: a ring that keeps drawing in, a hand and a caption, which
--- play while it is open. `class` is the diver's marker unless it is given the climber's; `caption` is the caption's
--- text id, the shared "Tap!" unless it is given. `pull` = { x, y } makes it a drag instead: the hand draws a knob
--- from the ring that far and lets it go, over "Pull…" unless a caption is given. The drag is drawn straight down
--- its target, which is turned to the pull, so that code may turn it to another (`StandOver`).
function hud.input_navi_target(props)
  local pull = props.pull
  local gesture, turn
  if pull then
    local length = math.sqrt(pull[1] ^ 2 + pull[2] ^ 2)
    local drag = looping { from = { 0, 0 }, to = { 0, -length }, time = 1.1, ease = "smooth" }
    -- Degrees anticlockwise from straight down; the hand leans as it did over an upright drag.
    turn = math.deg(math.atan(pull[1], -pull[2]))
    gesture = {
      ui.image { "Ring", sprite = "ring", color = "saffron", size = 110, alpha = 1 },
      ui.image { "Spot", sprite = "ring_thin", color = "paper", size = 70 },
      ui.icon { "Arrow", sprite = "arrow_down", size = 56, at = { pull[1] < 0 and 70 or -70, -length / 2 } },
      ui.image { "Dot", sprite = "circle", color = "saffron", size = 44, tweens = { tween.move(drag) } },
      ui.icon { "Hand", sprite = "hand", size = 96, pivot = { 0.44, 0.92 }, rotation = 18 - turn, tweens = { tween.move(ui.with(drag, {})) } },
    }
  else
    gesture = {
      ui.image { "Ring", sprite = "ring", color = "saffron", size = 150, alpha = 1,
        tweens = { tween.scale(looping { from = 1.25, to = 0.55, time = 0.8, ease = "in" }), tween.fade(looping { from = 0, to = 1, time = 0.8 }) } },
      ui.image { "Spot", sprite = "ring_thin", color = "paper", size = 70 },
      ui.image { "Dot", sprite = "circle", color = "saffron", size = 30 },
      ui.icon { "Hand", sprite = "hand", size = 96, pivot = { 0.44, 0.92 }, rotation = 18,
        tweens = { tween.move(looping { to = { 6, -14 }, time = 0.4, yoyo = true }) } },
    }
  end
  local caption = props.caption or (pull and T.PULL or T.TAP)
  local height = pull and 230 + math.max(0, -pull[2] - 40) or 230
  return part(props.class or "UISportsAqudvnInputNaviTarget", without(props, "class", "caption", "pull"), { size = { 200, height }, motion = "pop", active = false,
    controller = { m_TweenGroupInput = "Target", m_TweenGroupText = "Caption" },
    ui.node { "Target", size = 150, at = { 0, height / 2 - 79 }, rotation = turn, tweens = { tween.group {} }, table.unpack(gesture) },
    ui.label { "Caption", text = caption, style = "hud", font_size = 40, outline = 6, anchor = "bottom", width = 200,
      tweens = { tween.scale(looping { from = 1, to = 1.1, time = 0.4, yoyo = true }), tween.group {} } } })
end

--- Two bars over one track: what is left (the front) and what is reserved behind it. It may follow a point of the
--- 3D scene, so it stands above the point it is placed at.
function hud.stamina_gauge(props)
  local function fill(name, color)
    return ui.node { name, fill = 4, components = { { type = "Slider", m_FillRect = "Fill", m_Interactable = false, m_DisabledColor = "#FFFFFF" } },
      ui.node { "Fill", components = { node.chip(color, 18) } } }
  end
  return part("UISportsTabsinStaminaGauge", props, { size = { 132, 26 }, pivot = { 0.5, 0 },
    controller = { m_SliderReservation = "Reservation", m_SliderActionGauge = "Action" },
    ui.node { "Frame", components = { node.chip("ink", 26) },
      ui.node { "Track", fill = 4, components = { node.chip("sand", 18) } }, fill("Reservation", "rose"), fill("Action", "turf") },
    ui.icon { "Mark", sprite = "bolt", size = 40, anchor = "left", at = { -26, 2 } } })
end

--- The launch line of a clay, or a looping arrow on its own: dots that march from its foot towards an arrowhead.
--- Its foot is its pivot, and it points up until it is turned.
function hud.launch_line(props)
  local dots = {}
  for index = 1, 3 do
    dots[index] = ui.image { "Dot" .. index, sprite = "circle", color = "ink", size = 28, anchor = "bottom", at = { 0, 4 + 36 * (index - 1) },
      ui.image { "Paint", sprite = "circle", color = "saffron", size = 18 } }
  end
  return part("UISportsShotrnSimulateLineNode", without(props, "auto"), { size = { 64, 180 }, pivot = { 0.5, 0 }, controller = { m_Group = "Line" },
    ui.node { "Line", tweens = { tween.group { auto = props.auto } },
      ui.node { "March", anchor = "bottom", size = { 20, 120 }, alpha = 1, dots,
        tweens = { tween.move(looping { from = { 0, -16 }, to = { 0, 20 }, time = 0.45 }),
          tween.fade(looping { from = 1, to = 0.55, time = 0.45 }) } },
      ui.icon { "Head", sprite = "arrow_up", size = 60, anchor = "top", at = { 0, 2 },
        tweens = { tween.scale(looping { to = 1.15, time = 0.45, yoyo = true }) } } } })
end

-- Whole layouts ----------------------------------------------------------------------------------------------------

--- An announcement of a kind, such as "Ready": its lettering on a ribbon across the screen, which keeps it legible
--- over a crowd. `props` are those of a banner, and may name it otherwise than after its kind.
function hud.banner(kind, props)
  local made = ui.banner(ui.with({ name = "UISportsAnnounce" .. kind, class = "UISportsAnnounce" .. kind, at = hud.ANNOUNCE_AT,
    controller = {}, hold = 0.6 }, props))
  local function edge(side) return ui.image { "Edge", color = props.color or "saffron", anchor = side, height = 6 } end
  local content = made.children[1].children
  table.insert(content, props.burst and 2 or 1,
    ui.image { "Ribbon", color = "plum", size = { 760, (props.font_size or 84) + 48 }, edge "top", edge "bottom" })
  return made
end

--- The number of the try, such as 2/3, under `caption`, the text id of the word that an event counts its tries by;
--- named `name` when an event has its own.
function hud.end_number(caption, name)
  return hud.banner("EndNum", { name = name, text = "", at = { 0, 150 }, view = { m_EndText = "Label" },
    ui.label { "Caption", text = caption, style = "hud", at = { 0, 92 } } })
end

--- The announcement of a kind, such as "Ready", as a hidden child of that name, at the place its template gives it
--- or at `at`; `template` names another template of the kind than its own.
function hud.announce(kind, at, template)
  return ui.nested { kind, template = PARTS .. (template or "UISportsAnnounce" .. kind), at = at, active = false }
end

--- The root of a layout whose controller derives from UISportsLayout. `items` are the kinds of its announcements, in
--- the order of its enumeration, and `components` any it carries. `top` children drop in at the end of the opening,
--- which the opening panels last for, from `drop` units above their places (enough to hide a bar one row high), and
--- `foot` children rise in from below the screen at the same moment. `announce_at` moves the announcements from the
--- height at which their templates put them, and `announce_places` puts single kinds elsewhere; `announce_templates`
--- gives a kind a template of the event's own. The opening panels fill the screen, or the placement `opening`: a
--- letter's cards keep to its foot and a chain's panel hangs from its top.
function hud.layout(props, top, foot)
  local announces, drop = {}, props.drop or 180
  local places, templates = props.announce_places or {}, props.announce_templates or {}
  for index, kind in ipairs(props.items) do announces[index] = hud.announce(kind, places[kind], templates[kind]) end
  local open = { tween.move { target = "Top", from = { 0, drop }, delay = OPENING_SECONDS, time = 0.3, ease = "snap" } }
  local close = { tween.move { target = "Top", to = { 0, drop }, ease = "in" } }
  if foot then
    open[2] = tween.move { target = "Foot", from = { 0, -FOOT_DROP }, delay = OPENING_SECONDS, time = 0.3, ease = "snap" }
    close[2] = tween.move { target = "Foot", to = { 0, -FOOT_DROP }, ease = "in" }
  end
  return ui.element { node.name(props), pauses = true, components = props.components,
    controller = ui.with({ m_NodeAnnounces = "Announces", m_Announces = props.items, m_OpeningInfoNode = "OpeningInfo" }, props.controller),
    open = open, close = close,
    ui.node { "Top", top }, foot and ui.node { "Foot", foot } or {}, node.children(props),
    ui.node(ui.with({ "OpeningInfo" }, props.opening or { fill = true })),
    ui.node { "Announces", at = props.announce_at, announces } }
end

return hud
