-- The computer fencers' trees. A composite row's columns are selection (0 in order, 1 by weight), execution (0 one
-- child), loop, then its condition: what it measures, how it compares, with what, and on whom (0 itself, 1 the
-- user). A task's columns are its command (an input bit's number) and a duration. Each character leans its own way:
-- `lunge`, `jump`, `counter` and `wary` weigh its choices when in reach and out of it; `hold`, when given, weighs the
-- feint in reach apart from the one out of it.
local assets = {}

local COMMAND = { None = 0, Repost = 1, Forward = 2, Back = 3, AttackHigh = 4, AttackJump = 6, AttackStep = 7, Guard = 8,
  CounterGuard = 9, CounterAttack = 10 }
local MEASURE = { None = 0, AttackRange = 1, Distance = 2, State = 3, Gauge = 4, NearLineOut = 5, CanAttackHigh = 6,
  CanGuard = 10, True = 12 }
local STATE = { AttackHigh = 3, AttackJump = 5, AttackStep = 6, BeParade = 8 }

local function tree(style)
  local nodes, next_id = {}, 1
  local function add(parent, order, name, parameters, task)
    local id = next_id
    next_id = next_id + 1
    nodes[#nodes + 1] = { id = id, parentId = parent, order = order, name = name, parameters = parameters,
      nodeType = task and "Task" or "Composite" }
    return id
  end
  local function composite(parent, order, name, random, measure, comparison, value, target)
    return add(parent, order, name, { random and "1" or "0", "0", "0", tostring(measure), tostring(comparison or 0),
      tostring(value or 0), tostring(target or 0) })
  end
  local function task(parent, order, name, command, duration)
    return add(parent, order, name, { tostring(COMMAND[command]), tostring(duration or 0) }, true)
  end

  local root = composite(0, 1, "root", false, MEASURE.None)
  -- A reeling opponent is answered at once.
  local repost = composite(root, 1, "repost", false, MEASURE.State, 0, STATE.BeParade, 1)
  task(repost, 1, "riposte", "Repost")
  -- A lunge on the way is met with the guard.
  for order, state in ipairs { STATE.AttackHigh, STATE.AttackStep } do
    local defend = composite(root, 1 + order, "defend", false, MEASURE.State, 0, state, 1)
    local guard = composite(defend, 1, "can guard", false, MEASURE.CanGuard, 0, 0, 0)
    task(guard, 1, "guard", "Guard", 0.7)
  end
  local reach = composite(root, 4, "in reach", false, MEASURE.AttackRange, 0, 0, 0)
  local ready = composite(reach, 1, "can lunge", true, MEASURE.CanAttackHigh, 0, 0, 0)
  task(ready, style.lunge, "lunge", "AttackHigh")
  task(ready, style.jump, "jump", "AttackJump")
  task(ready, style.counter, "counter", "CounterAttack", 1.5)
  if (style.hold or style.wary) > 0 then task(ready, style.hold or style.wary, "hold", "CounterGuard", 1.2) end
  local tired = composite(reach, 2, "tired", true, MEASURE.True)
  task(tired, 2, "back off", "Back", 0.25)
  task(tired, 1, "wait", "None")
  local away = composite(root, 5, "out of reach", true, MEASURE.True)
  task(away, 5, "close in", "Forward", 0.12)
  task(away, style.wary, "feint", "CounterGuard", 1.2)
  task(away, 1, "wait", "None")
  return { type = "BehaviorTree::DataModel", nodes = nodes }
end

local STYLES = {
  tav = { lunge = 10, jump = 1, counter = 1, wary = 1, hold = 0 },
  brg = { lunge = 8, jump = 1, counter = 1, wary = 1 },
  gra = { lunge = 6, jump = 2, counter = 1, wary = 2, hold = 0 },
  jex = { lunge = 6, jump = 1, counter = 3, wary = 2 },
  taz = { lunge = 7, jump = 1, counter = 2, wary = 1 },
}
for _, prefix in ipairs { "tav", "brg", "gra", "jex", "taz" } do
  assets["Parameter/Fenein/ComAI/fenein_" .. prefix .. "_com"] = tree(STYLES[prefix])
end

return assets
