-- The friend list: its rows, the count and the note of an empty list, the sort, approve, add and other-accounts
-- buttons, and the windows to sort, search and approve.
local ui = require "lib.ui"

local T = { TITLE = 950401, ADD = 950402, REQUESTS = 950403, SNS = 950404, NO_FRIENDS = 950405, WAITING = 950406,
  SORT = 950407, BY_REGISTRATION = 950408, BY_PLAY = 950409, NEWEST = 950410, OLDEST = 950411, APART = 950412,
  OWN_ID = 950413, NO_ID = 940014, ID_HINT = 950414, SEARCH = 950415, NOT_FOUND = 950416, ASK = 950417, PENDING = 950418,
  NO_PENDING = 950419, ASKED = 950420, SORT_LABEL = 3750, YES = 901000, NO = 901001,
  LINKED = 950432, NOT_LINKED = 950433, LINK_NOTE = 950434, NO_SNS_FRIENDS = 950435, REFRESH = 950436,
  REQUEST = 950437, BACK = 950438, NETWORK = 950439, MESSAGES = 950440, THERE = 950441, LINKED_NOTE = 950442,
  END_FRIENDSHIP = 950422, APPROVE = 950427, REJECT = 950428, FIRST_PLAY = 950429, STAGE = 950430, WITHDRAW = 950431 }

local TEXTS = { "Card/Country", "Card/Title", "Card/Name", "Card/LastPlay" }
local ROOM = ui.theme.arrow_room -- the lists' arrows stand in this room above and below them

local function user_card(name, height)
  return ui.card { name, layout = "free", color = "paper", height = height,
    ui.card { "Asked", layout = "free", color = "sky", fill = true, active = false },
    ui.nested { "Profile", template = "UICommonIconProfile", size = 80, anchor = "left", at = { 12, 0 } },
    ui.label { "Title", text = "", style = "caption", color = "plum", align = "left", anchor = "top_left", size = { 300, 28 }, at = { 104, -12 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", size = { 300, 36 }, at = { 104, -40 } },
    ui.label { "LastPlay", text = "", style = "caption", font_size = 22, color = "slate", align = "left", anchor = "bottom_left",
      size = { 330, 28 }, at = { 104, 10 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 48, 37 }, anchor = "top_right", at = { -16, -14 } },
    ui.label { "Country", text = "", style = "caption", anchor = "top_right", size = { 80, 28 }, at = { -72, -18 } },
    ui.chip { "AskedMark", text = T.ASKED, color = "saffron", size = { 130, 40 }, anchor = "bottom_right", at = { -12, 10 }, active = false },
    ui.mark { "New", active = false },
  }
end

local row = ui.element { "Row", height = 142, touch = true, class = "UIFriendListRow", components = { { type = "TouchReceiver" } },
  controller = { m_Text = TEXTS, m_ApplyingMark = "Card/AskedMark", m_ApplyingBackground = "Card/Asked", m_NodeIsNew = "Card/New",
    m_IconNationalFlag = "Card/Flag", m_IconProfile = "Card/Profile" },
  ui.node { fill = { 0, 10, 0, 0 }, user_card("Card", 122) },
}


local function sns_marks(name, at)
  return ui.row { name, gap = 6, size = { 92, 40 }, anchor = "bottom_right", at = at or { -12, 10 },
    ui.chip { "Network", text = "", icon = "share", color = "sky", size = { 40, 40 }, active = false },
    ui.chip { "Messages", text = "", icon = "voice", color = "teal", size = { 40, 40 }, active = false } }
end
local SNS_MARKS = { m_NodeFacebook = "Marks/Network", m_NodeTwitter = "Marks/Messages" }

local function sns_user(name)
  return ui.card { name, layout = "free", color = "paper", height = 122,
    ui.nested { "Profile", template = "UICommonIconProfile", size = 80, anchor = "left", at = { 12, 0 } },
    ui.label { "Title", text = "", style = "caption", color = "plum", align = "left", anchor = "top_left", size = { 300, 28 }, at = { 104, -12 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", size = { 300, 36 }, at = { 104, -40 } },
    ui.label { "LastPlay", text = "", style = "caption", font_size = 22, color = "slate", align = "left", anchor = "bottom_left",
      size = { 300, 28 }, at = { 104, 10 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 48, 37 }, anchor = "top_right", at = { -16, -14 } },
    ui.label { "Country", text = "", style = "caption", anchor = "top_right", size = { 80, 28 }, at = { -72, -18 } },
    sns_marks("Marks"),
  }
end

local function sns_item_fields(prefix)
  return { m_TextUserName = prefix .. "/Name", m_TextTitle = prefix .. "/Title", m_TextLastLoginTime = prefix .. "/LastPlay",
    m_TextZor = prefix .. "/Country", m_IconNationalFlag = prefix .. "/Flag", m_IconProfile = prefix .. "/Profile",
    m_SnsIconSetting = { m_NodeFacebook = prefix .. "/Marks/Network", m_NodeTwitter = prefix .. "/Marks/Messages" } }
end

local sns_item = ui.element { "Item", height = 200, class = "UISnsFriendListItem", components = { { type = "TouchReceiver" } },
  controller = sns_item_fields "Card",
  ui.column { fill = { 0, 10, 0, 0 }, gap = 6,
    sns_user("Card"),
    ui.button { "Request", text = T.REQUEST, icon = "plus", style = "primary", height = 60, font_size = 22, onClick = "OnClickFriendRequest" } },
}

local function service(name, text, icon, color)
  return ui.card { name, color = "cream", height = 96,
    ui.chip { text = "", icon = icon, color = color, size = { 64, 64 } },
    ui.label { text = text, style = "strong", align = "left", grow = 1 },
    ui.button { "Link", text = T.NOT_LINKED, style = "quiet", width = 200, height = 70, font_size = 22, onClick = "OnClick" .. name },
    -- Pressed again, a link is undone after a question.
    ui.button { "Linked", text = T.LINKED, icon = "check", style = "accent", width = 200, height = 70, font_size = 22,
      onClick = "OnClick" .. name, active = false } }
end

-- Both sit below the header, which stays over the screen.
local connect_sns = ui.window { "UIWindowConnectSns", title = T.SNS, color = "sky", size = { 620, 900 }, at = { 0, -90 }, controller = {
    m_NodeConnectingSns = "LinkedNote", m_NodeNoConnectSns = "LinkNote", m_NodeNoFriends = "Found/None", m_ScrollView = "Found/List",
    m_SnsSettingFacebook = { m_NodeActive = "Facebook/Linked", m_NodeDeactive = "Facebook/Link" },
    m_SnsSettingTwitter = { m_NodeActive = "Twitter/Linked", m_NodeDeactive = "Twitter/Link" } },
  service("Facebook", T.NETWORK, "share", "sky"),
  service("Twitter", T.MESSAGES, "voice", "teal"),
  ui.label { "LinkNote", text = T.LINK_NOTE, style = "caption", color = "slate", size = { 540, 60 } },
  ui.label { "LinkedNote", text = T.LINKED_NOTE, style = "caption", color = "slate", size = { 540, 60 }, active = false },
  ui.well { "Found", layout = "free", grow = 1,
    ui.list { "List", fill = { 8, ROOM, 8, ROOM }, item = sns_item, arrows = "outside" },
    ui.column { "None", anchor = "center", width = 460, gap = 12,
      ui.image { sprite = "friends", size = 110 }, ui.label { text = T.NO_SNS_FRIENDS, color = "slate", width = 440 } } },
  buttons = { ui.button { "Update", text = T.REFRESH, icon = "retry", width = 300, onClick = "OnClickUpdate" } },
  ui.round_button { "Close", icon = "close", style = "danger", size = 68, anchor = "top_right", at = { 12, 16 }, onClick = "OnClickClose",
    back = true },
}

local sns_detail = ui.window { "UIWindowSnsFriendDetail", title = T.SNS, color = "sky", width = 600, at = { 0, -60 }, controller = {
    m_ButtonFriendRequest = "Buttons/Request", m_GameInfoItem = "Game",
    m_SnsInfoSetting = { m_TextName = "There/Name", m_ImageIcon = "There/Icon",
      m_Marks = { m_NodeFacebook = "There/Marks/Network", m_NodeTwitter = "There/Marks/Messages" } } },
  ui.element { "Game", height = 122, class = "UISnsFriendListItem", controller = sns_item_fields "Card", sns_user("Card") },
  ui.label { text = T.THERE, style = "caption", color = "plum", align = "left" },
  ui.card { "There", layout = "free", color = "cream", height = 110,
    ui.texture { "Icon", size = 80, anchor = "left", at = { 14, 0 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "left", size = { 330, 40 }, at = { 110, 0 } },
    sns_marks("Marks", { -12, 0 }) },
  buttons = {
    ui.button { "Back", text = T.BACK, icon = "back", onClick = "OnClickNo", back = true },
    ui.button { "Request", text = T.REQUEST, icon = "plus", style = "primary", onClick = "OnClickYes" } },
}

local screen = ui.screen { "UIFriendList", title = T.TITLE, back = true, padding = { 24, 24, 24, 156 },
  controller = { m_ScrollView = "Friends/List", m_TextFriendCount = "Bar/Count/Label", m_TextButtonSortType = "Bar/Sort/Label",
    m_NoFriendsInfo = "Friends/None", m_ExistPendingFriendInfo = "Buttons/Approve/Waiting", m_ButtonSns = "Buttons/Sns",
    m_BackButton = "BackButton", m_WindowConnectSns = "UIWindowConnectSns", m_WindowSnsFriendDetail = "UIWindowSnsFriendDetail" },
  ui.row { "Bar", height = 80, gap = 12,
    ui.chip { "Count", text = "", icon = "friends", color = "saffron", size = { 200, 60 } },
    ui.button { "Sort", text = T.SORT_LABEL, icon = "sort", height = 76, font_size = 22, grow = 1, onClick = "OnClickButtonSort" },
  },
  ui.panel { "Friends", grow = 1, color = "cream", padding = { 14, 14, 14, 14 }, layout = "free",
    ui.list { "List", fill = { 0, ROOM - 14, 0, ROOM - 14 }, item = row, arrows = "outside" },
    ui.column { "None", anchor = "center", width = 480, gap = 14, active = false,
      ui.image { sprite = "friends", size = 140 },
      ui.label { text = T.NO_FRIENDS, color = "slate", width = 460 } },
  },
  buttons = {
    ui.button { "Sns", text = T.SNS, style = "quiet", width = 158, font_size = 22, onClick = "OnClickButtonConnectSns" },
    ui.button { "Approve", text = T.REQUESTS, width = 158, font_size = 22, onClick = "OnClickButtonApprove",
      ui.mark { "Waiting", active = false } },
    ui.button { "Add", text = T.ADD, style = "primary", width = 158, font_size = 22, onClick = "OnClickButtonAddFriend" },
  },
}
-- Over the whole screen, outside its column.
screen.children[#screen.children + 1] = connect_sns
screen.children[#screen.children + 1] = sns_detail

local function choice(name, text, group)
  return ui.toggle { name, style = "radio", text = text, group = group }
end

local sort = ui.window { "UIWindowSortFriendList", title = T.SORT, color = "teal", width = 560, controller = {
    m_SortTypeToggle = { false, "By/Registration", "By/Play" }, m_SortOrderToggle = { false, "Order/Oldest", "Order/Newest" },
    m_ToggleExceptApplying = "Apart", m_CloseButton = "Close" },
  ui.column { "By", gap = 4, components = { { type = "ToggleGroup" } },
    choice("Registration", T.BY_REGISTRATION, "By"), choice("Play", T.BY_PLAY, "By") },
  ui.divider {},
  ui.column { "Order", gap = 4, components = { { type = "ToggleGroup" } },
    choice("Newest", T.NEWEST, "Order"), choice("Oldest", T.OLDEST, "Order") },
  ui.divider {},
  ui.toggle { "Apart", style = "switch", text = T.APART },
  buttons = { ui.button { "Decide", text = T.SORT, style = "primary", width = 300, onClick = "OnClickButtonDecide" } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local search = ui.window { "UIWindowSearchFriend", title = T.ADD, color = "saffron", width = 580, controller = {
    m_DecideButton = "Buttons/Decide", m_InputField = "Field", m_TextUserId = "Own/Text/Id", m_CloseButton = "Close",
    m_NodeCopy = "Own/Copy", m_NodeNoId = "Own/NoId" },
  ui.card { "Own", color = "cream", height = 96,
    ui.column { "Text", grow = 1, gap = 0,
      ui.label { text = T.OWN_ID, style = "caption", color = "plum", align = "left" },
      ui.label { "Id", text = "", style = "strong", font_size = 28, align = "left" } },
    ui.label { "NoId", text = T.NO_ID, style = "caption", color = "slate", align = "right", width = "fit", active = false },
    ui.round_button { "Copy", icon = "copy", size = 76, onClick = "OnClickButtonCopyId" },
  },
  ui.label { text = T.ID_HINT, style = "caption", color = "slate", align = "left" },
  ui.field { "Field", height = 88, limit = 10, placeholder = T.ID_HINT, onChange = "OnInputFieldValueChange" },
  buttons = { ui.button { "Decide", text = T.SEARCH, icon = "search", style = "primary", width = 300, onClick = "OnClickButtonDecide" } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local result = ui.window { "UIWindowResultSearchFriend", title = T.ADD, color = "saffron", width = 580, controller = {
    m_Text = { "User/Country", "User/Title", "User/Name", "User/LastPlay" }, m_NodeFriendDetail = "User", m_NodeConfirmation = "Question",
    m_NodeCloseButton = "Close", m_NodeNotFound = "NotFound", m_NodeApplying = "User/AskedMark", m_IconFlag = "User/Flag", m_IconProfile = "User/Profile",
    m_CloseButton = "Close" },
  ui.column { "NotFound", gap = 10, ui.image { sprite = "search", size = 110 }, ui.label { text = T.NOT_FOUND, width = 480 } },
  user_card("User", 122),
  ui.column { "Question", gap = 10, active = false,
    ui.label { text = T.ASK, style = "strong" },
    ui.row { gap = 16, height = 96,
      ui.button { "No", text = T.NO, onClick = "OnClickButtonNo" },
      ui.button { "Yes", text = T.YES, style = "primary", onClick = "OnClickButtonYes" } } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local request_row = ui.element { "Row", height = 196, class = "UIApproveFriendRow",
  controller = { m_Text = TEXTS, m_ApplyingMark = "Card/AskedMark", m_ApplyingBackground = "Card/Asked",
    m_IconNationalFlag = "Card/Flag", m_IconProfile = "Card/Profile" },
  ui.column { fill = { 0, 10, 0, 0 }, gap = 6,
    user_card("Card", 122),
    ui.row { "Answer", height = 62, gap = 12,
      ui.button { "Reject", text = T.REJECT, icon = "close", style = "danger", height = 60, font_size = 22, onClick = "OnClickButtonReject" },
      ui.button { "Approve", text = T.APPROVE, icon = "check", style = "primary", height = 60, font_size = 22, onClick = "OnClickButtonApprove" } } },
}

local approve = ui.window { "UIWindowApproveFriend", title = T.PENDING, color = "plum", size = { 600, 820 }, at = { 0, -60 }, controller = {
    m_ScrollView = "Pending/List", m_TextPendingFriendCount = "Count/Label", m_NodeNoPendingFriendInfo = "Pending/None",
    m_CloseButton = "Close" },
  ui.chip { "Count", text = "", icon = "letter", color = "saffron", size = { 200, 56 } },
  ui.well { "Pending", layout = "free", grow = 1,
    ui.list { "List", fill = { 8, ROOM, 8, ROOM }, item = request_row, arrows = "outside" },
    ui.column { "None", anchor = "center", width = 460, gap = 12, active = false,
      ui.image { sprite = "letter", size = 110 }, ui.label { text = T.NO_PENDING, color = "slate", width = 440 } } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local function fact(name, caption, color)
  return ui.card { name, color = color or "cream", height = 74,
    ui.label { text = caption, style = "caption", color = "plum", align = "left", width = 190 },
    ui.label { "Value", text = "", style = "strong", font_size = 26, align = "right", grow = 1 } }
end

local detail = ui.window { "UIWindowFriendDetail", title = true, color = "teal", width = 600, controller = {
    m_TextTitle = "TitleBar/Title", m_Text = { "User/Country", "User/Title", "User/Name", "User/LastPlay" },
    m_TextStartPlayDate = "Started/Value", m_TextCurrentStageName = "Stage/Value", m_ApplyingMark = "User/AskedMark",
    m_ApplyingBackground = "User/Asked", m_NodeApplyingButtons = "Buttons/Withdraw", m_NodeFriendButtons = "Buttons/End",
    m_IconNationalFlag = "User/Flag", m_IconProfile = "User/Profile", m_CloseButton = "Close" },
  user_card("User", 122),
  fact("Started", T.FIRST_PLAY),
  fact("Stage", T.STAGE, "sky"),
  buttons = {
    ui.button { "End", text = T.END_FRIENDSHIP, icon = "trash", style = "danger", width = 340, onClick = "OnClickButtonDeleteFriend" },
    ui.button { "Withdraw", text = T.WITHDRAW, icon = "back", width = 340, onClick = "OnClickButtonCancelToApply", active = false } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local function question(name, color, icon)
  return ui.window { name, title = true, color = color, width = 560, controller = {
      m_TextTitle = "TitleBar/Title", m_TextConfirmation = "Question", m_TextUserName = "Who/Name" },
    ui.card { "Who", color = "cream", height = 92,
      ui.image { sprite = icon, size = 64 },
      ui.label { "Name", text = "", style = "strong", font_size = 30, grow = 1 } },
    ui.label { "Question", text = "", width = 480 },
    buttons = {
      ui.button { "No", text = T.NO, onClick = "OnClickButtonNo" },
      ui.button { "Yes", text = T.YES, style = "primary", onClick = "OnClickButtonYes" } },
  }
end

local result_approve = ui.window { "UIWindowResultApproveFriend", title = true, color = "plum", width = 560, controller = {
    m_TextTitle = "TitleBar/Title", m_TextDescription = "Description", m_CloseButton = "Close" },
  ui.image { sprite = "letter", size = 110 },
  ui.label { "Description", text = "", width = 480 },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local assets = ui.templates("Prefabs/UI/FriendList", { screen, sort, search, result, approve, detail,
  question("UIWindowConfirmationDeleteFriend", "coral", "friends"), question("UIWindowApproveFriendConfirmation", "plum", "letter"),
  result_approve })
assets["Prefabs/Sequence/FriendList"] = { type = "Template", root = { name = "FriendList", components = { { type = "FriendList" } } } }
return assets
