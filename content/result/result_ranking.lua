-- After the result: the stage's rankings with the sending of a challenge letter, the warning that a recording is too
-- large to send, and the window that picks the letter's receiver. Heights are measured down from the top.
local ui = require "lib.ui"

local tween = ui.tween
local T = { WORLD = 917112, FRIENDS = 917113, TO_FRIENDS = 917114, DONE = 917115, SEND_LETTER = 917116, AGAIN = 917117,
  PLACE = 917118, NO_RECORDS = 917119, TOO_LARGE = 917122, TOO_LARGE_TEXT = 917123, SENDING = 917124, RANDOM = 917125,
  FRIEND_TAB = 917126, NO_FRIENDS = 917127, SCORE = 917128, BACK = 917129, SEND = 917130, SENT = 917131, TP_BEFORE = 917132,
  TP_NOW = 917133, LETTERS = 917134, OF = 917135, OK = 917136, WORLD_SHORT = 917137, NO_RANDOM = 917138 }
local MIDDLE = { 0.5, 0.5 }
-- The groups that code plays: each ranking's entry and exit, and the buttons' entry.
local WORLD_LAYER, FRIEND_LAYER, BUTTONS_LAYER = 3, 4, 5
local RANKING_TOP, RANKING_SIZE = 104, { 600, 720 }
-- The rows that the list shows at once.
local RANKING_PLACES = 6

--- Options that centre a widget `y` below the top of its parent.
local function below_top(y, props) return ui.with({ anchor = "top", pivot = MIDDLE, at = { 0, -y } }, props) end

-- The rankings -------------------------------------------------------------------------------------------------------

--- Sunken places behind the list's rows, so that a week with few players reads as a board with room on it rather than
--- as an empty panel. Each lies under the card of a row (108 units, its card the top 100), clear of the scroll bar and
--- inside the panel's outline, where the last is cut as the list cuts its rows.
local function empty_places()
  local places = {}
  for index = 1, RANKING_PLACES do
    places[index] = ui.image { sprite = "rounded", sliced = true, color = "sand", anchor = "top", width = "fill", height = 100,
      at = { 0, -(index - 1) * 108 } }
  end
  -- They lie behind the rows of the list, which leaves the room for its arrows above and below it.
  return ui.node { "Places", fill = { 8, ui.theme.arrow_room, 26, ui.theme.arrow_room }, clip = true, places }
end

local function ranking(name, title, color, icon, layer)
  local at = { 0, -RANKING_TOP - RANKING_SIZE[2] / 2 }
  return ui.panel(below_top(RANKING_TOP + RANKING_SIZE[2] / 2, { name, color = "cream", size = RANKING_SIZE, layout = "free",
    active = false, padding = { 12, 12, 12, 12 },
    tweens = { tween.move { layer = layer, from = { 680, at[2] }, to = at, time = 0.28, ease = "snap" },
      tween.fade { layer = layer, time = 0.2 }, tween.group { layer = layer } },
    ui.chip { "Title", text = title, icon = icon, color = color, size = { 336, 64 }, anchor = "top_left", at = { 6, -6 } },
    ui.card { "Own", layout = "free", color = "saffron", size = { 236, 64 }, anchor = "top_right", at = { -6, -6 },
      ui.label { text = T.PLACE, style = "caption", font_size = 22, align = "left", anchor = "left", size = { 140, 56 }, at = { 12, 0 } },
      ui.label { "Rank", text = "", style = "number", font_size = 34, anchor = "right", size = { 80, 56 }, at = { -8, 0 } },
      ui.label { "NoData", text = "", style = "number", font_size = 34, anchor = "right", size = { 80, 56 }, at = { -8, 0 }, active = false } },
    ui.node { "Records", inset = { 0, 10, 0, 80 }, empty_places(), ui.nested { "List", template = "UICommonUserRankingScroll", fill = true } },
    ui.column { "NoRecords", inset = { 8, 8, 8, 84 }, justify = "center", gap = 14, active = false,
      ui.icon { sprite = icon, size = 120 }, ui.label { text = T.NO_RECORDS, color = "slate", width = 460 } },
  }))
end

local function ranking_setting(name)
  return { m_NodeNoData = name .. "/Own/NoData", m_NodeUserData = name .. "/Own/Rank", m_NodeRecordList = name .. "/Records",
    m_NodeNoRecords = name .. "/NoRecords", m_TextRanking = name .. "/Own/Rank", m_TextNoRankingData = name .. "/Own/NoData",
    m_Scroll = name .. "/Records/List" }
end

local function glow()
  return ui.image { "Glow", sprite = "chip", sliced = true, border_scale = 104 / 48, color = "cream", fill = -8,
    tweens = { tween.blink { from = 0.85, to = 0.1 } } }
end

-- The buttons come up from below once the friends' ranking shows; the switch sits on the ranking's corner.
local buttons = ui.node { "Buttons", anchor = "bottom", size = { 640, 230 }, at = { 0, 20 }, alpha = 0,
  tweens = { tween.move { layer = BUTTONS_LAYER, from = { 0, -160 }, to = { 0, 20 }, time = 0.26, ease = "snap" },
    tween.fade { layer = BUTTONS_LAYER, time = 0.16 }, tween.group { layer = BUTTONS_LAYER } },
  ui.row { "Upper", anchor = "top", size = { 600, 96 }, at = { 0, -8 }, gap = 14,
    ui.node { "Switch", width = 250,
      ui.button { "ToWorld", text = T.WORLD_SHORT, icon = "trophy", style = "paper", height = 84, font_size = 24,
        fill = true, onClick = "OnClickChangeRanking" },
      ui.button { "ToFriend", text = T.FRIEND_TAB, icon = "friends", style = "paper", height = 84, font_size = 24,
        fill = true, onClick = "OnClickChangeRanking", active = false } },
    ui.button { "Send", text = T.SEND_LETTER, icon = "letter", style = "primary", height = 88, font_size = 26, grow = 1,
      onClick = "OnClickSendChallenge" } },
  ui.row { "Actions", anchor = "bottom", size = { 600, 96 }, at = { 0, 10 }, gap = 14,
    ui.button { "Return", text = T.DONE, icon = "home", height = 88, font_size = 26, onClick = "OnClickReturn", back = true },
    ui.node { "AgainSlot", alpha = 0,
      ui.button { "Again", text = T.AGAIN, icon = "retry", height = 88, font_size = 26, fill = true, onClick = "OnClickAgain" } } },
}

local panel = ui.element { "UISportsResultRanking", motion = "fade", controller = {},
  view = {
    m_NodePictgram = "Heading/Pictgram", m_IconPictgram = "Heading/Pictgram", m_TextStage = "Heading/Stage", m_TextSport = "Heading/Sport",
    m_ButtonNextRanking = "NextSlot/Next", m_ButtonSendChallengeLetter = "Upper/Send", m_ButtonAgain = "AgainSlot/Again",
    m_NodeEffectNext = "NextSlot/Glow", m_CanvasGroupButtons = "Buttons", m_CanvasGroupAgainButton = "AgainSlot",
    m_TweenWorldRanking = "World", m_TweenFriendRanking = "Friend", m_TweenButtons = "Buttons",
    m_RankingButtonSetting = { m_NodeButtonWorldRanking = "Switch/ToWorld", m_NodeButtonFriendRanking = "Switch/ToFriend" },
    m_WorldRankingSetting = ranking_setting "World", m_FriendRankingSetting = ranking_setting "Friend",
  },
  ui.image { "Veil", sprite = "Sprites/Result/veil", fill = true, touch = true },
  ui.chip { "Heading", size = { 600, 72 }, anchor = "top", at = { 0, -16 },
    ui.nested { "Pictgram", template = "UICommonIconPictgram", size = 60, anchor = "left", at = { 6, 0 } },
    ui.label { "Sport", text = "", style = "strong", color = "paper", align = "left", at = { 0, 14 }, inset = { 78, 0, 20, 0 } },
    ui.label { "Stage", text = "", style = "caption", color = "sky", align = "left", at = { 0, -16 }, inset = { 78, 0, 20, 0 } } },
  ranking("World", T.WORLD, "plum", "trophy", WORLD_LAYER),
  ranking("Friend", T.FRIENDS, "teal", "friends", FRIEND_LAYER),
  ui.node { "NextSlot", anchor = "bottom", size = { 440, 96 }, at = { 0, 130 },
    glow(), ui.button { "Next", text = T.TO_FRIENDS, icon = "forward", style = "primary", height = 88, font_size = 26,
      onClick = "OnClickNextRanking", active = false } },
  buttons,
}

-- The warning --------------------------------------------------------------------------------------------------------

local warning = ui.window { "UISportsResultWarningGhostData", title = T.TOO_LARGE, color = "coral", width = 560, controller = {},
  ui.image { sprite = "letter", size = 110 },
  ui.label { text = T.TOO_LARGE_TEXT, width = 480 },
}

-- The sending window -------------------------------------------------------------------------------------------------

local item = ui.element { "Item", height = 132, touch = true,
  components = { { type = "TouchReceiver" }, { type = "UISportsResultSendingChallengeLetterItem", m_TextUserName = "Card/Name",
    m_TextTitle = "Card/Title", m_TextZor = "Card/Country", m_TextLastPlayDate = "Card/LastPlay", m_NodeCheckMark = "Card/Check",
    m_ProfileIcon = "Card/Profile", m_NationalFlag = "Card/Flag" } },
  ui.card { "Card", layout = "free", color = "paper", fill = { 0, 10, 0, 0 },
    ui.nested { "Profile", template = "UICommonIconProfile", size = 84, anchor = "left", at = { 12, 0 } },
    ui.label { "Title", text = "", style = "caption", color = "plum", align = "left", anchor = "top_left", size = { 300, 28 }, at = { 108, -10 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", size = { 300, 36 }, at = { 108, -40 } },
    ui.label { "LastPlay", text = "", style = "caption", font_size = 22, color = "slate", align = "left", anchor = "bottom_left",
      size = { 240, 28 }, at = { 108, 10 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 48, 37 }, anchor = "top_right", at = { -86, -12 } },
    ui.label { "Country", text = "", style = "caption", anchor = "top_right", size = { 70, 28 }, at = { -150, -16 } },
    ui.image { "Check", sprite = "round_teal", size = 64, anchor = "right", at = { -12, -10 }, active = false,
      tweens = { tween.pop { from = 0.5, auto = true } },
      ui.icon { sprite = "check", color = "paper", size = 40 } },
  },
}

local function user_list(name, text, icon, x, active_color)
  return ui.node { name, fill = true,
    ui.node { "Tab", anchor = "top_left", size = { 272, 84 }, at = { x, 0 },
      ui.image { "Back", sprite = "cap_paper", sliced = true, fill = true },
      ui.touch_area { "Press", onClick = "OnClick" .. name .. "Tab",
        ui.row { fill = { 16, 6, 16, 6 }, gap = 8, justify = "center",
          ui.icon { sprite = icon, size = 40 }, ui.label { text = text, style = "strong", font_size = 24, grow = 1 } } } },
    ui.node { "Scroll", inset = { 0, 0, 0, 80 }, ui.well { "Well", layout = "free", fill = true,
      ui.list { "List", fill = { 8, ui.theme.arrow_room, 8, ui.theme.arrow_room }, item = item, arrows = "outside" },
      ui.column { "None", anchor = "center", width = 460, gap = 12, active = false,
        ui.image { sprite = icon, size = 110 }, ui.label { text = name == "Friend" and T.NO_FRIENDS or T.NO_RANDOM, color = "slate", width = 440 } } } },
  }, { m_NodeTab = name, m_NodeScroll = name .. "/Scroll", m_ImageTabBG = name .. "/Tab/Back", m_ScrollView = name .. "/Scroll/Well/List",
    m_ActiveTabColor = active_color, m_DeactiveTabColor = "#C9C1B4" }
end

local random_list, random_setting = user_list("Random", T.RANDOM, "shuffle", 0, "#FFB020")
local friend_list, friend_setting = user_list("Friend", T.FRIEND_TAB, "friends", 284, "#14B8A6")

local function fact(name, caption, color)
  return ui.card { name, color = color or "cream", height = 70,
    ui.label { text = caption, style = "caption", color = "plum", align = "left", width = 240 },
    ui.label { "Value", text = "", style = "strong", font_size = 28, align = "right", grow = 1 } }
end

local sent = ui.window { "SendingResult", title = T.SENT, color = "saffron", width = 560, class = "UISportsResultSendingChallengeLetterResult",
  controller = { m_TextAcquisitionTp = "Gain/Label", m_TextPrevTp = "Before/Value", m_TextCurrentTp = "Now/Value",
    m_TextMaxSendableLetters = "Letters/Max", m_TextSentLetters = "Letters/Sent" },
  ui.image { sprite = "letter", size = 96, tweens = { tween.pop { from = 0.4, auto = true } } },
  ui.chip { "Gain", text = "", icon = "coin", color = "teal", size = { 440, 60 } },
  fact("Before", T.TP_BEFORE), fact("Now", T.TP_NOW, "sky"),
  ui.card { "Letters", color = "cream", height = 70,
    ui.label { text = T.LETTERS, style = "caption", color = "plum", align = "left", grow = 1 },
    ui.label { "Sent", text = "", style = "strong", font_size = 28, width = 60 },
    ui.label { text = T.OF, style = "caption", width = 50 },
    ui.label { "Max", text = "", style = "strong", font_size = 28, width = 60 } },
  buttons = { ui.button { "Close", text = T.OK, style = "primary", width = 300, onClick = "OnClickClose" } },
}

local sending = ui.window { "UISportsResultSendingChallengeLetter", title = T.SENDING, color = "plum", size = { 620, 1010 }, at = { 0, -20 },
  controller = {},
  view = { m_TextStage = "Stage/Name", m_TextSport = "Stage/Sport", m_ButtonSendingChallengeLetter = "Buttons/Send",
    m_NodeNoFriendUsers = "Friend/Scroll/Well/None", m_NodeNoRandomUsers = "Random/Scroll/Well/None", m_SendingResult = "SendingResult",
    m_UserSetting = { m_Icon = "User/Face", m_TextCharacterName = "User/Name", m_TextScore = "User/Score" },
    m_RandomUserListSetting = random_setting, m_FriendUserListSetting = friend_setting },
  ui.card { "Stage", layout = "free", color = "cream", height = 84,
    ui.label { "Sport", text = "", style = "caption", color = "plum", align = "left", anchor = "top", height = 30, at = { 0, -8 }, inset = { 14, 0, 14, 0 } },
    ui.label { "Name", text = "", style = "strong", align = "left", anchor = "bottom", height = 38, at = { 0, 10 }, inset = { 14, 0, 14, 0 } } },
  ui.card { "User", layout = "free", color = "saffron", height = 118,
    ui.nested { "Face", template = "UICommonIconChr", size = 100, anchor = "left", at = { 8, 0 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", size = { 250, 40 }, at = { 122, -14 } },
    ui.label { text = T.SCORE, style = "caption", color = "ink", align = "right", anchor = "top_right", size = { 180, 30 }, at = { -16, -16 } },
    ui.label { "Score", text = "", style = "number", font_size = 38, align = "right", anchor = "bottom_right", size = { 300, 50 }, at = { -16, 12 } } },
  ui.node { "Lists", grow = 1, friend_list, random_list },
  buttons = {
    ui.button { "Cancel", text = T.BACK, icon = "back", onClick = "OnClickCancel", back = true },
    ui.button { "Send", text = T.SEND, icon = "letter", style = "primary", onClick = "OnClickSendChallenge" } },
}

local assets = ui.templates("Prefabs/UI/Sports/Result", { panel, warning, sending })
local root = assets["Prefabs/UI/Sports/Result/UISportsResultSendingChallengeLetter"].root
root.children[#root.children + 1] = sent
return assets
