-- The courses of the stages, one stage data for each variation and in it one layout for each end (dive). Rings hang
-- along arcs that a drag can fly (see _course.lua): a dive aimed at an arc passes its rings, and a plunge at the
-- end of it enters straight. Later variations have more ends, and hidden rings, springs and boingors on the way.
local course = require "aqudvn._course"

local function ring(rate, angle, t, hidden)
  local y, z = course.at(rate, angle, t)
  return { Position = { 0, y, z }, IsHidden = hidden or false }
end

--- Rings along an arc from `from` to `to` seconds, `count` of them.
local function arc(rate, angle, from, to, count, hidden)
  local list = {}
  for i = 0, count - 1 do
    list[#list + 1] = ring(rate, angle, from + (to - from) * i / math.max(count - 1, 1), hidden)
  end
  return list
end

local function join(...)
  local all = {}
  for _, list in ipairs { ... } do for _, item in ipairs(list) do all[#all + 1] = item end end
  return all
end

local function spring(rate, angle, t, direction, power, one_time)
  local y, z = course.at(rate, angle, t)
  return { Position = { 0, y, z }, Direction = direction or { 0, 1 }, Power = power or 1.3, IsOneTime = one_time or false,
    FreezeTime = 0.5 }
end

local function boingor(rate, angle, t)
  local y, z = course.at(rate, angle, t)
  return { Position = { 0, y, z }, Direction = { 0, 1 }, Power = 0.5, IsOneTime = false, FreezeTime = 1.2 }
end

local function switch(rate, angle, t)
  local y, z = course.at(rate, angle, t)
  return { Position = { 0, y, z }, IsOneTime = true }
end

--- Rings straight above a spring at `t` on an arc, on the way up after a bounce of `power`.
local function bounced(rate, angle, t, power, times)
  local y, z = course.at(rate, angle, t)
  local list = {}
  for i, after in ipairs(times) do
    list[i] = { Position = { 0, y + power * after - 0.5 * course.GRAVITY * after * after, z }, IsHidden = false }
  end
  return list
end

--- One end: its rings, special rings and gimmicks.
local function dive(o)
  return { RingDataList = o.rings or {}, SpecialRingDataList = o.special or {}, SpringDataList = o.springs or {},
    DummySpringDataList = o.boingors or {}, SwitchDataList = o.switches or {}, OffsetPosH = 0, OffsetPosV = 0,
    EditorObjectSpan = { 0.05, 0.05 } }
end

local ENDS = {
  -- A high, steep arc; a flatter one that lands near the far end; one over the middle.
  high = dive { rings = arc(0.9, 82, 0.4, 3.4, 8), special = { ring(0.9, 82, 2.35) } },
  long = dive { rings = arc(0.8, 76, 0.35, 3.2, 8), special = { ring(0.8, 76, 1.9) } },
  middle = dive { rings = arc(0.65, 80, 0.3, 2.8, 7), special = { ring(0.65, 80, 1.55) } },
  -- A spring at the top sends the diver on up a second arc of rings.
  spring = dive { rings = join(arc(0.55, 78, 0.3, 1.5, 4), bounced(0.55, 78, 1.95, 0.9, { 0.35, 0.7, 1.05 })),
    special = { ring(0.55, 78, 1.8) }, springs = { spring(0.55, 78, 1.95, { 0, 1 }, 0.9, true) } },
  -- Hidden rings that a switch shows, and a boingor waiting beside the arc.
  hidden = dive { rings = join(arc(0.85, 80, 0.3, 1.1, 3), arc(0.85, 80, 1.6, 3.5, 5, true)),
    special = { ring(0.85, 80, 2.45, true) }, switches = { switch(0.85, 80, 1.3) }, boingors = { boingor(0.6, 68, 1.6) } },
  steep = dive { rings = arc(1, 85, 0.35, 3.8, 9), special = { ring(1, 85, 2.6) }, boingors = { boingor(0.9, 74, 2.1) } },
}

local VARIATIONS = {
  { ENDS.high, ENDS.middle },
  { ENDS.high, ENDS.long, ENDS.middle },
  { ENDS.middle, ENDS.spring, ENDS.high },
  { ENDS.long, ENDS.hidden, ENDS.spring, ENDS.high },
  { ENDS.steep, ENDS.hidden, ENDS.spring, ENDS.long, ENDS.high },
}

local assets = {}
for i, ends in ipairs(VARIATIONS) do
  assets["Parameter/Aqudvn/StageData/AqudvnStageData" .. (i - 1)] = { type = "AqudvnStageDataModel", StadiumDataList = ends }
end
return assets
