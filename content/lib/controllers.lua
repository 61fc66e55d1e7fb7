-- Animation controllers. `states` maps each state's name to a clip (a table, or an address) or to a table of:
--
--   clip                  or blend = "Float" with { threshold, clip }, ...
--                         or blend = { "X", "Y" } with { { x, y }, clip }, ...
--   next, exit, fade      go on to state `next` at normalised time `exit` (1), fading for `fade` seconds (0.1)
--   on = { Trigger = "state" }
--   speed                 a factor; `parameter` names the float that scales it too (the layer's otherwise)
--   tag                   the state's own name unless given
local cast = require "lib.cast"

local controllers = {}

local DEFAULT_FADE = 0.1

--- The states that every figure has, and their shared clips.
controllers.COMMON = {
  tav_allcmn_khn_00_00_loop = "Motions/Idle",
  tav_allcmn_wlk_00_00_loop = "Motions/Walk",
  tav_allcmn_run_00_00_loop = "Motions/Run",
  tav_allcmn_run_01_00_loop = "Motions/Sprint",
  tav_allcmn_jmp_00_00 = { clip = "Motions/Jump", next = "tav_allcmn_jmp_00_01_loop" },
  tav_allcmn_jmp_00_01_loop = "Motions/Fall",
  tav_allcmn_lnd_00_00 = "Motions/Land",
  tav_allcmn_dmg_00_00 = "Motions/Stumble",
  tav_allcmn_win_00_00 = { clip = "Motions/Cheer", next = "tav_allcmn_win_00_01_loop" },
  tav_allcmn_win_00_01_loop = "Motions/CheerLoop",
  tav_allcmn_los_00_00 = { clip = "Motions/Defeat", next = "tav_allcmn_los_00_01_loop" },
  tav_allcmn_los_00_01_loop = "Motions/DefeatLoop",
  tav_allcmn_wav_00_00_loop = "Motions/Wave",
  -- The win and the loss that end a duel (badminton, fencing, karate): a leap with a fist pump, and a slump with
  -- the hands on the knees, each going on into its loop.
  tav_badsin_win_00_00 = { clip = "Motions/MatchWin", next = "tav_badsin_win_00_01_loop" },
  tav_badsin_win_00_01_loop = "Motions/MatchWinLoop",
  tav_badsin_los_00_00 = { clip = "Motions/MatchLose", next = "tav_badsin_los_00_01_loop" },
  tav_badsin_los_00_01_loop = "Motions/MatchLoseLoop",
}

local FACE_LAYER = {
  name = "Face", parameter = "FacialSpeed", default = "tav_nml1_khn_loop_face",
  states = {
    tav_nml1_khn_loop_face = "Motions/Faces/Normal",
    tav_fit1_khn_loop_face = "Motions/Faces/Fight",
    tav_lau1_khn_loop_face = "Motions/Faces/Laugh",
    tav_ang1_khn_loop_face = "Motions/Faces/Anger",
    tav_sad1_khn_loop_face = "Motions/Faces/Sad",
    tav_tir2_khn_loop_face = "Motions/Faces/Tired",
    tav_dmg2_st_face = "Motions/Faces/Damage",
  },
}

local function sorted(map)
  local names = {}
  for name in pairs(map or {}) do names[#names + 1] = name end
  table.sort(names)
  local i = 0
  return function()
    i = i + 1
    return names[i], names[i] and map[names[i]]
  end
end

local function trigger_transitions(on, fade)
  local transitions = {}
  for trigger, target in sorted(on) do
    transitions[#transitions + 1] = { m_Target = target, m_Trigger = trigger, m_Duration = fade or DEFAULT_FADE }
  end
  return transitions
end

local function state(name, o, layer, floats)
  if type(o) == "string" or o.type then o = { clip = o } end
  local result = { m_Name = name, m_Tag = o.tag or name, m_Speed = o.speed, m_Motions = { { m_Clip = o.clip } } }
  result.m_SpeedParameter = o.parameter or layer.parameter or "Speed"
  floats[result.m_SpeedParameter] = floats[result.m_SpeedParameter] or 1
  if o.blend then
    result.m_BlendParameters = type(o.blend) == "string" and { o.blend } or o.blend
    for _, parameter in ipairs(result.m_BlendParameters) do floats[parameter] = floats[parameter] or 0 end
    for i, motion in ipairs(o) do
      result.m_Motions[i] = { m_Position = type(motion[1]) == "number" and { motion[1], 0 } or motion[1],
        m_Clip = motion[2] }
    end
  end
  local transitions = trigger_transitions(o.on, o.fade)
  if o.next then
    transitions[#transitions + 1] = { m_Target = o.next, m_ExitTime = o.exit or 1, m_Duration = o.fade or DEFAULT_FADE }
  end
  result.m_Transitions = transitions[1] and transitions
  return result
end

local function layer(o, floats)
  local result = { m_Name = o.name or "Base", m_Weight = o.weight, m_Mask = o.mask, m_States = {} }
  for name, description in sorted(o.states) do table.insert(result.m_States, state(name, description, o, floats)) end
  assert(o.default or #result.m_States == 1, "a layer with several states needs a `default`")
  result.m_DefaultState = o.default or result.m_States[1].m_Name
  result.m_AnyStateTransitions = o.on and trigger_transitions(o.on, o.fade)
  return result
end

--- { states, default, on (triggers heard in any state), floats = { Name = first value }, layers }. Each further layer
--- is { name, states, default, weight, mask = { bone, ... } }; a mask covers those bones and all below them.
function controllers.new(o)
  local floats = {}
  for name, value in pairs(o.floats or {}) do floats[name] = value end
  local controller = { type = "AnimatorController", m_Layers = { layer(o, floats) }, m_Floats = {} }
  for _, extra in ipairs(o.layers or {}) do table.insert(controller.m_Layers, layer(extra, floats)) end
  for name, value in sorted(floats) do table.insert(controller.m_Floats, { m_Name = name, m_Value = value }) end
  return controller
end

--- As `controllers.new`, for a member of the cast: with the common states, and the faces as layer 1.
function controllers.character(o)
  local states = {}
  for name, description in pairs(controllers.COMMON) do states[name] = description end
  for name, description in pairs(o.states or {}) do states[name] = description end
  return controllers.new{
    states = states, default = o.default or "tav_allcmn_khn_00_00_loop", on = o.on, fade = o.fade, floats = o.floats,
    layers = { FACE_LAYER, table.unpack(o.layers or {}) },
  }
end

--- The controller at address `base` with other clips for some states: { state = clip }.
function controllers.override(base, clips)
  local overrides = {}
  for name, clip in sorted(clips) do overrides[#overrides + 1] = { m_State = name, m_Clip = clip } end
  return { type = "AnimatorController", m_Base = base, m_Overrides = overrides }
end

--- Adds `asset` to `assets` for the whole cast: at the lead's address, with an alias for everyone who has none yet.
--- In `pattern`, "{short}" and "{file}" stand for those names of a member.
function controllers.for_cast(pattern, asset, assets)
  assets = assets or {}
  local function address(member) return (pattern:gsub("{(%l+)}", member)) end
  assets[address(cast[1])] = asset
  for _, member in ipairs(cast) do
    assets[address(member)] = assets[address(member)] or { type = "Alias", target = address(cast[1]) }
  end
  return assets
end

--- The assets that give every player of an event module ("Ath10n") the controller `controllers.character(o)`.
function controllers.for_event(module, o, assets)
  local pattern = ("Prefabs/Characters/Animators/%s/%s_{short}_animation"):format(module, module:lower())
  return controllers.for_cast(pattern, controllers.character(o), assets)
end

return controllers
