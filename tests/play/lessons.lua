-- The lessons of every event's and quest's first stage, entered from the map on a new save and played by its bot:
-- each card is listed with its moment, and the play fails
--   - on a pile-up: more than three cards before the first input, or, after it, a card opening less than a second of
--     play after the last one closed;
--   - on a card that names what is not on the screen when it shows, a node or a stretch of the world, or lies over it,
--     or that one tap does not close, or that closes under a tap or a stroke begun as it shows, before anyone can have
--     seen it, as a tap, a walk or a flick in the play would be;
--   - on a gesture that the match needs before any card, or an input guide on the control it needs, has taught it;
--   - on a text of a card that overflows its box, lacks a glyph or is squeezed small, or shows a placeholder unfilled;
--   - on an input guide that shows under a card, where the play stands still and a finger lifts to tap it;
--   - on "Let go!" at any moment of the play while no finger is down, once the guide has had the ticks to close that
--     follow a lift.
-- What an event's first stage needs, and what each of its cards names, is the event's own file,
-- lib/lessons/<module>.lua (docs/testing.md); an event without one is only listed, and held to nothing.
--
--   playtest [--locale de_DE] tests/play/lessons.lua [part=athljn] [verbose] [shots]
--
-- `verbose` also prints the input guides as they first show, and what is on the screen behind each card: the facts'
-- makings; `shots` takes a picture of each card once it stands open, lesson_<part>_<language>_<id>.png. In a language
-- other than English, what a card must say is held to its figures only.
local flows, matches, quests, results = require "flows", require "matches", require "quests", require "results"
local driving, guides, screen_walk, touches = require "driving", require "guides", require "screen_walk", require "touches"
local part = require "parts"

--- Cards that may show before the player's first input.
local CARDS_BEFORE_INPUT = 3
--- Seconds of play that must lie between one card's close and the next card's opening, once the player has begun.
local APART_SECONDS = 1
local TICK = 1 / 60
--- The share of what a card names that may lie under it: its edge, no more.
local COVERED_SHARE = 0.1
--- Ticks of play in which a card may still come for what has just begun: a card asked for in the tick that its
--- gesture becomes needed opens in a later one.
local GRACE_TICKS = 6
--- The stroke that every second card takes as it opens: ticks of travel, pixels a tick, then ticks held before it lifts,
--- and the ticks after in which the card must stay up.
local STROKE_TICKS, STROKE_STEP, STROKE_HELD, STROKE_WAIT = 15, 8, 30, 90
--- The ticks that a tap made as a card shows, before anyone can have seen it, is watched for closing the card.
local UNSEEN_WAIT = 70
--- The ticks after the last finger lifts in which "Let go!" may still show: the play reads the lift in the next tick,
--- and the guide then fades out over the 0.12 s that every closing part takes.
local LIFT_TICKS = 10
local VERBOSE, SHOTS = false, false
for _, argument in ipairs(arg) do
  VERBOSE = VERBOSE or argument == "verbose"
  SHOTS = SHOTS or argument == "shots"
end

--- The quests by the names of their bots, with their types in the quest table.
local QUEST_TYPES = { pelmanism = 1, quiz = 2, line_defense = 3, jump_hopper = 4, electronic_lock = 5, crane_game = 6 }

--- The first slot on the main route that plays `wanted(row)`, a row of the stage or the quest table.
local function first_slot(table_name, wanted)
  local rows = {}
  for _, row in ipairs(master_rows(table_name)) do rows[row.id] = row end
  for _, slot_row in ipairs(master_rows "stageAndQuest") do
    local row = rows[slot_row.id]
    if row and wanted(row) then return row.id end
  end
  error("no slot plays " .. table_name)
end

--- The facts of the event or quest `name` from its file, with the fields of `sports[sport]` over them; {} without one.
local function facts_of(module, sport_name)
  local found, facts = pcall(require, "lessons." .. module)
  if not found then
    assert(tostring(facts):find("module 'lessons." .. module .. "' not found", 1, true), facts)
    return nil
  end
  local own = {}
  for key, value in pairs(facts) do own[key] = value end
  for key, value in pairs((facts.sports or {})[sport_name] or {}) do own[key] = value end
  return own
end

--- A pattern that a text matches as a card shows it, its placeholders (`<limit>`) filled by the match or quest.
local function shown_as(text)
  return "^" .. text:gsub("[%^%$%(%)%%%.%[%]%*%+%-%?]", "%%%0"):gsub("<[%a_]+>", ".-") .. "$"
end

--- The lessons' table in the game's language, by id: `{ title, message, typeId }` as patterns of the texts that a card
--- shows; read once the master data is.
local LESSONS = {}
local function read_lessons()
  for _, row in ipairs(master_rows "tutorial") do
    LESSONS[row.id] = { title = shown_as(text(row.headNameTextId)), message = shown_as(text(row.bodyNameTextId)),
      typeId = row.typeId }
  end
end

--- The card on the screen as soon as it shows, while it may still open: its row and the entries of its window; nil
--- while none shows.
local function open_card(type_id)
  local title, message, close
  for _, entry in ipairs(ui()) do
    if entry.path:find("UIWindowTutorial", 1, true) then
      if entry.path:find("TitleBar/Title$") then title = entry.text end
      if entry.path:find("/Message$") then message = entry.text end
      if entry.path:find("/Close$") then close = entry end
    end
  end
  if not (title and message and close) then return nil end
  local best
  for id, row in pairs(LESSONS) do
    if title:find(row.title) and message:find(row.message) and (not best or row.typeId == type_id) then best = id end
  end
  return { id = best, title = title, message = message, close = close }
end

--- The path of an input guide that shows on the screen, its caption or picture, or nil.
local function guide_shown()
  for _, entry in ipairs(ui()) do
    if entry.path:find("UISportsInputNavi", 1, true) then return entry.path end
  end
end

--- The share of `box` that `over` lies over, both `{x, y, w, h}` with x and y their centres.
local function share_under(box, over)
  local w = math.min(box.x + box.w / 2, over.x + over.w / 2) - math.max(box.x - box.w / 2, over.x - over.w / 2)
  local h = math.min(box.y + box.h / 2, over.y + over.h / 2) - math.max(box.y - box.h / 2, over.y - over.h / 2)
  return (w > 0 and h > 0) and w * h / (box.w * box.h) or 0
end

--- The screen, as such a box.
local SCREEN = { x = 375, y = 667, w = 750, h = 1334 }

--- The part of the segment from `a` to `b`, screen points, that lies inside `box`, as its two ends; nil for none.
local function segment_in(a, b, box)
  local enter, leave = 0, 1
  for _, axis in ipairs { { "x", "w" }, { "y", "h" } } do
    local at, size = axis[1], axis[2]
    local along = b[at] - a[at]
    local low, high = box[at] - box[size] / 2 - a[at], box[at] + box[size] / 2 - a[at]
    if along == 0 then
      if low > 0 or high < 0 then return nil end
    else
      enter = math.max(enter, math.min(low / along, high / along))
      leave = math.min(leave, math.max(low / along, high / along))
    end
  end
  if enter > leave then return nil end
  local function at(t) return { x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t } end
  return { at(enter), at(leave) }
end

--- The share of the segment `line`, its two ends, that `over` lies over.
local function line_under(line, over)
  local length = math.sqrt((line[2].x - line[1].x) ^ 2 + (line[2].y - line[1].y) ^ 2)
  local part = segment_in(line[1], line[2], over)
  if not part or length == 0 then return 0 end
  return math.sqrt((part[2].x - part[1].x) ^ 2 + (part[2].y - part[1].y) ^ 2) / length
end

--- The part on the screen of a stretch of the world that a card names, `{ name =, line = function() return from, to
--- end }` with `{x, y, z}` points, as the main camera shows it: its two ends, or nil when none of it shows.
local NEAR = 0.01
local function line_of(what)
  local from, to = what.line()
  local a, b = screen_point(from), screen_point(to)
  if not a or (a.depth < NEAR and b.depth < NEAR) then return nil end
  -- What lies behind the camera is cut off, along the stretch in the world.
  local function towards(p, q, pd, qd)
    local t = (NEAR - pd) / (qd - pd)
    return screen_point { x = p.x + (q.x - p.x) * t, y = p.y + (q.y - p.y) * t, z = p.z + (q.z - p.z) * t }
  end
  if a.depth < NEAR then a = towards(from, to, a.depth, b.depth) end
  if b.depth < NEAR then b = towards(to, from, b.depth, a.depth) end
  return segment_in(a, b, SCREEN)
end

--- Where on the screen `what` of a card's facts stands, or nil when it is not on the screen: a path that ends a
--- visible label or control, or names a node of the UI that is active and stands on the screen, or another node that
--- is active and drawn.
local function box_of(what)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#what) == what and not entry.path:find("UIWindowTutorial", 1, true) then return entry end
  end
  local shown = node(what)
  if not (shown and shown.active) then return nil end
  if shown.w then return share_under(shown, SCREEN) > 0 and shown or nil end
  return screen_box(what)
end

--- Why `what` is not on the screen now, or nil when it is: a path, as `box_of` finds it; a stretch of the world, as
--- `line_of` finds it; or a function of the open card, which returns true, or false and why.
local function missing(what, card)
  if type(what) == "function" then
    local ok, why = what(card)
    return not ok and (why or "a check of the facts fails") or nil
  elseif type(what) == "table" then
    return not line_of(what) and what.name .. " is not on the screen" or nil
  end
  return not box_of(what) and what .. " is not on the screen" or nil
end

--- Plays the first stage of one event or quest and returns the failures, each a line.
local function play_first_stage(name)
  local event = sport(name:sub(1, 1):upper() .. name:sub(2))
  local module = event and event.module or name
  local facts = facts_of(module, event and event.name)
  local stage = facts and (facts.stages and facts.stages[event.name] or facts.stage)
  if not stage and event then
    stage = first_slot("stage", function(row) return row.sportsId == event.id end)
  elseif not stage then
    stage = first_slot("quest", function(row) return row.type == QUEST_TYPES[name] end)
  end
  local type_id
  for _, row in ipairs(master_rows "stage") do
    if row.id == stage then type_id = row.tutorialTypeId end
  end
  print(("%s: stage %d%s"):format(name, stage, facts and "" or ", no facts"))

  local failures = {}
  local function fail(line, ...)
    failures[#failures + 1] = line:format(...)
    print("  FAIL " .. failures[#failures])
  end

  -- What the main route has the player clear before this stage.
  for _, before in ipairs((facts or {}).before or {}) do
    open_stage(before, "skip")
    wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 60, "the map")
  end
  if (facts or {}).mastered then store_special_actions(facts.mastered) end
  local state_of = event and match or quest
  if event then
    results.enter(stage)
    flows.start_match()
  else
    open_stage(stage)
    quests.wait_for_quest()
  end

  local gestures, taught, first_input, input_due, touched = (facts or {}).gestures or {}, {}, nil, nil, nil
  for _, known in ipairs((facts or {}).known or {}) do taught[known] = "an earlier stage" end
  local cards, play_ticks, closed_at, closing, guides_seen, held = {}, 0, nil, false, {}, {}
  -- "Let go!" speaks to a finger that is down: the tick in which the last finger lifted, and whether the "Let go!"
  -- that shows now has already failed.
  local lifted_at, let_go_failed = stats().tick, false
  local LET_GO = text(guides.LET_GO)
  local function moment()
    local state = state_of() or {}
    local phase = event and state.phase or state.state
    local own = facts and facts.moment and facts.moment()
    return ("tick %d, %.1f s of play, %s%s"):format(stats().tick, play_ticks * TICK, tostring(phase),
      own and ", " .. own or "")
  end

  -- The card once it stands open, its pop over: every text of it fits its box, unsqueezed and with its glyphs, and
  -- what it names is still as it should be, now that the window has its full size.
  local function look_open(card)
    local window = node "UIWindowTutorial/Window"
    print(("    open, %s high"):format(window and window.h and ("%.0f"):format(window.h) or "?"))
    if SHOTS then screenshot(("lesson_%s_%s_%s.png"):format(name, language(), tostring(card.id))) end
    for _, entry in ipairs(ui()) do
      local problem = entry.path:find("UIWindowTutorial", 1, true) and screen_walk.problem_of(entry)
      if problem then
        fail("card %s: %s %s: %q", tostring(card.id), (entry.path:gsub("^.*UIWindowTutorial/", "")), problem, entry.text)
      end
    end
    for _, text in ipairs { card.title, card.message } do
      local placeholder = text:match "<[%a_]+>"
      if placeholder then fail("card %s shows its placeholder %s unfilled", tostring(card.id), placeholder) end
    end
    local known = facts and facts.cards and facts.cards[card.id]
    for _, what in ipairs(known and known.shows or {}) do
      local why = type(what) == "function" and not card.missed[what] and missing(what, card)
      if why then fail("card %s, once open, names what is not on the screen: %s", tostring(card.id), why) end
    end
  end

  local function take_card()
    local card = wait_for(function() return open_card(type_id) end, 30, "the card to open")
    local began = input_due ~= nil and play_ticks > input_due
    cards[#cards + 1] = card
    print(("  card %s \"%s\" at %s%s"):format(tostring(card.id), card.title, moment(), began and "" or ", before the first input"))
    local known = facts and facts.cards and facts.cards[card.id]
    if facts and not known then fail("card %s \"%s\" is not among the facts", tostring(card.id), card.title) end
    local named = {}
    card.missed = {}
    for _, what in ipairs(known and known.shows or {}) do
      local why = missing(what, card)
      card.missed[what] = why ~= nil
      if why then fail("card %s names what is not on the screen: %s", tostring(card.id), why) end
      if type(what) == "string" and not why then named[#named + 1] = { path = what, box = box_of(what), under = 0 } end
      if type(what) == "table" and not why then named[#named + 1] = { path = what.name, line = line_of(what), under = 0 } end
    end
    -- No guide shows under the card at any moment of its life.
    local guide_under
    local function look_for_guide()
      guide_under = guide_under or guide_shown()
    end
    -- How much of each thing that the card names lies under it, at the most, over the card's life: it pops open.
    local function measure_cover()
      look_for_guide()
      local window = node "UIWindowTutorial/Window"
      if not (window and window.w) then return end
      for _, thing in ipairs(named) do
        thing.under = math.max(thing.under, thing.line and line_under(thing.line, window) or share_under(thing.box, window))
      end
    end
    measure_cover()
    if not began and #cards > CARDS_BEFORE_INPUT then
      fail("card %s is the %dth before the first input", tostring(card.id), #cards)
    elseif began and closed_at and (play_ticks - closed_at) * TICK < APART_SECONDS then
      fail("card %s opens %.2f s of play after the last one closed", tostring(card.id), (play_ticks - closed_at) * TICK)
    end
    for _, gesture in ipairs(known and known.teaches or {}) do taught[gesture] = taught[gesture] or card.id end
    if VERBOSE then
      local kinds = {}
      for kind in pairs(guides.shown()) do kinds[#kinds + 1] = kind end
      table.sort(kinds)
      print("    guides: " .. table.concat(kinds, ", "))
      for _, entry in ipairs(ui()) do
        if not entry.path:find("UIWindowTutorial", 1, true) then
          print(("    %s %q"):format(entry.path:gsub("^First/UI/", ""), entry.text or ""))
        end
      end
    end
    -- A card takes nothing made as it shows, before anyone can have seen it, as a player walking, flicking or tapping
    -- in the play would: every second card takes a stroke, however long it is held, and the others a tap, and either
    -- closes nothing. Then one tap closes it; a finger held in the play lifts first, as a player's would to tap.
    closing = true
    local lifted = next(held) ~= nil
    for finger in pairs(held) do release(finger) end
    if lifted then step() end
    local unseen = "a stroke begun"
    if #cards % 2 == 0 then
      for travel = 0, STROKE_TICKS do
        touch(0, touches.X + travel * STROKE_STEP, touches.Y)
        look_for_guide()
        step()
      end
      for _ = 1, STROKE_HELD do step() end
      release(0)
      for _ = 1, STROKE_WAIT do step() end
    else
      unseen = "a tap made"
      tap(card.close)
      for _ = 1, UNSEEN_WAIT do
        measure_cover()
        step()
      end
    end
    if not (state_of().tutorial and open_card(type_id)) then
      fail("card %s closes with no tap under %s as it showed", tostring(card.id), unseen)
      wait_for(function() return not state_of().tutorial end, 3, "the play to resume")
    else
      look_open(card)
      tap(card.close)
      if not pcall(wait_for, function()
        measure_cover()
        return not state_of().tutorial
      end, 3) then
        fail("card %s takes more than the one tap made %s", tostring(card.id),
          #cards % 2 == 0 and "after the stroke" or "once it could be seen")
        driving.close_tutorial(function() return state_of().tutorial end)
      end
    end
    if guide_under then fail("card %s shows over the input guide %s", tostring(card.id), guide_under) end
    for _, thing in ipairs(named) do
      if thing.under > COVERED_SHARE then
        fail("card %s lies over %d %% of %s, which it names", tostring(card.id), math.floor(thing.under * 100 + 0.5), thing.path)
      end
    end
    closing = false
    closed_at = play_ticks
  end

  -- Each tick of the bot's: cards are read and closed, and every gesture the play needs is held to its lessons.
  local function watch()
    local state = state_of()
    if not state then return true end
    if state.tutorial then take_card() end
    -- "Let go!" with no finger down fails at any moment, and after a card too, since every finger lifts for it.
    local let_go = flows.find_text(LET_GO) ~= nil
    local unheld = not next(held) and stats().tick - lifted_at
    if let_go and unheld and unheld > LIFT_TICKS and not let_go_failed then
      fail("\"Let go!\" shows at %s with no finger down, %d ticks after the last one lifted", moment(), unheld)
      let_go_failed = true
    end
    let_go_failed = let_go and let_go_failed
    if state.playing and not state.paused then play_ticks = play_ticks + 1 end
    for _, gesture in ipairs(gestures) do
      if not gesture.at and gesture.needed() then
        gesture.at, gesture.due = moment(), play_ticks + GRACE_TICKS
        -- An input guide that points at the very control to use teaches it as well as a card.
        if gesture.guided and gesture.guided() then taught[gesture.name] = taught[gesture.name] or "its guide" end
        first_input, input_due = first_input or gesture.at, input_due or gesture.due
      end
      if gesture.due and play_ticks >= gesture.due then
        gesture.due = nil
        if not taught[gesture.name] then
          fail("%s is needed at %s, before any card has taught it", gesture.name, gesture.at)
        end
      end
    end
    local shown = guides.shown()
    if #gestures == 0 and not first_input and (touched or next(shown)) then
      first_input, input_due = moment(), play_ticks + GRACE_TICKS
    end
    for kind, path in pairs(shown) do
      if VERBOSE and not guides_seen[kind] then print(("  the guide %s (%s) at %s"):format(kind, path, moment())) end
      guides_seen[kind] = true
    end
    return false
  end

  local plain_touch, plain_release = touch, release
  touch = function(finger, ...)
    touched = touched or not closing
    held[finger] = not closing or nil
    return plain_touch(finger, ...)
  end
  release = function(finger)
    if held[finger] then lifted_at = stats().tick end
    held[finger] = nil
    return plain_release(finger)
  end
  local ok, problem = pcall(function()
    if event then
      matches.run_bot(facts and facts.skill or "average", function() return watch() or not match().playing end)
    else
      quests.run_bot(facts and facts.skill or "average", watch)
    end
  end)
  touch, release = plain_touch, plain_release
  if not ok then error(problem, 0) end
  for _, gesture in ipairs(gestures) do
    if not gesture.at and not gesture.optional then fail("%s was never needed in the first match", gesture.name) end
  end
  print(("  %d cards, the first input at %s"):format(#cards, first_input or "none"))

  local expected = facts and facts.expected_to_fail
  if not facts then
    if #failures > 0 then print("  held to nothing until lib/lessons/" .. module .. ".lua is written") end
    return {}
  elseif expected and #failures > 0 then
    print(("  expected to fail until its lessons are mended: %s"):format(expected))
    return {}
  elseif expected then
    return { name .. " passes now: its facts should no longer expect it to fail" }
  end
  return failures
end

flows.to_home()
read_lessons()

part.each("ath10n", "ath20n", "ath40n", "athhun", "athljn", "athjan", "athdin", "tabsin", "badsin", "fenein", "karinn", "spocln", "cycbmn", "gymtrn", "aqudvn", "shotrn", "arcinn", "pelmanism", "quiz", "electronic_lock", "line_defense", "jump_hopper", "crane_game", function(name)
  local failures = play_first_stage(name)
  assert(#failures == 0, name .. ":\n  " .. table.concat(failures, "\n  "))
end)
