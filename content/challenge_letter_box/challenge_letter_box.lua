-- The inbox of challenge letters: three slots for letters with their sender, challenge and expiry, the plays used and
-- allowed, and the details window of one letter.
local ui = require "lib.ui"

local T = { TITLE = 950201, DETAILS = 950202, DISPOSE = 950203, ACCEPT = 950204, NONE = 950205, RULES = 950206,
  ATHLETE = 950207, RECORD = 950208, UNREADABLE = 950209 }
local SLOTS = 3
local SLOT_HEIGHT = 244

local function sender()
  return {
    ui.nested { "Profile", template = "UICommonIconProfile", size = 80, anchor = "top_left", at = { 12, -10 } },
    ui.label { "Title", text = "", style = "caption", color = "plum", align = "left", anchor = "top_left", size = { 196, 28 }, at = { 102, -10 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", size = { 196, 38 }, at = { 102, -38 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 40, 31 }, anchor = "top_left", at = { 102, -78 } },
    ui.label { "Code", text = "", style = "caption", align = "left", anchor = "top_left", size = { 90, 31 }, at = { 150, -78 } },
  }
end

local function letter_row(index)
  local name = "Letter" .. index
  return ui.node { name, anchor = "top", size = { 592, SLOT_HEIGHT - 10 }, at = { 0, -(index - 1) * SLOT_HEIGHT },
    components = { { type = "ChallengeLetterBoxListViewItem", m_CorruptedIconRoot = "Card/Corrupted", m_IsNewRoot = "Card/New",
      m_ImageFlag = "Card/Flag", m_TextDate = "Card/Expiry/Label", m_TextZorCode = "Card/Code", m_TextPlayerName = "Card/Name",
      m_TextRecord = "Card/Record/Value", m_TextSportsName = "Card/Sport", m_TextStageName = "Card/Stage", m_TextTitleName = "Card/Title",
      m_ProfileIcon = "Card/Profile" } },
    ui.card { "Card", layout = "free", color = "paper", fill = true,
      ui.image { "Seal", sprite = "letter", size = 60, anchor = "top_right", at = { -248, -12 }, rotation = 10 },
      sender(),
      ui.chip { "Expiry", text = "", icon = "hourglass", color = "sky", size = { 236, 44 }, anchor = "top_right", at = { -12, -14 } },
      ui.chip { "Corrupted", text = T.UNREADABLE, icon = "warning", color = "coral", size = { 236, 40 }, anchor = "top_right",
        at = { -12, -60 }, active = false },
      ui.label { "Sport", text = "", style = "caption", color = "teal", align = "left", anchor = "top_left", size = { 330, 26 }, at = { 14, -108 } },
      ui.label { "Stage", text = "", style = "strong", font_size = 24, align = "left", anchor = "top_left", size = { 330, 32 }, at = { 14, -134 } },
      ui.node { "Record", anchor = "top_right", size = { 230, 58 }, at = { -14, -108 },
        ui.label { text = T.RECORD, style = "caption", font_size = 22, color = "slate", align = "right", anchor = "top", height = 24 },
        ui.label { "Value", text = "", style = "number", font_size = 30, align = "right", anchor = "bottom", height = 36 } },
      ui.row { "Buttons", anchor = "bottom", size = { 566, 60 }, at = { 0, 8 }, gap = 14,
        ui.button { "Dispose", text = T.DISPOSE, icon = "trash", style = "danger", height = 60, font_size = 24, onClick = "OnClickDispose" },
        ui.button { "Details", text = T.DETAILS, icon = "letter", style = "primary", height = 60, font_size = 24, onClick = "OnClickDetailsWindow" },
      },
      ui.mark { "New", active = false },
    },
  }
end

local function empty_slot(index)
  return ui.well { "Empty" .. index, layout = "free", anchor = "top", size = { 592, SLOT_HEIGHT - 12 }, at = { 0, -(index - 1) * SLOT_HEIGHT },
    ui.image { sprite = "letter", color = "#1B214040", size = 110, anchor = "center", at = { 0, 22 } },
    ui.label { text = T.NONE, style = "strong", color = "slate", anchor = "center", height = 40, at = { 0, -58 } },
  }
end

local items, empties, slots = {}, {}, {}
for index = 1, SLOTS do
  items[index], empties[index] = "Slots/Letter" .. index, "Slots/Empty" .. index
  slots[#slots + 1] = empty_slot(index)
end
for index = 1, SLOTS do slots[#slots + 1] = letter_row(index) end

local inbox = ui.screen { "UIChallengeLetterBox", back = true, padding = { 24, 24, 24, 156 },
  controller = {}, view = { m_ListViewItems = items, m_Empties = empties, m_TextPlayCount = "Plays/Label", m_BackButton = "BackButton" },
  ui.row { "Heading", height = 64, gap = 12,
    ui.label { text = T.TITLE, style = "title", font_size = 36, align = "left", grow = 1 },
    ui.chip { "Plays", text = "", icon = "letter", color = "saffron", size = { 300, 56 }, font_size = 24 },
  },
  ui.node { "Slots", height = SLOTS * SLOT_HEIGHT, table.unpack(slots) },
}

local details = ui.window { "UIChallengeLetterBoxWindowDetailsWindow", title = T.TITLE, color = "coral", width = 600, gap = 10,
  controller = {},
  view = { m_ImageFlag = "Sender/Flag", m_RawImageSports = "Picture/Shot", m_TextZorCode = "Sender/Code", m_TextPlayerName = "Sender/Name",
    m_TextRecord = "Challenge/Record/Value", m_TextSportsGrade = "Challenge/Grade", m_TextSportsName = "Challenge/Sport",
    m_TextStageName = "Challenge/Stage", m_TextTitleName = "Sender/Title", m_CloseButton = "Close", m_CharacterIcon = "Choice/Athlete/Icon",
    m_PictgramIcon = "Challenge/Pictogram", m_ProfileIcon = "Sender/Profile", m_NodeCorrupted = "Corrupted" },
  ui.node { "Picture", size = { 540, 180 }, clip = true,
    ui.image { sprite = "rounded", sliced = true, color = "ink", fill = true },
    ui.texture { "Shot", fill = 4 },
  },
  ui.card { "Sender", layout = "free", height = 110, sender() },
  ui.card { "Challenge", layout = "free", height = 150, color = "cream",
    ui.nested { "Pictogram", template = "UICommonIconPictgram", size = 84, anchor = "left", at = { 12, 18 } },
    ui.label { "Sport", text = "", style = "caption", color = "teal", align = "left", anchor = "top_left", size = { 250, 30 }, at = { 108, -14 } },
    ui.label { "Grade", text = "", style = "strong", color = "saffron", align = "left", anchor = "top_left", size = { 200, 34 }, at = { 108, -46 } },
    ui.label { "Stage", text = "", style = "strong", font_size = 24, align = "left", anchor = "bottom_left", size = { 330, 36 }, at = { 16, 12 } },
    ui.node { "Record", anchor = "right", size = { 200, 90 }, at = { -16, 10 },
      ui.label { text = T.RECORD, style = "caption", color = "slate", align = "right", anchor = "top", height = 28 },
      ui.label { "Value", text = "", style = "number", font_size = 36, align = "right", anchor = "bottom", height = 46 } },
  },
  ui.row { "Choice", height = 100, gap = 16,
    ui.node { "Athlete", size = { 96, 96 },
      ui.image { sprite = "disc_plum", fill = true },
      ui.nested { "Icon", template = "UICommonIconChrSilhouette", size = 80 } },
    ui.button { "Character", text = T.ATHLETE, icon = "person", height = 80, font_size = 24, onClick = "OnClickCharacterSelect" },
    ui.button { "Rules", text = T.RULES, icon = "help", height = 80, font_size = 24, onClick = "OnClickHelp" },
  },
  ui.chip { "Corrupted", text = T.UNREADABLE, icon = "warning", color = "coral", size = { 260, 48 }, active = false },
  buttons = {
    ui.button { "Dispose", text = T.DISPOSE, icon = "trash", style = "danger", width = 250, font_size = 24, onClick = "OnClickDispose" },
    ui.button { "Decide", text = T.ACCEPT, icon = "versus", style = "primary", width = 280, onClick = "OnClickDecide" },
  },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local assets = ui.templates("Prefabs/UI/ChallengeLetterBox", { inbox })
assets["Prefabs/UI/ChallengeLetterBox/Window/DetailsWindow/UIChallengeLetterBoxWindowDetailsWindow"] = ui.template(details)
assets["Prefabs/Sequence/ChallengeLetterBox"] = { type = "Template",
  root = { name = "ChallengeLetterBox", components = { { type = "ChallengeLetterBox" } } } }
return assets
