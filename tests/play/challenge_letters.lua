-- The inbox of challenge letters, by touches, with answers made up for it: five letters show three rows; the expiry
-- reads the hours left within a day and the date beyond; details, a letter from another version refused, a disposal,
-- and an accepted letter played against the shipped recording, the offer of a friend request to its sender, and back
-- to the inbox and home. Give a folder for pictures.
local flows, map, matches, results = require "flows", require "map", require "matches", require "results"

local DAY = 86400000

local text_of = flows.text_of

local function json_string(value) return '"' .. tostring(value) .. '"' end

--- A letter answer as the server would give it, expiring `expires` milliseconds after now.
local function letter(id, stage, expires, options)
  options = options or {}
  return ('{"matchId":%s,"senderAccountId":%s,"stageId":%d,"senderScore":%d,"dataVersion":%s,"isNew":%d,"expireDate":%s}')
    :format(json_string("match" .. id), json_string(options.sender or "friend1"), stage, options.score or 12345,
      json_string(options.version or "000000000000"), options.new and 1 or 0, json_string(server_time() + expires))
end

local function open_inbox(letters, details)
  open("ChallengeLetterBox", {
    letters = '{"playCount":2,"challengeLetters":[' .. table.concat(letters, ",") .. "]}",
    details = details or '{"accountDetails":[{"accountId":"friend1","name":"Corvy","zorCodeId":1,"profileIconId":1010,"aliasId":1010,"createdAtDate":"0"}]}',
  })
  flows.wait_for_screen "ChallengeLetterBox"
  wait(0.5)
end

local function shown_rows()
  local shown = {}
  for index = 1, 3 do shown[index] = flows.find("Slots/Letter" .. index .. "/Card/Name") ~= nil end
  return shown
end

map.skip_first_match()
map.settle()

-- The footer's letter tab says that the letters need the server.
tap "Bar/ChallengeLetter"
wait(0.4)
assert(text_of "UIWindowDialog/Window/Words/Message":find "server")
flows.press "UIWindowDialog/Window/Buttons/Ok"

-- Five letters: three rows, the first expiring in exactly a day, the second just over, the third from another version.
local hurdles = 101
open_inbox {
  letter(1, hurdles, DAY, { new = true }),
  letter(2, hurdles, DAY + 60000),
  letter(3, hurdles, 3 * DAY, { version = "000000000099" }),
  letter(4, hurdles, DAY), letter(5, hurdles, DAY),
}
flows.look "letters_inbox"
local rows = shown_rows()
assert(rows[1] and rows[2] and rows[3], "three rows for five letters")
assert(text_of "Slots/Letter1/Card/Name" == "Corvy", "the sender's name")
assert(text_of "Plays/Label":find "2/", "the plays used: " .. text_of "Plays/Label")
local within_day, past_day = text_of "Letter1/Card/Expiry/Label", text_of "Letter2/Card/Expiry/Label"
assert(within_day:find "23" or within_day:find "24", "a day ahead counts hours: " .. within_day)
assert(past_day:match "^%d%d%d%d/%d%d/%d%d$", "just over a day shows the date: " .. past_day)
assert(node("Slots/Letter1/Card/New").active, "the new letter is marked")
assert(flows.find "Letter3/Card/Corrupted/Label", "the letter of another version is marked")

-- The details of the new letter; closing them drops its mark.
flows.press "Slots/Letter1/Card/Buttons/Details"
wait(0.4)
flows.look "letters_details"
assert(text_of "Sender/Name" == "Corvy" and text_of "Challenge/Grade" ~= nil, "the details show sender and stars")
flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Close"
wait(0.5)
assert(not node("Slots/Letter1/Card/New").active, "closing the details drops the new mark")

-- The letter of another version cannot be accepted; neither answer decides anything.
flows.press "Slots/Letter3/Card/Buttons/Details"
flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Buttons/Decide"
wait(0.3)
flows.look "letters_refused"
flows.press "UIWindowConfirmation/Window/Buttons/Yes"
wait(0.6)
assert(sequence() == "ChallengeLetterBox" and not flows.find "Sender/Name", "refused, and the details closed")

-- Throwing the second letter away: the next of the five moves up.
flows.press "Slots/Letter2/Card/Buttons/Dispose"
flows.press "UIWindowConfirmation/Window/Buttons/Yes"
wait(0.6)
rows = shown_rows()
assert(rows[1] and rows[2] and rows[3], "the fourth letter takes the freed row")

-- Accepting the first letter plays its stage against the shipped recording and comes back to an empty inbox.
flows.press "Slots/Letter1/Card/Buttons/Details"
flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Buttons/Decide"
flows.wait_for_screen("SportsSequence", 30)
matches.finish("average")
results.leave()
-- The sender is no friend yet: the offer of a friend request, whose request ends at once without the server.
wait_for(function() return (flows.find "UIWindowFriendRequest/Window/Buttons/Request" or {}).clickable end, 20, "the offer")
flows.look "letters_friend_request"
flows.press "UIWindowFriendRequest/Window/Buttons/Request"
flows.wait_for_screen("ChallengeLetterBox", 60)
wait(0.5)
flows.look "letters_after_match"
rows = shown_rows()
assert(not rows[1] and flows.find "Slots/Empty1/Label", "the server's answer is empty: an empty inbox")
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
