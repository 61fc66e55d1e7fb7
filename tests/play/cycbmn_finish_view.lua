-- The BMX finish shots look across the winner at the stand beside the run-out, whichever side of the road he
-- finishes on, and keep on the road: the rider is steered hard against each wall for the last stretch, and every
-- tick of both shots is checked. Against the infield wall they swing round to his front, and are held at Mid to the
-- race's drawing budget, drawn every sixth tick in 450 x 800.
local flows, matches, results = require "flows", require "matches", require "results"

local X, Y, FULL = 375, 330, 160
local GOAL_STATE, LAST_STRETCH = 11, 0.9
--- The ticks after the cut in which the rider, just off the wall, may still be turned from the course.
local SETTLE = 15
local BUDGET = { draws = 150, triangles = 80000 }

local function flat(v) return { x = v.x, z = v.z } end
local function minus(a, b) return { x = a.x - b.x, z = a.z - b.z } end
local function dot(a, b) return a.x * b.x + a.z * b.z end

--- Where the current finish shot's eye is, or nil while neither is current.
local function finish_eye()
  for _, name in ipairs { "CycbmnCameraGoal2", "CycbmnCameraGoal" } do
    local camera = node(name)
    if camera and camera.active then return flat(camera.position), name end
  end
end

local function ride(course, side)
  matches.boot { sport = "Cycbmn", variation = course }
  matches.run_bot("expert", function() return inspect("CycbmnPlayer").m_CourseNormalizedTime > LAST_STRETCH end)
  touch(0, X, Y)
  step(2)
  touch(0, X + side * FULL, Y)
  wait_for(function() return inspect("CycbmnPlayer").m_CurrentState >= GOAL_STATE end, 20, "the goal")
  release(0)

  local stand = flat(node("GoalStand").position)
  local left, right = flat(node("GoalL").position), flat(node("GoalR").position)
  local across = minus(right, left)
  local shots, seen = 0, {}
  wait_for(function()
    local eye, name = finish_eye()
    if not eye then return shots > 0 end
    shots, seen[name] = shots + 1, true
    local rider = flat(inspect("CycbmnPlayer").position)
    local where = ("course %d, steered %s, %s"):format(course, side > 0 and "right" or "left", name)
    -- Straight ahead of a rider against the wall it looks back up the course, with the finish arch behind him.
    local view, to_stand = minus(rider, eye), minus(stand, rider)
    local facing = dot(view, to_stand) / math.sqrt(dot(view, view) * dot(to_stand, to_stand))
    assert(shots <= SETTLE or facing > -0.2, ("%s: the shot looks towards the stand (%.2f)"):format(where, facing))
    local t = dot(minus(eye, left), across) / dot(across, across)
    assert(t > 0.05 and t < 0.95, ("%s: the eye stands on the road (%.2f of the way across)"):format(where, t))
    if shots % 6 == 0 then
      draw_frame(450, 800)
      local frame = stats()
      assert(frame.draws <= BUDGET.draws and frame.triangles <= BUDGET.triangles,
        ("%s: %d draws and %d triangles, over the budget"):format(where, frame.draws, frame.triangles))
    end
    step()
    return false
  end, 20, "the finish shots")
  assert(seen.CycbmnCameraGoal2, "the second finish shot was shown")
  results.wait_for_buttons()
end

flows.to_title()
quality("Mid")
-- Right is the infield, where the wall runs close behind the finish shot; left is the stand's own side.
ride(1, 1)
ride(2, -1)
