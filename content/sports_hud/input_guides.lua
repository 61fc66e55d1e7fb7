-- Each guide is a hand that acts its gesture over a caption. The special look is golden, on turning rays.
local T = require "sports_hud._texts"
local ui = require "lib.ui"

local tween = ui.tween

local function loop(options) return ui.with({ loop = true, pauses = true }, options) end

--- Its fingertip rests on the middle of the picture.
local function hand(tweens) return ui.icon { "Hand", sprite = "hand", size = 104, pivot = { 0.44, 0.92 }, rotation = 18, tweens = tweens } end

local function ripple(color, seconds, from, to)
  return ui.image { "Ripple", sprite = "ring", color = color, size = 104, alpha = 1,
    tweens = { tween.scale(loop { from = from or 0.2, to = to or 1.1, time = seconds, ease = "out" }),
      tween.fade(loop { from = 1, to = 0, time = seconds, ease = "in" }) } }
end

local function arrow(direction, x, y) return ui.icon { "Arrow", sprite = "arrow_" .. direction, size = 56, at = { x, y } } end

local function tapping(seconds, badge)
  return function(color)
    return { ripple(color, seconds), hand { tween.move(loop { to = { 8, -20 }, time = seconds, yoyo = true }) },
      badge and ui.chip { "Badge", text = badge, size = { 64, 40 }, at = { 76, 10 } } }
  end
end

local function stroke(from, to, motion, arrows)
  return function() return { arrows(), hand { tween.move(loop(ui.with({ from = from, to = to }, motion))) } } end
end

local function holding(color)
  return { ui.image { "Spot", sprite = "circle", color = color, size = 48 }, ripple(color, 0.7, 1.3, 0.45),
    hand { tween.scale(loop { from = 0.9, to = 0.94, time = 0.2, yoyo = true }) } }
end

local function releasing(color)
  return { ripple(color, 0.6, 0.5, 1.4), hand { tween.move(loop { to = { 44, 26 }, time = 0.6, ease = "snap" }),
    tween.scale(loop { from = 0.9, to = 1.15, time = 0.6, ease = "snap" }) } }
end

local function sideways() return { arrow("left", -92, 0), arrow("right", 92, 0) } end

local function next_picture() return { tapping(0.9) "paper", arrow("right", 80, 0) } end

--- In the order of InputNaviType; those with `plain` have no special look.
local GUIDES = {
  { "Touch", T.TAP, tapping(0.7) },
  { "LongTouch", T.HOLD, holding },
  { "Release", T.RELEASE, releasing },
  { "Swipe", T.SWIPE, stroke({ -60, 0 }, { 60, 0 }, { time = 0.7, ease = "snap" }, function() return arrow("right", 96, 0) end) },
  { "Slide", T.SLIDE, stroke({ -50, 0 }, { 50, 0 }, { time = 1.6, yoyo = true }, sideways) },
  { "Flick", T.FLICK, stroke({ 0, -10 }, { 0, 60 }, { time = 0.55, ease = "snap" }, function() return arrow("up", -60, 20) end) },
  { "Pull", T.PULL, stroke({ 0, 60 }, { 0, -6 }, { time = 1, ease = "smooth" }, function() return arrow("down", -60, 20) end) },
  { "RepeatedTap", T.TAP_FAST, tapping(0.18) },
  { "Next", T.NEXT, next_picture, plain = true },
  { "Touch2", T.TAP_TWICE, tapping(0.35, "×2") },
  { "Again", T.AGAIN, function() return { tapping(0.35) "saffron", ui.icon { sprite = "bolt", at = { 76, 10 } } } end, plain = true },
}
local SELECT = { "Select", T.SELECT, function() return { sideways(), tapping(0.9) "paper" } end, plain = true }

local function look(name, guide, color, backdrop)
  return ui.node { name, alpha = 1,
    ui.node { "Picture", size = 120, at = { 0, 56 }, backdrop, guide[3](color) },
    ui.label { "Caption", text = guide[2], style = "hud", font_size = 42, outline = 6, color = color, anchor = "bottom", width = 250 } }
end

local function element(guide, placement)
  local rays = ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = "saffron", size = 250,
    tweens = { tween.spin { time = 4, pauses = true } } }
  return ui.element(ui.with({ name = "UISportsInputNavi" .. guide[1], size = { 250, 220 }, motion = "pop", pauses = true, controller = {},
    view = not guide.plain and { m_NodeNormal = "Normal", m_NodeSpecial = "Special" } or nil,
    look("Normal", guide, "paper"), not guide.plain and look("Special", guide, "saffron", rays) }, placement))
end

local guides, names = {}, {}
for index, guide in ipairs(GUIDES) do
  guides[index] = element(guide, { anchor = "bottom", at = { 0, 30 }, active = false })
  names[index] = guides[index].name
end

return ui.templates("Prefabs/UI/Sports/Parts", {
  -- Code shows it again without opening it, so closing must leave nothing faded: it only waits, and then hides.
  ui.element { "UISportsInput", controller = { m_Navigations = names }, open = { tween.scale { time = 0.1 } }, guides },
  element(SELECT),
})
