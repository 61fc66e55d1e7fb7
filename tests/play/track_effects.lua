-- The user's runner stays in sight through its own effects and the touches'. In the 400 m's last spurt, where the taps
-- come fastest and last longest, the tap's ring and stars and the aura round the runner leave its legs to be seen; in
-- the hurdles the burst and the streamers of a special landing dash leave its body to be seen. Measured on the pixels
-- of the runner's box on the screen, drawn with and without each effect.
local covering, flows, part, track = require "covering", require "flows", require "parts", require "bots.track"

--- The child of `path` whose name `pattern` finds and that is active, or nil.
local function active_child(path, pattern)
  for _, child in ipairs(node(path).children) do
    local name = type(child) == "table" and child.name or child
    if name:find(pattern) and node(path .. "/" .. name).active then return path .. "/" .. name end
  end
end

--- A pixel counts as covered when an effect changes its three channels by more than this together.
local CHANGED = 60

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

--- The path of the runner's effect whose name holds `name`.
local function effect_of(runner, name)
  for _, effect in ipairs(inspect_all "EffectComponent") do
    if effect.path:find(runner.path, 1, true) == 1 and effect.path:find(name, 1, true) then return effect.path end
  end
end

--- Asserts that each effect covers at most its share, on average over the looks.
local function hold(sums, looks, most, where)
  for name, share in pairs(most) do
    local mean = sums[name] / looks
    print(("the runner's %s: %.1f%% under the %s"):format(where, 100 * mean, name))
    assert(mean <= share, ("the runner's %s: %.0f%% under the %s"):format(where, 100 * mean, name))
  end
  for _, fault in ipairs(faults()) do error(fault) end
end

flows.to_title()

--- The runner's streak while it shows, or nil.
local function trail_of(runner) return active_child(runner.path .. "/bone_root", "^Trails") end

--- Asserts that the streak showed on at least `least` pixels of the screen, on average over the looks.
local function hold_shown(sum, looks, least, where)
  local mean = sum // math.max(looks, 1)
  print(("the streak in %s: %d pixels"):format(where, mean))
  assert(looks > 0 and mean >= least, ("the streak in %s shows on only %d pixels"):format(where, mean))
end

part("spurt", function()
  -- Before they were mended, the touches covered some 27% of the legs' box and the aura some 35%. The streak, seen
  -- here from the side, shows plainly behind him: its two lines at his arms and legs change some 43,000 pixels, where
  -- one band from his back changed some 39,000.
  local MOST, EVERY, SHOWN, SHOWN_EVERY = { touch = 0.1, aura = 0.2 }, 4, 25000, 24
  local sums, looks, ticks, shown, shown_looks = { touch = 0, aura = 0 }, 0, 0, 0, 0
  flows.play_match{ sport = "Ath40n", skill = "expert", watch = function()
    local runner = track.runner()
    if runner.state ~= "LastSpurt" or runner.finished then return end
    ticks = ticks + 1
    local trail = ticks % SHOWN_EVERY == 0 and trail_of(runner)
    if trail then shown, shown_looks = shown + covering.shown(trail), shown_looks + 1 end
    if ticks % EVERY ~= 0 then return end
    local hips = runner.path .. "/bone_root/RotCenter/Hips"
    local legs = union(screen_box(hips .. "/LeftUpLeg"), screen_box(hips .. "/RightUpLeg"))
    local aura = effect_of(runner, "_aura_")
    assert(legs and aura, "the runner's legs and aura are on the screen in the spurt")
    sums.touch = sums.touch + covered(legs, "First/TouchEffectOrganizer")
    sums.aura = sums.aura + covered(legs, aura)
    looks = looks + 1
  end }
  assert(looks >= 100, "the spurt was looked at only " .. looks .. " times")
  hold(sums, looks, MOST, "legs in the last spurt")
  hold_shown(shown, shown_looks, SHOWN, "the last spurt")
end)

part("landing", function()
  -- Over the first ticks of each burst, where it is thickest, and seen from behind; before they were mended, the burst
  -- covered some 11% of the body's box and the streamers some 19%. The trail and the streamers are also measured on his
  -- own pixels through the whole burst: the streak that every sport's athletes share, one band from his waist, ran
  -- down over his back and legs and covered some 19% of him, where its two lines, which begin a little behind his
  -- back and pass beside him, cover some 2%; the special form's whirl, which rose through it, some 11%, where the whirl
  -- round its tip and the streamers cover under 1%. The streak still shows plainly, on some 57,000 pixels once grown.
  local MOST, FIRST, WHOLE, EVERY = { burst = 0.05, streamers = 0.08 }, 12, { trail = 0.08, streamers = 0.08 }, 4
  local SHOWN, GROWN = 30000, 20
  local sums, looks, bursts, since, streak_pixels, streak_looks = { burst = 0, streamers = 0 }, 0, 0, nil, 0, 0
  local whole, seen = { trail = 0, streamers = 0 }, 0
  flows.play_match{ sport = "Athhun", special = true, skill = "expert", watch = function()
    local runner = track.runner()
    local burst = runner.state == "LandDash" and effect_of(runner, "_landing00")
    local streamers = burst and (effect_of(runner, "_spform_") or effect_of(runner, "_spdash_"))
    local shown = burst and screen_box(burst)
    if shown and not since then bursts = bursts + 1 end
    since = shown and (since or 0) + 1 or nil
    if not since then return end
    -- A special dash may turn the runner into its special form, which stands in for its figure.
    local form = active_child(runner.path, "_spform$")
    local figure = form or runner.path
    local streak = trail_of(runner)
    if streak and since == GROWN then
      streak_pixels, streak_looks = streak_pixels + covering.shown(streak), streak_looks + 1
    end
    local trail = since % EVERY == 0 and covering.share(figure, streak, form)
    if trail then
      whole.trail, whole.streamers = whole.trail + trail, whole.streamers + (covering.share(figure, streamers, form) or 0)
      seen = seen + 1
    end
    if since > FIRST then return end
    local body = screen_box(form or runner.path .. "/bone_root/RotCenter/Hips")
    if not body then return end
    sums.burst = sums.burst + covered(body, burst)
    sums.streamers = sums.streamers + covered(body, streamers)
    looks = looks + 1
  end }
  assert(bursts >= 5 and looks >= bursts * FIRST * 0.8, ("the bursts were looked at %d times in %d"):format(looks, bursts))
  hold(sums, looks, MOST, "body in a special landing dash")
  assert(seen >= bursts * 3, ("the whole bursts were looked at %d times in %d"):format(seen, bursts))
  hold(whole, seen, WHOLE, "pixels in a special landing dash")
  hold_shown(streak_pixels, streak_looks, SHOWN, "a special landing dash")
end)
