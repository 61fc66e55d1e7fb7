-- The climbing HUD: clock and place at the top, the marker of the first pull, the on-screen button sets that the race
-- keeps hidden, and the hearts of stamina with the special gauge on a card at the foot of the screen, on the right.
-- That corner is the one place that the wall never needs: the height marks climb past on the left, the goal banner
-- rides above the climber and comes down the screen from its top, and what lies below the climber has been climbed.
local abilities = require "spocln._abilities"
local hud = require "lib.hud"
local ui = require "lib.ui"

local HEARTS = abilities.HEARTS
--- The marker's caption: the first leap is a pull, not a tap.
local PULL = 937512

local function heart_gauge()
  local hearts, names = {}, {}
  for index = 1, HEARTS do
    local name = "Heart" .. index
    names[index] = name
    hearts[index] = ui.element { name, class = "UISportsSpoclnHeart", controller = { m_NodeHeart = "Heart" }, pauses = true,
      size = 40,
      ui.icon { "Shade", sprite = "heart", size = 36, color = "ink", alpha = 0.3 },
      ui.icon { "Heart", sprite = "heart", size = 36 } }
  end
  -- A row, so that a climber with fewer hearts has a shorter card.
  return ui.row { "Hearts", class = "UISportsSpoclnHeartGauge", controller = { m_Hearts = names }, pauses = true,
    width = "fit", height = 44, gap = 2, hearts }
end

--- The hearts, and the special gauge under them while the character's special leap is unlocked.
local function status()
  return ui.card { "Status", color = "paper", layout = "column", gap = 6, width = "fit", anchor = "bottom_right", at = { -16, 22 },
    heart_gauge(),
    hud.gauge { "SpGauge", color = "saffron", mark = "bolt", size = { 284, 26 } } }
end

--- The hidden button sets: three toggles for one hand, and two touch areas for both.
local function controllers()
  local function toggle(name, x, icon)
    return ui.toggle { name, style = "radio", group = "OneHand", anchor = "bottom", at = { x, 40 }, size = 96,
      ui.icon { "Icon", sprite = icon, size = 40 } }
  end
  local function area(name, anchor)
    return ui.touch_area { name, anchor = anchor, size = { 360, 420 }, components = { { type = "Touchable" } } }
  end
  return ui.node { "Controllers", fill = true, active = false,
    ui.node { "OneHand", fill = true, components = { { type = "ToggleGroup" } }, toggle("Both", 0, "arrow_up"), toggle("Left", -150, "arrow_left"), toggle("Right", 150, "arrow_right") },
    ui.node { "BothHand", fill = true, active = false, area("Left", "bottom_left"), area("Right", "bottom_right") } }
end

return ui.templates("Prefabs/UI/Sports/Layout", {
  -- "FINISH!" comes as the goal camera holds the banner and the climber in the upper half, so it lies across the
  -- climbed wall below them.
  hud.layout({ "UILayoutSpocln", items = { "Start", "Finish", "Foul", "Retire" }, announce_places = { Finish = { 0, -330 } },
    controller = {
      m_StaminaGauge = "StaminaGauge", m_TimerNode = "Top/Timer", m_Timer = "Top/Timer", m_Rank = "Top/Rank",
      m_RecordPointList = "RecordPoints", m_Icon = "Climber", m_SpGauge = "Foot/Status/SpGauge", m_HeartGuage = "Foot/Status/Hearts",
      m_CharacterController = "Special", m_NodeControllers = "Controllers",
      m_OneHandController = { m_RootNode = "Controllers/OneHand", m_ToggleSp = "Controllers/OneHand/Both",
        m_ToggleLeft = "Controllers/OneHand/Left", m_ToggleRight = "Controllers/OneHand/Right" },
      m_BothHandController = { m_RootNode = "Controllers/BothHand", m_TouchableLeft = "Controllers/BothHand/Left",
        m_TouchableRight = "Controllers/BothHand/Right" },
      m_InputNaviTarget = "PullHere",
    },
    hud.gauge { "StaminaGauge", color = "turf", anchor = "top_left", at = { 24, -230 }, active = false },
    hud.point_list { "RecordPoints", anchor = "right", at = { -12, 120 }, active = false },
    ui.nested { "Climber", template = "UICommonIconChr", size = 88, anchor = "bottom_left", at = { 20, 28 }, active = false },
    hud.special_button { "Special", class = "UISportsSpoclnCharacterController", anchor = "bottom_right", at = { -40, 60 }, active = false },
    -- The race stands it on the wall's first hold that a leap from the start hold reaches inside the aim, wherever that
    -- lies on the wall in play, and turns its pull back from the hold towards the climber's hands: a pull that way aims
    -- the arrow at that hold. Placed here, it is over wall 0's first hold, up and to the left of the start hold.
    hud.input_navi_target { "PullHere", class = "UISportsSpoclnInputNaviTarget", caption = PULL, at = { -94, 152 }, pull = { 40, -90 } },
    controllers(),
  }, {
    ui.image { "Board", sprite = "card_paper", sliced = true, anchor = "top", at = { 0, 24 }, size = { 800, 150 } },
    hud.rank { "Rank", anchor = "top_left", at = { 20, -14 } },
    hud.timer { "Timer", anchor = "top", at = { 0, -24 } },
  }, { status() }),
})
