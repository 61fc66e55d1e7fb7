-- The ranking screen: tabs for the three layers, the week and the stage of the open one, the arrows between this
-- week and the last, the layers themselves, and the stage list over them.
local ui = require "lib.ui"

local T = { COUNTRIES = 950101, WORLD = 950102, FRIENDS = 950103, STAGES = 950104, NONE = 950105,
  CHOOSE = 950106, YOU = 950107 }
local RANKS = { "Sprites/Common/rank_1", "Sprites/Common/rank_2", "Sprites/Common/rank_3" }
-- Rows are compact, so that the list under the header and the player's own row (or the podium) shows five or six
-- of them whole at once.
local ROW = 80
local COUNTRY_ROW = 72
-- The lists stand their arrows in the room above and below them, clear of the panel's edge and of what stands over
-- the list; at the sides they keep off the panel's outline.
local ROOM, EDGE, CLEAR = ui.theme.arrow_room, 12, 2
local function list_inset(top) return { EDGE, EDGE + ROOM, EDGE, top + CLEAR + ROOM } end

local function rank_sprites() return { m_Sprites = RANKS } end

--- The texts, flag, badge and the two ways of showing the place, shared by a list row and the player's own row.
local function player_parts(prefix)
  return {
    m_TextTitle = prefix .. "Title", m_TextName = prefix .. "Name", m_TextScore = prefix .. "Score",
    m_IconNationalFlag = prefix .. "Flag", m_IconProfile = prefix .. "Profile",
    m_NormalRankingSetting = { m_Node = prefix .. "Placing", m_TextRanking = prefix .. "Placing/Number", m_IconRank = prefix .. "Placing/Rank" },
    m_UserRankingSetting = { m_Node = prefix .. "OwnPlacing", m_TextRanking = prefix .. "OwnPlacing/Number",
      m_TextPercentFromTop = prefix .. "OwnPlacing/Percent" },
  }
end

-- The title and the flag above, the name and the score below, beside the place and the profile icon.
local function player_body()
  return ui.node { "Body", fill = { 8, 14, 18, 4 },
    ui.node { "Placing", anchor = "left", width = 76,
      ui.nested { "Rank", template = "UICommonIconRank", size = 52 }, ui.label { "Number", text = "", style = "number", font_size = 30 } },
    ui.node { "OwnPlacing", anchor = "left", width = 84, active = false,
      ui.label { "Number", text = "", style = "number", font_size = 26, at = { 0, 11 } },
      ui.label { "Percent", text = "", style = "caption", font_size = 18, size = { 100, 24 }, at = { 0, -17 } } },
    ui.nested { "Profile", template = "UICommonIconProfile", size = 56, anchor = "left", at = { 84, 0 } },
    ui.label { "Title", text = "", style = "caption", font_size = 20, color = "plum", align = "left", inset = { 150, 0, 52, 0 },
      at = { 0, 14 } },
    ui.label { "Name", text = "", style = "strong", font_size = 24, align = "left", inset = { 150, 0, 136, 0 }, at = { 0, -13 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 40, 30 }, anchor = "right", at = { 0, 14 } },
    ui.label { "Score", text = "", style = "number", font_size = 24, align = "right", anchor = "right", width = 132, at = { 0, -13 } },
  }
end

local function backgrounds()
  return {
    ui.card { "Odd", layout = "free", color = "paper", fill = { 0, 8, 0, 0 } },
    ui.card { "Even", layout = "free", color = "cream", fill = { 0, 8, 0, 0 }, active = false },
    ui.card { "Own", layout = "free", color = "saffron", fill = { 0, 8, 0, 0 }, active = false },
    ui.node { "Other", fill = true },
  }
end

local function background_parts() return { m_BgOdd = "Odd", m_BgEvent = "Even", m_BgUser = "Own", m_BgOther = "Other" } end

local ranking_row = ui.element { "Row", height = ROW, touch = true,
  components = { { type = "TouchReceiver" }, ui.with({ type = "UIRankingIcon", m_BGSetting = background_parts() }, player_parts "Body/") },
  backgrounds(), player_body(),
}

local function player_layer(name, class)
  return ui.element { name, fill = true, active = false,
    components = { { type = class, m_NodeRecords = "Records", m_NodeNoRanking = "Records/None", m_NodeScroll = "Records/List",
      m_ScrollView = "Records/List", m_UserIcon = "Records/You" } },
    ui.node { "Records", fill = true,
      ui.element { "You", anchor = "top", size = { 592, ROW + 8 }, components = { ui.with({ type = "UIUserRankingIcon" }, player_parts "Body/") },
        ui.card { "Own", layout = "free", color = "saffron", fill = { 0, 8, 0, 0 } },
        ui.chip { "Tag", text = T.YOU, color = "plum", size = { 96, 30 }, font_size = 19, anchor = "top_left", at = { 10, 13 } },
        player_body(),
      },
      ui.list { "List", inset = list_inset(ROW), item = ranking_row, arrows = "outside", snap = true },
      ui.column { "None", inset = list_inset(ROW), justify = "center", active = false,
        ui.icon { sprite = "trophy", size = 120 }, ui.label { text = T.NONE, style = "strong", color = "slate", width = 460 } },
    },
  }
end

local function country_layout(name, big)
  return ui.node { name, fill = { 8, 14, 18, 4 }, active = not big,
    ui.image { "Place", sprite = RANKS[1], size = big and 52 or 44, anchor = "left", at = { big and 12 or 16, 0 } },
    ui.label { "Number", text = "", style = "number", font_size = 28, align = "center", anchor = "left", width = 76, active = false },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = big and { 62, 47 } or { 52, 40 }, anchor = "left",
      at = { big and 84 or 89, 0 } },
    ui.label { "Code", text = "", style = big and "heading" or "strong", font_size = big and 30 or 26, align = "left",
      inset = { 162, 0, 224, 0 } },
    ui.label { "Score", text = "", style = "number", font_size = 24, align = "right", anchor = "right", width = 220 },
  }
end

local function layout_parts(name)
  return { m_Root = name, m_TextZor = name .. "/Code", m_TextScore = name .. "/Score", m_TextRanking = name .. "/Number",
    m_ImageRanking = name .. "/Place", m_IconNationalFlag = name .. "/Flag" }
end

local country_row = ui.element { "Row", height = COUNTRY_ROW, touch = true, controller = {}, class = "UICountryRankingIcon",
  components = { { type = "TouchReceiver" } },
  view = { m_NormalLayoutSetting = layout_parts "Normal", m_TopLayoutSetting = layout_parts "Top", m_BGSetting = background_parts(),
    m_RankIconSpriteSetting = rank_sprites() },
  backgrounds(), country_layout("Normal", false), country_layout("Top", true),
}

-- A low podium, so that the list below it keeps room for six rows: each step holds the country code over the score,
-- under the flag with the place medal on its corner. The steps fall by a good third of the lowest one's height from
-- place to place, in gold, silver and bronze, so that the order reads at a glance.
local FLAG = { 64, 49 }
local PODIUM = { { x = 0, height = 116, color = "saffron" }, { x = -196, height = 88, color = "mist" },
  { x = 196, height = 66, color = "bronze" } }
local PODIUM_HEIGHT = PODIUM[1].height + 6 + FLAG[2] + 4
-- The code and the score stand at the top of each step, so that they too step down.
local CODE_HEIGHT, SCORE_HEIGHT = 30, 24

local function podium(place)
  local p = PODIUM[place]
  return ui.node { "Podium" .. place, size = { 184, PODIUM_HEIGHT }, anchor = "bottom", at = { p.x, 0 },
    ui.card { "Step", layout = "free", color = p.color, size = { 184, p.height }, anchor = "bottom",
      ui.label { "Score", text = "", style = "caption", font_size = 20, anchor = "top", height = SCORE_HEIGHT,
        at = { 0, -6 - CODE_HEIGHT } } },
    ui.label { "Code", text = "", style = "strong", font_size = 26, anchor = "bottom", height = CODE_HEIGHT,
      at = { 0, p.height - 6 - CODE_HEIGHT } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = FLAG, anchor = "bottom", at = { 0, p.height + 6 } },
    ui.image { "Place", sprite = RANKS[place], size = 40, anchor = "bottom", at = { -FLAG[1] / 2 - 14, p.height + 4 } },
  }
end

local function podium_parts(place)
  local name = "Records/Podium/Podium" .. place
  return { m_Node = name, m_TextZor = name .. "/Code", m_TextScore = name .. "/Step/Score", m_ImageRanking = name .. "/Place",
    m_IconNationalFlag = name .. "/Flag" }
end

local country_layer = ui.element { "Country", fill = true, active = false,
  components = { { type = "UICountryRankingController", m_NodeRecords = "Records", m_NodeNoRanking = "Records/None",
    m_NodeScroll = "Records/List", m_ScrollView = "Records/List", m_RankIconSpriteSetting = rank_sprites(),
    m_PodiumSettings = { podium_parts(1), podium_parts(2), podium_parts(3) } } },
  ui.node { "Records", fill = true,
    ui.node { "Podium", anchor = "top", size = { 592, PODIUM_HEIGHT },
      ui.image { "Glow", sprite = "glow", color = "#FFB02080", size = 220, anchor = "bottom", at = { 0, 10 } },
      podium(2), podium(3), podium(1) },
    ui.list { "List", inset = list_inset(PODIUM_HEIGHT), item = country_row, arrows = "outside", snap = true },
    ui.column { "None", inset = list_inset(PODIUM_HEIGHT), justify = "center", active = false,
      ui.icon { sprite = "globe", size = 120 }, ui.label { text = T.NONE, style = "strong", color = "slate", width = 460 } },
  },
}

local stage_row = ui.element { "Row", height = 96, touch = true, controller = {}, class = "UIStageListIcon",
  components = { { type = "TouchReceiver" } }, view = { m_TextStageName = "Card/Name" },
  ui.card { "Card", layout = "free", color = "paper", fill = { 0, 10, 0, 0 },
    ui.image { "Pin", sprite = "disc_teal", size = 60, anchor = "left", at = { 14, 0 }, ui.icon { sprite = "flag", size = 40 } },
    ui.label { "Name", text = "", style = "strong", font_size = 26, align = "left", fill = { 92, 4, 70, 4 } },
    ui.icon { sprite = "forward", color = "ink", size = 36, anchor = "right", at = { -18, 0 } },
  },
}

local stage_list = ui.element { "StageList", fill = true, touch = true, active = false,
  components = { { type = "UIStageListController", m_NodeRanking = "Window/Page", m_TextArea = "Window/Page/Area/Name",
    m_ScrollView = "Window/Page/List" } },
  ui.image { "Dim", sprite = "rounded", sliced = true, color = "#1B2140B0", fill = true },
  ui.panel { "Window", color = "paper", size = { 600, 900 }, anchor = "center", at = { 0, -40 }, padding = { 18, 18, 18, 18 },
    ui.row { "Bar", height = 70, gap = 12,
      ui.label { text = T.CHOOSE, style = "heading", color = "plum", align = "left", grow = 1 },
      ui.round_button { "Close", icon = "close", style = "dark", size = 72, onClick = "OnClickClose", back = true },
    },
    ui.node { "Page", grow = 1,
      ui.row { "Area", anchor = "top", size = { 564, 86 }, gap = 12,
        ui.round_button { "Prev", icon = "left", size = 80, onClick = "OnClickPrevPage" },
        ui.label { "Name", text = "", style = "heading", grow = 1 },
        ui.round_button { "Next", icon = "right", size = 80, onClick = "OnClickNextPage" },
      },
      ui.list { "List", inset = { 0, ROOM - 10, 0, 86 + CLEAR + ROOM }, item = stage_row, arrows = "outside" },
    },
  },
}

local function tab(name, text, icon, handler)
  return ui.node { name, grow = 1, height = 76,
    ui.image { "Selected", sprite = "rounded", sliced = true, color = "saffron", size = { 196, 76 }, anchor = "center", active = false },
    ui.button { "Button", text = text, icon = icon, style = "paper", size = { 186, 66 }, font_size = 24, anchor = "center", onClick = handler },
  }
end

-- The tabs stand at the top in place of a title, and the header is kept low: the room goes to the list.
local screen = ui.screen { "UIRankingListLayout", back = "OnClickReturn", padding = { 24, 24, 24, 156 }, gap = 12,
  controller = {
    m_NodeStageList = "StageLayer", m_CountryRanking = "Layers/Country", m_WorldRanking = "Layers/World",
    m_FriendRanking = "Layers/Friend", m_StageList = "StageLayer/StageList",
    m_PageController = { m_ButtonNextPage = "Header/Week/Next", m_ButtonPrevPage = "Header/Week/Prev" },
    m_LayerSetting = { m_NodeStageSelect = "Header/Stage", m_TextPageName = "Header/Week/Page/Name", m_TextDate = "Header/Week/Page/Date",
      m_TextSportName = "Header/Stage/Sport", m_TextStageName = "Header/Stage/Name", m_IconPictgram = "Header/Stage/Pictogram",
      m_IconNationalFlag = "Header/Stage/Flag" },
    m_ButtonSetting = { m_ButtonStageList = "Header/Stage/Stages" },
    m_Tabs = { m_NodeCountry = "Tabs/Country/Selected", m_NodeWorld = "Tabs/World/Selected", m_NodeFriend = "Tabs/Friend/Selected" },
  },
  ui.row { "Tabs", height = 76, gap = 8,
    tab("Country", T.COUNTRIES, "globe", "OnClickCountryRanking"),
    tab("World", T.WORLD, "trophy", "OnClickWorldRanking"),
    tab("Friend", T.FRIENDS, "friends", "OnClickFriendRanking"),
  },
  ui.panel { "Header", color = "plum", padding = { 10, 8, 10, 8 }, gap = 4,
    ui.row { "Week", height = 60, gap = 8,
      ui.round_button { "Prev", icon = "left", size = 58, onClick = "OnClickPrev" },
      ui.column { "Page", grow = 1, gap = 0,
        ui.label { "Name", text = "", style = "heading", font_size = 28, color = "saffron" },
        ui.label { "Date", text = "", style = "caption", font_size = 20, color = "paper" },
      },
      ui.round_button { "Next", icon = "right", size = 58, onClick = "OnClickNext" },
    },
    ui.node { "Stage", height = 66,
      ui.image { "Band", sprite = "rounded", sliced = true, color = "#FFF8EC26", fill = true },
      ui.nested { "Pictogram", template = "UICommonIconPictgram", size = 56, anchor = "left", at = { 5, 0 } },
      ui.label { "Sport", text = "", style = "caption", font_size = 20, color = "saffron", align = "left", inset = { 72, 0, 222, 0 },
        at = { 0, 14 } },
      ui.label { "Name", text = "", style = "strong", font_size = 25, color = "paper", align = "left", inset = { 72, 0, 174, 0 },
        at = { 0, -13 } },
      ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 40, 30 }, anchor = "right", at = { -176, 14 } },
      ui.button { "Stages", text = T.STAGES, icon = "stages", style = "primary", size = { 164, 58 }, font_size = 22, anchor = "right",
        at = { -4, 1 }, onClick = "OnClickStageList" },
    },
  },
  ui.panel { "Layers", grow = 1, color = "cream", padding = { 12, 12, 12, 12 }, layout = "free",
    country_layer, player_layer("World", "UIWorldRankingController"), player_layer("Friend", "UIFriendRankingController"),
  },
}

local assets = ui.templates("Prefabs/UI/RankingList", { screen })
local root = assets["Prefabs/UI/RankingList/UIRankingListLayout"].root
root.children[#root.children + 1] = ui.node { "StageLayer", fill = true, stage_list }
assets["Prefabs/Sequence/RankingList"] = { type = "Template", root = { name = "RankingList", components = { { type = "RankingList" } } } }
return assets
