-- The friend list with made-up friends, by touches: a friend's detail with the stage reached and the first play, and
-- ending the friendship, which without the server fails at once and keeps the friend; a player asked, whose request
-- can be withdrawn; the requests that wait, each with approve and reject, whose answers end at once as failures; and
-- the look of the windows of friends on other services.
-- Give a folder for pictures; with --locale, every window is looked at in that language.
local flows, map = require "flows", require "map"

local DAY = 86400000
-- 12:00 UTC on 1 March 2024, the 1st in Japan too.
local MARCH = 1709294400000

local function user(id, name, options)
  options = options or {}
  return ('{"userId":"%s","name":"%s","icon":1010,"title":1010,"country":1,"lastLogin":%d,"createdAt":%d,' ..
    '"registeredAt":%d,"stage":%d,"applying":%s,"isNew":%s}'):format(id, name, options.played or MARCH,
    options.created or MARCH - 30 * DAY, options.registered or MARCH, options.stage or 0,
    tostring(options.applying or false), tostring(options.new or false))
end

local text_of = flows.text_of

local function press_row_of(name)
  wait_for(function() return flows.find_text(name) end, 5, name)
  tap(flows.find_text(name))
  wait(0.6)
end

local function dismiss_dialog()
  local message = text_of "UIWindowDialog/Window/Words/Message"
  assert(message and message ~= "", "a dialog says that the server is needed")
  flows.dismiss "UIWindowDialog"
end

map.skip_first_match()
map.settle()
local hurdles = 101
open("FriendList", {
  friends = "[" .. table.concat({ user("F000000001", "Corvy", { stage = hurdles, new = true }),
    user("F000000002", "Tamsin", { played = MARCH - DAY }),
    user("F000000003", "Ozzie", { applying = true }) }, ",") .. "]",
  pending = "[" .. table.concat({ user("P000000001", "Wren"), user("P000000002", "Basil", { played = MARCH - 2 * DAY }) }, ",") .. "]",
})
flows.wait_for_screen "FriendList"
wait(0.6)
-- The first visit's notice.
flows.dismiss "Popup"
assert(text_of "Bar/Count/Label" == "3/100", "two friends and one asked: " .. tostring(text_of "Bar/Count/Label"))
assert(node("Buttons/Approve/Waiting").active, "requests are waiting")
flows.look "friends_made_up"
flows.arrows_clear "Friends/List"

-- A friend's detail: the stage reached, the first play's bare date and the last play's after its words. Opening it
-- drops the friend's "new" mark.
local card = flows.find_text("Corvy").path:gsub("/Name$", "")
assert(node(card .. "/New").active, "the new friend is marked")
press_row_of "Corvy"
assert(not node(card .. "/New").active, "the mark drops once the detail has opened")
flows.look "friend_detail"
assert(text_of "UIWindowFriendDetail/Window/User/Name" == "Corvy")
assert(text_of "Started/Value" == "2024/01/31", "the first play: " .. tostring(text_of "Started/Value"))
assert(text_of("UIWindowFriendDetail/Window/User/LastPlay"):find "%S 2024/03/01$" or text_of("UIWindowFriendDetail/Window/User/LastPlay"):find "2024/03/01$")
assert(text_of "Stage/Value" ~= "---" and text_of "Stage/Value" ~= "", "the stage reached has its name")
assert(flows.find "Buttons/End" and not flows.find "Buttons/Withdraw", "a friend can be dropped, not withdrawn")

-- Ending the friendship asks first; No keeps it, Yes fails without the server and the friend stays.
flows.press "Buttons/End"
flows.look "friend_delete"
assert(text_of "UIWindowConfirmationDeleteFriend/Window/Who/Name" == "Corvy")
flows.press "UIWindowConfirmationDeleteFriend/Window/Buttons/No"
assert(not flows.find "UIWindowConfirmationDeleteFriend/Window/Buttons/No", "No closes the question")
flows.press "Buttons/End"
flows.press "UIWindowConfirmationDeleteFriend/Window/Buttons/Yes"
wait(0.4)
flows.look "friend_delete_failed"
dismiss_dialog()
flows.press "UIWindowFriendDetail/Window/Close"
assert(text_of "Bar/Count/Label" == "3/100", "the friend stays")

-- A friend who has reached no stage shows "---".
press_row_of "Tamsin"
assert(text_of "Stage/Value" == "---", "no stage: " .. tostring(text_of "Stage/Value"))
flows.press "UIWindowFriendDetail/Window/Close"

-- A player asked: the marks and the withdraw button, whose request fails at once.
press_row_of "Ozzie"
flows.look "friend_detail_asked"
assert(flows.find "Buttons/Withdraw" and not flows.find "Buttons/End", "a request can be withdrawn")
assert(flows.find "UIWindowFriendDetail/Window/User/AskedMark/Label", "the asked mark shows")
flows.press "Buttons/Withdraw"
wait(0.4)
dismiss_dialog()
flows.press "UIWindowFriendDetail/Window/Close"

-- The requests: two rows, each with its answers.
flows.press "Buttons/Approve"
wait(0.4)
flows.look "friend_requests"
assert(text_of "UIWindowApproveFriend/Window/Count/Label" == "2/30")
assert(not flows.find "Pending/None/Label", "no empty note among requests")
local approves = {}
for _, entry in ipairs(ui()) do
  if entry.clickable and entry.path:sub(-14) == "Answer/Approve" then approves[#approves + 1] = entry end
end
assert(#approves == 2, "a row of answers per request: " .. #approves)
tap(approves[2])
wait(0.6)
flows.look "friend_approve"
assert(text_of "UIWindowApproveFriendConfirmation/Window/Who/Name" == "Basil", "the second row is Basil's")
flows.press "UIWindowApproveFriendConfirmation/Window/Buttons/Yes"
wait(0.5)
flows.look "friend_approve_result"
assert((text_of "UIWindowResultApproveFriend/Window/Description" or "") ~= "", "the answer fails without the server")
flows.press "UIWindowResultApproveFriend/Window/Close"
for _, entry in ipairs(ui()) do
  if entry.clickable and entry.path:find "Answer/Reject" then tap(entry) break end
end
wait(0.6)
assert(flows.find "UIWindowResultApproveFriend/Window/Description", "a rejection ends at once as well")
flows.press "UIWindowResultApproveFriend/Window/Close"
assert(text_of "UIWindowApproveFriend/Window/Count/Label" == "2/30", "both requests keep waiting")
flows.press "UIWindowApproveFriend/Window/Close"
wait(0.4)

-- The windows of friends on other services, which nothing opens while no service can be linked: shown as authored,
-- so that their texts are looked at in every language.
for _, window in ipairs { "UIWindowConnectSns", "UIWindowSnsFriendDetail" } do
  place("UIFriendList/" .. window, { active = true })
  wait(0.4)
  flows.look(window)
  place("UIFriendList/" .. window, { active = false })
end

flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
