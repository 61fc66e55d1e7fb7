-- Karate a rule at a time: a touch skips the bows, and the bout is playable three seconds later; a charged kick
-- lands as the charged blow; a throw cannot be guarded; every character's special lets go once its gauge is full;
-- the HUD's texts keep clear of the fighters' heads, and the bout's view keeps them on the screen; then each kind of
-- boss, a letter and restarts from the pause menu; and the result's ranking score, told from the bout's points.
local event_checks = require "event_checks"
local flows, matches, results = require "flows", require "matches", require "results"
local touches = require "touches"

--- The fighter's states and status bits.
local ATTACK, BREAK_DAMAGE, STANDING, BLOCK_STANDING, CHARGING = 3, 6, 9, 10, 11
local PLAYABLE = 1 << 0

local function fighters() return matches.players "KarinnPlayer" end

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name then return entry end
  end
  error("no button " .. name)
end

local function playable() local me = fighters(); return me and (me.m_StatusBits & PLAYABLE) ~= 0 end

--- Walks in until the grab reaches, holding a swipe to the right.
local function close_in()
  touches.press(touches.X, touches.Y)
  touches.move(touches.X + 70, touches.Y, 0.05)
  wait_for(function() local me = fighters(); return me.m_ThrowHurtBoxCharacterSpace < 0.066 end, 8, "the walk in")
  touches.lift()
  wait_for(function() return fighters().m_StateNumber == STANDING end, 2, "standing on guard")
end

flows.to_title()

-- A touch drops the bows: the stance and the call follow at once, the fight three seconds later.
matches.boot { sport = "Karinn", com_level = 0 }
matches.wait_for_play()
wait(0.5)
tap(touches.X, touches.Y)
wait_for(playable, 3.5, "the bout after a skipped opening")

-- A held kick charges, and let go when ready it throws the charged kick.
local kick = button "Pad/Kick"
touches.press(kick.x, kick.y)
wait_for(function() return fighters().m_StateNumber == CHARGING end, 1, "the charge")
wait(0.9)
touches.lift()
wait_for(function() return fighters().m_StateNumber == ATTACK end, 0.5, "the charged kick")
wait_for(function() return fighters().m_StateNumber == STANDING end, 3, "the guard after the kick")

-- A throw comes through a guard.
close_in()
local throws = 0
for _ = 1, 3 do
  tap(button "Pad/Throw")
  local thrown = pcall(wait_for, function() local _, other = fighters(); return other.m_StateNumber == BREAK_DAMAGE end, 1.2)
  if thrown then throws = throws + 1 break end
  wait(0.6)
end
assert(throws == 1, "a grab in reach throws")
assert(#faults() == 0, "the bout reports no fault")

-- Back on the marks after the throw, a punch and a kick thrown out of reach still show and sound as blows: the
-- fighter strikes, the blow's rush through the air shows beside it and its whoosh plays, and neither fighter is
-- touched or scores.
local DAMAGE, BLOCK = 8, 7
wait_for(function()
  local me, other = fighters()
  return playable() and me.m_StateNumber == STANDING and other.m_StateNumber == STANDING
end, 8, "the fighters back on their marks")
local points = { fighters().m_Point, select(2, fighters()).m_Point }
-- `rush`: how far across, in logical pixels, the rush spreads at least, so that it reads from the bout's wide view.
for _, blow in ipairs { { button = "Pad/Punch", effect = "karinn_punch", cue = "SE_KARINN_PUNCH", rush = 220 },
  { button = "Pad/Kick", effect = "karinn_kick", cue = "SE_KARINN_KICK", rush = 340 } } do
  local me, other = fighters()
  assert(math.abs(other.position.x - me.position.x) > 0.2, "the fighters stand apart")
  wait(0.5)
  sounds()
  tap(button(blow.button))
  wait_for(function() return fighters().m_StateNumber == ATTACK end, 0.5, blow.button .. " in the air")
  local rush, heard = 0, {}
  wait_for(function()
    for _, effect in ipairs(inspect_all "EffectComponent") do
      local box = effect.path:find(me.path, 1, true) and effect.path:find(blow.effect, 1, true) and screen_box(effect.path)
      if box then rush = math.max(rush, box.w, box.h) end
    end
    for _, cue in ipairs(sounds()) do heard[cue] = true end
    local _, hit = fighters()
    assert(hit.m_StateNumber ~= DAMAGE and hit.m_StateNumber ~= BLOCK, blow.button .. " out of reach lands")
    return fighters().m_StateNumber == STANDING
  end, 3, "the guard after " .. blow.button)
  assert(rush >= blow.rush, ("%s shows its rush through the air %.0f wide at most"):format(blow.button, rush))
  assert(heard[blow.cue], blow.button .. " plays its whoosh")
  local mine, theirs = fighters()
  assert(mine.m_Point == points[1] and theirs.m_Point == points[2], "a blow out of reach scores nothing")
end

-- The bout's view holds both fighters large, low and whole at every spacing, clear of the plates above and the
-- buttons and gauges below: on their marks and in a clinch, where the lead stands over a quarter of the screen's
-- height with a narrow band of bare mat between his feet and the buttons, and walked apart to the mat's edge, where
-- it widens to keep them.
local PLATES = { "UILayoutKarinn/Top/Scoreboard", "UILayoutKarinn/Top/ScoreGauge", "UILayoutKarinn/Top/RankScore",
  "UILayoutKarinn/Top/RivalRankScore" }
local UNDER = { "UILayoutKarinn/Pad/Throw", "UILayoutKarinn/Pad/Punch", "UILayoutKarinn/Pad/Kick",
  "UILayoutKarinn/Pad/SpSlot", "UILayoutKarinn/SpGaugeUser", "UILayoutKarinn/SpGaugeRival" }
--- The free band between the HUD's plates and its buttons, as the lowest plate's foot and the highest button's top.
local function free_band()
  local top, bottom = 1334, 0
  for _, entry in ipairs(ui()) do
    for _, path in ipairs(PLATES) do
      if entry.path:find(path, 1, true) and entry.w then top = math.min(top, entry.y - entry.h / 2) end
    end
  end
  for _, path in ipairs(PLATES) do
    local plate = node(path)
    if plate and plate.active and plate.w then top = math.min(top, plate.y - plate.h / 2) end
  end
  for _, path in ipairs(UNDER) do
    local under = node(path)
    if under and under.active and under.w then bottom = math.max(bottom, under.y + under.h / 2) end
  end
  return top, bottom
end
--- The top of the buttons, where the bare mat under the fighters ends.
local function pad_top()
  local top = 0
  for _, path in ipairs(UNDER) do
    local under = path:find("/Pad/", 1, true) and node(path)
    if under and under.active and under.w then top = math.max(top, under.y + under.h / 2) end
  end
  return top
end
--- The share of the box `b` that lies over the box `a`, both `{x, y, w, h}` about their centres.
local function share_over(a, b)
  local w = math.min(a.x + a.w / 2, b.x + b.w / 2) - math.max(a.x - a.w / 2, b.x - b.w / 2)
  local h = math.min(a.y + a.h / 2, b.y + b.h / 2) - math.max(a.y - a.h / 2, b.y - b.h / 2)
  return math.max(w, 0) * math.max(h, 0) / (b.w * b.h)
end
--- Fails unless each upright fighter's drawn body lies inside the screen's sides and the free band, and the referee
--- robot stands clear of every upright fighter, hiding none of them and hidden by none (at most 5% of his drawn box
--- over a fighter's); returns the fighters' spacing, the heights of those upright and the bare mat's share of the
--- screen's height, from the lower feet down to the buttons.
local function framed(where)
  local top, bottom = free_band()
  local heights, feet = {}, 1334
  local referee = inspect "KarinnReferee"
  local robot = referee and screen_box(referee.path)
  for _, each in ipairs(inspect_all "KarinnPlayer") do
    local box = #event_checks.head_boxes(each.path) > 0 and screen_box(each.path .. "/mesh")
    if box then
      local left, right = box.x - box.w / 2, box.x + box.w / 2
      assert(left > 2 and right < 748 and box.y + box.h / 2 < top and box.y - box.h / 2 > bottom,
        ("%s is cut or under the HUD %s: x %.0f to %.0f, y %.0f to %.0f, free band %.0f to %.0f"):format(each.path,
          where, left, right, box.y - box.h / 2, box.y + box.h / 2, bottom, top))
      local over = robot and share_over(box, robot) or 0
      assert(over <= 0.05, ("the referee stands %.0f%% over %s %s"):format(over * 100, each.path, where))
      heights[#heights + 1] = box.h
      feet = math.min(feet, box.y - box.h / 2)
    end
  end
  local me, other = fighters()
  return math.abs(other.position.x - me.position.x), heights, (feet - pad_top()) / 1334
end
--- The angle, in degrees, between the bout's view of the user's fighter and the way he faces, towards his rival:
--- under 90 the view sees his face turned a little towards it, well over 90 mostly the back of his head.
local function view_of_user()
  local me, other = fighters()
  local eye = inspect("KarinnCameraPlay").position
  local x, z = eye.x - me.position.x, eye.z - me.position.z
  local facing = other.position.x > me.position.x and 1 or -1
  return math.deg(math.acos(x * facing / math.sqrt(x * x + z * z)))
end
local close, bare_close, faces = {}, {}, {}
-- On the marks the view stands as near as it may with both whole, since the portrait screen's width binds it: looking
-- nearly square across the mat, a little from behind the user, it sees both faces, his turned a touch towards it
-- (some 93 degrees between the view and the way he faces, where the view from behind his shoulder stood at 122 and
-- saw the back of his head). The fighters stand some 21% and 27% of the screen high over a band of bare mat some 13%
-- high.
local marks, upright, bare = framed "on the marks"
table.sort(upright)
assert(marks > 0.25 and #upright == 2 and upright[1] > 0.2 * 1334 and upright[2] > 0.25 * 1334,
  ("on the marks %.2f apart the fighters stand %.0f and %.0f high on a screen 1334 high"):format(marks,
    upright[1] or 0, upright[2] or 0))
assert(bare < 0.15, ("on the marks the bare mat under the fighters is %.0f%% of the screen high"):format(bare * 100))
assert(view_of_user() < 100, ("on the marks the view looks %.0f degrees off the user's face"):format(view_of_user()))
-- Over the fighters the stands and their crowd read behind the referee, who walks his bridge before an open rail and a
-- slim banner: the bridge hides some 7% of the screen, where its navy board behind him hid 11%.
local bridge = require("covering").shown "RefereeBridge" / (750 * 1334)
assert(bridge < 0.09, ("the referee's bridge hides %.1f%% of the screen"):format(bridge * 100))
touches.press(touches.X, touches.Y)
touches.move(touches.X - 70, touches.Y, 0.05)
local edge, widest = fighters().position.x, 0
wait_for(function()
  local gap = framed "walking apart"
  widest = math.max(widest, gap)
  local x = fighters().position.x
  local still = x >= edge - 1e-4
  edge = math.min(edge, x)
  return still and x < -0.3
end, 10, "the walk back to the mat's edge")
for _ = 1, 30 do step(); framed "at the mat's edge" end
touches.lift()
touches.press(touches.X, touches.Y)
touches.move(touches.X + 70, touches.Y, 0.05)
wait_for(function()
  framed "walking in"
  return fighters().m_ThrowHurtBoxCharacterSpace < 0.066
end, 8, "the walk in")
for settled = 1, 90 do
  step()
  local gap, heights, bare_now = framed "in a clinch"
  for _, height in ipairs(settled > 45 and gap < 0.15 and heights or {}) do close[#close + 1] = height end
  if settled > 45 and gap < 0.15 then bare_close[#bare_close + 1] = bare_now end
  if settled % 15 == 0 then faces[#faces + 1] = view_of_user() end
end
touches.lift()
assert(widest > 0.5, ("the fighters stood %.2f apart at the widest"):format(widest))
table.sort(close)
-- Close together the lead stands some 25% of the screen high and his rival, the stonemason in his hard hat, 33%,
-- where they stood 20% and 26% with the feet of both high over the buttons; the broad great clock's keepers still
-- stay whole in a clinch, the view looking wider for them.
assert(#close > 10 and close[1] > 0.24 * 1334 and close[#close // 2 + 1] > 0.25 * 1334,
  ("close together the fighters stand %.0f to %.0f high on a screen 1334 high"):format(close[1] or 0,
    close[#close // 2 + 1] or 0))
-- Close together the view still sees the user's cheek and eye, some 98 degrees off his face, where it stood at 125.
table.sort(faces)
assert(faces[#faces] < 105, ("close together the view looks %.0f degrees off the user's face"):format(faces[#faces]))
table.sort(bare_close)
assert(#bare_close > 5 and bare_close[#bare_close] < 0.11,
  ("close together the bare mat under the fighters is up to %.0f%% of the screen high"):format((bare_close[#bare_close] or 1) * 100))

-- The HUD's texts keep clear of both fighters' heads in every shot of a bout, the close ones too, and the tallest hat
-- among the fighters too: the great clock's keeper against himself. While the bout is on, the bout's view keeps both
-- heads, hats and all, within the sides of the screen, however close the fighters stand: a head must be off the side
-- at two looks in a row, since the HUD comes up over the last frame of the entrance. The finish keeps both keepers
-- whole.
local MORDAX = 4
--- Whether the camera of that name is the one live.
local function camera_on(name)
  local camera = inspect(name)
  return camera and node(camera.path).active
end
--- Whether the drawn box `b`, nil when none of it shows, lies whole inside the screen's sides.
local function whole(b) return b and b.x - b.w / 2 > 2 and b.x + b.w / 2 < 748 end
local heads_clear = event_checks.watch_heads_clear("KarinnPlayer", "UILayoutKarinn", { "Announces" })
--- Whether both scores show on the HUD and neither has reached the bout's 100 points.
local function bout_on()
  local scores = 0
  for _, entry in ipairs(ui()) do
    local score = entry.path:find("UILayoutKarinn/Top/Scoreboard/", 1, true) and tonumber(entry.text)
    if score and score >= 100 then return false end
    if score then scores = scores + 1 end
  end
  return scores == 2
end
local looks, off_before = 0, false
local keepers_finish, keepers_cut = 0, 0
flows.play_match { sport = "Karinn", character = MORDAX, opponent = MORDAX, com_level = 60, skill = "expert",
  watch = function()
    heads_clear()
    if camera_on "KarinnCameraFinish" then
      keepers_finish = keepers_finish + 1
      for _, each in ipairs { fighters() } do
        if not whole(screen_box(each.path .. "/mesh")) then keepers_cut = keepers_cut + 1 end
      end
    end
    looks = looks + 1
    if looks % 3 ~= 0 then return end
    if bout_on() then framed "in a bout of the tallest" end
    local off = false
    for _, each in ipairs(bout_on() and inspect_all "KarinnPlayer" or {}) do
      for _, box in ipairs(event_checks.head_boxes(each.path)) do off = off or box.left < 0 or box.right > 750 end
    end
    assert(not (off and off_before), "a fighter's head is off the side of the screen while the bout is on")
    off_before = off
  end }
-- The finish looks higher and wider for the broad keepers, so that the one knocked away flat stays whole beside the
-- other: one look in fifty may catch a boot at the side, where it cut one in 23 of 182 looks.
assert(keepers_finish > 60 and keepers_cut <= keepers_finish // 50,
  ("the keepers' finish cut a fighter at the side in %d of %d looks"):format(keepers_cut, keepers_finish))

-- A bout of the lead's pair from its opening to its result: each bow's close-up holds the bowing fighter whole, hat
-- and all, where it cut the hat at the side as he bent; the referee's calls stand clear above him on his bridge, where
-- they lay over him; and the finish keeps both fighters whole through the last blow, the knock-down and the fall,
-- where the one knocked away left the side of the screen in some three looks of four.
local finish_looks, finish_cut, calls = 0, 0, 0
flows.play_match { sport = "Karinn", character = 0, opponent = 0, com_level = 15, skill = "expert", watch = function()
  local me, other = fighters()
  for index, bowing in ipairs { me, other } do
    for shot = 1, 2 do
      local name = ("KarinnCameraPlayer%dFocus%d"):format(index, shot)
      assert(not camera_on(name) or whole(screen_box(bowing.path .. "/mesh")), name .. " cuts the fighter at the side")
    end
  end
  if camera_on "KarinnCameraFinish" then
    finish_looks = finish_looks + 1
    for _, each in ipairs { me, other } do
      if not whole(screen_box(each.path .. "/mesh")) then finish_cut = finish_cut + 1 end
    end
  end
  local referee = inspect "KarinnReferee"
  local robot = referee and screen_box(referee.path)
  for _, kind in ipairs { "KarinnStart", "KarinnFinish" } do
    local call, ribbon = node("UILayoutKarinn/Announces/" .. kind), node("UILayoutKarinn/Announces/" .. kind .. "/Content/Ribbon")
    if robot and call and call.active and ribbon and ribbon.w then
      local gap = (ribbon.y - ribbon.h / 2) - (robot.y + robot.h / 2)
      assert(gap > 0, ("the call %s lies %.0f px over the referee"):format(kind, -gap))
      calls = calls + 1
    end
  end
end }
-- One look in a hundred may catch a fighter's boot at the side as the blow lands; it was 134 of 182.
assert(calls > 20, ("the referee's calls showed over him in %d looks"):format(calls))
assert(finish_looks > 60 and finish_cut <= finish_looks // 50,
  ("the finish cut a fighter at the side in %d of %d looks"):format(finish_cut, finish_looks))

-- On the result of a campaign bout, the ranking's score under the player's 100 points wears the HUD's trophy, right
-- before its figure, so that it does not read as a second count of the bout's points.
admit_all_events()
results.enter(402)
results.start_match()
matches.finish "expert"
results.wait_for_buttons()
local score = wait_for(function()
  for _, entry in ipairs(ui()) do
    if entry.path:find "/Ranked/Score/Points$" and entry.text ~= "" then return entry end
  end
end, 5, "the player's ranking score")
local trophy = node(score.path:gsub("Points$", "Trophy"))
assert(trophy and trophy.active, "the ranking score has no trophy")
local gap = (score.x - score.w / 2) - (trophy.x + trophy.w / 2)
assert(gap >= 0 and gap <= 12, ("the trophy stands %.0f px from the score %q"):format(gap, score.text))
results.leave()

event_checks.play_variants {
  sport = "Karinn", boss_skill = "expert",
  watch = event_checks.watch_plates_whole("UILayoutKarinn", { "Top/Scoreboard", "Top/RankScore", "Top/RivalRankScore" }),
  records = function(user) return user.record >= 0 and user.record <= 100 end,
  bosses = function(result) return #result == 2 end,
}
