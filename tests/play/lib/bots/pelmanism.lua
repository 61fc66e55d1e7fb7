-- The memory-card bot. It sees a card's picture only while the card is face up, and remembers what it saw as its skill
-- allows: "idle" remembers nothing and turns cards at random, "average" keeps some of the preview and forgets now and
-- then, "expert" keeps everything.
local SKILLS = {
  idle = { keep_preview = 0, keep_seen = 0, forget = 0, think = { 0.3, 0.6 } },
  average = { keep_preview = 0.35, keep_seen = 0.8, forget = 0.06, think = { 0.45, 1.0 } },
  expert = { keep_preview = 1, keep_seen = 1, forget = 0, think = { 0.25, 0.4 } },
}

local function cards()
  local list = {}
  for _, card in ipairs(inspect_all("UICard")) do
    if card.path:find("/Board/") then
      local at = node(card.path)
      if at and at.active then list[#list + 1] = { path = card.path, up = not card.m_IsBack, pair = card.m_ShownPairId, x = at.x, y = at.y } end
    end
  end
  return list
end

return function(skill)
  local s = assert(SKILLS[skill], skill)
  local memory = {}
  local function think() wait(s.think[1] + math.random() * (s.think[2] - s.think[1])) end
  local function playing() local q = quest(); return q and q.state == "SelectCard" end

  -- The preview: every card face up for two seconds.
  local preview = wait_for(function()
    local all = cards()
    if #all > 0 and all[1].up and not playing() then return "shown" end
    return playing() and "missed"
  end, 60, "the preview")
  if preview == "shown" then
    wait(0.5)
    for _, card in ipairs(cards()) do
      if math.random() < s.keep_preview then memory[card.path] = card.pair end
    end
  end
  wait_for(playing, 60, "the first turn")

  -- The board says where the play stands, whoever has played it so far: a face-up card whose partner is face up too
  -- belongs to a pair that has been found, and one face up alone has been turned in this turn.
  local function board()
    local all, up = cards(), {}
    for _, card in ipairs(all) do
      if card.up then up[card.pair] = (up[card.pair] or 0) + 1 end
    end
    local open, turned = {}, {}
    for _, card in ipairs(all) do
      if not card.up then
        open[#open + 1] = card
      elseif up[card.pair] == 1 then
        open[#open + 1] = card
        turned[#turned + 1] = card
      end
    end
    return open, turned
  end
  local function item_shown() local item = node("CorrectItem"); return item and item.active end
  --- Until a found pair has presented its item and a missed one has turned back.
  local function settle()
    wait_for(function()
      local _, turned = board()
      return not playing() or (#turned <= 1 and not item_shown())
    end, 15, "the board to settle")
  end
  local function known_pair(open)
    for i, a in ipairs(open) do
      for j = i + 1, #open do
        local b = open[j]
        if memory[a.path] and memory[a.path] == memory[b.path] then return a, b end
      end
    end
  end
  local function pick_unknown(open, except)
    local unknown, any = {}, {}
    for _, card in ipairs(open) do
      if card.path ~= except then
        any[#any + 1] = card
        if memory[card.path] == nil then unknown[#unknown + 1] = card end
      end
    end
    local from = #unknown > 0 and unknown or any
    return from[math.random(#from)]
  end
  --- Taps the card until it turns: a tap while the last card still turns is not taken.
  local function flip(card)
    local tapped
    local seen = wait_for(function()
      for _, now in ipairs(cards()) do if now.path == card.path and now.up then return now end end
      if not tapped or stats().tick - tapped > 30 then
        tap(card.x, card.y)
        tapped = stats().tick
      end
    end, 10, "the card to turn")
    if math.random() < s.keep_seen then memory[card.path] = seen.pair end
    return seen
  end
  --- The second card of a turn: its remembered partner, or one not yet seen.
  local function second(open, first)
    for _, card in ipairs(open) do
      if card.path ~= first.path and memory[card.path] == first.pair then return card end
    end
    return pick_unknown(open, first.path)
  end

  while playing() do
    settle()
    if not playing() then break end
    -- In a fixed order: pairs() goes by the strings' hashes, which Lua seeds anew in each run, and the draws that
    -- follow would then differ from run to run on one seed.
    local remembered = {}
    for path in pairs(memory) do remembered[#remembered + 1] = path end
    table.sort(remembered)
    for _, path in ipairs(remembered) do if math.random() < s.forget then memory[path] = nil end end
    local open, turned = board()
    if #open < 2 then break end
    local a, b = known_pair(open)
    think()
    if turned[1] then
      -- A turn begun before the bot took over: its card is in sight.
      a = turned[1]
      memory[a.path] = a.pair
      b = flip(second(open, a))
    elseif a then
      a = flip(a); think(); b = flip(b)
    else
      a = flip(pick_unknown(open))
      think()
      b = flip(second(open, a))
    end
    -- A pair stays up and presents its item; a miss turns both back after a second.
    local function up_count()
      local up = 0
      for _, card in ipairs(cards()) do if card.up and (card.path == a.path or card.path == b.path) then up = up + 1 end end
      return up
    end
    if a.pair == b.pair then
      wait_for(function() return not playing() or item_shown() end, 15, "the item to show")
      wait_for(function() return not playing() or not item_shown() end, 15, "the item to go")
    else
      wait_for(function() return not playing() or up_count() == 0 end, 15, "the pair to turn back")
    end
    wait(0.35)
  end
end
