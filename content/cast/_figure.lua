-- Puts a member of the cast together: a skeleton, and the pieces that each bone carries.
local looks = require "cast._looks"
local p = require "cast._pieces"
local rig = require "lib.rig"
local toys = require "cast._toys"
local ball, box, tube, band = p.ball, p.box, p.tube, p.band

local HEAD = { 30, 27, 27 }
local FENCING_WHITE = "#F4F6FA"

--- The colours of each outfit; "normal" is the member's own.
local function wardrobe(member, outfit)
  local clothes = { coat = member.main, sleeves = member.main, hands = member.skin, trousers = member.trousers,
    shoes = member.trim, collar = member.trim }
  if member.toy then
    clothes.sleeves, clothes.hands, clothes.shoes = member.trousers, p.PAPER, member.trim
  elseif outfit == "swim" then
    clothes.sleeves, clothes.trousers, clothes.shoes, clothes.shorts = member.skin, member.skin, member.skin,
      member.main
  elseif outfit == "fencing" then
    clothes.coat, clothes.sleeves, clothes.trousers, clothes.hands = FENCING_WHITE, FENCING_WHITE, FENCING_WHITE,
      member.main
  elseif outfit == "dirt" then
    clothes.hands, clothes.pads = member.trim, member.trim
  end
  return clothes
end

local Figure = {}
Figure.__index = Figure

--- Hangs pieces on a bone. `o.scale` enlarges them and `o.at` shifts them; `o.layer` orders them in the pictures.
function Figure:attach(bone, list, o)
  self.groups[#self.groups + 1] = { bone = bone, pieces = p.flatten(list), scale = o.scale or 1,
    at = o.at or { 0, 0, 0 },
    layer = o.layer, is_head = o.is_head, tilt = o.tilt }
end

local function add_arm(figure, side, clothes)
  local name, thick = side.name, figure.member.toy and 3.2 or 4.5 * (figure.build.girth or 1) ^ 0.5
  local length = -figure.skeleton[name .. "ForeArm"].offset[2]
  local layer = figure.member.toy and 2 or 4
  local function bone()
    return tube({ { 0, 0, 0 }, { 0, -length, 0 } }, thick, clothes.sleeves, { joined = name .. "Arm" })
  end
  figure:attach(name .. "Arm", { bone() }, { layer = layer })
  figure:attach(name .. "ForeArm", { bone(), clothes.pads and ball({ 0, 0, -1.5 }, thick + 1.4, clothes.pads)
    or false },
    { layer = layer })
  figure:attach(name .. "Hand", { ball({ 0, 0, 0 }, figure.member.toy and 6.5 or thick + 1.7, clothes.hands) },
    { layer = 7 })
end

local function add_leg(figure, side, clothes)
  local name, legs = side.name, figure.build.legs or 1
  local thick = (legs > 2 or figure.member.toy) and 3.6 or 5 * (figure.build.girth or 1) ^ 0.5
  local length, sole = rig.THIGH * legs, -rig.ANKLE * legs
  local function bone(bottom)
    return tube({ { 0, 0, 0 }, { 0, bottom, 0 } }, thick, clothes.trousers, { joined = name .. "Leg" })
  end
  figure:attach(name .. "UpLeg", { bone(-length) }, { layer = 1 })
  figure:attach(name .. "Leg", { bone(-length),
    clothes.pads and ball({ 0, 0, 2 }, thick + 1.4, clothes.pads) or false }, { layer = 1 })
  figure:attach(name .. "Foot", {
    legs > 1.3 and bone(sole + 7) or false,
    tube({ { 0, sole + 6.2, -1 }, { 0, sole + 6.8, 8 } }, { 6.2, 7 }, clothes.shoes, { skew = 0.9 }),
  }, { layer = 1.5 })
end

local function add_wheels(figure)
  local drop = 13 - figure.skeleton.RotCenter.position[2]
  figure:attach("RotCenter", {
    tube({ { 0, 6, 0 }, { 0, drop, 0 } }, 4, p.BRASS), tube({ { -18, drop, 0 }, { 18, drop, 0 } }, 2.5, p.BRASS),
    p.pair(function(side)
      return { ball({ side * 18, drop, 0 }, { 6, 13, 13 }, figure.member.trim),
        ball({ side * 23, drop, 0 }, { 3, 5, 5 }, p.CORAL) }
    end),
  }, { layer = 1 })
end

local function add_key(figure, bone, at)
  figure.skeleton:add("Key", bone, at)
  figure:attach("Key", {
    tube({ { 0, 0, 2 }, { 0, 0, -14 } }, 2.6, p.BRASS, { skew = 1.9 }),
    p.pair(function(side)
      return { ball({ 0, side * 9, -15 }, { 3.4, 8.5, 8.5 }, p.BRASS, { skew = 1.9, flat = { 7.5, 7.5 } }) }
    end),
  }, { layer = 0 })
end

--- Each link has its bone at the origin of an anchor, and the next anchor as its tip.
local function add_spring(figure, spring, scale)
  local number, parent, from = #figure.springs // 2 + 1, spring.bone, { 0, 0, 0 }
  local function anchor(link)
    local point, name = spring[link], ("SpringAnchor%d_%d"):format(number, link)
    local offset = { (point[1] - from[1]) * scale, (point[2] - from[2]) * scale, (point[3] - from[3]) * scale }
    figure.skeleton:add(name, parent, offset)
    from = point
    return name, offset
  end
  local base = anchor(1)
  for link = 1, 2 do
    parent = ("Spring%d_%d"):format(number, link)
    figure.skeleton:add(parent, base, { 0, 0, 0 })
    local tip, reach = anchor(link + 1)
    local function radius(at) return (spring.radius[1] + (spring.radius[2] - spring.radius[1]) * at / 2) * scale end
    figure:attach(parent, {
      tube({ { 0, 0, 0 }, reach }, { radius(link - 1), radius(link) }, spring.color, { joined = "Spring" .. number }),
      link == 2 and spring.bobble and ball(reach, 4.8 * scale, spring.bobble) or false,
    }, { layer = 0.5, is_head = spring.bone == "Face" })
    table.insert(figure.springs, { bone = parent, tip = tip, reach = reach, depth = link })
    base = tip
  end
end

--- Open rims on a strap, which leave the eyes to be seen.
local function goggles(color)
  local strap = {}
  for step = 0, 8 do
    local angle = math.rad(42 + step * 34.5)
    strap[step + 1] = { 31.5 * math.sin(angle), -2, 29 * math.cos(angle) - 1 }
  end
  return { tube(strap, 2.2, color), p.pair(function(side)
    local rim = p.arc({ side * 10.8, -2.5 }, 9.4, 0, 360, 10)
    for _, point in ipairs(rim) do point[3] = 29 - point[1] ^ 2 / 55 end
    return tube(rim, 1.8, color)
  end) }
end

--- A cage of thin bars, which leaves the face to be seen.
local function fencing_mask()
  local bars = { tube(p.arc({ 0, -5, 15 }, 27, 150, 390, 10), 2.8, FENCING_WHITE) }
  for _, x in ipairs{ -17, -5.5, 5.5, 17 } do
    local bulge = 34 - x * x / 55
    bars[#bars + 1] = tube({ { x, 11, bulge - 5 }, { x, -6, bulge }, { x * 0.9, -21, bulge - 5 },
      { x * 0.8, -29 + x * x / 70, 16 } },
      0.55, "#8794AB", { plain = true, smooth = true, kept = true })
  end
  return bars
end

local function torso(figure, clothes, outfit)
  local girth, height = figure.build.girth or 1, 42 * (figure.build.torso or 1)
  local width, depth = 34 * girth, 27 * girth
  local list = { box({ 0, 0, 0 }, { width, height, depth }, clothes.coat, { round = 12 }) }
  if outfit == "swim" then
    for step = -1, 1 do
      list[#list + 1] = box({ 0, step * 8, 0 }, { width + 0.8, 3.6, depth + 0.8 }, figure.member.trim,
        { round = 12, plain = true, ring = true })
    end
  elseif outfit == "fencing" then
    list[2] = box({ 0, -6, 0 }, { width + 1, 5, depth + 1 }, figure.member.main, { round = 12, ring = true })
  else
    local bib = figure.member.main == p.PAPER and figure.member.trim or p.PAPER
    list[2] = box({ 0, -1, depth / 2 - 0.8 }, { 15, 15, 4 }, bib, { skew = 0.2, plain = true })
    table.insert(list, 2, box({ 0, -1, depth / 2 - 1.3 }, { 19, 19, 4 }, p.INK,
      { skew = 0.2, plain = true, round = 3 }))
  end
  return list, height, depth
end

local function dress_athlete(figure, clothes, outfit)
  local member, build = figure.member, figure.build
  local look, head, girth = looks[member.file](member), build.head or 1, build.girth or 1
  local coat, height, depth = torso(figure, clothes, outfit)
  local chest = { 0, height / 2 - 9, 0 }
  add_key(figure, "Spine1", { 0, chest[2] - 2, -depth / 2 })
  figure:attach("Hips", { ball({ 0, 1, 0 }, { 14.5 * girth, 8, 11 * girth }, clothes.shorts or clothes.trousers) },
    { layer = 1 })
  figure:attach("Spine1", { coat, outfit == "normal" and look.coat or false }, { at = chest, layer = 3 })
  if outfit ~= "swim" then
    figure:attach("Neck", { band(-5, 17 * girth ^ 0.6, 8, clothes.collar, { depth = 0.92 }) }, { layer = 5 })
  end
  figure:attach("Face", {
    member.hair and ball({ 0, 2, -5 }, { 31, 24, 24.5 }, member.hair, { back = true, skew = 0.2 }) or false,
    ball({ 0, 0, 0 }, HEAD, member.skin, { fine = true }),
  }, { scale = head, layer = 6, is_head = true })
  local gear = outfit == "fencing" and fencing_mask() or outfit ~= "normal" and goggles(member.trim)
  figure:attach("Face", { look.face or false, gear }, { scale = head, layer = 6.4, is_head = true })
  figure:attach("Face", look.hat or {}, { scale = head, layer = 6.6, is_head = true, tilt = -9 })
  figure.face = { radii = HEAD, scale = head }
  for _, spring in ipairs(look.springs or {}) do add_spring(figure, spring, spring.bone == "Face" and head or 1) end
end

local function dress_toy(figure, toy)
  add_key(figure, "Face", { 0, -4, -toy.back })
  figure:attach("Face", toy.body, { layer = 6, is_head = true })
  figure.face = { radii = toy.radii, front = toy.front, scale = 1 }
  for _, spring in ipairs(toy.springs or {}) do add_spring(figure, spring, 1) end
end

local function top_of(piece)
  if piece.kind == "ball" then return piece.at[2] + piece.radii[2] end
  if piece.kind == "box" then return piece.at[2] + piece.size[2] / 2 end
  if piece.kind == "disc" then return piece.at[2] + piece.radius end
  local top = -math.huge
  for _, point in ipairs(piece.points or piece.profile or piece.outline) do top = math.max(top, point[2]) end
  return piece.at[2] + top + (piece.points and piece.radius[2] or 0)
end

local function measure(figure)
  local top = 0
  for _, group in ipairs(figure.groups) do
    for _, piece in ipairs(group.pieces) do
      top = math.max(top, figure.skeleton[group.bone].position[2] + group.at[2] + top_of(piece) * group.scale)
    end
  end
  return top
end

--- The figure of a row of lib/cast.lua in an outfit: "normal", "swim", "fencing" or "dirt".
return function(member, outfit)
  outfit = outfit or "normal"
  local toy = member.toy and toys[member.file](member)
  local build = toy and { legs = member.build.legs, arms = 0.8, girth = 1.4, neck = 0, face = toy.below - 15,
    shoulder = { toy.side, toy.below - 17, 0 } } or member.build
  local figure = setmetatable({ member = member, build = build, skeleton = rig.skeleton(build), groups = {},
    springs = {} }, Figure)
  local clothes = wardrobe(member, outfit)
  for _, side in ipairs(rig.SIDES) do
    if not member.wheels then add_leg(figure, side, clothes) end
    add_arm(figure, side, clothes)
  end
  if member.wheels then add_wheels(figure) end
  if toy then dress_toy(figure, toy) else dress_athlete(figure, clothes, outfit) end
  figure.top = measure(figure)
  figure.scale = member.height / figure.top -- world units to its centimetre
  return figure
end
