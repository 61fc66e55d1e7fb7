-- Animation clips from a few keys. A key is { seconds, value [, easing] }; its easing shapes the way to it.
-- Every kind of clip takes `loop` and `events = { { seconds, "Method" [, argument] }, ... }`. See docs/animation.md.
local poses = require "lib.poses"
local rig = require "lib.rig"
local rotation = require "lib.rotation"

local clips = { RATE = 60 }

clips.EASINGS = {
  linear = function(t) return t end,
  smooth = function(t) return t * t * (3 - 2 * t) end,
  ["in"] = function(t) return t * t end,
  out = function(t) return t * (2 - t) end,
  snap = function(t) return 1 - (1 - t) ^ 4 end,
  back = function(t) return 1 + 2.7 * (t - 1) ^ 3 + 1.7 * (t - 1) ^ 2 end,
  step = function(t) return t < 1 and 0 or 1 end,
}

--- The values of the keys on either side of `time`, and the eased fraction between them.
local function locate(keys, time)
  for i = 2, #keys do
    local before, key = keys[i - 1], keys[i]
    if time < key[1] - 1e-6 then
      local ease = clips.EASINGS[key[3] or keys.easing or "smooth"] or error("no easing named " .. tostring(key[3]))
      return before[2], key[2], ease(math.max(0, (time - before[1]) / (key[1] - before[1])))
    end
  end
  return keys[#keys][2], keys[#keys][2], 0
end

local function frame_count(seconds) return math.max(1, math.floor(seconds * clips.RATE + 0.5)) end

local function is_straight(samples, first, last, tolerance)
  for i = first + 1, last - 1 do
    local t = (i - first) / (last - first)
    for k, value in ipairs(samples[i]) do
      if math.abs(samples[first][k] + (samples[last][k] - samples[first][k]) * t - value) > tolerance then
        return false
      end
    end
  end
  return true
end

local TOLERANCE = { Position = 2e-5, Rotation = 1e-3, Scale = 1e-3, Active = 0, Field = 1e-4 }

--- A track from one sample a frame, without the samples that lie on a straight line between their neighbours.
local function track(path, channel, samples)
  local result = { m_Path = path, m_Channel = channel, m_Times = {}, m_Values = {} }
  for i = 2, channel == "Rotation" and #samples or 0 do samples[i] = rotation.nearest(samples[i], samples[i - 1]) end
  local kept = 1
  for i, sample in ipairs(samples) do
    if i == 1 or i == #samples or not is_straight(samples, kept, i + 1, TOLERANCE[channel]) then
      kept = i
      table.insert(result.m_Times, (i - 1) / clips.RATE)
      table.move(sample, 1, #sample, #result.m_Values + 1, result.m_Values)
    end
  end
  return result
end

local function sampled(frames, sample)
  local samples = {}
  for frame = 0, frames do samples[frame + 1] = sample(frame) end
  return samples
end

local function sorted_names(map)
  local names = {}
  for name in pairs(map) do names[#names + 1] = name end
  table.sort(names)
  return names
end

-- Tracks of any node ---------------------------------------------------------------------------------------------

local CHANNELS = { position = "Position", rotation = "Rotation", scale = "Scale", active = "Active" }

local function numbers_of(value, channel)
  if type(value) == "boolean" then return { value and 1 or 0 } end
  if type(value) == "string" then return require("lib.shapes").rgba(value) end
  if type(value) == "number" then return channel == "Scale" and { value, value, value } or { value } end
  return value
end

local function keyed_track(path, property, keys, frames, seconds)
  local channel = CHANNELS[property] or "Field"
  local result = track(path, channel, sampled(frames, function(frame)
    local time = frame / frames * seconds
    local from, to, t
    if type(keys) == "function" then from = keys(time) else from, to, t = locate(keys, time) end
    if type(from) == "boolean" or not to then to, t = from, 0 end
    local value, a, b = {}, numbers_of(from, channel), numbers_of(to, channel)
    for i = 1, #a do value[i] = a[i] + (b[i] - a[i]) * t end
    return channel == "Rotation" and rotation.euler(value) or value
  end))
  if channel == "Field" then
    result.m_Component, result.m_Field = property:match "^(.+)%.([%w_]+)$"
    assert(result.m_Field, "not position, rotation, scale, active or Class.field: " .. property)
  end
  return result
end

local function finish(o, frames, seconds, tracks)
  for _, path in ipairs(sorted_names(o.nodes or {})) do
    for _, property in ipairs(sorted_names(o.nodes[path])) do
      tracks[#tracks + 1] = keyed_track(path, property, o.nodes[path][property], frames, seconds)
    end
  end
  local clip = { type = "AnimationClip", m_Length = frames / clips.RATE, m_Loop = o.loop or false,
    m_Tracks = tracks[1] and tracks }
  for i, event in ipairs(o.events or {}) do
    clip.m_Events = clip.m_Events or {}
    clip.m_Events[i] = { time = event[1], method = event[2], argument = event[3] }
  end
  return clip
end

--- Moves props, cameras and UI nodes: { seconds, nodes = { [name or path, "." for the animator's own] = { property =
--- keys } } }. A property is position, rotation (Euler), scale, active or "Class.m_Field"; a function of the time
--- may stand for its keys.
function clips.tracks(o)
  return finish(o, frame_count(o.seconds), o.seconds, {})
end

-- Motions of the rig ---------------------------------------------------------------------------------------------

local function in_units(v)
  return { (v[1] or 0) * rig.CENTIMETRE, (v[2] or 0) * rig.CENTIMETRE, (v[3] or 0) * rig.CENTIMETRE }
end

local function travels(solved)
  for _, frame in ipairs(solved) do
    if frame.travel[1] then return true end
  end
end

local function rig_clip(o, seconds, solve)
  local frames, tracks = frame_count(seconds), {}
  local solved = sampled(frames, function(frame) return solve(frame / frames) end)
  local function add(path, channel, pick)
    tracks[#tracks + 1] = track(path, channel, sampled(frames, function(frame) return pick(solved[frame + 1]) end))
    return tracks[#tracks]
  end
  for _, bone in ipairs(rig.STANDARD) do
    local name = bone.name
    if solved[1].turns[name] then
      add(name, "Rotation", function(s) return rig.local_rotation(bone, s.turns[name]) end)
    end
    if solved[1].places[name] then
      add(name, "Position", function(s) return in_units(s.places[name]) end).m_Scaled = true
    end
  end
  local clip = finish(o, frames, seconds, tracks)
  if travels(solved) then
    clip.m_RootMotion = track(".", "Position", sampled(frames, function(frame)
      local travel = solved[frame + 1].travel
      local sample = in_units(travel)
      sample[4] = travel[4] or 0
      return sample
    end))
  end
  return clip
end

--- A motion from key poses: { { 0, pose }, { 0.2, pose, "out" }, ... }. It lasts until its last key; a loop given
--- `seconds` returns to its first pose by then. `nodes` adds tracks as in `clips.tracks`.
function clips.motion(o)
  local keys = { easing = o.easing }
  for i, key in ipairs(o) do keys[i] = { key[1], poses.with(key[2]), key[3] } end
  if o.loop and o.seconds then keys[#keys + 1] = { o.seconds, keys[1][2], o[1][3] } end
  local seconds = o.seconds or keys[#keys][1]
  return rig_clip(o, seconds, function(phase) return poses.solve(locate(keys, phase * seconds)) end)
end

--- A motion computed by `pose(phase)`, phase 0..1: { seconds, pose }. It loops unless `loop = false`. `pose` may
--- return two poses and the share between them, which are mixed as the keys of `clips.motion` are.
function clips.cycle(o)
  local options = { loop = o.loop ~= false, events = o.events, nodes = o.nodes }
  return rig_clip(options, o.seconds, function(phase)
    local from, to, t = o.pose(phase)
    return poses.solve(poses.with(from), to and poses.with(to), t)
  end)
end

--- A walk or run on the spot from a gait such as `poses.RUN`. `over` is a pose laid on top (a carrying arm, say);
--- with `travel = true` root motion carries the figure at the gait's speed.
function clips.gait(gait, o)
  o = o or {}
  local stride = poses.gait(gait)
  return clips.cycle{ seconds = gait.seconds, events = o.events, pose = function(phase)
    local travel = o.travel and { 0, 0, gait.speed * 100 * gait.seconds * phase } or nil
    return poses.with(stride(phase), o.over or {}, { travel = travel })
  end }
end

return clips
