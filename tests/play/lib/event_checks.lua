-- What the balance and rules playtests of an event check alike, by touches through its bot: who wins the easiest and
-- the hardest stage at each skill, and the kinds of match beyond a plain one (Extra, the bosses, a letter, restarts).
local balance, flows, matches = require "balance", require "flows", require "matches"

local event_checks = {}

--- The four cases that every event's balance holds to: who does nothing loses the easiest stage, an average player
--- wins it and loses the hardest, and only an expert wins the hardest.
function event_checks.balance_cases(easiest, hardest)
  return {
    { skill = "idle", stage = easiest, wins = false },
    { skill = "average", stage = easiest, wins = true },
    { skill = "average", stage = hardest, wins = false },
    { skill = "expert", stage = hardest, wins = true },
  }
end

--- Plays each case `rounds` times, as the map boots its stage, and holds it to its outcome and to `longest` seconds.
--- `options`: `cases`, `rounds`, `longest`, `describe(user)` (the user's record as text), and `seed(round)` when
--- each round starts the game's random sources from a seed of its own. A case that names `special_actions` (ids) is
--- played by a player who has mastered those and no others, as one who has come that far on the map would have.
function event_checks.play_balance(options)
  flows.to_title()
  for round = 1, options.rounds do
    if options.seed then reseed(options.seed(round)) end
    for _, case in ipairs(options.cases) do
      if case.special_actions then store_special_actions(case.special_actions) end
      local ticks = 0
      local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
      local user = result[1]
      local outcome = ("stage %d, %s: place %d with %s after %.0f s"):format(case.stage, case.skill, user.rank + 1,
        options.describe(user), ticks / 60)
      print(outcome)
      assert((user.rank == 0) == case.wins, outcome)
      assert(ticks / 60 < options.longest, outcome)
    end
  end
end

--- Plays each case once for each seed of `seeds` ("31-33"), as the map boots its stage (`balance.play`), and holds
--- the user to places `from` to `to` (0 first) and, where a case gives `metres = {low, high}`, to a record in that range
--- (the records of format 9 count hundred-thousandths of a metre).
function event_checks.play_places(cases, seeds)
  local from, to = seeds:match "^(%d+)-(%d+)$"
  assert(from, "seeds are a range such as 31-33, not " .. seeds)
  flows.to_title()
  for seed = tonumber(from), tonumber(to) do
    for _, case in ipairs(cases) do
      local user = balance.play(case.stage, case.skill, seed)[1]
      local outcome = ("stage %d, %s, seed %d: place %d with %s"):format(case.stage, case.skill, seed, user.rank + 1,
        user.text)
      print(outcome)
      assert(user.rank >= case.from and user.rank <= case.to, outcome)
      if case.metres then
        local metres = user.record / 100000
        assert(metres >= case.metres[1] and metres <= case.metres[2], outcome)
      end
    end
  end
end

--- Plays a match of `options.sport` with the bot and holds it to a record that a finished match gives; `options.watch`
--- watches every tick of it, unless the boot brings its own.
local function play_variant(options, boot)
  boot.sport, boot.watch = options.sport, boot.watch or options.watch
  for key, value in pairs(options.boot or {}) do
    if boot[key] == nil then boot[key] = value end
  end
  local result = flows.play_match(boot)
  assert(result[1].record and options.records(result[1]), ("%s: the match ends with a record"):format(options.sport))
  return result
end

--- A `watch` that fails when a plate of a duel's top rows, the scoreboard or either side's rank score (the sender's
--- in a letter's match), lies partly off the 750 x 1334 screen: `layout` is the HUD's root, `plates` the paths under
--- it.
function event_checks.watch_plates_whole(layout, plates)
  return function()
    for _, path in ipairs(plates) do
      local plate = node(layout .. "/" .. path)
      if plate and plate.active and plate.w then
        local left, right = plate.x - plate.w / 2, plate.x + plate.w / 2
        local low, high = plate.y - plate.h / 2, plate.y + plate.h / 2
        assert(left >= 0 and right <= 750 and low >= 0 and high <= 1334,
          ("%s lies off the screen: x %.0f to %.0f, y %.0f to %.0f"):format(path, left, right, low, high))
      end
    end
  end
end

--- An Extra match, by the expert unless `options.extra` says otherwise.
function event_checks.play_extra(options)
  local extra = { extra = true, skill = "expert" }
  for key, value in pairs(options.extra or {}) do extra[key] = value end
  play_variant(options, extra)
end

--- One match against each kind of boss, or against those of `kinds` ("Boss", "Rival", "Guardian").
function event_checks.play_bosses(options, kinds)
  for _, boss in ipairs(kinds or { "Boss", "Rival", "Guardian" }) do
    local result = play_variant(options, { boss = boss, skill = options.boss_skill })
    assert(options.bosses(result), ("%s: %s has %d entrants"):format(options.sport, boss, #result))
  end
end

--- A challenge letter, and three restarts of one match, which must leave as many objects as the first start.
function event_checks.play_letter_and_restarts(options)
  local result = play_variant(options, { letter = "shipped", skill = "expert" })
  assert(#result >= 2, options.sport .. ": a letter brings its challenger")
  if options.letter then options.letter(result) end

  matches.boot { sport = options.sport }
  local objects
  for restart = 1, 3 do
    matches.wait_for_play()
    wait(3)
    objects = objects or stats().objects
    assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
    matches.restart()
  end
end

--- One of the variants as a playtest part of its name: "extra", "letter" (with the restarts), or a kind of boss in
--- lower case ("boss", "rival", "guardian").
function event_checks.play_variant_part(options, name)
  if name == "extra" then
    event_checks.play_extra(options)
  elseif name == "letter" then
    event_checks.play_letter_and_restarts(options)
  else
    event_checks.play_bosses(options, { name:sub(1, 1):upper() .. name:sub(2) })
  end
end

--- An Extra match, one against each kind of boss, a challenge letter, and three restarts of one match, which must
--- leave as many objects as the first start. `options`: `sport`, `records(user)` (true when the user's record is one
--- that a finished match gives), `boss_skill`, and `bosses(result)` (true when a boss match has its entrants); and if
--- need be `boot` (what every match's boot adds, such as `special`), `extra` (what the Extra match's boot adds or
--- changes, such as a variation or a `watch`), `letter(result)`, which checks the letter's result further, and
--- `watch`, which watches each of the matches. A script in parts plays them apart with the three functions above.
function event_checks.play_variants(options)
  event_checks.play_extra(options)
  event_checks.play_bosses(options)
  event_checks.play_letter_and_restarts(options)
end

local HEAD_BONE = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head"

--- The screen boxes `{left, right, bottom, top}` of the head of the figure at `path`, hat and all: from the head's
--- bone up to the figure's full height (its capsule's), measured along its own upright as the camera sees it and no
--- higher than what is drawn of it, leaning as the head leans. The head and a brim are as wide as three faces' rise
--- over the head's bone (half a head); a tall hat above them narrows to two. Empty while the figure is not in the
--- picture or not upright.
function event_checks.head_boxes(path)
  local root, head, face = node(path), node(path .. HEAD_BONE), node(path .. HEAD_BONE .. "/Face")
  local capsule = inspect("CapsuleCollider", path .. "/Capsule")
  if not (root and head and face and capsule and root.x and head.x) then return {} end
  -- A figure thrown or lying down has no upright to measure along: its face does not stand over its head's bone.
  local height, up = capsule.m_Height * root.scale.y, face.position.y - head.position.y
  local neck = math.sqrt((face.position.x - head.position.x) ^ 2 + up ^ 2 + (face.position.z - head.position.z) ^ 2)
  local rise = head.position.y - root.position.y
  if up < 0.7 * neck or rise < 0.4 * height then return {} end
  local per_unit = (head.y - root.y) / rise
  -- The figure's drawn box bounds the hat of one that bends.
  local drawn = screen_box(path)
  local top = head.y + (root.position.y + height - head.position.y) * per_unit
  if drawn then top = math.min(top, drawn.y + drawn.h / 2) end
  local across, along = face.x - head.x, face.y - head.y
  local face_rise = math.sqrt(across ^ 2 + along ^ 2)
  local lean_x, lean_y = across / face_rise, along / face_rise
  --- The box of the stretch from `from` to `to` along the head's upright, `half` to either side.
  local function stretch(from, to, half)
    local x1, y1, x2, y2 = head.x + lean_x * from, head.y + lean_y * from, head.x + lean_x * to, head.y + lean_y * to
    return { left = math.min(x1, x2) - half, right = math.max(x1, x2) + half, bottom = math.min(y1, y2),
      top = math.max(y1, y2) }
  end
  local reach, brim = top - head.y, 3 * face_rise
  local boxes = { stretch(0, math.max(math.min(reach, brim), face_rise), 1.6 * face_rise) }
  if reach > brim then boxes[2] = stretch(brim, reach, face_rise) end
  return boxes
end

--- How far a label's box may reach into a head's before it counts as lying over it, in logical pixels: the boxes
--- are drawn round the head and its hat, and a label's round the glyphs' full height.
local TOUCHING = 4

--- The heads of the figures of class `figure`, as `{box, path}`.
local function heads_of(figure)
  local heads = {}
  for _, each in ipairs(inspect_all(figure) or {}) do
    for _, box in ipairs(event_checks.head_boxes(each.path)) do heads[#heads + 1] = { box = box, path = each.path } end
  end
  return heads
end

--- Whether the screen box `{x, y, w, h}` (x and y its centre) reaches more than `TOUCHING` into the head's box.
local function covers(entry, box)
  local half_w, half_h = entry.w / 2 - TOUCHING, entry.h / 2 - TOUCHING
  return entry.x - half_w < box.right and box.left < entry.x + half_w and entry.y - half_h < box.top
    and box.bottom < entry.y + half_h
end

--- The labels with text under `root` that lie over a head of the figures of class `figure`, as `{label, figure}`
--- pairs; labels under a node named in `except` (such as the announcements, which play over the action on purpose)
--- do not count.
function event_checks.labels_over_heads(figure, root, except)
  local heads, found = heads_of(figure), {}
  for _, entry in ipairs(ui()) do
    local counts = entry.text ~= "" and entry.path:find(root, 1, true)
    for _, name in ipairs(except or {}) do counts = counts and not entry.path:find("/" .. name .. "/", 1, true) end
    for _, head in ipairs(counts and heads or {}) do
      if covers(entry, head.box) then found[#found + 1] = { label = entry, figure = head.path } end
    end
  end
  return found
end

--- The HUD's panels at the node paths `panels` (a scoreboard's plate, say, whose corners reach past its texts) that
--- are shown and lie over a head of the figures of class `figure`, as `{label, figure}` pairs, the label standing for
--- the panel's box and named by its path.
function event_checks.panels_over_heads(figure, panels)
  local heads, found = heads_of(figure), {}
  for _, path in ipairs(panels) do
    local panel = node(path)
    if panel and panel.active and panel.w then
      local box = { text = path:match "[^/]*$", path = panel.path, x = panel.x, y = panel.y, w = panel.w, h = panel.h }
      for _, head in ipairs(heads) do
        if covers(box, head.box) then found[#found + 1] = { label = box, figure = head.path } end
      end
    end
  end
  return found
end

--- A `watch` for a match that fails when a text of the announcement whose node path ends in `banner` (as
--- "/Announces/Finish"), or one of its `panels` (node paths below it, such as its plate), lies over a text with a number
--- of the HUD under one of the paths `under` (the board's rows, the landed distance): what the banner announces must not
--- hide what was just won.
function event_checks.watch_banner_clear(banner, under, panels)
  local shown = 0
  return function()
    local boxes = {}
    for _, entry in ipairs(ui()) do
      if entry.text ~= "" and entry.path:find(banner .. "/", 1, true) then boxes[#boxes + 1] = entry end
    end
    if #boxes == 0 then return end
    for _, path in ipairs(panels or {}) do
      local panel = node(banner:sub(2) .. "/" .. path)
      if panel and panel.active and panel.w then
        boxes[#boxes + 1] = { text = path, path = panel.path, x = panel.x, y = panel.y, w = panel.w, h = panel.h }
      end
    end
    shown = shown + 1
    for _, entry in ipairs(ui()) do
      local counts = entry.text:find("%d") and not entry.path:find(banner .. "/", 1, true)
      for _, path in ipairs(counts and under or {}) do
        for _, box in ipairs(entry.path:find(path, 1, true) and boxes or {}) do
          if math.abs(entry.x - box.x) * 2 < entry.w + box.w - 2 * TOUCHING
              and math.abs(entry.y - box.y) * 2 < entry.h + box.h - 2 * TOUCHING then
            error(("%q (y %.0f, %.0f high) covers %q (%s, y %.0f)"):format(box.text, box.y, box.h, entry.text,
              entry.path, entry.y), 0)
          end
        end
      end
    end
  end, function() return shown end
end

--- A `watch` that fails when one of the overlaps that `find()` returns (as `labels_over_heads` gives them) is found
--- at two looks in a row, looked at every third tick: the HUD that shows as a dissolve to the next shot begins lies
--- over the last frame of the one before.
local function watch_overlaps(find)
  local ticks, before = 0, {}
  return function()
    ticks = ticks + 1
    if ticks % 3 ~= 0 then return end
    local now = {}
    for _, over in ipairs(find()) do
      local label, key = over.label, over.label.path .. " " .. over.figure
      now[key] = true
      if before[key] then
        error(("%q (%s) lies over the head of %s, at x %.0f, y %.0f, tick %d"):format(label.text, label.path,
          over.figure, label.x, label.y, ticks), 0)
      end
    end
    before = now
  end
end

--- A `watch` for a match that fails when a text of the HUD under `root` covers a player's head in the shot of the
--- moment; `except` as for `labels_over_heads`.
function event_checks.watch_heads_clear(figure, root, except)
  return watch_overlaps(function() return event_checks.labels_over_heads(figure, root, except) end)
end

--- The same for the boxes of the HUD's panels at the node paths `panels`, as `panels_over_heads` finds them.
function event_checks.watch_panels_clear(figure, panels)
  return watch_overlaps(function() return event_checks.panels_over_heads(figure, panels) end)
end

--- Boots `boot` (as `matches.boot` takes it) and fails unless no HUD text under the layout's `Top` shows through the
--- opening, as for a record board that would hang half cut off at the top, and it shows after; then retires.
function event_checks.top_hidden_in_opening(layout, boot)
  local function shown()
    for _, entry in ipairs(ui()) do
      if entry.path:find(layout .. "/Top/", 1, true) then return entry.path end
    end
  end
  matches.boot(boot)
  for _ = 1, 3 do
    wait(0.5)
    local path = shown()
    assert(not path, "the opening shows " .. tostring(path))
  end
  wait_for(shown, 5, "the top of the HUD after the opening")
  matches.retire()
  flows.wait_for_screen("HomeSequence", 30)
end

return event_checks
