-- A new player plays the campaign's main route by touches alone, quests included, and each district's tries, relief,
-- TP and materials are printed. Arguments: bot=idle|average|expert, districts=FIRST-LAST, seed=N. Without them, the
-- first two districts at average, which must need no replay of a cleared stage.
local campaign = require "campaign"
local flows = require "flows"
local map = require "map"

local options = { bot = "average", districts = "1-2", seed = "1" }
for _, word in ipairs(arg) do
  local key, value = word:match "^(%w+)=(.+)$"
  assert(key and options[key], "unknown argument " .. word .. "; expected bot=, districts= or seed=")
  options[key] = value
end
local first, last = options.districts:match "^(%d)%-?(%d?)$"
first, last = assert(tonumber(first), "districts=FIRST-LAST"), tonumber(last) or tonumber(first)
local skill, seed = options.bot, tonumber(options.seed)
reseed(seed)

local shown = {}
local last_state
local function watch(now)
  if now.state ~= last_state then shown[now.state] = (shown[now.state] or 0) + 1 end
  last_state = now.state
end

local tallies = {}
tallies[first] = campaign.tally(first)
flows.first_run { skill = skill }
flows.to_home(watch)
if first > 1 then
  map.open_up_to(campaign.route(first, first)[1])
  map.reload()
  flows.to_home(watch)
  tallies[first] = campaign.tally(first)
end

print(("%s bot, districts %d to %d, seed %d"):format(skill, first, last, seed))
print(campaign.HEADER)
for _, id in ipairs(campaign.route(first, last)) do
  local area = slot(id).area
  if not tallies[area] then
    print(campaign.line(campaign.close(tallies[area - 1])))
    tallies[area] = campaign.tally(area)
  end
  if not slot(id).clear then campaign.play_slot(id, skill, tallies[area], watch) end
end
print(campaign.line(campaign.close(tallies[last])))

local next = slot(campaign.route(last, last)[#campaign.route(last, last)]).next
if next == 0 then
  assert(shown.Ending == 1, "the ending was not shown")
else
  assert(home().stage == next and home().area == last + 1, "the player did not go on to the next district")
end
