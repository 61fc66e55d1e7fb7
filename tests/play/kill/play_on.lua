-- Plays on from whatever the user folder holds, until it is killed: the first area's stages in turn, then replays,
-- with trips to the background and to the options between them. tools/scripts/kill_at_random.sh kills it.
-- Argument: a file to which each stored result adds a line of what the save then holds, as kill/check_save.lua reads.
local flows = require "flows"
local progress = require "kill.progress"

local durable = assert(io.open(assert(arg[1], "the file of stored results"), "a"))
local SKILLS = { "expert", "expert", "average", "idle" }

--- Tells the harness where the game is, in case the kill comes now.
local function doing(what)
  io.stderr:write(("doing %s at tick %d\n"):format(what, stats().tick))
end

local function note()
  durable:write(progress.line(progress.now()), "\n")
  durable:flush()
end

local function pause_somewhere(idle)
  local roll = math.random(4)
  if roll == 1 then
    doing "a trip to the background"
    background()
    foreground()
  elseif roll == 2 or idle then
    doing "waiting on the map"
    wait(math.random() * 2)
  end
end

doing "start-up"
flows.to_home()
note()
--- The next stage of the first area, or one of its cleared races to play again; none once the map has left it.
local function next_stage()
  if home().area ~= 1 then return nil end
  if not slot(home().stage).clear then return home().stage end
  local cleared = {}
  for id = 101, 139 do
    if slot(id) and slot(id).clear and saved_stage(id).record >= 0 then cleared[#cleared + 1] = id end
  end
  return cleared[math.random(#cleared)]
end

while true do
  local id = next_stage()
  if id then
    local skill = SKILLS[math.random(#SKILLS)]
    doing(("stage %d at %s"):format(id, skill))
    flows.play_stage(id, skill)
    note()
  end
  pause_somewhere(id == nil)
end
