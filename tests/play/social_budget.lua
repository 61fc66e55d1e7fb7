-- The ranking screen, the challenge-letter inbox, the account transfer and the friend list with its window of other
-- services at Mid, drawn in 450 x 800 with their
-- windows, held to the drawing budget, with the work each change of screen takes and the undrawn ticks' times. A
-- hundred ranking rows scroll with a constant count of objects.
local flows, map, budget = require "flows", require "map", require "budget"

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
for _, entry in ipairs(ui()) do
  if entry.clickable and entry.path:find "Popup" and entry.path:find "Button" then tap(entry) break end
end
wait(0.6)
measure("friends", { { name = "list" }, { name = "other services", press = "Buttons/Sns" } })
flows.press "UIWindowConnectSns/Window/Facebook/Link"
wait_for(function() return (flows.find "UIWindowDialog/Window/Buttons/Ok" or {}).clickable end, 5, "the link's answer")
flows.press "UIWindowDialog/Window/Buttons/Ok"
wait(0.5)
measure("friends found", { { name = "found" } })
