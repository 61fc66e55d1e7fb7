-- What the camera does behind the result screen: a slow swing past the stands of each venue.
local clips, controllers = require "lib.clips", require "lib.controllers"
local track = require "athletics._track_geometry"
local bmx = require "cycbmn._course"

local SECONDS = 24

--- From `eye`, looking along `yaw`; it drifts `reach` to either side.
local function drift(o)
  local function swing(time) return math.sin(time / SECONDS * 2 * math.pi) end
  local right = { math.cos(math.rad(o.yaw)), -math.sin(math.rad(o.yaw)) }
  return clips.tracks { seconds = SECONDS, loop = true, nodes = { ["."] = {
    position = function(time) return { o.eye[1] + right[1] * o.reach * swing(time), o.eye[2], o.eye[3] + right[2] * o.reach * swing(time) } end,
    rotation = function(time) return { o.pitch, o.yaw - 14 * swing(time), 0 } end,
    ["Camera.m_FieldOfView"] = { { 0, 50 } },
  } } }
end

-- For a venue that is built round the origin. An event with another plan gives its venue a view of its own.
local MIDDLE = { eye = { 0, 0.35, -0.6 }, yaw = 0, pitch = 8, reach = 0.4 }

--- The BMX course's run-out, looking back up the last straight at the finish arch and the ramps before it.
local function bmx_finish()
  local eye, heading = bmx.beside(bmx.LENGTH + 1.5, 0.15, 0.32)
  return { eye = eye, yaw = heading + 180, pitch = 6, reach = 0.35 }
end

local VIEWS = {
  qza = { eye = { track.FINISH_X + 1.6, 0.4, track.INNER - 0.6 }, yaw = -10, pitch = 8, reach = 0.9 },
  -- The climbing wall stands at x = 4.5, looked at along +x.
  qzh = { eye = { 3.85, 0.6, 1.55 }, yaw = 90, pitch = -14, reach = 0.25 },
  qzb = MIDDLE, qzc = MIDDLE, qze = MIDDLE, qzf = MIDDLE, qzg = bmx_finish(), qzi = MIDDLE, qzj = MIDDLE, qzk = MIDDLE, qzl = MIDDLE,
}

local assets = {}
for venue, view in pairs(VIEWS) do
  local name = "camera_result_" .. venue
  assets["Prefabs/Cameras/" .. name] = controllers.new { states = { [name .. "001"] = drift(view) } }
end
return assets
