-- The result's ranking step after a real match, by touches: the world ranking, the press on to the friends', the
-- switch back, Send, the sending window with its tabs, and Return. Without the server the rankings are the loaders'
-- own, the sending window has no one to offer and a send is refused at once; with made-up answers the panel shows
-- their players, ten of twelve drawn players are offered, and a letter is sent with its TP. A recording too large to
-- send shows its warning once and keeps Send off. Give a folder for pictures.
local flows, map, matches, results = require "flows", require "map", require "matches", require "results"

local HURDLES = 101

local text_of = flows.text_of

--- Plays the stage by touches and presses Next on its result.
local function play_to_ranking()
  results.enter(HURDLES)
  results.start_match()
  matches.finish("average")
  results.leave()
  wait_for(function() return (flows.find "NextSlot/Next" or {}).clickable and text_of "NextSlot/Next/Label" ~= nil end, 20,
    "the ranking step's next button")
end

local function rows(layer)
  local count = 0
  for _, entry in ipairs(ui()) do
    if entry.path:find("/" .. layer .. "/Records/List/.*/Name$") and entry.text ~= "" then count = count + 1 end
  end
  return count
end

local function clickable(path) return (flows.find(path) or {}).clickable == true end

map.skip_first_match()
map.settle()

-- Without the server: the loaders' rankings, and a sending window with no one to offer.
store_event_guide("ChallengeLetterGet", 1)
store_event_guide("ChallengeLetterExplain", 1)
result_ranking(true)
play_to_ranking()
wait(0.4)
flows.look "result_ranking_world"
assert(rows "World" > 0, "the loaders' world ranking shows")
assert(flows.whole_rows "World/Records/List/List" >= 5, "the world ranking shows five whole rows at once")
-- Let go between rows, it comes to rest on a row's edge, still with five whole rows.
local list = flows.find "World/Records/List/List"
for _, length in ipairs { 170, 60 } do
  swipe(list.x, list.y - 100, list.x, list.y - 100 + length, 0.6)
  wait(1.5)
  assert(flows.whole_rows "World/Records/List/List" >= 5, "the scrolled world ranking shows five whole rows")
end
assert(not clickable "Actions/Return", "no button takes a press before the next ranking")
flows.press "NextSlot/Next"
-- The first visit explains the letters.
wait_for(function() return clickable "UIWindowHomeYesNoPopup/Window/Buttons/Ok" end, 10, "the letters' explanation")
wait(0.3)
flows.look "result_ranking_explained"
flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
wait_for(function() return clickable "Actions/Return" end, 10, "the buttons")
flows.look "result_ranking_friends"
flows.press "Switch/ToWorld"
wait(0.5)
assert(flows.find "Switch/ToFriend" and rows "World" > 0, "the switch turns to the world ranking")
flows.press "Switch/ToFriend"
wait(0.5)
assert(clickable "Upper/Send", "this play may be sent")
flows.press "Upper/Send"
wait_for(function() return clickable "Buttons/Cancel" end, 10, "the sending window")
flows.look "result_sending_nobody"
assert(not clickable "Buttons/Send", "no one to send to")
flows.press "Lists/Friend/Tab/Press"
assert(flows.find "Friend/Scroll/Well/None/Label" or flows.find_text(text_of "Friend/Scroll/Well/None/Label" or ""), "the note of no friends")
flows.press "Buttons/Cancel"
wait_for(function() return clickable "Actions/Return" end, 10, "back to the rankings")
flows.press "Actions/Return"
flows.wait_for_screen("HomeSequence", 30)

-- With made-up answers: their players in the rankings, ten of twelve drawn players, one friend, and a letter sent.
local function account(id, name, options)
  options = options or {}
  return ('{"accountId":"%s","name":"%s","zorCodeId":%d,"profileIconId":1010,"aliasId":1010,"lastPlayDate":"%s"}')
    :format(id, name, options.country or 1, options.played or "1709294400000")
end
local NAMES = { "Corvy", "Brugo", "Lisse", "Gravon", "Jexon", "Dastro", "Korrin", "Vorlune", "Quenth", "Pimbo", "Yselle", "Tessaly" }
local details, drawn, world = {}, {}, {}
for index, name in ipairs(NAMES) do
  details[#details + 1] = account("R" .. index, name, { played = index == 3 and "yesterday" or nil })
  drawn[#drawn + 1] = '"R' .. index .. '"'
  world[#world + 1] = ('{"accountId":"R%d","score":%d,"zorCodeId":1}'):format(index, 52000 + index * 310)
end
details[#details + 1] = account("F1", "Tavrin")
-- What the server answers the player holds after the letter: more than the match will have left.
local letter_tp = saved_items().tp + 2000
result_ranking(true, {
  world = '{"worldRanking":[' .. table.concat(world, ",") .. '],"userRank":{"score":61000,"rank":40,"percentFromTop":12}}',
  friends = '{"friendRanking":[{"accountId":"F1","score":57000,"zorCodeId":1}]}',
  details = '{"accountDetails":[' .. table.concat(details, ",") .. "]}",
  randomUsers = '{"randomAccountIds":[' .. table.concat(drawn, ",") .. "]}",
  friendList = '{"friendData":[{"accountId":"F1"}]}',
  submit = ('{"token":%d,"sentCount":3}'):format(letter_tp),
})
play_to_ranking()
wait(0.4)
flows.look "result_ranking_made_up"
flows.arrows_clear "Records/List/List"
assert(flows.find_text "Corvy", "the made-up world ranking shows its players")
flows.press "NextSlot/Next"
wait_for(function() return clickable "Upper/Send" end, 10, "Send")
assert(flows.find_text "Tavrin", "the friends' ranking")
flows.press "Upper/Send"
wait_for(function() return clickable "Buttons/Send" end, 10, "the sending window")
flows.look "result_sending"
flows.arrows_clear "Random/Scroll/Well/List"
local offered = 0
for _, entry in ipairs(ui()) do
  if entry.path:find "Random/Scroll/Well/List/.*/Card/Name$" then offered = offered + 1 end
end
print("drawn players in view: " .. offered)
flows.press "Lists/Friend/Tab/Press"
wait(0.3)
flows.look "result_sending_friends"
flows.arrows_clear "Friend/Scroll/Well/List"
tap(flows.find_text "Tavrin")
wait(0.3)
local tp = saved_items().tp
flows.press "Buttons/Send"
wait_for(function() return clickable "SendingResult/Window/Buttons/Close" end, 10, "the sent letter's result")
flows.look "result_sent"
assert(text_of "Letters/Sent" == "3" and text_of "Letters/Max" == "10", "three letters of ten")
assert(saved_items().tp == letter_tp and tp < letter_tp, ("the answer's TP is kept: %d after %d"):format(saved_items().tp, tp))
flows.press "SendingResult/Window/Buttons/Close"
wait_for(function() return clickable "Actions/Return" end, 10, "back to the rankings")
assert(not clickable "Upper/Send", "one letter a play")
--- Again, through its match, to the friends' ranking of the next round.
local function again()
  flows.press "AgainSlot/Again"
  matches.wait_for_play()
  matches.finish("average")
  results.leave()
  wait_for(function() return clickable "NextSlot/Next" end, 20, "the ranking step again")
  flows.press "NextSlot/Next"
end

-- A letter whose upload fails says so, and the window takes presses again.
result_ranking(true, {
  details = '{"accountDetails":[' .. table.concat(details, ",") .. "]}",
  randomUsers = '{"randomAccountIds":["R1"]}',
  submit = '{"token":1,"sentCount":1}',
  failUpload = true,
})
again()
wait_for(function() return clickable "Upper/Send" end, 10, "Send")
flows.press "Upper/Send"
flows.press "Buttons/Send"
wait_for(function() return flows.find "UIWindowError/Window/Message" end, 10, "the failed upload")
flows.look "result_send_failed"
assert(text_of "UIWindowError/Window/Message" ~= "", "the failure is told")
for _, entry in ipairs(ui()) do if entry.path:find "UIWindowError" and entry.clickable then tap(entry) break end end
wait(0.6)
assert(clickable "Buttons/Send" and clickable "Buttons/Cancel", "the window takes presses again")
flows.press "Buttons/Cancel"
wait_for(function() return clickable "AgainSlot/Again" end, 10, "back to the rankings")

-- Once more; a recording too large to send shows its warning and leaves Send off.
ghost_size_limit(true)
flows.press "AgainSlot/Again"
matches.wait_for_play()
matches.finish("average")
results.leave()
wait_for(function() return clickable "NextSlot/Next" end, 20, "the ranking step again")
flows.press "NextSlot/Next"
wait_for(function() return flows.find "UISportsResultWarningGhostData/Window/TitleBar/Title" end, 10, "the warning")
flows.look "result_ghost_too_large"
assert(not clickable "Actions/Return", "the warning holds the buttons")
wait_for(function() return clickable "Actions/Return" end, 8, "the warning to close by itself")
assert(not clickable "Upper/Send", "too large to send")
ghost_size_limit(false)
flows.press "Actions/Return"
flows.wait_for_screen("HomeSequence", 30)
