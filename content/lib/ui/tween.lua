-- Tween components. Each takes { from =, to =, time =, delay =, ease =, target = node, layer = 0..15, loop =,
-- yoyo =, auto =, pauses = }; a looping tween starts by itself. Tweens run on real time and through a pause, unless
-- `pauses` is set.
local theme = require "lib.theme"

local tween = {}

local LOOP_LAYER = 15

local function curve(slope_from, slope_to) return { { 0, 0, slope_from, slope_from }, { 1, 1, slope_to, slope_to } } end

local EASES = { linear = curve(1, 1), ["in"] = curve(0, 2), out = curve(2, 0), smooth = curve(0, 0), snap = curve(3, 0) }

local function make(class, options, fields)
  local time = options.time or theme.open_seconds
  local auto = options.auto or (options.loop and options.auto ~= false) or false
  local ease = options.ease or (options.yoyo and "smooth") or (options.loop and "linear") or "out"
  fields.type, fields.m_Target = class, options.target
  fields.m_Group = 1 << (options.layer or (options.loop and LOOP_LAYER) or 0)
  fields.m_AnimationTime, fields.m_OneMotionTime, fields.m_DelayTime = time, time, options.delay
  fields.m_AnimationCurve = assert(EASES[ease], "unknown ease")
  fields.m_AnimationStyle = options.yoyo and "ROUND_TRIP" or nil
  fields.m_IsRepeat, fields.m_IsInfinity = options.loop, options.loop
  fields.m_AutoAnimation, fields.m_ReflectValueWithStart = auto, auto
  fields.m_IsEnablePause = options.pauses or false
  return fields
end

local function scale(value) return type(value) == "number" and { value, value, 1 } or { value[1], value[2], 1 } end

--- The alpha of a group; the target is given a CanvasGroup if it has none.
function tween.fade(options) return make("TweenCanvasGroup", options, { m_Start = options.from or 0, m_End = options.to or 1 }) end

function tween.scale(options)
  return make("TweenScale", options, { m_Start = scale(options.from or 1), m_End = scale(options.to or 1) })
end

--- Between two anchored positions.
function tween.move(options)
  local from, to = options.from or { 0, 0 }, options.to or { 0, 0 }
  return make("TweenTransition", options, { m_Absolute = true, m_Start = { from[1], from[2], 0 }, m_End = { to[1], to[2], 0 } })
end

--- Degrees, anticlockwise.
function tween.rotate(options)
  return make("TweenRotation", options, { m_Start = { 0, 0, options.from or 0 }, m_End = { 0, 0, options.to or 0 } })
end

function tween.color(options)
  return make("TweenColor", options, { m_Start = theme.rgb(options.from or "white"), m_End = theme.rgb(options.to or "white") })
end

function tween.size(options) return make("TweenSizeDelta", options, { m_Start = options.from, m_End = options.to }) end

function tween.number(options)
  return make("TweenNumber", options, { m_Start = options.from, m_End = options.to, m_Format = options.format })
end

local function over(defaults, options)
  for key, value in pairs(options or {}) do defaults[key] = value end
  return defaults
end

--- Two tweens in a row: a scale from `from` that overshoots `to` (1 by default) a little and settles.
function tween.pop(options)
  options = over({ from = 0.8, to = 1, time = theme.open_seconds, delay = 0 }, options)
  local rise, peak = options.time * 0.65, options.to + (options.to - options.from) * 0.2
  return {
    tween.scale(over(over({}, options), { to = peak, time = rise })),
    tween.scale(over(over({}, options), { from = peak, time = options.time - rise, delay = options.delay + rise, ease = "smooth" })),
  }
end

function tween.pulse(options) return tween.scale(over({ to = 1.1, time = 0.9, loop = true, yoyo = true }, options)) end

function tween.blink(options) return tween.fade(over({ from = 1, to = 0.3, time = 1.2, loop = true, yoyo = true }, options)) end

function tween.spin(options) return tween.rotate(over({ to = -360, time = 2, loop = true }, options)) end

function tween.sway(options) return tween.rotate(over({ from = -6, to = 6, time = 1.6, loop = true, yoyo = true }, options)) end

--- A TweenGroup that code begins; it plays the tweens of `layer` on its node and below.
function tween.group(options)
  options = options or {}
  return { type = "TweenGroup", m_Group = 1 << (options.layer or 0), m_IsAutoPlay = options.auto,
    m_DeactiveThisWhemFinish = options.hides }
end

return tween
