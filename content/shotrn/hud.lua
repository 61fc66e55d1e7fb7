-- The clay-shooting HUD: the standings down the left, the time and the lives at the top right with the special
-- gauge under them, the combo and the notices in the middle, the reload button low on the right, and the sight in
-- the middle of the screen; and the marks that follow the 3D scene: points, lock-ons, launch lines and the UFO's
-- power-up. Only the reload button takes touches, so a drag anywhere else aims.
local T = require "shotrn._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween
local ROWS = 4
local SIGHT = 120

-- The layout --------------------------------------------------------------------------------------------------------

local function rows()
  local nodes, faces, points = {}, {}, {}
  for index = 1, ROWS do
    local name = "Row" .. index
    faces[index], points[index] = name .. "/Face", name .. "/Point"
    -- Only the user's row has a plate: an opponent's face and points are shown and hidden as the play goes.
    nodes[index] = ui.node { name, anchor = "top_left", at = { 18, -24 - 62 * (index - 1) }, size = { 250, 58 },
      index == 1 and ui.image { "Plate", sprite = "rounded", sliced = true, color = "saffron" } or false,
      ui.nested { "Face", template = "UICommonIconChr", size = 52, anchor = "left", at = { 4, 0 } },
      hud.point { "Point", anchor = "right", at = { -6, 0 }, width = 180 } }
  end
  return nodes, faces, points
end

--- A life: a clay whole, or broken.
local function life(index)
  return ui.element { "Life" .. index, class = "UISportsShotrnLife", size = { 56, 56 }, anchor = "left", at = { 8 + 62 * (index - 1), 0 },
    controller = { m_NodeExist = "Whole", m_NodeLost = "Broken" },
    ui.node { "Whole", ui.image { "Rim", sprite = "circle", color = "ink", size = 54 }, ui.image { "Dome", sprite = "circle", color = "#FF7AA8", size = 44 },
      ui.image { "Ring", sprite = "ring_thin", color = "paper", size = 26 } },
    ui.node { "Broken", active = false, ui.image { "Rim", sprite = "circle", color = "ink", size = 54, alpha = 0.35 },
      ui.icon { "Crack", sprite = "close", size = 40, color = "coral" } } }
end

local function miss_drawer()
  return ui.element { "MissDrawer", class = "UISportsShotrnMissDrawer", size = { 200, 80 },
    controller = { m_TweenGroup = "Pop" },
    -- Put back to the start of each tween in turn when it ends, the pop finishes hidden: its growing tween comes last.
    ui.node { "Pop", scale = 0, tweens = { tween.scale { from = 1, to = 0, delay = 0.8, time = 0.2, ease = "in", auto = false, pauses = true },
        tween.scale { from = 0, to = 1, time = 0.22, ease = "snap", auto = false, pauses = true }, tween.group { auto = false } },
      ui.label { "Miss", text = T.MISS, style = "banner", font_size = 54, color = "coral", outline = 8, width = 220 } } }
end

local function lives()
  local parts, names = {}, {}
  for index = 1, 3 do parts[index], names[index] = life(index), "Life" .. index end
  return ui.element { "LifeCounter", class = "UISportsShotrnLifeCounter", anchor = "top_right", at = { -20, -140 }, size = { 200, 64 },
    controller = { m_Lives = names }, ui.image { "Plate", sprite = "rounded", sliced = true, color = "ink", alpha = 0.85 }, parts,
    ui.element { "LifeGuard", class = "UISportsShotrnLifeGuard", size = { 210, 74 }, active = false, controller = {},
      ui.image { "Shield", sprite = "rounded", sliced = true, color = "sky", alpha = 0.55 },
      ui.icon { "Mark", sprite = "shield", size = 48, color = "paper" } },
    -- The pop stands where its table puts it from here: under the lives and the special gauge.
    ui.node { "MissAnchor", at = { 170, 60 }, size = { 10, 10 }, miss_drawer() } }
end

local function timer()
  return ui.node { "Timer", anchor = "top", at = { 60, -24 }, size = { 220, 84 },
    ui.image { "Plate", sprite = "rounded", sliced = true, color = "ink" },
    ui.icon { "Clock", sprite = "stopwatch", size = 44, anchor = "left", at = { 10, 0 }, color = "saffron" },
    ui.label { "Time", text = "", style = "number", font_size = 46, color = "paper", anchor = "right", at = { -14, 0 }, width = 150, align = "right" } }
end

local function reset_button()
  return ui.element { "ResetButton", class = "UISportsShotrnResetButton", anchor = "bottom_right", at = { -104, 150 }, size = { 150, 150 },
    controller = {},
    ui.image { "Back", sprite = "circle", color = "ink", size = 150, alpha = 0.5 },
    ui.image { "Face", sprite = "circle", color = "paper", size = 126 },
    ui.icon { "Turn", sprite = "retry", size = 64, color = "ink", at = { 0, 12 } },
    ui.label { "Caption", text = T.RELOAD, style = "caption", font_size = 24, color = "ink", at = { 0, -38 }, width = 120 } }
end

--- Under the shells, right of the sight: the clays leave their traps while the rifle reloads, and a chip over the
--- traps hid them.
local function reloading()
  return ui.element { "Reloading", class = "UISportsShotrnReloading", at = { SIGHT / 2 + 120, -62 }, size = { 220, 56 }, controller = {},
    ui.chip { text = T.RELOADING, color = "plum", height = 50, font_size = 26,
      tweens = { tween.pulse { to = 1.08, time = 0.35, pauses = true } } } }
end

local function ufo_icon()
  return ui.element { "UFOIcon", class = "UISportsShotrnUFOEfficacyIconNode", size = { 84, 84 }, pivot = { 0.5, 0 },
    components = { { type = "CanvasGroup", m_Alpha = 0, m_BlocksRaycasts = false } }, controller = { m_CavasGroup = ".", m_Image = "Bubble/Icon" },
    ui.node { "Bubble", at = { 0, 70 }, size = 84, tweens = { tween.move { from = { 0, 0 }, to = { 0, 10 }, time = 0.5, loop = true, yoyo = true, pauses = true } },
      ui.image { "Ring", sprite = "circle", color = "ink", size = 84 }, ui.image { "Face", sprite = "circle", color = "paper", size = 72 },
      ui.icon { "Icon", sprite = "star", size = 50, color = "coral" } } }
end

local row_nodes, row_faces, row_points = rows()

local layout = hud.layout({ "UILayoutShotrn", items = { "Start", "SPAction", "Finish" },
  controller = { m_NodeTimer = "Top/Timer", m_TextTimer = "Top/Timer/Time", m_Reloading = "Reloading", m_SPGuage = "Top/SpGauge",
    m_LifeCounter = "Top/LifeCounter", m_Icon = row_faces, m_RecordPoint = row_points, m_MissDrawer = "Top/LifeCounter/MissAnchor/MissDrawer",
    m_Combo = "Combo", m_Evaluation = "Evaluation", m_LifeGuard = "Top/LifeCounter/LifeGuard", m_InputNaviTarget = "InputNaviTarget",
    m_ResetButton = "ResetButton", m_UFOIconNode = "UFOIcon" },
  ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 240 }, active = false },
  hud.combo { "Combo", anchor = "right", at = { -16, 120 }, active = false },
  reloading(), reset_button(),
  hud.input_navi_target { "InputNaviTarget", class = "UISportsShotrnInputNaviTarget", caption = T.DRAG, at = { -194, -2 } },
  ufo_icon(),
}, {
  ui.node { "Rows", row_nodes },
  timer(), lives(),
  hud.gauge { "SpGauge", color = "coral", anchor = "top_right", at = { -20, -218 }, width = 200 },
})
-- The standings list the user first and then the opponents, row by row, as the play phase fills them.
local _ = row_nodes

-- The sight -------------------------------------------------------------------------------------------------------

local function bullet(index)
  return ui.element { "Bullet" .. index, class = "UISportsShotrnBullet", size = { 30, 48 }, anchor = "left", at = { 6 + 36 * (index - 1), 0 },
    controller = { m_NodeEnableFire = "Loaded", m_NodeDisableFire = "Spent" },
    ui.node { "Loaded", ui.image { "Case", sprite = "rounded", sliced = true, color = "coral", size = { 24, 42 } },
      ui.image { "Cap", sprite = "rounded", sliced = true, color = "brass", size = { 24, 12 }, anchor = "bottom", at = { 0, 3 } } },
    ui.node { "Spent", active = false, ui.image { "Case", sprite = "rounded", sliced = true, color = "ink", alpha = 0.45, size = { 24, 42 } } } }
end

local function bullets()
  local parts, names = {}, {}
  for index = 1, 3 do parts[index], names[index] = bullet(index), "Bullet" .. index end
  -- Beside the sight, not under it: the clays rise from the traps below through the sight, and under it the shells
  -- hid each clay as it left its trap.
  return ui.element { "BulletCounter", class = "UISportsShotrnBulletCounter", at = { SIGHT / 2 + 100, 0 }, size = { 114, 56 },
    controller = { m_Bullets = names }, ui.image { "Plate", sprite = "rounded", sliced = true, color = "ink", alpha = 0.6 }, parts }
end

local aim = ui.element { "UISportsShotrnAim", size = { SIGHT, SIGHT },
  components = { { type = "CanvasGroup", m_Alpha = 0, m_BlocksRaycasts = false } },
  controller = { m_BulletCounter = "BulletCounter", m_ScaleTargetRectArray = { "Area", "Ring", "Shade", "Rate" }, m_Area = "Area",
    m_SPGaugeRateImage = "Rate", m_CanvasGroup = ".", m_TextBonusTime = "BonusTime/Label", m_TimeTweenGroup = "BonusTime" },
  ui.node { "Area", size = { SIGHT, SIGHT } },
  ui.image { "Shade", sprite = "circle", color = "paper", size = SIGHT, alpha = 0.18 },
  ui.image { "Rate", sprite = "ring", color = "coral", size = SIGHT + 18, fill = "radial" },
  ui.image { "Ring", sprite = "ring", color = "saffron", size = SIGHT },
  ui.image { "Cross", sprite = "circle", color = "coral", size = 12 },
  ui.image { "TickUp", color = "ink", size = { 6, 26 }, at = { 0, 22 } }, ui.image { "TickDown", color = "ink", size = { 6, 26 }, at = { 0, -22 } },
  ui.image { "TickLeft", color = "ink", size = { 26, 6 }, at = { -22, 0 } }, ui.image { "TickRight", color = "ink", size = { 26, 6 }, at = { 22, 0 } },
  bullets(),
  ui.node { "BonusTime", at = { 0, SIGHT / 2 + 34 }, size = { 200, 40 }, active = false,
    tweens = { tween.pop { from = 0.5, time = 0.2, auto = false, pauses = true }, tween.group { auto = false } },
    ui.label { "Label", text = "", style = "strong", font_size = 26, color = "saffron", outline = 5, width = 200 } } }

-- The marks over the scene ------------------------------------------------------------------------------------------

local point_node = ui.element { "UISportsShotrnPointNode", size = { 200, 90 },
  controller = { m_UpTweenGroup = "Up", m_DownTweenGroup = "Down", m_BonusTimeCanvasGroup = "Up/Bonus", m_ScoreText = "Up/Score",
    m_TextBonusTime = "Up/Bonus/Time", m_UpColor = "#14B8A6", m_DownColor = "#FF5A4E" },
  ui.node { "Up", size = { 200, 90 }, alpha = 1,
    tweens = { tween.move { from = { 0, 0 }, to = { 0, 90 }, time = 0.9, auto = false, layer = 3, pauses = true },
      tween.fade { from = 1, to = 0, delay = 0.6, time = 0.3, auto = false, layer = 3, pauses = true }, tween.group { auto = false, layer = 3 } },
    ui.label { "Score", text = "", style = "banner", font_size = 48, outline = 7, width = 200 },
    ui.node { "Bonus", at = { 0, -44 }, size = { 200, 36 }, components = { { type = "CanvasGroup", m_Alpha = 0, m_BlocksRaycasts = false } },
      -- The caption and the bonus read as one line, meeting at the middle under the points.
      ui.label { "Caption", text = T.BONUS, style = "strong", font_size = 22, color = "saffron", outline = 5, at = { -59, 0 }, width = 110, align = "right" },
      ui.label { "Time", text = "", style = "strong", font_size = 22, color = "paper", outline = 5, at = { 44, 0 }, width = 80, align = "left" } } },
  ui.node { "Down", size = { 200, 90 },
    tweens = { tween.move { target = "Up", from = { 0, 0 }, to = { 0, 90 }, time = 0.9, auto = false, layer = 4, pauses = true },
      tween.fade { target = "Up", from = 1, to = 0, delay = 0.6, time = 0.3, auto = false, layer = 4, pauses = true }, tween.group { auto = false, layer = 4 } } } }

local target_node = ui.element { "UISportsShotrnTargetNode", size = { 90, 90 }, controller = { m_TweenGroup = "Lock" },
  ui.node { "Lock", size = { 90, 90 }, tweens = { tween.scale { from = 1.8, to = 1, time = 0.18, auto = false, pauses = true },
      tween.spin { time = 2, pauses = true }, tween.group { auto = false } },
    ui.image { "Ring", sprite = "ring", color = "coral", size = 80 },
    ui.image { "Up", color = "coral", size = { 8, 22 }, at = { 0, 44 } }, ui.image { "Down", color = "coral", size = { 8, 22 }, at = { 0, -44 } },
    ui.image { "Left", color = "coral", size = { 22, 8 }, at = { -44, 0 } }, ui.image { "Right", color = "coral", size = { 22, 8 }, at = { 44, 0 } } } }

local function pool(name, class) return ui.element { name, class = class, controller = {} } end

local assets = ui.templates("Prefabs/UI/Sports/Layout", { layout, ui.element { "UILayoutShotkn", class = "UILayoutShotkn", controller = {} } })
for address, asset in pairs(ui.templates("Prefabs/UI/Sports/Parts", {
  aim, point_node, target_node,
  pool("UISportsShotrnPoint", "UISportsShotrnPoint"), pool("UISportsShotrnTarget", "UISportsShotrnTarget"),
  pool("UISportsShotrnSimulateLine", "UISportsShotrnSimulateLine"),
  ui.element { "UISportsShotrnBullet", class = "UISportsShotrnBullet", size = { 30, 48 }, controller = { m_NodeEnableFire = "Loaded", m_NodeDisableFire = "Spent" },
    ui.node { "Loaded" }, ui.node { "Spent", active = false } },
  ui.element { "UISportsShotrnMissDrawer", class = "UISportsShotrnMissDrawer", size = { 200, 80 }, controller = { m_TweenGroup = "Pop" },
    ui.node { "Pop", tweens = { tween.group { auto = false } } } },
})) do assets[address] = asset end
return assets
