-- The ranking screen, the challenge-letter inbox, the account transfer, the friend list with its window of other
-- services and the result's ranking step at Mid, drawn in 450 x 800 with their
-- windows, held to the drawing budget, with the work each change of screen takes and the undrawn ticks' times. A
-- hundred ranking rows scroll with a constant count of objects.
local flows, map, budget = require "flows", require "map", require "budget"
local matches, results = require "matches", require "results"

--- Asks for the screen and returns the milliseconds of the game thread's work until it takes touches.
local function change(name, parameter)
  local thread = clocks().thread
  open(name, parameter)
  flows.wait_for_screen(name)
  local ms = clocks().thread - thread
  print(("%-22s opens with %4.0f ms of work"):format(name, ms))
  return ms
end

local function measure(name, views)
  local meter = budget.meter()
  for _, view in ipairs(views) do
    if view.press then flows.press(view.press) wait(0.4) end
    for _ = 1, 48 do
      step()
      meter.sample(8, view.name)
    end
  end
  meter.check(name)
  local ms = 0
  for _ = 1, 10 do ms = ms + draw_frame(budget.WIDTH, budget.HEIGHT) end
  print(("%s: %.1f ms a frame drawn in %d x %d, %.0f frames a second"):format(name, ms / 10, budget.WIDTH,
    budget.HEIGHT, 10000 / ms))
end

map.skip_first_match()
map.settle()
quality("Mid")

change("RankingList", { objective = "WorldRanking", stageId = 101 })
measure("rankings", { { name = "world" }, { name = "stage list", press = "Header/Stage/Stages" } })
flows.press "StageList/Window/Bar/Close"
measure("countries", { { name = "countries", press = "Tabs/Country/Button" } })
flows.press "Tabs/World/Button"
local before, list = stats().objects, node "Layers/World/Records/List"
for _ = 1, 8 do swipe(list.x, list.y - 250, list.x, list.y + 250, 0.2) wait(0.2) end
wait(1.5)
assert(stats().objects == before, ("a hundred rows scroll with %d objects, then %d"):format(before, stats().objects))
back()
flows.wait_for_screen "HomeSequence"

local letter = '{"matchId":"m%d","senderAccountId":"f","stageId":101,"senderScore":12345,"dataVersion":"000000000000","isNew":1,"expireDate":"%d"}'
local expiry = server_time() + 3 * 86400000
change("ChallengeLetterBox", {
  letters = '{"playCount":1,"challengeLetters":[' .. letter:format(1, expiry) .. "," .. letter:format(2, expiry) .. "]}",
  details = '{"accountDetails":[{"accountId":"f","name":"Corvy","zorCodeId":1,"profileIconId":1010,"aliasId":1010}]}',
})
measure("letters", { { name = "inbox" }, { name = "details", press = "Slots/Letter1/Card/Buttons/Details" } })
back()
wait(0.5)
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"

change("OptionAccountTakeover")
measure("transfer", { { name = "screen" } })
back()
flows.wait_for_screen "HomeSequence"

change("FriendList", {
  sns = [[{"facebook": {"userId": "F9", "friends": [{"id": "F1", "name": "Corvy"}]},
    "found": [{"accountId": "G1", "snsInfo": [{"snsType": "facebook", "snsUserId": "F1"}]}],
    "accountDetails": [{"accountId": "G1", "name": "Corvy", "profileIconId": 1020, "zorCodeId": 1}]}]],
})
wait(0.6)
flows.dismiss "Popup"
measure("friends", { { name = "list" }, { name = "other services", press = "Buttons/Sns" } })
flows.press "UIWindowConnectSns/Window/Facebook/Link"
wait_for(function() return (flows.find "UIWindowDialog/Window/Buttons/Ok" or {}).clickable end, 5, "the link's answer")
flows.press "UIWindowDialog/Window/Buttons/Ok"
wait(0.5)
measure("friends found", { { name = "found" } })
flows.press "UIWindowConnectSns/Window/Close"
wait(0.5)
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"

-- The result's ranking step after a match, with made-up answers: the work from Next until the panel takes its press,
-- and from Send until the sending window does.
local function press_until(button, path)
  wait_for(function() return (flows.find(button) or {}).clickable end, 20, button)
  wait(0.25)
  local thread = clocks().thread
  tap(flows.find(button))
  wait_for(function() return (flows.find(path) or {}).clickable end, 20, path)
  return clocks().thread - thread
end

local player = '{"accountId":"R%d","name":"Player %d","zorCodeId":1,"profileIconId":1010,"aliasId":1010,"lastPlayDate":"0"}'
local world, details, drawn = {}, {}, {}
for index = 1, 100 do
  world[index] = ('{"accountId":"R%d","score":%d,"zorCodeId":1}'):format(index, 9000 + index * 7)
  details[index] = player:format(index, index)
  if index <= 10 then drawn[index] = '"R' .. index .. '"' end
end
store_event_guide("ChallengeLetterGet", 1)
result_ranking(true, {
  world = '{"worldRanking":[' .. table.concat(world, ",") .. '],"userRank":{"score":9100,"rank":14,"percentFromTop":2}}',
  details = '{"accountDetails":[' .. table.concat(details, ",") .. "]}",
  randomUsers = '{"randomAccountIds":[' .. table.concat(drawn, ",") .. "]}",
})
results.enter(102)
results.start_match()
matches.finish("expert")
results.wait_for_buttons()
local panel_ms = press_until("NextSlot/Next", "NextSlot/Next")
measure("result rankings", { { name = "world" } })
flows.press "NextSlot/Next"
wait_for(function() return (flows.find "Upper/Send" or {}).clickable end, 10, "Send")
measure("result rankings, friends", { { name = "friends" } })
local window_ms = press_until("Upper/Send", "Buttons/Send")
measure("letter sending", { { name = "window" } })
print(("the result's rankings open with %.0f ms of work, the sending window with %.0f ms"):format(panel_ms, window_ms))
result_ranking(false)
flows.press "Buttons/Cancel"
wait_for(function() return (flows.find "Actions/Return" or {}).clickable end, 10, "the rankings again")
flows.press "Actions/Return"
flows.wait_for_screen("HomeSequence", 30)
