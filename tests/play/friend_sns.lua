-- The friend list's window of other services, by touches, with a made-up login kit of the social network and
-- made-up answers of the server: the first opening asks for the links, linking logs in and finds two game accounts
-- among the friends there, one of whom is a friend already and cannot be asked again; one friend's two accounts,
-- whose request fails at once without the server; unlinking after the question, which empties the list; the window
-- closes, by its button and by the back key, and the screen is left. No text overflows. Give a folder for pictures;
-- --locale takes any language.
local flows, map = require "flows", require "map"

local CONNECT = "UIFriendList/UIWindowConnectSns/Window/"

local text_of = flows.text_of

local function shown(path)
  local found = node(path)
  return found and found.active
end

--- Takes a picture and fails when a text of the windows does not fit.
local function look(name)
  flows.look(name)
  for _, entry in ipairs(ui()) do
    assert(not entry.overflow, ("%s: %s does not fit: %s"):format(name, entry.path, tostring(entry.text)))
  end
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
flows.dismiss "Popup"

-- The first opening asks the server for the links: none yet.
flows.press "Buttons/Sns"
wait_for(function() return shown(CONNECT .. "LinkNote") end, 5, "the window opens")
wait(0.4)
assert(not shown(CONNECT .. "LinkedNote"), "nothing is linked yet")
assert(shown(CONNECT .. "Found/None"), "no one is found yet")
look "sns_unlinked"

-- Linking logs in, links at the server, loads the friends and finds two of them in the game.
flows.press(CONNECT .. "Facebook/Link")
wait_for(function() return flows.find "UIWindowDialog/Window/Words/Message" end, 5, "the link's answer")
assert(shown(CONNECT .. "Facebook/Linked"), "the link is made")
look "sns_linked_dialog"
press_dialog("UIWindowDialog", "Ok")
assert(shown(CONNECT .. "LinkedNote") and shown(CONNECT .. "Facebook/Linked"), "the network is linked")
assert(not shown(CONNECT .. "Found/None"), "friends are found")
local first = CONNECT .. "Found/List/Viewport/Content/00/Column/"
local second = CONNECT .. "Found/List/Viewport/Content/01/Column/"
assert(text_of(first .. "Card/Name") == "Corvy", "the game account's name: " .. tostring(text_of(first .. "Card/Name")))
assert(text_of(second .. "Card/Name") == "Brugo")
assert(shown(first .. "Card/Marks/Network"), "found through the network")
look "sns_found"
flows.arrows_clear "Found/List"

-- A friend already cannot be asked: the detail shuts the request. The other can, and it shows both accounts.
local list = node(CONNECT .. "Found/List")
swipe(list.x, list.y - 150, list.x, list.y + 150, 0.3)
wait(1)
flows.press(second .. "Request")
wait(0.6)
assert(text_of "UIWindowSnsFriendDetail/Window/Game/Card/Name" == "Brugo")
assert(not flows.find("UIWindowSnsFriendDetail/Window/Buttons/Request").clickable, "Brugo is a friend already")
flows.press "UIWindowSnsFriendDetail/Window/Buttons/Back"
wait(0.6)
swipe(list.x, list.y + 150, list.x, list.y - 150, 0.3)
wait(1)
flows.press(first .. "Request")
wait(0.6)
assert(text_of "UIWindowSnsFriendDetail/Window/Game/Card/Name" == "Corvy")
assert(text_of "UIWindowSnsFriendDetail/Window/There/Name" == "Corvy on the network", "the name on the network")
look "sns_detail"
flows.press "UIWindowSnsFriendDetail/Window/Buttons/Request"
wait_for(function() return flows.find "UIWindowDialog/Window/Words/Message" end, 5, "the request's answer")
press_dialog("UIWindowDialog", "Ok")

-- Unlinking asks first; No keeps the link, Yes removes it and the friends found.
flows.press(CONNECT .. "Facebook/Linked")
press_dialog("UIWindowDialogYesNo", "No")
assert(shown(CONNECT .. "Facebook/Linked"), "No keeps the link")
flows.press(CONNECT .. "Facebook/Linked")
look "sns_unlink_question"
press_dialog("UIWindowDialogYesNo", "Yes")
wait(0.4)
assert(shown(CONNECT .. "LinkNote") and shown(CONNECT .. "Facebook/Link"), "unlinked")
assert(shown(CONNECT .. "Found/None"), "no one is left")

flows.press(CONNECT .. "Close")
wait(0.6)
assert(not shown(CONNECT .. "LinkNote"), "the window closes")
-- Opened again it shows what is held, and the back key closes it before it leaves the screen.
flows.press "Buttons/Sns"
wait_for(function() return shown(CONNECT .. "LinkNote") end, 5, "the window opens again")
wait(0.4)
back()
wait(0.8)
assert(not shown(CONNECT .. "LinkNote") and sequence() == "FriendList", "the back key closes the window first")
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
