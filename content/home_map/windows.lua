-- The stage selector, the progress of the areas, and the popups that only the map shows.
local T = require "home_map._texts"
local COMMON = require "common_ui._texts"
local cast = require "lib.cast"
local districts = require "home_map._plan"
local geometry = require "home_map._geometry"
local painter = require "home_map._painter"
local svg = require "lib.svg"
local ui = require "lib.ui"

local FOLDER = "Prefabs/UI/Home/Window/"
local assets = {}

local function add(folder, root) assets[FOLDER .. folder .. root.name] = ui.template(root) end

-- The selector

local function selector_row()
  local materials, material_names = {}, {}
  for index = 1, 6 do
    material_names[index] = "Material" .. index
    materials[index] = ui.nested { material_names[index], template = "UICommonIconMaterial", size = 30 }
  end
  local function flag(name, sprite) return ui.icon { name, sprite = sprite, size = 50 } end
  local function medal(name, sprite) return ui.icon { name, sprite = sprite, size = 58, anchor = "right", at = { -14, 14 } } end
  return ui.node { "Row", height = 116, touch = true,
    components = { { type = "Button", m_OnClick = "OnClick", m_ScaleTarget = "Body", m_PressedScale = { 0.98, 0.94 } },
      { type = "StageAndQuestSelector::ListViewItem", m_DailyIcon = "Today", m_ImageCurrent = "Here", m_ImageSelected = "Selected", m_ImageNonSelected = "Plain",
        m_ImageFlagClose = "Unknown", m_ImageFlagDaily = "Daily", m_ImageFlagQuest = "Quest", m_ImageFlagSports = "National",
        m_ImageMedalHelp = "Paid", m_ImageMedalQuest = "Solved", m_ImageMedalRank0 = "Gold", m_ImageMedalRank1 = "Silver",
        m_ImageMedalRank2 = "Bronze", m_TextClear = "Clear", m_TextSportsName = "Event", m_TextStageName = "Number",
        m_NationalFlagsSetting = "ScriptableObjects/NationalFlags", m_MaterialsRewards = material_names } },
    ui.node { "Body", fill = { 0, 8, 0, 0 },
      ui.card { "Plain", layout = "free", fill = true }, ui.card { "Selected", layout = "free", color = "cream", fill = true },
      ui.image { "Flag", sprite = "rounded", sliced = true, border_scale = 0.5, color = "sand", size = { 72, 72 }, anchor = "left", at = { 14, 3 },
        flag("Unknown", "question"), flag("Daily", "calendar"), flag("Quest", "puzzle"), ui.image { "National", size = { 56, 42 } } },
      ui.label { "Event", style = "strong", align = "left", inset = { 100, 0, 140, 0 }, at = { 0, 22 } },
      ui.label { "Number", style = "caption", anchor = "left", at = { 100, -16 }, width = 70 },
      ui.row { "Rewards", anchor = "left", at = { 170, -16 }, size = { 186, 32 }, gap = 1, justify = "left", materials },
      ui.icon { "Today", sprite = "stopwatch", size = 34, anchor = "top_left", at = { 2, 0 } },
      ui.image { "Here", sprite = "Cast/tavrin/icon", size = 56, anchor = "right", at = { -80, 16 } },
      medal("Paid", "coin"), medal("Solved", "star"), medal("Gold", "medal_gold"), medal("Silver", "medal_silver"), medal("Bronze", "medal_bronze"),
      ui.label { "Clear", text = T.CLEAR, style = "caption", color = "#0C7F78", align = "right", anchor = "bottom_right", at = { -16, 10 }, width = 150 },
    },
  }
end

add("StageAndQuestSelector/", ui.window { "UIHomeWindowStageAndQuestSelector", title = T.STAGES, onClose = "OnClickCancel",
  size = { 592, 940 }, gap = 12, controller = {},
  view = { m_Group = "Group", m_EmptyList = "Empty", m_TextCurrent = "Group/Name", m_ToggleFilterArea = "ByArea",
    m_ToggleFilterQuest = "Quests", m_ToggleFilterSports = "BySport", m_UICommonScrollView = "Rows/List" },
  ui.tabs { items = { { "ByArea", text = T.AREA, onChange = "OnValueChanged_Area" },
    { "Quests", text = T.QUESTS, onChange = "OnValueChanged_Quest" }, { "BySport", text = T.SPORT, onChange = "OnValueChanged_Sports" } } },
  ui.row { "Group", height = 76,
    ui.round_button { "Left", icon = "left", size = 68, onClick = "OnClickArrowLeft" },
    ui.label { "Name", style = "heading" },
    ui.round_button { "Right", icon = "right", size = 68, onClick = "OnClickArrowRight" },
  },
  -- The list's arrows stand in the room above and below it, clear of the row over it and of the window's edge.
  ui.node { "Rows", grow = 1,
    ui.list { item = selector_row(), arrows = "outside", fill = { 0, ui.theme.arrow_room - 16, 0, ui.theme.arrow_room - 8 },
      ui.column { "Empty", anchor = "center", width = 420, ui.icon { sprite = "map", size = 120 }, ui.label { text = T.EMPTY, color = "slate" } } } },
})

-- The progress of the areas

local STOPS_A_ROW, STOP_PITCH, VIEW_WIDTH, VIEW_HEIGHT = 5, { 98, 88 }, 510, 132

local function face_parts(name, disc)
  local function part(suffix, sprite, tint)
    return ui.image { name .. suffix, sprite = sprite, size = 78, active = false, ui.image { "Face", size = 62, color = tint } }
  end
  return { part("", disc), part("Closed", "disc_mist", "#1B214099") }, { m_NodeOpened = name, m_ImageCharacter = name .. "/Face",
    m_UnopenedCharacterSetting = { m_Node = name .. "Closed", m_ImageCharacter = name .. "Closed/Face" } }
end

local function progress_symbol()
  local quest, quest_setting = face_parts("Quest", "disc_teal")
  local boss, boss_setting = face_parts("Boss", "disc_coral")
  return ui.node { "Stop", size = 78,
    components = { { type = "UIHomeAreaProgressSymbol", m_NodeSymbols = { "Open", "Closed", "Quest", "QuestClosed", "Boss", "BossClosed" },
      m_BossIconSetting = "ScriptableObjects/IconChrNormal", m_QuestSetting = quest_setting, m_BossSetting = boss_setting,
      m_NormalSetting = { m_NodeOpened = "Open", m_NodeUnopened = "Closed", m_TextNumber = "Open/Label" } } },
    ui.image { "Open", sprite = "disc_saffron", size = 62, ui.label { style = "strong", fill = 6 } },
    ui.image { "Closed", sprite = "disc_mist", size = 40 }, quest, boss,
  }
end

--- The shapes of a picture with most of their colour drained and a little darkened, as for a place still shut.
local function drained(shapes)
  return { svg.element("filter", { id = "drained" }, {
      svg.element("feColorMatrix", { type = "saturate", values = 0.12 }, {}),
      svg.element("feComponentTransfer", {}, {
        svg.element("feFuncR", { type = "linear", slope = 0.78 }, {}), svg.element("feFuncG", { type = "linear", slope = 0.78 }, {}),
        svg.element("feFuncB", { type = "linear", slope = 0.82 }, {}) }) }),
    svg.element("g", { filter = "url(#drained)" }, shapes) }
end

--- Where a stop lies on a line that winds down the block.
local function stop_place(index)
  local row, column = (index - 1) // STOPS_A_ROW, (index - 1) % STOPS_A_ROW - (STOPS_A_ROW - 1) / 2
  return { (row % 2 == 0 and column or -column) * STOP_PITCH[1], -VIEW_HEIGHT - 62 - row * STOP_PITCH[2] }
end

local function progress_block(district, height)
  local links, slots, slot_names = {}, {}, {}
  for index = 1, #district.slots do
    local at = stop_place(index)
    slot_names[index] = "Place" .. index
    slots[index] = ui.node { slot_names[index], size = 0, at = at }
    if index > 1 then
      local from = stop_place(index - 1)
      links[index - 1] = ui.image { "Link", sprite = "chip", sliced = true, border_scale = 0.25, color = "brass", at = geometry.lerp(from, at, 0.5),
        size = { math.abs(at[1] - from[1]) + 12, math.abs(at[2] - from[2]) + 12 } }
    end
  end
  local view, shut = "Sprites/Home/view_" .. district.name, "Sprites/Home/view_locked_" .. district.name
  local postcard = painter.postcard(district, VIEW_WIDTH, VIEW_HEIGHT)
  assets[view] = svg.sprite(VIEW_WIDTH, VIEW_HEIGHT, postcard, { atlas = "HomeViews" })
  assets[shut] = svg.sprite(VIEW_WIDTH, VIEW_HEIGHT, drained(postcard), { atlas = "HomeViews", density = 0.75 })
  -- The whole block is the button that carries the map to its district. A district not reached yet shows its view
  -- drained of colour under the map's padlock.
  return ui.node { district.name, height = height, touch = true,
    components = { { type = "Button", m_OnClick = "OnClick", m_TargetGraphic = "View", m_ScaleTarget = "View", m_PressedScale = { 0.97, 0.97 } },
      { type = "UIHomeAreaProgress", m_TextArea = "Heading", m_OriginalSymbol = "Stop", m_NodeSymbols = slot_names,
        m_NodeLocked = "Locked" } },
    ui.well { layout = "free", fill = { 4, 14, 4, 20 } },
    ui.image { "View", sprite = view, anchor = "top", size = { VIEW_WIDTH, VIEW_HEIGHT } },
    ui.node { "Locked", anchor = "top", size = { VIEW_WIDTH, VIEW_HEIGHT }, active = false,
      ui.image { "Drained", sprite = shut, fill = true },
      ui.image { "Padlock", sprite = "disc_mist", size = 98, anchor = "right", at = { -24, -6 },
        ui.icon { sprite = "lock", size = 68 } } },
    ui.label { "Heading", style = "hud", font_size = 30, anchor = "top_left", at = { 22, -8 }, width = 400 },
    ui.node { "Route", anchor = "top", size = 0, links, slots },
    progress_symbol(),
  }
end

local most_stops, blocks, block_names = 0, {}, {}
for _, district in ipairs(districts) do most_stops = math.max(most_stops, #district.slots) end
for area, district in ipairs(districts) do
  blocks[area], block_names[area] = progress_block(district, 72 - stop_place(most_stops)[2]), district.name
end

add("AreaProgress/", ui.window { "UIWindowHomeAreaProgress", title = T.DISTRICTS, color = "plum", onClose = "OnClickClose", size = { 592, 940 },
  controller = { type = "UIWindowHomeAreaProgress", m_ScrollRect = "Scroll", m_RectWrapContent = "Scroll/Viewport/Content",
    m_UIHomeAreaProgresses = block_names },
  ui.scroll { gap = 0, blocks },
})

-- Popups

local function spotlight(color, children)
  return ui.well { "Stage", layout = "free", color = color, height = 300,
    ui.node { "Light", fill = 6, clip = true,
      ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = "paper", size = 620, tweens = { ui.tween.spin { time = 16 } } } },
    children }
end

local function ok_button(props) return ui.button(ui.with({ "Ok", text = COMMON.OK, style = "primary", onClick = "OnClickButtonOk", back = true }, props)) end

local function yes_and_no()
  return ui.button { "No", text = COMMON.NO, onClick = "OnClickButtonNo", back = true },
    ui.button { "Yes", text = COMMON.YES, style = "primary", onClick = "OnClickButtonYes" }
end

local figures, figure_names = {}, {}
for index, id in ipairs { 1, 14, 13, 9, 16, 11, 10, 17, 15 } do
  figure_names[index] = cast[id].name
  figures[index] = ui.image { cast[id].name, sprite = ("Cast/%s/figure"):format(cast[id].file), size = { 210, 280 }, active = index == 1 }
end

add("", ui.window { "UIWindowHomePopup", title = true, color = "plum", controller = {},
  view = { m_MainText = "Message", m_TitleText = "Title", m_YesText = "Yes/Label", m_NoText = "No/Label", m_OkText = "Ok/Label",
    m_YesButton = "Yes", m_NoButton = "No", m_OkButton = "Ok", m_Image = figure_names },
  spotlight("sky", figures), ui.label { "Message" },
  buttons = { { yes_and_no() }, ok_button { width = 320, active = false } },
})

add("", ui.window { "UIWindowHomeGoldMedalPopup", title = true, color = "saffron", controller = {},
  view = { m_MainText = "Message", m_TitleText = "Title" },
  spotlight("cream", {
    ui.icon { "Medal", sprite = "medal_gold", size = 230, at = { 90, 0 }, tweens = { ui.tween.sway {} } },
    ui.image { "Tavrin", sprite = "Cast/tavrin/figure_cheer", size = { 195, 260 }, at = { -120, -6 } } }),
  ui.label { "Message" },
  buttons = { ok_button() },
})

add("", ui.window { "UIWindowHomeAdvertising", title = T.POSTER_TITLE, color = "coral", controller = {},
  spotlight("rose", ui.image { "Herald", sprite = "Cast/yselle/figure", size = { 210, 280 } }), ui.label { "Message", text = T.POSTER },
  buttons = { yes_and_no() },
})

return assets
