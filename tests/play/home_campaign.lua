-- The whole campaign with its clears stored directly: every slot opens in turn, and everything is shown once.
local flows = require "flows"
local map = require "map"

local shown, stories, learned = {}, {}, {}
local last_state, last_story
local POPUP = "UIHomeWindowGetSpActionPopup/Window/"

local function watch(now)
  if now.state ~= last_state then shown[now.state] = (shown[now.state] or 0) + 1 end
  local story = now.state == "Story" and now.story or nil
  if story and story ~= last_story then stories[story] = (stories[story] or 0) + 1 end
  last_state, last_story = now.state, story
  local sport = now.state == "UnlockSpAction" and flows.text_of(POPUP .. "Bottom/Sports")
  if sport and sport ~= "" then learned[sport] = flows.text_of(POPUP .. "Message") end
end

local function clear(id)
  assert(slot(id).open, id .. " is still closed")
  flows.go_to(id, watch)
  -- For the story before the stage.
  if not slot(id).locked then map.start(watch) end
  wait_for(function() return not select(2, sequence()) end, 30, "the stage's first screen")
  store_clear(id)
  map.reload()
  local before = shown.ClearStageAndQuestBefore or 0
  flows.to_home(watch)
  assert(shown.ClearStageAndQuestBefore == before + 1, "the clear of " .. id .. " was not celebrated")
  local expected = slot(id).next ~= 0 and slot(slot(id).next).open and slot(id).next or id
  assert(home().stage == expected, ("after %d the player stands on %d"):format(id, home().stage))
end

admit_all_events()
map.skip_first_match()
flows.to_home(watch)

for area = 1, 7 do
  for id = area * 100 + 1, area * 100 + 39 do
    if slot(id) and not slot(id).clear then clear(id) end
  end
end

local times = {
  FirstClear = 1, PrologueCamera = 1, MordaxAttack = 1, Comic = 1, BadgeAndAliasExplain = 1, SpActionExplain = 1,
  CharacterSelectExplain = 1, TpBoost0Explain = 1, AreaProgressWindow = 1, Ending = 1, ClearAreaBefore = 7, ClearAreaAfter = 6,
  ChangeAreaUI = 6,
}
for state, count in pairs(times) do
  assert(shown[state] == count, ("%s was shown %s times"):format(state, shown[state]))
end
for _, state in ipairs { "UnlockSpAction", "NortifyBossGet", "GoldMedalMessage" } do assert(shown[state], state) end
-- The window of a special action learned on the map names the action and what it does, not only that one was learned.
local sports, messages, distinct = 0, {}, 0
for _, message in pairs(learned) do
  sports = sports + 1
  if not messages[message] then messages[message], distinct = true, distinct + 1 end
end
assert(sports > 10 and distinct > sports / 2,
  ("%d learned special actions' windows say %d things"):format(sports, distinct))

local FIRST_RUN_STORY = 1010
for line in io.lines(arg[0]:gsub("[^/]*$", "") .. "../../content/tables/story.csv") do
  local id = tonumber(line:match "^%d+")
  if id and id ~= FIRST_RUN_STORY then assert(stories[id] == 1, ("story %d was told %s times"):format(id, stories[id])) end
end
