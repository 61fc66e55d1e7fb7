-- The line-defence bot. It watches the robots coming down the three lanes and taps the lane of the one that will reach
-- the line first; when several are close at once it holds a finger down until the charge is full and lets go for the
-- special. "idle" never touches, "average" reacts late, sometimes taps the wrong lane and charges only when robots
-- crowd it, "expert" reacts quickly and charges whenever it pays.
local SKILLS = {
  idle = { idle = true },
  -- Human reaction times and slips; it mostly looks at the nearest robot alone.
  average = { react = { 0.45, 0.8 }, slip = 0.15, crowd = 3, crowd_reach = 0.9, safe_reach = 0.45,
    hold_extra = { 0.1, 0.35 }, lookahead = 0.0 },
  expert = { react = { 0.12, 0.2 }, slip = 0, crowd = 3, crowd_reach = 1.6, safe_reach = 0.85, hold_extra = { 0.03, 0.06 },
    lookahead = 0.15 },
}
local LANES = { "Left", "Center", "Right" }

local function between(range) return range[1] + math.random() * (range[2] - range[1]) end

--- The line ends of the lanes on the screen, and where the line lies in the world.
local function lane_points()
  local points = {}
  for i, name in ipairs(LANES) do
    local to = node(name .. "To")
    points[i] = { x = to.x, y = to.y + 80, z = to.position.z }
  end
  return points
end

--- How much faster than a walker each kind comes, to judge which robot reaches the line first.
local PACE = { trundlor = 1, bunzel = 1.4 }

--- The robots still to be stopped, each with its lane (1..3), its distance from the line and how soon it comes
--- (its distance over its kind's pace), soonest first.
local function threats(line_z)
  local list = {}
  for _, enemy in ipairs(inspect_all("QuestLineDefense::EnemyCharacter")) do
    local at = node(enemy.path)
    if at and at.active and enemy.m_HitPoint > 0 and not enemy.m_IsFinishedPlaying then
      local distance = at.position.z - line_z
      local pace = enemy.path:find("bunzel") and PACE.bunzel or PACE.trundlor
      if distance < 2.6 then
        list[#list + 1] = { lane = enemy.m_LaneId + 1, distance = distance, soon = distance / pace }
      end
    end
  end
  table.sort(list, function(a, b) return a.soon < b.soon end)
  return list
end

local function player_lane()
  local player = inspect("QuestLineDefense::PlayerCharacter")
  return player and player.m_LaneId + 1 or 2
end

local function playing()
  local q = quest()
  return q and not q.result and q.state == "Play"
end

--- The lane that most needs the defender: the nearest robot's, unless another lane's comes within `lookahead` of it
--- and has more robots near.
local function wanted_lane(list, lookahead)
  local first = list[1]
  if not first then return nil end
  local best, best_score = first.lane, -1
  for lane = 1, 3 do
    local score, soonest = 0, nil
    for _, t in ipairs(list) do
      if t.lane == lane then
        soonest = soonest or t.soon
        if t.soon < first.soon + 0.5 then score = score + 1 end
      end
    end
    if soonest and soonest <= first.soon + lookahead and score > best_score then best, best_score = lane, score end
  end
  return best
end

return function(skill)
  local s = assert(SKILLS[skill], skill)
  if s.idle then
    while quest() and not quest().result do wait(0.5) end
    return
  end
  wait_for(function() return quest() and (quest().result or quest().state == "Play") end, 60, "the play")
  local points = lane_points()
  local line_z = points[2].z
  while quest() and not quest().result do
    if not playing() then
      step()
    else
      local list = threats(line_z)
      local near, lanes_near, spread = 0, {}, 0
      for _, t in ipairs(list) do
        if t.soon < s.crowd_reach then
          near = near + 1
          if not lanes_near[t.lane] then spread = spread + 1 end
          lanes_near[t.lane] = true
        end
      end
      if near >= s.crowd and spread >= 2 and list[1].soon > s.safe_reach then
        -- Hold on the current lane until the charge is full, then let go.
        local point = points[player_lane()]
        touch(0, point.x, point.y)
        wait(0.95 + between(s.hold_extra))
        release(0)
        step()
        wait(0.5)
      else
        local lane = wanted_lane(list, s.lookahead)
        if lane and lane ~= player_lane() then
          wait(between(s.react))
          if not playing() then goto continue end
          lane = wanted_lane(threats(line_z), s.lookahead) or lane
          if math.random() < s.slip then lane = (lane % 3) + 1 end
          if lane ~= player_lane() then tap(points[lane].x, points[lane].y) end
        end
        step()
      end
    end
    ::continue::
  end
end
