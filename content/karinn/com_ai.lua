-- The computer fighters' reaction trees, one for each character from one source. A composite row's columns are
-- selection (0 first, 1 random by order), execution (0 one, 1 all), loop (0 off), then its condition: what is
-- compared (0 nothing, 1 my distance against a reach, 2 the distance between both, 3 an action, 4 a readiness,
-- 5 a status bit), how (0 <, 1 >, 2 <=, 3 >=, 4 =, 5 ~=), with what, and on whom (0 myself, 1 the opponent). A task
-- row queues one command: 1 kick, 2 punch, 3 grab, 4 special, 5 block, 6 charge, 7 step back, 8 step forward,
-- 9 walk back, 10 walk forward.
local assets = {}

local ACTION, READY, SPACE = 3, 4, 1
local LE, GE, EQ = 2, 3, 4
local ME, YOU = 0, 1
local KICK, PUNCH, GRAB, SPECIAL, BLOCK, CHARGE, STEP_BACK, STEP_FORWARD, WALK_BACK = 1, 2, 3, 4, 5, 6, 7, 8, 9
-- The opponent's actions as the tree sees them.
local FIRST_ATTACK, LAST_ATTACK, DAMAGE, GRABBING, BLOCK_STANDING = 1, 9, 11, 12, 16
local KICK0_REACH, GRAB_REACH = 1, 12
local READY_SPECIAL = 10

--- Builds the rows of a tree from nested tables: { name, when = { type, how, value, whom }, random = true,
--- weight = n, children } for a composite, { name, command, weight = n } for a task.
local function flatten(root)
  local rows, next_id = {}, 1
  local function add(node, parent, order)
    local id = next_id
    next_id = next_id + 1
    if node.command then
      rows[#rows + 1] = { id = id, parentId = parent, order = order, nodeType = "Task", name = node[1],
        parameters = { tostring(node.command) } }
      return
    end
    local when = node.when or { 0, 0, 0, 0 }
    rows[#rows + 1] = { id = id, parentId = parent, order = order, nodeType = "Composite", name = node[1],
      parameters = { node.random and "1" or "0", "0", "0", tostring(when[1]), tostring(when[2]),
        tostring(when[3]), tostring(when[4]) } }
    for index, child in ipairs(node) do
      if type(child) == "table" then add(child, id, node.random and (child.weight or 1) or index) end
    end
  end
  add(root, 0, 0)
  return rows
end

--- One character's reactions; `style` weighs its answers to an attack and its taste for throws.
local function tree(style)
  return flatten { "root",
    -- A grab in progress is broken by the quicker punch.
    { "break the grab", when = { ACTION, EQ, GRABBING, YOU },
      { "punch", command = PUNCH } },
    -- An opponent reeling from a blow takes the next of the chain.
    { "chain", when = { ACTION, EQ, DAMAGE, YOU }, random = true,
      { "kick", command = KICK, weight = style.chainKick },
      { "punch", command = PUNCH, weight = style.chainPunch } },
    -- Under attack and within the opponent's kick: block, back off, or trade.
    { "attacked", when = { ACTION, GE, FIRST_ATTACK, YOU },
      { "attacking", when = { ACTION, LE, LAST_ATTACK, YOU },
        { "within reach", when = { SPACE, LE, KICK0_REACH, YOU }, random = true,
          { "block", command = BLOCK, weight = style.block },
          { "step back", command = STEP_BACK, weight = style.step },
          { "walk back", command = WALK_BACK, weight = style.walk },
          { "trade", command = PUNCH, weight = style.trade } } } },
    -- A fighter who hides behind a block is thrown.
    { "blocker", when = { ACTION, EQ, BLOCK_STANDING, YOU },
      { "within grab", when = { SPACE, LE, GRAB_REACH, ME }, random = true,
        { "grab", command = GRAB, weight = style.grab },
        { "charge", command = CHARGE, weight = style.charge } } },
    -- The special goes as soon as the gauge allows and the opponent is near.
    { "special ready", when = { READY, EQ, READY_SPECIAL, ME },
      { "within kick", when = { SPACE, LE, KICK0_REACH, ME },
        { "special", command = SPECIAL } } },
    -- Otherwise, close in now and then.
    { "open", random = true,
      { "step in", command = STEP_FORWARD, weight = 1 } },
  }
end

local styles = {
  tav = { chainKick = 3, chainPunch = 3, block = 8, step = 2, walk = 1, trade = 1, grab = 3, charge = 1 },
  brg = { chainKick = 2, chainPunch = 4, block = 10, step = 1, walk = 1, trade = 2, grab = 4, charge = 2 },
  gra = { chainKick = 3, chainPunch = 3, block = 8, step = 1, walk = 2, trade = 1, grab = 5, charge = 1 },
  das = { chainKick = 5, chainPunch = 2, block = 6, step = 3, walk = 1, trade = 1, grab = 2, charge = 2 },
  mor = { chainKick = 3, chainPunch = 4, block = 10, step = 1, walk = 1, trade = 2, grab = 4, charge = 2 },
  ost = { chainKick = 4, chainPunch = 2, block = 6, step = 3, walk = 2, trade = 1, grab = 3, charge = 1 },
}

for _, prefix in ipairs { "tav", "brg", "gra", "das", "mor", "ost" } do
  assets["ScriptableObjects/Parameter/Karinn/ComAI/karinn_" .. prefix .. "_com"] =
    { type = "BehaviorTree::DataModel", nodes = tree(styles[prefix]) }
end

return assets
