-- The crane-game bot. Each play it picks a prize, holds Right until the carriage is over it as seen from the front,
-- and Forward until it is there as seen from the side, releasing as a person would: early or late by its skill.
-- "idle" presses each button once, briefly; "average" aims roughly, and among prizes that look alike tells the
-- genuine ones from their shake only now and then; "expert" aims closely at the genuine prize that is easiest to grab.
local SKILLS = {
  idle = {},
  -- how far off the release may land (world units), the chance of knowing a genuine prize among lookalikes, and the
  -- pause before each hold (seconds)
  average = { miss = 0.06, knows = 0.1, think = { 0.4, 1.0 } },
  expert = { miss = 0.006, knows = 1, think = { 0.2, 0.4 } },
}
--- The prizes by their id: Pellow, Spudrelle, Squonk, SquonkFake, Glimbo, GlimboFake.
local NAMES = { [0] = "Pellow", "Spudrelle", "Squonk", "SquonkFake", "Glimbo", "GlimboFake" }
--- The carriage's travel: home and the far corner, the same in x and z.
local HOME, FAR = 0.225, -0.255
local GENUINE = { Pellow = true, Squonk = true, Glimbo = true }
--- The fakes that look like a genuine prize, and the one they look like.
local LOOKALIKE = { SquonkFake = "Squonk", GlimboFake = "Glimbo" }

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:find("Buttons/" .. name .. "/Button$") then return entry end
  end
end

local function carriage()
  local crane = inspect("QuestCraneGame::Stage::CraneTranslationController") or inspect("CraneTranslationController")
  local at = node(crane.path .. "/Carriage").position
  return at.x or at[1], at.z or at[3]
end

--- The prizes on the field: { id, x, y, z }, in the order of their paths.
local function prizes()
  local list, seen = {}, {}
  for _, prize in ipairs(inspect_all("Prize")) do
    local n = node(prize.path)
    if n and n.active and not seen[prize.path] then
      seen[prize.path] = true
      local at = n.position
      local x, y, z = at.x or at[1], at.y or at[2], at.z or at[3]
      if z > -1 and y > -0.1 then list[#list + 1] = { id = NAMES[prize.id] or prize.id, x = x, y = y, z = z, path = prize.path } end
    end
  end
  table.sort(list, function(a, b) return a.path < b.path end)
  return list
end

--- How hard a prize is to grab: by the walls, up on a stand (whose edge stops the arms), near the outlet's guard, or
--- tried in vain before.
local function difficulty(p, tries)
  local wall = math.max(math.abs(p.x), math.abs(p.z))
  local cost = math.max(0, wall - 0.2) * 10 + (p.y > 0.07 and 1 or 0) + (tries[p.path] or 0) * 0.6
  -- the carriage reaches from the far corner to home, over the outlet
  if p.x > HOME + 0.01 or p.z > HOME + 0.01 or p.x < FAR - 0.01 or p.z < FAR - 0.01 then cost = cost + 5 end
  if p.x > 0.12 and p.z > 0.12 then cost = cost + 2 end
  return cost
end

local function choose(s, list, tries)
  local best, best_cost
  for _, p in ipairs(list) do
    local genuine = GENUINE[p.id]
    local looks = LOOKALIKE[p.id] and true or genuine
    local believed
    if s.knows >= 1 then
      believed = genuine
    elseif LOOKALIKE[p.id] or p.id == "Squonk" or p.id == "Glimbo" then
      -- a lookalike: right about it only when the bot happens to catch its shake
      believed = (math.random() < s.knows) and genuine or looks
    else
      believed = genuine
    end
    if believed then
      local cost = difficulty(p, tries) + math.random() * 0.3
      if not best_cost or cost < best_cost then best, best_cost = p, cost end
    end
  end
  return best or list[math.random(#list)]
end

--- Holds a button until `arrived(x, z)` holds for the carriage, or the travel stops.
local function hold(name, arrived)
  local entry = wait_for(function() local found = button(name); return found and found.clickable and found end, 60,
    name .. " to be usable")
  touch(0, entry.x, entry.y)
  local last, still = nil, 0
  wait_for(function()
    local x, z = carriage()
    if arrived(x, z) then return true end
    local here = ("%.4f %.4f"):format(x, z)
    still = here == last and still + 1 or 0
    last = here
    return still > 20
  end, 20, name .. " to arrive")
  release(0)
end

local function tap_button(name)
  local entry = wait_for(function() local found = button(name); return found and found.clickable and found end, 60,
    name .. " to be usable")
  tap(entry)
end

return function(skill)
  local s = assert(SKILLS[skill], skill)
  -- The carriage runs on for about two ticks after the release of Right; the side view's Forward stops at once.
  local RIGHT_LEAD, FORWARD_LEAD = 0.12 / 60 * 2, 0
  local tries = {}
  local function think() wait(s.think[1] + math.random() * (s.think[2] - s.think[1])) end
  while quest() and not quest().result do
    -- A play waits for Right, or, when the bot takes over one that someone else has begun, for Forward.
    local state = wait_for(function()
      local q = quest()
      if not q or q.result then return "over" end
      return (q.state == "CraneMoveRight" or q.state == "CraneMoveForward") and q.state
    end, 120, "a play")
    if state == "over" then return end
    if skill == "idle" then
      wait(0.5)
      if state == "CraneMoveRight" then tap_button("Right") end
      tap_button("Forward")
    else
      local target, aim_z
      if state == "CraneMoveRight" then
        think()
        target = choose(s, prizes(), tries)
        tries[target.path] = (tries[target.path] or 0) + 1
        local aim_x = target.x + (math.random() * 2 - 1) * s.miss
        aim_z = target.z + (math.random() * 2 - 1) * s.miss
        hold("Right", function(x) return x <= aim_x + RIGHT_LEAD end)
        wait_for(function() local q = quest(); return not q or q.result or q.state == "CraneMoveForward" end, 60, "the side")
        if not quest() or quest().result then return end
      else
        -- The carriage is across already: the prize that it stands nearest above as seen from the front.
        local x = carriage()
        for _, p in ipairs(prizes()) do
          if not target or math.abs(p.x - x) < math.abs(target.x - x) then target = p end
        end
        aim_z = target and target.z + (math.random() * 2 - 1) * s.miss or FAR
      end
      think()
      hold("Forward", function(_, z) return z <= aim_z + FORWARD_LEAD end)
      if os.getenv("CRANE_BOT_LOG") and target then
        local x, z = carriage()
        print(("aim %s at %.3f %.3f, stopped at %.3f %.3f"):format(target.id, target.x, target.z, x, z))
      end
    end
    wait_for(function() local q = quest(); return not q or q.result or q.state ~= "CraneMoveForward" end, 60, "the drop")
  end
end
