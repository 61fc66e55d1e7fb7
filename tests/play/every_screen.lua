-- The main road in the language of --locale, with the collection, the rankings, the letters, the friends and the
-- options: every text that shows on the way must exist, have its glyphs and fit without being squeezed small
-- (lib/screen_walk.lua).
-- Give a folder for a picture of each screen and window.
local flows, map, matches, results = require "flows", require "map", require "matches", require "results"

local walk = require "screen_walk"

if arg[1] then walk.pictures_to(arg[1]) end
local look = walk.look
-- What passes by itself, such as banners, tips and story lines, is checked too.
walk.check_while_stepping(30)

local function look_at_screen(name)
  flows.wait_for_screen(name)
  wait(0.6)
  look(name)
end

--- Opens a window by its button, and closes it by the back key.
local function look_behind(button)
  flows.press(button)
  wait(0.3)
  look(button:match "[^/]*$")
  back()
  wait(0.5)
end

--- Opens a page by its button, and looks at it as it is read down to the end.
local function read_page(button)
  flows.press(button)
  wait(0.3)
  local name = button:match "[^/]*$"
  look(name)
  for part = 2, 3 do
    swipe(375, 350, 375, 1050, 0.3)
    wait(1)
    look(name .. part)
  end
  back()
  wait(0.5)
end

--- Taps on until the map is at rest, with a look at each of its events.
local function settle()
  local state, since
  map.settle(function(now)
    if now.state ~= state then state, since = now.state, 0 end
    since = since + 1
    if since == 12 or since == 90 then look(state) end
  end)
end

local function race(skill)
  local ticks_played, in_tutorial = 0, false
  matches.finish(skill, function()
    ticks_played = ticks_played + 1
    if ticks_played % 900 == 300 then look "race" end
    if match().tutorial and not in_tutorial then
      wait(0.5)
      look "tutorial"
    end
    in_tutorial = match().tutorial
  end)
end

local function play(stage, skill)
  results.enter(stage)
  look("before_" .. stage)
  flows.press "Buttons/Start"
  flows.wait_for_screen "SportsSequence"
  if match().phase == "BossIntroductionPhase" then
    wait(5)
    look "introduction"
  end
  race(skill)
  results.wait_for_buttons()
  look("result_" .. stage)
end

local function first_run()
  wait_for(function() return sequence() == "CountrySelect" and flows.find "Decide" or sequence() == "ZorNotation" end, 30, "start-up")
  if sequence() == "CountrySelect" then
    look_at_screen "CountrySelect"
    flows.choose_first_country()
  end
  look_at_screen "ZorNotation"
  flows.wait_for_screen "DravikLogo"
  wait(1.8)
  look "logo"
  look_at_screen "Title"
  flows.to_title()
  look "title"
  look_behind "UITitleMain/Support"
  back()
  wait(0.5)
  look "quit"
  back()
  wait(0.5)
  open "GdprCoppa"
  look_at_screen "GdprCoppa"
  flows.press "Top/Ok"
  flows.wait_for_screen "Title"
  open "PrivacyPolicyAndTermsOfService"
  look_at_screen "PrivacyPolicyAndTermsOfService"
  for _, button in ipairs { "Terms", "Privacy", "Disagree" } do look_behind(button) end
  for _, screen in ipairs { "UserNameInput", "ZorCountrySelect", "StartupStory" } do
    flows.first_run { to = screen }
    look_at_screen(screen)
  end
  wait(12)
  look "story"
  look_behind "UITalkEvent/Skip"
  flows.pass_story()
  wait(1)
  look "loading"
  race "average"
  wait_for(home, 60, "the map")
  settle()
end

local function map_windows()
  look "map"
  read_page "Notice"
  look_behind "Option"
  flows.press "StageList"
  for _, tab in ipairs { "ByArea", "Quests", "BySport" } do
    flows.press(tab)
    look(tab)
    flows.arrows_clear "Window/Rows/List"
  end
  flows.press "Close"
  back()
  wait(0.5)
  look "leave_map"
  flows.press "No"
end

local function match_windows()
  results.enter(101)
  for _, button in ipairs { "Rules", "Choices/Athlete" } do look_behind(button) end
  results.start_match()
  wait(1)
  flows.press "UISportsButtonPause/Pause"
  look "pause"
  for _, button in ipairs { "HowToPlay", "Restart", "Retire" } do look_behind(button) end
  flows.press "Retire"
  flows.press "Yes"
  flows.wait_for_screen "HomeSequence"
  settle()
end

--- Fails a stage with the idle player until the result offers relief. On most seeds he fails 103 three times; on a
--- seed where he comes through, the stage is cleared, which takes its relief away, and he goes on to 105, past the
--- quest between them.
local function losing()
  local stage = 103
  play(stage, "idle")
  for _ = 1, 9 do
    local help = flows.find "HelpSlot/Help"
    if help and help.clickable then break end
    if slot(stage).clear then
      assert(stage == 103, "the idle player cleared 103 and 105")
      results.leave()
      settle()
      store_clear(104)
      map.reload()
      settle()
      stage = 105
      play(stage, "idle")
    else
      results.leave "Again"
      matches.finish "idle"
      results.wait_for_buttons()
    end
  end
  look_behind "HelpSlot/Help"
  results.leave()
  settle()
end

local function to_the_second_area()
  for _, stage in ipairs { 103, 105 } do store_clear(stage) end
  map.reload()
  settle()
  flows.go_to(106)
  map.decide()
  look "toll"
  flows.press "No"
  settle()
  for _, stage in ipairs { 107, 108, 110 } do store_clear(stage) end
  map.reload()
  settle()
  flows.go_to(111)
  play(111, "expert")
  results.leave()
  settle()
  look "second_area"
  look_behind "AreaMove"
end

local function collection()
  flows.press "Bar/Collection"
  look_at_screen "Collection"
  flows.press "SpAction"
  look_at_screen "CollectionSpAction"
  flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
  wait(0.4)
  tap(flows.find "00/Button")
  wait(0.8)
  look "sp_detail_notice"
  flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
  wait(0.4)
  look "sp_detail"
  flows.press "UIWindowSpActionDetail/Window/Close"
  wait(0.4)
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "ProfileIcon"
  look_at_screen "CollectionBadge"
  look_behind "Details"
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "PopularName"
  look_at_screen "CollectionTitle"
  look_behind "Details"
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "BGM"
  look_at_screen "CollectionBGM"
  flows.press "Carousel/Right"
  wait(0.6)
  look "music_events"
  -- A locked tune's row says how it opens.
  tap(flows.find "Content/02/Title")
  wait(0.5)
  if flows.find "UIWindowDialog/Window/Buttons/Ok" then
    look "music_locked"
    flows.press "UIWindowDialog/Window/Buttons/Ok"
    wait(0.4)
  end
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "InteractionMark"
  look_at_screen "CollectionInterchangeMark"
  flows.press "Regions/Next"
  wait(0.3)
  look "marks_region"
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "Story"
  look_at_screen "CollectionStory"
  flows.press "BackButton"
  look_at_screen "Collection"
  flows.press "Item"
  look_at_screen "CollectionItem"
  flows.press "Card/Name"
  wait(0.4)
  look "item_detail"
  back()
  wait(0.4)
  back()
  look_at_screen "Collection"
  flows.press "BackButton"
  flows.wait_for_screen "HomeSequence"
  settle()
end

local function rankings()
  open("RankingList", { objective = "WorldRanking", stageId = 111 })
  look_at_screen "RankingList"
  flows.press "Header/Week/Prev"
  look "ranking_last_week"
  flows.arrows_clear "Layers/World/Records/List"
  flows.press "Header/Stage/Stages"
  look "ranking_stages"
  flows.arrows_clear "StageList/Window/Page/List"
  flows.press "StageList/Window/Bar/Close"
  flows.press "Tabs/Country/Button"
  look "ranking_countries"
  flows.arrows_clear "Layers/Country/Records/List"
  flows.press "Tabs/Friend/Button"
  look "ranking_friends"
  flows.arrows_clear "Layers/Friend/Records/List"
  flows.press "BackButton"
  flows.wait_for_screen "HomeSequence"
  settle()
end

local function letters()
  local expiry = server_time() + 3 * 86400000
  local letter = '{"matchId":"m%d","senderAccountId":"friend","stageId":101,"senderScore":12345,"dataVersion":"%s","isNew":1,"expireDate":"%d"}'
  open("ChallengeLetterBox", {
    letters = '{"playCount":1,"challengeLetters":[' .. letter:format(1, "000000000000", expiry) .. "," ..
      letter:format(2, "000000000099", expiry) .. "]}",
    details = '{"accountDetails":[{"accountId":"friend","name":"Corvy","zorCodeId":1,"profileIconId":1010,"aliasId":1010}]}',
  })
  look_at_screen "ChallengeLetterBox"
  flows.press "Slots/Letter2/Card/Buttons/Details"
  look "letter_details"
  flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Buttons/Decide"
  look "letter_refused"
  flows.press "UIWindowConfirmation/Window/Buttons/No"
  flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Close"
  flows.press "BackButton"
  flows.wait_for_screen "HomeSequence"
  settle()
end

local function friends()
  open "FriendList"
  look_at_screen "FriendList"
  flows.dismiss "Popup"
  look "friends"
  for _, button in ipairs { "Bar/Sort", "Buttons/Add", "Buttons/Approve" } do
    flows.press(button)
    wait(0.3)
    look(button:match "[^/]*$")
    back()
    wait(0.5)
  end
  flows.press "BackButton"
  flows.wait_for_screen "HomeSequence"
  settle()
end

--- The result's ranking step, opened by the development switch with made-up answers: both rankings, the letters'
--- explanation, the sending window with both lists, a sent letter, and after Again the warning of a recording too
--- large to send.
local function result_steps()
  local player = '{"accountId":"%s","name":"%s","zorCodeId":%d,"profileIconId":1010,"aliasId":1010,"lastPlayDate":"1709294400000"}'
  store_event_guide("ChallengeLetterGet", 1)
  store_event_guide("ChallengeLetterExplain", 1)
  result_ranking(true, {
    world = '{"worldRanking":[{"accountId":"R1","score":9450,"zorCodeId":1},{"accountId":"R2","score":9720,"zorCodeId":5}],' ..
      '"userRank":{"score":9800,"rank":3,"percentFromTop":1}}',
    friends = '{"friendRanking":[{"accountId":"F1","score":9900,"zorCodeId":3}]}',
    details = '{"accountDetails":[' .. player:format("R1", "Wilhelmina", 1) .. "," .. player:format("R2", "Bartholomew", 5) ..
      "," .. player:format("F1", "Constantine", 3) .. "]}",
    randomUsers = '{"randomAccountIds":["R1","R2"]}',
    friendList = '{"friendData":[{"accountId":"F1"}]}',
    submit = ('{"token":%d,"sentCount":1}'):format(saved_items().tp + 500),
  })
  play(102, "expert")
  results.leave()
  wait_for(function() return (flows.find "NextSlot/Next" or {}).clickable end, 20, "the ranking step")
  look "result_ranking_world"
  flows.press "NextSlot/Next"
  wait_for(function() return (flows.find "UIWindowHomeYesNoPopup/Window/Buttons/Ok" or {}).clickable end, 10, "the explanation")
  look "result_letters_explained"
  flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
  wait_for(function() return (flows.find "Upper/Send" or {}).clickable end, 10, "Send")
  look "result_ranking_friends"
  flows.press "Upper/Send"
  wait_for(function() return (flows.find "Buttons/Send" or {}).clickable end, 10, "the sending window")
  look "result_sending"
  flows.press "Lists/Friend/Tab/Press"
  look "result_sending_friends"
  flows.press "Buttons/Send"
  wait_for(function() return (flows.find "SendingResult/Window/Buttons/Close" or {}).clickable end, 10, "the letter sent")
  look "result_letter_sent"
  flows.press "SendingResult/Window/Buttons/Close"
  ghost_size_limit(true)
  flows.press "AgainSlot/Again"
  flows.wait_for_screen "SportsSequence"
  race "expert"
  results.leave()
  flows.press "NextSlot/Next"
  wait_for(function() return flows.find "UISportsResultWarningGhostData/Window/TitleBar/Title" end, 10, "the warning")
  wait(0.3)
  look "result_ghost_too_large"
  ghost_size_limit(false)
  result_ranking(false)
  wait_for(function() return (flows.find "Actions/Return" or {}).clickable end, 10, "the ranking's buttons")
  flows.press "Actions/Return"
  flows.wait_for_screen("HomeSequence", 30)
  settle()
end

local function takeover()
  open "OptionAccountTakeover"
  look_at_screen "OptionAccountTakeover"
  flows.press "Decide"
  look "takeover_too_short"
  flows.press "UIWindowAccountTakeoverFailure/Window/Buttons/Confirm"
  flows.press "Id"
  type_text "1234567890\n"
  flows.press "Code"
  type_text "abcdefgh\n"
  flows.press "Decide"
  look "takeover_confirm"
  flows.press "UIWindowAccountTakeoverConfirmation/Window/Buttons/No"
  flows.press "BackButton"
  wait_for(function() local now, changing = sequence(); return now ~= "OptionAccountTakeover" and not changing end, 10, "leaving")
  settle()
end

local function comic()
  open "Comic"
  for _ = 1, 3 do
    wait(7)
    look "comic"
  end
  wait_for(function() return flows.find "MonetizeComic/End" end, 40, "the comic to end")
end

local function options()
  for _, screen in ipairs { "OptionGameSettings", "OptionUserInfo", "OptionLanguage", "OptionLicense" } do
    open(screen)
    look_at_screen(screen)
    if screen == "OptionUserInfo" then
      -- The offline stand-in id is shown, but there is nothing to copy.
      assert(flows.find("Row/UserId").text:match "^%-+$" and flows.find "Row/NoId" and not flows.find "Row/Copy",
        "a copy button beside the offline id")
    end
  end
  for _, page in ipairs { "Copyright", "Credit" } do read_page(page) end
end

first_run()
map_windows()
play(102, "expert")
results.leave()
settle()
match_windows()
losing()
to_the_second_area()
collection()
rankings()
result_steps()
letters()
friends()
takeover()
options()
comic()
walk.finish()
