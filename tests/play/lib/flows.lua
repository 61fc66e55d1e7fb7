-- The common roads through the game, all by touches.
local flows = {}

--- Steps until the screen `name` has opened.
function flows.wait_for_screen(name, seconds)
  wait_for(function()
    local current, changing = sequence()
    return current == name and not changing
  end, seconds or 30, "the screen " .. name)
end

--- The visible label or control whose path ends in `path`, or nil.
function flows.find(path)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#path - 1) == "/" .. path then return entry end
  end
end

--- Fails if a shown arrow of the list at `path` lies over its rows: the up arrow must stand above the list and the
--- down arrow below it. Returns how many arrows show.
function flows.arrows_clear(path)
  local list = assert(flows.find(path), path .. " shows")
  local top, bottom, shown = list.y + list.h / 2, list.y - list.h / 2, 0
  for name, clear in pairs {
    TopMark = function(mark) return mark.y - mark.h / 2 >= top - 1 end,
    BottomMark = function(mark) return mark.y + mark.h / 2 <= bottom + 1 end,
  } do
    local mark = node(path .. "/" .. name)
    if mark and mark.active then
      shown = shown + 1
      assert(clear(mark), ("the %s of %s lies over its rows"):format(name, path))
    end
  end
  return shown
end

--- Drags the list at `path` from its top by an eighth of its height at a time until it stands between its ends, then
--- flicks it on to its end and back to its top, holding `arrows_clear` wherever it comes to rest. Fails unless the list
--- first shows only the arrow below, then both, then only the one above. With `look`, keeps the pictures `look`_top,
--- _middle and _end.
function flows.arrows_clear_scrolling(path, look)
  local list = assert(flows.find(path), path .. " shows")
  -- A drag that holds still before it lets go, so that the list stops where it was left instead of gliding on.
  local function drag(rise)
    for tick = 0, 20 do
      touch(0, list.x, list.y + rise * (math.min(tick, 16) / 16 - 0.5))
      step()
    end
    release(0)
    wait(0.5)
  end
  local function flick(rise)
    swipe(list.x, list.y - rise / 2, list.x, list.y + rise / 2, 0.1)
    wait(2)
  end
  local function marks() return (node(path .. "/TopMark") or {}).active, (node(path .. "/BottomMark") or {}).active end
  local function stop(name)
    flows.arrows_clear(path)
    if look then flows.look(look .. "_" .. name) end
  end
  local function move_until(move, rise, done, what)
    for _ = 1, 60 do
      move(rise)
      flows.arrows_clear(path)
      if done(marks()) then return end
    end
    error(path .. " " .. what)
  end
  local up, down = marks()
  assert(not up and down, path .. " opens at its top with more below")
  stop "top"
  move_until(drag, list.h / 8, function(now_up) return now_up end, "leaves its top")
  up, down = marks()
  assert(up and down, path .. " shows both arrows between its ends")
  stop "middle"
  move_until(flick, list.h * 0.8, function(_, now_down) return not now_down end, "reaches its end")
  stop "end"
  move_until(flick, -list.h * 0.8, function(now_up) return not now_up end, "comes back to its top")
end

--- How many rows of the list at `path` lie wholly inside it, the gap under each included.
function flows.whole_rows(path)
  local list = assert(flows.find(path), path .. " shows")
  local top, bottom, count = list.y + list.h / 2 + 1, list.y - list.h / 2 - 1, 0
  local row = "^" .. list.path:gsub("%p", "%%%0") .. "/Viewport/Content/[^/]+$"
  for _, entry in ipairs(ui()) do
    if entry.path:find(row) and entry.y + entry.h / 2 <= top and entry.y - entry.h / 2 >= bottom then count = count + 1 end
  end
  return count
end

--- The text of the visible label whose path ends in `path`, or nil.
function flows.text_of(path) return (flows.find(path) or {}).text end

--- Taps the first touchable button of the open window whose path holds `window` (a first visit's notice, a dialog),
--- if there is one, and lets the window close.
function flows.dismiss(window)
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find(window, 1, true) and entry.path:find("Button", 1, true) then
      tap(entry)
      break
    end
  end
  wait(0.6)
end

--- The visible label that reads `text`, or nil.
function flows.find_text(text)
  for _, entry in ipairs(ui()) do
    if entry.text == text then return entry end
  end
end

--- The visible label whose text matches the Lua pattern `pattern` (found as plain text when `plain`), or nil.
function flows.find_matching(pattern, plain)
  for _, entry in ipairs(ui()) do
    if entry.text and entry.text:find(pattern, 1, plain) then return entry end
  end
end

--- Waits until a control can be touched and has come to rest, taps it, and lets any window open or close.
function flows.press(path)
  wait_for(function() return (flows.find(path) or {}).clickable end, 10, "the control " .. path)
  wait(0.25)
  tap(flows.find(path))
  wait(0.3)
end

--- Waits for the label that reads `text`, taps it, and lets any window open or close.
function flows.press_text(text)
  wait_for(function() return flows.find_text(text) end, 5, text)
  wait(0.25)
  tap(flows.find_text(text))
  wait(0.3)
end

--- Checks that every text exists, has its glyphs and fits without being squeezed small (lib/screen_walk.lua), and
--- keeps a picture if the script was given a folder.
function flows.look(name)
  if arg[1] then screenshot(("%s/%s.png"):format(arg[1], name)) end
  local problem_of = require("screen_walk").problem_of
  for _, entry in ipairs(ui()) do
    local problem = problem_of(entry)
    assert(not problem, ("%s: %s %s: %q"):format(name, entry.path, problem, entry.text))
  end
end

--- From start-up to the title, ready for a tap. After this, `open` can lead to any screen.
function flows.to_title()
  wait_for(function()
    local current, changing = sequence()
    return not changing and (current == "Title" or current == "CountrySelect")
  end, 30, "start-up")
  if sequence() == "CountrySelect" then flows.choose_first_country() end
  flows.wait_for_screen "Title"
  wait(0.35)
  if flows.find "UITitleWindowHelp/Window/Buttons/Ok" then flows.press "UITitleWindowHelp/Window/Buttons/Ok" end
end

--- From anywhere after start-up: `boot_match` with these options, played at `skill`. Returns `last_result()`.
function flows.play_match(options) return require("matches").play(options) end

--- From the before-match screen into the play, and from the result screen onward; see lib/results.lua.
function flows.start_match() require("results").start_match() end
--- See docs/quests.md.
function flows.play_quest(options) return require("quests").play(options) end
function flows.finish_quest(skill, leave, watch) return require("quests").finish(skill, leave, watch) end
function flows.leave_result(button) require("results").leave(button) end

--- Decides on the top row of the region or team list.
function flows.choose_first_country()
  step(2)
  local top
  for _, entry in ipairs(ui()) do
    if entry.path:find("/Face/", 1, true) and (not top or entry.y > top.y) then top = entry end
  end
  tap(top.x, top.y)
  flows.press "Decide"
end

--- Taps through the story that is playing or about to, and presses its end button.
function flows.pass_story()
  wait_for(function()
    if (flows.find "UITalkEvent/End" or {}).clickable then return true end
    if flows.find "UITalkEvent/Skip" then tap(375, 700) end
    step(5)
  end, 60, "the story to end")
  flows.press "UITalkEvent/End"
end

--- What a new player does on each screen that waits for one.
local FIRST_RUN = {
  CountrySelect = flows.choose_first_country,
  Title = function()
    flows.to_title()
    tap(375, 700)
  end,
  PrivacyPolicyAndTermsOfService = function() flows.press "Agree" end,
  UserNameInput = function() flows.press "Decide" end,
  ZorCountrySelect = flows.choose_first_country,
  StartupStory = flows.pass_story,
}

--- The skill of the bot that plays the first run's match.
local first_run_skill = "average"
FIRST_RUN.SportsSequence = function() require("matches").run_bot(first_run_skill) end

--- From start-up through whatever is left of the first run, until the screen `options.to` has been reached: by default,
--- the map. Its match is played at `options.skill`, by default "average". Returns the screens from the title on that
--- asked for something, in order.
function flows.first_run(options)
  local to, asked, answered = (options or {}).to or "HomeSequence", {}, nil
  first_run_skill = (options or {}).skill or "average"
  while true do
    local screen = wait_for(function()
      local current, changing = sequence()
      -- A screen that only passes on is never seen at rest.
      if current == to and not (changing and FIRST_RUN[to]) then return current end
      return FIRST_RUN[current] and current ~= answered and not changing and current
    end, 30, "the way to " .. to)
    if screen == to then return asked end
    if screen ~= "CountrySelect" then asked[#asked + 1] = screen end
    answered = screen
    FIRST_RUN[screen]()
  end
end

--- The roads on the home map; see docs/home.md.
for _, name in ipairs { "to_home", "go_to", "play_stage" } do
  flows[name] = function(...) return require("map")[name](...) end
end

--- Whether the match or quest that is open is paused.
local function paused() return (match() or quest() or {}).paused end

--- The ways a finger held in a match or a quest can go while the players do not see it lifted. Each is called with the
--- finger down and ends with play running again; `while_paused`, when given, is called while play is still paused.
--- Behind the pause window: the back key pauses (play takes one finger only) and the finger lifts before Resume.
--- The background: the game goes away, which cancels every touch, and comes back, paused in a match.
--- Over the HUD: the finger is dragged onto the pause button and lifted there, where the HUD takes the release.
flows.LOST_RELEASES = {
  {
    "lifted behind the pause window",
    function(while_paused)
      back()
      wait_for(paused, 5, "the pause")
      release(0)
      step(10)
      if while_paused then while_paused() end
      flows.press "Resume"
    end,
  },
  {
    "taken by the background",
    function(while_paused)
      background()
      foreground()
      -- A match comes back paused; a quest goes on.
      if not match() then return step() end
      wait_for(paused, 5, "the pause on return")
      if while_paused then while_paused() end
      flows.press "Resume"
    end,
  },
  {
    "lifted over the pause button",
    function()
      local button = flows.find "UISportsButtonPause/Pause" or flows.find "UIButtonPause/Pause"
      touch(0, button.x, button.y)
      step(3)
      release(0)
      step()
    end,
  },
}

return flows
