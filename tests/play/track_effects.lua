-- The user's runner stays in sight through its own effects and the touches' in the 400 m's last spurt, where the
-- taps come fastest and last longest: the tap's ring and stars and the aura round the runner leave its legs to be seen.
-- Measured on the pixels of the legs' box on the screen, drawn with and without each effect.
local flows, track = require "flows", require "bots.track"

--- A pixel counts as covered when an effect changes its three channels by more than this together.
local CHANGED = 60
--- The most of the legs' box that each may cover, on average over the spurt; before they were mended, the touches
--- covered some 26% and the aura some 35%.
local MOST = { touch = 0.1, aura = 0.2 }
--- A look every so many ticks of the spurt.
local EVERY = 4

--- The screen box round two boxes.
local function union(a, b)
  if not (a and b) then return a or b end
  local left, bottom = math.min(a.x - a.w / 2, b.x - b.w / 2), math.min(a.y - a.h / 2, b.y - b.h / 2)
  local right, top = math.max(a.x + a.w / 2, b.x + b.w / 2), math.max(a.y + a.h / 2, b.y + b.h / 2)
  return { x = (left + right) / 2, y = (bottom + top) / 2, w = right - left, h = top - bottom }
end

--- The share of the box's pixels that what is drawn at and below `path` covers.
local function covered(box, path)
  local drawn = screen_pixels(box, path)
  if not drawn then return 0 end
  local changed = 0
  for at = 1, #drawn.rgb, 3 do
    local r1, g1, b1 = drawn.rgb:byte(at, at + 2)
    local r2, g2, b2 = drawn.behind:byte(at, at + 2)
    if math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > CHANGED then changed = changed + 1 end
  end
  return changed / (#drawn.rgb / 3)
end

local function aura_of(runner)
  for _, effect in ipairs(inspect_all "EffectComponent") do
    if effect.path:find(runner.path, 1, true) == 1 and effect.path:find "_aura_" then return effect.path end
  end
end

flows.to_title()
local sums, looks, ticks = { touch = 0, aura = 0 }, 0, 0
flows.play_match{ sport = "Ath40n", skill = "expert", watch = function()
  local runner = track.runner()
  if runner.state ~= "LastSpurt" or runner.finished then return end
  ticks = ticks + 1
  if ticks % EVERY ~= 0 then return end
  local hips = runner.path .. "/bone_root/RotCenter/Hips"
  local legs = union(screen_box(hips .. "/LeftUpLeg"), screen_box(hips .. "/RightUpLeg"))
  local aura = aura_of(runner)
  assert(legs and aura, "the runner's legs and aura are on the screen in the spurt")
  sums.touch = sums.touch + covered(legs, "First/TouchEffectOrganizer")
  sums.aura = sums.aura + covered(legs, aura)
  looks = looks + 1
end }
assert(looks >= 100, "the spurt was looked at only " .. looks .. " times")
for name, most in pairs(MOST) do
  local share = sums[name] / looks
  print(("the %s covers %.1f%% of the legs in the spurt"):format(name, 100 * share))
  assert(share <= most, ("the %s covers %.0f%% of the runner's legs in the last spurt"):format(name, 100 * share))
end
for _, fault in ipairs(faults()) do error(fault) end
