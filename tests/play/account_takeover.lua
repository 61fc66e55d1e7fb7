-- Moving an account, by touches: the screen's checks of the typed id and code, and Issue and Yes, whose requests
-- go nowhere and end in the error that the server cannot be reached. Give a folder for pictures.
local flows, map = require "flows", require "map"

local function type_into(path, text)
  flows.press(path)
  type_text(("\b"):rep(40) .. text .. "\n")
  wait(0.2)
end

local function says(part)
  for _, entry in ipairs(ui()) do if entry.text and entry.text:find(part, 1, true) then return true end end
end

local function close_error()
  for _, entry in ipairs(ui()) do if entry.path:find "UIWindowError" and entry.clickable then tap(entry) break end end
  wait(0.6)
end

local function press_and_look(path, name)
  flows.press(path)
  wait(0.4)
  flows.look(name)
end

map.skip_first_match()
map.settle()
open "OptionAccountTakeover"
flows.wait_for_screen "OptionAccountTakeover"
wait(0.5)
flows.look "takeover"

-- Issue without an account of the server's: the error with its code.
press_and_look("Issue", "takeover_no_account")
assert(says "93010", "an account that the server never saw cannot issue credentials")
close_error()

-- Too short: 9 and 8, then 10 and 7.
for _, case in ipairs { { "123456789", "abcdefgh" }, { "1234567890", "abcdefg" } } do
  type_into("Id", case[1])
  type_into("Code", case[2])
  press_and_look("Decide", "takeover_too_short")
  assert(flows.find "UIWindowAccountTakeoverFailure/Window/Buttons/Confirm", "too short: " .. case[1] .. " " .. case[2])
  flows.press "UIWindowAccountTakeoverFailure/Window/Buttons/Confirm"
  wait(0.4)
end

-- Long enough: the confirmation, and Yes, whose request cannot be answered.
type_into("Id", "1234567890")
type_into("Code", "abcdefgh")
press_and_look("Decide", "takeover_confirm")
assert(flows.find "UIWindowAccountTakeoverConfirmation/Window/Buttons/Yes", "10 and 8 pass")
flows.press "UIWindowAccountTakeoverConfirmation/Window/Buttons/Yes"
wait(0.6)
flows.look "takeover_no_server"
assert(says "server could not be reached", "the request that goes nowhere says that the server cannot be reached")
close_error()
flows.press "BackButton"
wait_for(function() local now, changing = sequence(); return now ~= "OptionAccountTakeover" and not changing end, 10, "leaving")
