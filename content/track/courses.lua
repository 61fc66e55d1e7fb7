-- The hurdle courses by variation, from 0 on and ever harder. Each lists its obstacles as metres from the start and a
-- kind. The last stands by 330, where the last spurt is about to begin.
local track = require "athletics._track_geometry"

--- A kind is one or more obstacles: { metres further on, type, whether the computer aims for the next spring }.
local KINDS = {
  low = { { 0, "H050" } }, plain = { { 0, "H100" } }, high = { { 0, "H150" } }, higher = { { 0, "H180" } },
  highest = { { 0, "H200" } }, trap = { { 0, "SPRING2" } },
  -- One held jump clears both.
  pair = { { 0, "H100" }, { 2, "H100" } },
  -- A spring carries a runner over its two hurdles; leave 42 metres after it.
  spring = { { 0, "SPRING" }, { 10, "H100" }, { 12, "H100" } },
  vault = { { 0, "H100", true }, { 5.5, "SPRING" }, { 15.5, "H150" }, { 17.5, "H100" } },
}

local COURSES = {
  "45 low 75 low 105 plain 135 plain 165 spring 215 plain 245 plain 275 plain 305 plain 330 plain",
  "40 plain 65 plain 90 plain 115 high 140 spring 185 plain 210 high 235 plain 260 high 285 plain 310 plain 330 high",
  "40 plain 62 high 84 plain 106 trap 128 high 150 spring 195 plain 215 higher 238 trap 260 plain 283 higher 306 plain 328 high",
  "38 plain 58 higher 80 pair 104 vault 154 plain 172 trap 192 highest 214 pair 238 spring 284 high 306 trap 328 highest",
  "36 plain 52 plain 68 plain 86 highest 108 pair 130 trap 148 vault 198 higher 218 low 233 plain 249 highest 271 pair 293 trap 311 plain 328 highest",
  "36 high 54 pair 74 trap 90 highest 110 low 124 plain 138 low 153 vault 202 highest 221 pair 241 trap 256 higher 275 pair 295 plain 310 trap 326 highest",
  "34 highest 53 pair 72 plain 86 trap 101 higher 119 pair 138 vault 186 trap 201 highest 219 plain 233 low 246 plain 260 pair 279 highest 297 trap 312 plain 327 pair",
  "34 pair 52 trap 66 highest 84 plain 97 plain 110 trap 125 pair 143 highest 161 vault 209 pair 227 trap 241 higher 258 low 270 plain 283 highest 301 pair 318 trap 330 plain",
}

local RACE_METRES = 400
--- The middle of the stretch from which a tap clears a plain hurdle.
local TAKE_OFF_METRES = 3.2

local function obstacles(plan)
  local list = {}
  for metres, kind in plan:gmatch "(%d+) (%l+)" do
    for _, part in ipairs(KINDS[kind]) do
      list[#list + 1] = { Distance = tonumber(metres) + part[1], Type = part[2], comJumpSpring = part[3] }
    end
  end
  assert(#list <= 30, "a course holds 30 obstacles")
  return list
end

local function course(plan)
  local result = { Info = obstacles(plan), MarkDistance = {} }
  for i = 1, #result.Info do result.MarkDistance[i] = TAKE_OFF_METRES end
  for index, lane in ipairs(track.RACE_LANES) do
    local places = {}
    for i, info in ipairs(result.Info) do
      local distance = (info.Distance - RACE_METRES) / 10
      local x, z, yaw = track.place(lane, distance)
      places[i] = { pathTime = 1 + distance / track.length(lane), x = x, z = z, ry = yaw }
    end
    result["transform" .. index - 1] = places
  end
  return { type = "Json", value = { hurdleObject = result } }
end

local assets = {}
for i, plan in ipairs(COURSES) do assets["Parameter/Athhun/Position/AthhunHurdlePosition" .. i - 1] = course(plan) end
return assets
