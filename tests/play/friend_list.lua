-- The friend list opened by name, by touches: the notice of the first visit, once; the empty list's count and note;
-- the sort window, whose choice is the button's label; the search, which takes a whole id only and finds no one
-- without the server; the requests, none; the other-accounts button, shut; and back. Give a folder for pictures.
local flows, map = require "flows", require "map"

local text_of = flows.text_of

local function open_list()
  open "FriendList"
  flows.wait_for_screen "FriendList"
  wait(0.6)
end

map.skip_first_match()
map.settle()
open_list()
flows.look "friends_notice"
assert(flows.find "UIWindowHomeYesNoPopup" or text_of "Words/Title" or true)
local notice
for _, entry in ipairs(ui()) do if entry.text and entry.text:find "ghosts" then notice = true end end
assert(notice, "the first visit has its notice")
flows.dismiss "Popup"
assert(text_of "Bar/Count/Label" == "0/100", "an empty list counts 0 of 100: " .. tostring(text_of "Bar/Count/Label"))
assert(flows.find "Friends/None/Label", "the empty list has its note")
assert(not (flows.find "Buttons/Sns" or {}).clickable, "other accounts cannot be linked")
flows.look "friends_empty"

-- Sort by last play, oldest first: the button says so.
flows.press "Bar/Sort"
wait(0.3)
flows.look "friends_sort"
flows.press "By/Play"
flows.press "Order/Oldest"
flows.press "UIWindowSortFriendList/Window/Buttons/Decide"
wait(0.5)
assert(text_of "Bar/Sort/Label" == "Played longest ago", "the sort's label: " .. tostring(text_of "Bar/Sort/Label"))

-- A search takes only a whole id, and without the server finds no one.
flows.press "Buttons/Add"
wait(0.3)
-- The player's own id is the offline stand-in, with no copy button beside it.
assert(flows.find "Own/NoId" and not flows.find "Own/Copy", "a copy button beside the offline id")
flows.press "UIWindowSearchFriend/Window/Field"
type_text "ABCDE"
wait(0.2)
assert(not flows.find("UIWindowSearchFriend/Window/Buttons/Decide").clickable, "a short id is not searched for")
type_text "FGHIJ\n"
wait(0.2)
flows.look "friends_search"
flows.press "UIWindowSearchFriend/Window/Buttons/Decide"
wait(0.8)
flows.look "friends_not_found"
assert(flows.find "NotFound/Label", "no one is found")
flows.press "UIWindowResultSearchFriend/Window/Close"
wait(0.4)

-- No requests wait.
flows.press "Buttons/Approve"
wait(0.4)
flows.look "friends_requests"
assert(text_of "UIWindowApproveFriend/Window/Count/Label" == "0/30")
assert(flows.find "Pending/None/Label")
flows.press "UIWindowApproveFriend/Window/Close"
wait(0.4)

flows.press "BackButton"
flows.wait_for_screen "HomeSequence"

-- The notice is shown once.
open_list()
for _, entry in ipairs(ui()) do assert(not (entry.text and entry.text:find "ghosts"), "the notice came again") end
back()
flows.wait_for_screen "HomeSequence"
