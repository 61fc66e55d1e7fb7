-- The cards that open a match.
local C = require "common_ui._texts"
local ui = require "lib.ui"

local tween = ui.tween

local PARTS = "Prefabs/UI/Sports/Parts"

--- These panels are shown, not opened, so they come in by themselves.
local function arrives(x, y) return { tween.move { from = { x, y }, time = 0.45, ease = "snap", auto = true, pauses = true } } end

--- Half the canvas's height: the panels were laid out from the middle of the screen.
local MIDDLE = 568

--- A card whose middle stands `y` over the middle of the screen when the layout's opening node fills it; the cards keep
--- to the node's foot.
local function entrant(name, color, x, y, from)
  return ui.node { name, size = { 480, 116 }, anchor = "bottom", at = { x, MIDDLE + y - 58 },
    ui.card { layout = "free", color = color, fill = true, tweens = arrives(from, 0),
      ui.nested { "Badge", template = "UICommonIconProfile", size = 88, anchor = "left", at = { 14, 3 } },
      ui.label { "Title", text = "", style = "caption", anchor = "left", at = { 116, 25 }, width = 270 },
      ui.label { "Name", text = "", style = "heading", anchor = "left", at = { 116, -12 }, width = 270 },
      ui.image { "Flag", size = { 64, 48 }, anchor = "right", at = { -18, 3 } } } }
end

local assets = ui.templates(PARTS, {
  ui.element { "UISportsChallengerInfo", controller = {},
    view = { m_TextPlayerName = "Player/Card/Name", m_TextPlayerTitleName = "Player/Card/Title", m_PlayerBadge = "Player/Card/Badge",
      m_ImagePlayerNationalFlag = "Player/Card/Flag", m_TextEnemyName = "Enemy/Card/Name", m_TextEnemyTitleName = "Enemy/Card/Title",
      m_EnemyBadge = "Enemy/Card/Badge", m_ImageEnemyNationalFlag = "Enemy/Card/Flag", m_NationalFlagsSetting = "ScriptableObjects/NationalFlags" },
    entrant("Player", "paper", -56, 420, -600), entrant("Enemy", "cream", 56, 256, 600),
    ui.icon { "Versus", sprite = "versus", size = 92, anchor = "bottom", at = { 0, MIDDLE + 340 - 46 },
      tweens = { tween.pulse { pauses = true } } } },

  ui.element { "UISportsConsecutiveBattleInfo", controller = {}, view = { m_TextTitle = "Title", m_TextMain = "Main" },
    -- It hangs from the top of the layout's opening node, which an event may lower to keep it off a tall rival.
    ui.node { "Place", size = { 540, 170 }, anchor = "top", at = { 0, 370 - MIDDLE + 85 },
      ui.panel { layout = "free", color = "plum", fill = true, tweens = arrives(0, 300),
        ui.label { "Title", text = "", style = "strong", color = "paper", anchor = "top", at = { 0, -20 }, inset = 24 },
        ui.label { "Main", text = "", style = "title", anchor = "bottom", at = { 0, 24 }, inset = 24 } } } },

  ui.element { "UISportsTitleMain", motion = "fade", pauses = true,
    controller = { m_ChallengerInfo = "UISportsChallengerInfo", m_ConsecutiveBattleInfo = "UISportsConsecutiveBattleInfo" },
    ui.nested { template = PARTS .. "/UISportsChallengerInfo" }, ui.nested { template = PARTS .. "/UISportsConsecutiveBattleInfo" } },
})

assets["Prefabs/UI/Sports/BossIntroduction/UIBossIntroduction"] = ui.template(ui.element { "UIBossIntroduction", motion = "fade",
  controller = {}, view = { m_TextBossCharacter = "Name", m_TextTitle = "Title", m_TextTitleShadow = "TitleShadow" },
  open = { tween.move { target = "Band", from = { 760, 0 }, time = 0.3, ease = "snap" },
    tween.pop { target = "Heading", from = 0, delay = 0.2, time = 0.3 },
    tween.move { target = "Name", from = { -700, -44 }, to = { 0, -44 }, delay = 0.35, time = 0.35, ease = "snap" } },
  ui.node { "Card", size = { 760, 220 }, at = { 0, -350 }, rotation = 5,
    ui.image { "Band", sprite = "panel_plum", sliced = true,
      ui.image { "Stripe", color = "saffron", anchor = "bottom", at = { 0, 18 }, height = 8, inset = 4 } },
    ui.node { "Heading", size = { 580, 130 }, at = { 0, 70 },
      ui.label { "TitleShadow", text = "", style = "banner", font_size = 76, color = "ink", fill = true, at = { 5, -5 } },
      ui.label { "Title", text = "", style = "banner", font_size = 76, color = "coral", fill = true } },
    ui.label { "Name", text = "", style = "title", color = "paper", width = 560, at = { 0, -44 } } },
  -- The card stays until the player taps, so it says so.
  ui.label { "Hint", text = C.TAP_TO_CONTINUE, style = "hud", at = { 0, -500 }, tweens = { tween.pulse { to = 1.05, pauses = true } } },
})

return assets
