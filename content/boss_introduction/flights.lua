-- The camera's flights round an opponent, who stands at the origin and faces +z.
local cast = require "lib.cast"
local clips, controllers = require "lib.clips", require "lib.controllers"

local FIELD_OF_VIEW = 42

-- A key is { seconds, degrees round from the front, distance, eye height, height looked at }, the lengths in heights of
-- the opponent. Two keys at one time make a cut. Every flight ends on the whole figure, above the title card.
local function portrait(time, angle) return { time, angle, 3.1, 0.5, 0.36 } end

local FLIGHTS = {
  -- From the boots up to the hat, then back.
  mor = { "mordax", { 0, 25, 1.2, 0.1, 0.08 }, { 1.9, -15, 1.3, 0.5, 0.72 }, { 1.9, 0, 1.5, 0.66, 0.66 }, portrait(3.4, 0) },
  -- A dash past, and a skid back.
  ste = { "stelvix", { 0, 85, 9, 0.5, 0.5 }, { 1, -50, 2.4, 0.4, 0.55 }, { 1.9, -30, 2, 0.7, 0.65 }, portrait(3, 18) },
  -- Looked over from one side and the other.
  harlo = { "harlo", { 0, 65, 2.2, 0.7, 0.65 }, { 1, 45, 2, 0.7, 0.65 }, { 1, -65, 2.2, 0.3, 0.55 }, { 2, -45, 2, 0.3, 0.55 },
    { 2, 0, 5, 0.7, 0.5 }, portrait(3, -12) },
  -- A beam's sweep, high up.
  vor = { "vorlune", { 0, 200, 2.2, 1.3, 0.8 }, { 2.3, 20, 1.7, 0.85, 0.72 }, portrait(3.6, -14) },
  -- A dive from the surface.
  que = { "quenth", { 0, -40, 1.2, 4, 0.5 }, { 2, 30, 2, 0.25, 0.55 }, portrait(3.3, 12) },
  -- A bell's swings, dying down.
  tes = { "tessaly", { 0, 60, 3.4, 1.3, 0.55 }, { 1, -45, 2.8, 0.9, 0.55 }, { 2, 28, 2.3, 0.7, 0.6 }, portrait(3.2, -10) },
  -- Up the stilts.
  pim = { "pimbo", { 0, -70, 1, 0.08, 0.1 }, { 2.2, 30, 1.3, 0.8, 0.78 }, portrait(3.5, 8) },
  -- Quick stitches.
  taz = { "tazzle", { 0, 90, 2, 0.3, 0.3 }, { 0.7, 70, 2, 0.4, 0.35 }, { 0.7, -80, 2, 0.8, 0.7 }, { 1.4, -55, 1.9, 0.8, 0.7 },
    { 1.4, 30, 6, 0.3, 0.5 }, portrait(2.8, 20) },
  -- Over the rival's shoulder, and round to face him.
  das = { "dastro", { 0, 170, 2.6, 0.9, 0.6 }, { 1.8, 40, 2.1, 0.5, 0.6 }, portrait(3, -15) },
  -- A slow approach to the statue.
  gadtav = { "ostrel", { 0, 0, 11, 2.4, 0.5 }, { 2.4, -25, 2.2, 0.2, 0.6 }, portrait(3.8, 0) },
}

--- Angle, distance, eye height and height looked at.
local function sample(keys, time)
  local index = 2
  while index < #keys and keys[index][1] < time do index = index + 1 end
  local from, to, values = keys[index - 1], keys[index], {}
  local t = math.min(1, (time - from[1]) / (to[1] - from[1]))
  for i = 1, 4 do values[i] = from[i + 1] + (to[i + 1] - from[i + 1]) * t * t * (3 - 2 * t) end
  return table.unpack(values)
end

local function flight(height, keys)
  return clips.tracks { seconds = keys[#keys][1], nodes = { ["."] = {
    position = function(time)
      local angle, distance, eye = sample(keys, time)
      return { math.sin(math.rad(angle)) * distance * height, eye * height, math.cos(math.rad(angle)) * distance * height }
    end,
    rotation = function(time)
      local angle, distance, eye, aim = sample(keys, time)
      return { math.deg(math.atan(eye - aim, distance)), angle + 180, 0 }
    end,
    ["Camera.m_FieldOfView"] = { { 0, FIELD_OF_VIEW } },
  } } }
end

local states = {}
for code, entry in pairs(FLIGHTS) do
  states[("camera_boss_%s00"):format(code)] = flight(cast[entry[1]].height, { table.unpack(entry, 2) })
end
return { ["Prefabs/Cameras/camera_boss"] = controllers.new { states = states, default = "camera_boss_mor00" } }
