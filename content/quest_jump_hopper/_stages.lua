-- The climb's stages, generated: a column of clouds from a full-width cloud at the bottom up to the goal, with
-- springs and walking tin toys among them. Each stage is proved climbable by the jumper's own motion: every cloud is
-- within reach of the one below it, higher than a bounce can carry past and near enough sideways to steer to, so
-- a cloud can always be reached from the one under it, whatever the level.
local stages = {}

stages.DT = 1 / 60
stages.GRAVITY = -9.81
stages.LIMIT_DOWN_SPEED = -4

--- The jumper's tuning, as its player data holds it.
stages.JUMPER = {
  jump_power = 1, down_speed = 1.4, horizontal_speed = 40, up_resistance = 0.35, horizontal_resistance = 5,
}
--- The cloud kinds: half the width of the top, the bounce, and whether it breaks.
stages.CLOUDS = {
  wide = { width = 12, power = 13 }, large = { width = 4.2, power = 13 }, medium = { width = 3.2, power = 13 },
  small = { width = 2.4, power = 13 }, thin = { width = 3.2, power = 13, breaks = true },
}
stages.CLOUD_HEIGHT = 0.5
stages.SPRING_POWER = 22

--- The height that a bounce of `impulse` rises, and the seconds until it has fallen back `drop` below where it began,
--- by the fixed step of the jumper's motion.
function stages.flight(impulse, drop)
  local m = stages.JUMPER
  local y, vy, t, apex = 0, impulse, 0, 0
  while true do
    local acc = stages.GRAVITY * m.down_speed
    if vy > 0 then acc = acc - m.up_resistance * vy end
    vy = math.max(vy + acc * stages.DT, stages.LIMIT_DOWN_SPEED)
    y, t = y + vy * stages.DT, t + stages.DT
    apex = math.max(apex, y)
    if vy < 0 and y <= -drop then return apex, t end
    if t > 30 then error("a flight that never ends") end
  end
end

--- How far sideways the jumper gets in `seconds` from rest at a full slide.
function stages.reach(seconds)
  local m = stages.JUMPER
  local x, vx, t = 0, 0, 0
  while t < seconds do
    local acc = m.horizontal_speed - m.horizontal_resistance * vx
    vx = vx + acc * stages.DT
    x, t = x + vx * stages.DT, t + stages.DT
  end
  return x
end

--- A small seeded generator, so that a stage is the same on every cook.
local function dice(seed)
  local state = seed * 2654435761 % 4294967296
  return function(a, b)
    state = (state * 1103515245 + 12345) % 2147483648
    local u = state / 2147483648
    return a + (b - a) * u
  end
end

--- { seed, goal, wall, gap = { min, max }, kinds = { name, ... }, thin = share, enemies = share, springs = every n,
--- steps = share }. The chain of clouds is proved climbable; `steps` adds a cloud halfway up that share of its gaps,
--- off to one side, so that a careful climber takes every gap at a bounce and a hasty one in two.
--- Returns the list of clouds { kind, x, y, enemy } and springs { x, y }, bottom first.
function stages.generate(o)
  local roll = dice(o.seed)
  local apex = stages.flight(stages.CLOUDS.medium.power * stages.JUMPER.jump_power, 0)
  local clouds = { { kind = "wide", x = 0, y = 1 } }
  local springs, steps = {}, {}
  local half = o.wall / 2
  local x, y, index = 0, 1, 0
  while y < o.goal - 1 do
    index = index + 1
    local dy = roll(o.gap[1], o.gap[2])
    assert(dy < apex - 0.4, "a gap no bounce can rise")
    local kind = o.kinds[1 + math.floor(roll(0, #o.kinds - 0.001))]
    local width = stages.CLOUDS[kind].width
    -- Sideways, as far as the rise and most of the fall leave time to steer.
    local _, seconds = stages.flight(stages.CLOUDS[kind].power, 0)
    local most = math.min(stages.reach(seconds * 0.6), half - width / 2)
    local dx = roll(1.2, math.max(1.3, most)) * (roll(0, 1) < 0.5 and -1 or 1)
    local nx = x + dx
    if math.abs(nx) > half - width / 2 then nx = x - dx end
    nx = math.max(-(half - width / 2), math.min(half - width / 2, nx))
    if o.steps and roll(0, 1) < o.steps and dy > 2.6 then
      local mid = o.kinds[1 + math.floor(roll(0, #o.kinds - 0.001))]
      local room = half - stages.CLOUDS[mid].width / 2
      local side = x > 0 and -1 or 1
      steps[#steps + 1] = { kind = mid, x = side * roll(room * 0.4, room), y = y + dy / 2 }
    end
    y = math.min(y + dy, o.goal - 1)
    x = nx
    local thin = roll(0, 1) < (o.thin or 0)
    local cloud = { kind = thin and "thin" or kind, x = x, y = y }
    if not thin and width >= 3 and roll(0, 1) < (o.enemies or 0) then cloud.enemy = roll(0, 1) < 0.5 and "Left" or "Right" end
    clouds[#clouds + 1] = cloud
    if o.springs and index % o.springs == 0 then
      local sx = x > 0 and x - width / 2 - 1.2 or x + width / 2 + 1.2
      if math.abs(sx) < half - 0.5 then springs[#springs + 1] = { x = sx, y = y + 0.3 } end
    end
  end
  stages.check(clouds, o)
  for _, step in ipairs(steps) do clouds[#clouds + 1] = step end
  return clouds, springs
end

--- Fails the cook unless each cloud can be reached from the one below it.
function stages.check(clouds, o)
  for i = 2, #clouds do
    local below, above = clouds[i - 1], clouds[i]
    local apex, seconds = stages.flight(stages.CLOUDS[below.kind].power * stages.JUMPER.jump_power, 0)
    local rise = above.y - below.y
    assert(rise < apex - 0.3, ("stage %d: cloud %d is %.2f above the last, a bounce rises %.2f"):format(o.seed, i, rise, apex))
    local gap = math.max(0, math.abs(above.x - below.x) - stages.CLOUDS[above.kind].width / 2)
    assert(gap <= stages.reach(seconds), ("stage %d: cloud %d is %.2f aside"):format(o.seed, i, gap))
  end
end

--- The flyer's tuning, as its player data holds it.
stages.FLYER = { base_min = 1.2, base_max = 4, horizontal_speed = 12, ring = 0.5, cloud = 1.3, beam = 1.3 }

--- A flight: bands of things every `band` units up to the goal, drawn from `mix` ({ kind = weight }): a cloud bank
--- with a way through, a column of rings, a patrolling toy, a dash ring, a laser from one side, a fake spring.
--- Every band leaves a way through at least `way` wide, so the climb can always be flown clean.
--- { seed, goal, wall, band, way, mix } returns { kind, x, y, ... } records, bottom first.
function stages.flight_plan(o)
  local roll = dice(o.seed)
  local half = o.wall / 2
  local names, total = {}, 0
  for name, weight in pairs(o.mix) do names[#names + 1] = name; total = total + weight end
  table.sort(names)
  local function draw()
    local at = roll(0, total)
    for _, name in ipairs(names) do
      at = at - o.mix[name]
      if at <= 0 then return name end
    end
    return names[#names]
  end
  local items = {}
  local y = 8
  while y < o.goal - 4 do
    local kind = draw()
    local gap = roll(-half + o.way / 2 + 0.5, half - o.way / 2 - 0.5)
    if kind == "clouds" then
      -- Clouds across the band but for a gap.
      local x = -half + 1.1
      while x < half - 1 do
        if math.abs(x - gap) > o.way / 2 + 1.1 then items[#items + 1] = { kind = "obstacle", x = x, y = y + roll(-0.3, 0.3) } end
        x = x + 2.2
      end
    elseif kind == "rings" then
      for i = 0, 2 do items[#items + 1] = { kind = "ring", x = gap, y = y + i * 1.2 } end
    elseif kind == "enemy" then
      local from = roll(0, 1) < 0.5 and -half + 1 or half - 1
      items[#items + 1] = { kind = "enemy", x = from, y = y, target = { -from * 2 * roll(0.6, 0.9), 0, 0 } }
    elseif kind == "dash" then
      items[#items + 1] = { kind = "dash", x = gap, y = y }
      items[#items + 1] = { kind = "obstacle", x = gap > 0 and gap - 3 or gap + 3, y = y + 1 }
    elseif kind == "laser" then
      local side = gap > 0 and -1 or 1
      items[#items + 1] = { kind = "laser", x = side * (half - 0.3), y = y, target = { -side * (o.wall - o.way - 1.5), 0, 0 } }
    elseif kind == "bumper" then
      items[#items + 1] = { kind = "bumper", x = gap > 0 and gap - 2.5 or gap + 2.5, y = y, rotation = gap > 0 and -60 or 60 }
    end
    y = y + o.band + roll(0, o.band * 0.4)
  end
  return items
end

return stages
