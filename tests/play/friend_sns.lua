-- The friend list's window of other services, by touches, with a made-up login kit of the social network and
-- made-up answers of the server: the first opening asks for the links, linking logs in and finds two game accounts
-- among the friends there, one of whom is a friend already and cannot be asked again; one friend's two accounts,
-- whose request fails at once without the server; unlinking after the question, which empties the list; the window
-- closes and the screen is left. Give a folder for pictures.
local flows, map = require "flows", require "map"

local CONNECT = "UIFriendList/UIWindowConnectSns/Window/"

local function text_of(path)
  local entry = flows.find(path)
  return entry and entry.text
end

local function shown(path)
  local found = node(path)
  return found and found.active
end

local function press_dialog(window, button)
  wait_for(function() return (flows.find(window .. "/Window/Buttons/" .. button) or {}).clickable end, 5, window)
  flows.press(window .. "/Window/Buttons/" .. button)
  wait(0.5)
end

local sns = [[{
  "facebook": {"userId": "F900", "friends": [{"id": "F1", "name": "Corvy on the network"},
                                             {"id": "F2", "name": "Brugo"}, {"id": "F3", "name": "Nobody here"}]},
  "found": [{"accountId": "G000000001", "snsInfo": [{"snsType": "facebook", "snsUserId": "F1"}]},
            {"accountId": "G000000002", "snsInfo": [{"snsType": "facebook", "snsUserId": "F2"}]}],
  "accountDetails": [{"accountId": "G000000001", "name": "Corvy", "profileIconId": 1020, "aliasId": 1010,
                      "zorCodeId": 1, "lastPlayDate": "1709294400000"},
                     {"accountId": "G000000002", "name": "Brugo", "profileIconId": 1030, "zorCodeId": 2,
                      "lastPlayDate": "1709208000000"}]
}]]

map.skip_first_match()
map.settle()
open("FriendList", {
  friends = '[{"userId":"G000000002","name":"Brugo","icon":1030,"registeredAt":1}]',
  sns = sns,
})
flows.wait_for_screen "FriendList"
wait(0.6)
for _, entry in ipairs(ui()) do
  if entry.clickable and entry.path:find "Popup" and entry.path:find "Button" then tap(entry) break end
end
wait(0.6)

-- The first opening asks the server for the links: none yet.
flows.press "Buttons/Sns"
wait_for(function() return shown(CONNECT .. "LinkNote") end, 5, "the window opens")
wait(0.4)
assert(not shown(CONNECT .. "LinkedNote"), "nothing is linked yet")
assert(shown(CONNECT .. "Found/None"), "no one is found yet")
flows.look "sns_unlinked"

-- Linking logs in, links at the server, loads the friends and finds two of them in the game.
flows.press(CONNECT .. "Facebook/Link")
wait_for(function() return flows.find "UIWindowDialog/Window/Words/Message" end, 5, "the link's answer")
assert(text_of "UIWindowDialog/Window/Words/Message":find "linked", "the link is made")
flows.look "sns_linked_dialog"
press_dialog("UIWindowDialog", "Ok")
assert(shown(CONNECT .. "LinkedNote") and shown(CONNECT .. "Facebook/Linked"), "the network is linked")
assert(not shown(CONNECT .. "Found/None"), "friends are found")
local first = CONNECT .. "Found/List/Viewport/Content/00/Column/"
local second = CONNECT .. "Found/List/Viewport/Content/01/Column/"
assert(text_of(first .. "Card/Name") == "Corvy", "the game account's name: " .. tostring(text_of(first .. "Card/Name")))
assert(text_of(second .. "Card/Name") == "Brugo")
assert(shown(first .. "Card/Marks/Network"), "found through the network")
flows.look "sns_found"

-- A friend already cannot be asked; the other can, and the detail shows both accounts.
assert(not (flows.find(second .. "Request") or {}).clickable, "Brugo is a friend already")
flows.press(first .. "Request")
wait(0.6)
assert(text_of "UIWindowSnsFriendDetail/Window/Game/Card/Name" == "Corvy")
assert(text_of "UIWindowSnsFriendDetail/Window/There/Name" == "Corvy on the network", "the name on the network")
flows.look "sns_detail"
flows.press "UIWindowSnsFriendDetail/Window/Buttons/Request"
wait_for(function() return flows.find "UIWindowDialog/Window/Words/Message" end, 5, "the request's answer")
press_dialog("UIWindowDialog", "Ok")

-- Unlinking asks first; No keeps the link, Yes removes it and the friends found.
flows.press(CONNECT .. "Facebook/Linked")
press_dialog("UIWindowDialogYesNo", "No")
assert(shown(CONNECT .. "Facebook/Linked"), "No keeps the link")
flows.press(CONNECT .. "Facebook/Linked")
flows.look "sns_unlink_question"
press_dialog("UIWindowDialogYesNo", "Yes")
wait(0.4)
assert(shown(CONNECT .. "LinkNote") and shown(CONNECT .. "Facebook/Link"), "unlinked")
assert(shown(CONNECT .. "Found/None"), "no one is left")

flows.press(CONNECT .. "Close")
wait(0.6)
assert(not shown(CONNECT .. "LinkNote"), "the window closes")
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
