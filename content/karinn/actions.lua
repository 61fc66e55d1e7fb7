-- Each karate fighter's timelines and reach table, for the whole roster from one source (karinn/_moves.lua): the
-- timelines arm the body's hurt capsules in every state that can be struck, the blows' spheres while they land,
-- and hand the fighter the values its states read; the reach tables are measured from the same moves, so the
-- computer knows how far and how soon each blow reaches.
local moves = require "karinn._moves"

local assets = {}

local CM = 0.001
local ROSTER = { "tav", "brg", "gra", "das", "mor", "ost" }
local EFFECT = { punch = { large = 129, small = 130 }, kick = { large = 127, small = 128 } }
local SOUND = { punch = 11923, kick = 11924 }
local HIT_RADIUS = 9

local function round(value) return math.floor(value * 10000 + 0.5) / 10000 end

local function timeline(name)
  return { name = name, colliderEvents = {}, effectEvents = {}, floatEvents = {}, intEvents = {}, soundEvents = {},
    stringEvents = {} }
end

local function span(from, to) return { beginNormalizedTime = from, endNormalizedTime = to or from } end

local function add(list, from, to, fields)
  local event = span(from, to)
  for key, value in pairs(fields) do event[key] = value end
  list[#list + 1] = event
end

--- The body: a capsule that strikes meet, and a wider one that grabs meet.
local function bodies(line)
  local b = moves.body
  for _, kind in ipairs { { "Hunt", b.radius }, { "ThrowHunt", b.grab } } do
    add(line.colliderEvents, 0, 1, { colliderType = "Capsule", boxType = kind[1], parentName = "bone_root",
      center = { 0, b.height / 2 * CM, 0 }, size = { kind[2] * CM, b.height * CM, 0 } })
  end
end

local function sphere(line, box, from, to, move)
  add(line.colliderEvents, from, to, { colliderType = "Sphere", boxType = box, parentName = "bone_root",
    position = { 0, move.height * CM, (move.reach - HIT_RADIUS) * CM }, size = { HIT_RADIUS * CM, 0, 0 } })
end

local function blow(name, move)
  local line = timeline(name)
  bodies(line)
  local h = move.hit
  sphere(line, "Hit", h[1], h[2], move)
  add(line.intEvents, 0, 0, { name = "PointValid", value = 1 })
  add(line.intEvents, 0, 0, { name = "DamageLevel", value = move.damage or 0 })
  add(line.intEvents, 0, 0, { name = "BlockLevel", value = move.block })
  add(line.floatEvents, 0, 0, { name = "HitStunTime", value = move.stun })
  add(line.floatEvents, 0, 0, { name = "BlockStunTime", value = move.blockStun })
  add(line.floatEvents, 0, 0, { name = "RecoveryTime", value = move.recovery })
  add(line.floatEvents, 0, 0, { name = "AnimationLinkTimeOffset", value = 0.1 })
  add(line.floatEvents, h[1] + 0.03, nil, { name = "HitStopPoint", value = move.large and 0.08 or 0.05 })
  add(line.floatEvents, h[2], nil, { name = "HitBackPoint", value = move.push or 1.5 })
  add(line.floatEvents, 0.96, nil, { name = "PlayerSpaceRadius", value = 1 })
  if move.chain then
    add(line.intEvents, move.chain[1], nil, { name = "ComboInputPeriod", value = 1 })
    add(line.intEvents, move.chain[2], nil, { name = "ComboInputPeriod", value = 0 })
  end
  if move.link then add(line.stringEvents, move.link, nil, { name = "TurningPoint" }) end
  local effect = EFFECT[move.limb][move.large and "large" or "small"]
  add(line.effectEvents, h[1] - 0.04, h[2], { id = effect, effectId = move.limb, parentName = "bone_root", speed = 1,
    position0 = { 0, move.height * CM, (move.reach - 30) * CM }, tangent0 = { 0, 0, 0.02 },
    position1 = { 0, move.height * CM, move.reach * CM }, tangent1 = { 0, 0, 0.02 } })
  add(line.soundEvents, h[1] * 0.6, nil, { type = "SE", id = SOUND[move.limb] })
  return line
end

local function grab()
  local g = moves.grab
  local line = timeline(g.name)
  bodies(line)
  sphere(line, "ThrowHit", g.hit[1], g.hit[2], g)
  add(line.stringEvents, g.turn, nil, { name = "TurningPoint" })
  add(line.floatEvents, 0, 0, { name = "RecoveryTime", value = 0.2 })
  return line
end

local function struck(name, options)
  local line = timeline(name)
  if options.body then bodies(line) end
  add(line.stringEvents, 0.02, nil, { name = options.stun })
  if options.smash then
    add(line.floatEvents, moves.smash.from, nil, { name = "SmashDamageBegin", value = moves.smash.speed })
    add(line.stringEvents, moves.smash.to, nil, { name = "SmashDamageEnd" })
  end
  return line
end

--- Every state has a timeline, so that none keeps the last one's boxes; those without bodies cannot be struck.
local function action_events()
  local lines, seen = {}, {}
  local function put(line)
    lines[#lines + 1] = line
    seen[line.name] = true
  end
  local names = {}
  for name in pairs(moves.attacks) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do put(blow(name, moves.attacks[name])) end
  put(grab())
  for _, name in ipairs { "tav_karinn_dmg_00_f", "tav_karinn_dmg_01_f" } do
    put(struck(name, { body = true, stun = "HitStunPoint" }))
  end
  for _, name in ipairs { "tav_karinn_dmg_10_f", "tav_karinn_dmg_11_f" } do
    put(struck(name, { stun = "HitStunPoint", smash = true }))
  end
  put(struck("tav_karinn_atk_fnb_30", { stun = "HitStunPoint", smash = true }))
  for _, name in ipairs { "tav_karinn_grd_00_f", "tav_karinn_grd_01_f", "tav_karinn_grd_10_f", "tav_karinn_grd_11_f",
    "tav_karinn_grd_20_f", "tav_karinn_grd_21_f" } do
    put(struck(name, { body = true, stun = "BlockStunPoint" }))
  end
  local thrower = timeline("tav_karinn_atk_thw_10")
  add(thrower.stringEvents, 0.55, nil, { name = "BreakFinish" })
  put(thrower)
  for _, name in ipairs(moves.vulnerable) do
    if not seen[name] then
      local line = timeline(name)
      bodies(line)
      put(line)
    end
  end
  for _, name in ipairs { "tav_karinn_eve_01_00_loop", "tav_karinn_eve_01_01", "tav_karinn_eve_04_00",
    "tav_karinn_atk_thw_20", "tav_karinn_dmg_dwn_00_loop", "tav_badsin_win_00_00", "tav_badsin_win_00_01_loop",
    "tav_badsin_los_00_00", "tav_badsin_los_00_01_loop" } do
    if not seen[name] then put(timeline(name)) end
  end
  return lines
end

--- The reach of each blow from the root as its sphere is armed and as it is disarmed, and the seconds to each; the
--- steps' and walks' starts by their whole length.
local function space_actions()
  local actions = {}
  local function frame(distance, time) return { distance = round(distance * CM), time = round(time) } end
  local function travel_at(move, share)
    -- The clip carries the root 85% of its way by the strike and the rest over the hit.
    local h = move.hit
    if share <= h[1] then return move.travel * 0.85 * share / h[1] end
    return move.travel * (0.85 + 0.15 * math.min(1, (share - h[1]) / (h[2] - h[1])))
  end
  local function measured(name, move)
    local h = move.hit
    actions[#actions + 1] = { name = name,
      entire = frame(move.reach + move.travel, move.seconds),
      begin2HitBegin = frame(move.reach + travel_at(move, h[1]), move.seconds * h[1]),
      begin2HitEnd = frame(move.reach + travel_at(move, h[2]), move.seconds * h[2]) }
  end
  local names = {}
  for name in pairs(moves.attacks) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do measured(name, moves.attacks[name]) end
  measured(moves.grab.name, moves.grab)
  local steps = {}
  for name in pairs(moves.travels) do steps[#steps + 1] = name end
  table.sort(steps)
  for _, name in ipairs(steps) do
    local t = moves.travels[name]
    local whole = frame(math.abs(t.travel), t.seconds)
    actions[#actions + 1] = { name = name, entire = whole, begin2HitBegin = whole, begin2HitEnd = whole }
  end
  return actions
end

local function count_colliders(lines)
  local spheres, capsules = 0, 0
  for _, line in ipairs(lines) do
    for _, event in ipairs(line.colliderEvents) do
      if event.colliderType == "Capsule" then capsules = capsules + 1 else spheres = spheres + 1 end
    end
  end
  -- Only the states that overlap in a cross-fade hold their volumes at once.
  return { sphereCount = math.min(spheres, 4), capsuleCount = math.min(capsules, 6) }
end

local lines = action_events()
local space = space_actions()
for _, prefix in ipairs(ROSTER) do
  assets["ScriptableObjects/Parameter/Karinn/ActionData/karinn_" .. prefix .. "_action"] =
    { type = "ActionData::DataModel", actionEvents = lines, colliderInfo = count_colliders(lines) }
  assets["ScriptableObjects/Parameter/Karinn/CharacterSpace/karinn_" .. prefix .. "_space"] =
    { type = "KarinnPlayerCharacterSpaceData", actions = space }
end

return assets
