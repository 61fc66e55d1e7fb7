-- The electronic-lock bot. It watches the keypad light up, keeps the sequence as its skill allows, and touches the
-- panels back in order: "idle" only presses the first panel until the lives are gone, "average" slips more often the
-- longer the sequence, "expert" never slips.
local SKILLS = {
  idle = { slip = function() return 1 end, think = { 0.3, 0.5 } },
  -- The chance of getting a turn wrong, by the sequence's length: 2 % at four panels, a half at eight, four in five at nine.
  average = { slip = function(n) return math.min(0.9, (n - 3) ^ 2 * 0.022) end, think = { 0.35, 0.75 } },
  expert = { slip = function() return 0 end, think = { 0.22, 0.35 } },
}

local function panels()
  local list = {}
  for _, panel in ipairs(inspect_all("UIPanelController")) do
    local index = tonumber(panel.path:match("Panel(%d)$"))
    if index then
      local light = inspect("CanvasGroup", panel.path .. "/Light")
      local example = node(panel.path .. "/Light/Example")
      local at = node(panel.path)
      list[index] = { x = at.x, y = at.y, lit = example.active and light.m_Alpha > 0.5 }
    end
  end
  return list
end

local function lit_panel()
  for index, panel in pairs(panels()) do if panel.lit then return index end end
end

local function lock() return inspect("UIQuestElectronicLockLayoutController") end
local function verdict_shown() return node(lock().path .. "/Device/Result").active end
local function keypad_open() return inspect("CanvasGroup", lock().path .. "/Device/Keypad/Panels").m_BlocksRaycasts end

return function(skill)
  local s = assert(SKILLS[skill], skill)
  local function think() wait(s.think[1] + math.random() * (s.think[2] - s.think[1])) end
  local function in_turn()
    local q = quest()
    return q and q.state == "PlayPanelLock" and not verdict_shown()
  end
  -- The bot knows a turn's sequence only when it has watched the example from before its first panel: from the last
  -- verdict or from outside a turn. Taking over a turn already under way, it guesses, as a player who looked away would.
  local watched = false
  while quest() and not quest().result do
    local seen, last = {}, nil
    wait_for(function()
      local q = quest()
      if not q or q.result then return true end
      if not in_turn() then
        watched, seen, last = true, {}, nil
        return false
      end
      local index = lit_panel()
      if index and index ~= last then seen[#seen + 1] = index end
      last = index
      return not index and keypad_open() and (#seen > 0 or not watched)
    end, 120, "the example")
    if not quest() or quest().result then return end
    local all = panels()
    if not watched then
      while in_turn() do
        think()
        if in_turn() then
          local guess = all[skill == "idle" and 0 or math.random(0, 8)]
          tap(guess.x, guess.y)
        end
      end
    else
      local slip_at = math.random() < s.slip(#seen) and math.random(#seen) or nil
      for step, index in ipairs(seen) do
        if skill == "idle" then index = 0 end
        if step == slip_at then index = (index + math.random(1, 8)) % 9 end
        think()
        -- A wrong panel ends the turn at once, and the bot sees the verdict.
        if not in_turn() then break end
        tap(all[index].x, all[index].y)
      end
    end
    -- The verdict, then the next turn or the result.
    wait_for(function() return not in_turn() or quest().result end, 30, "the verdict")
    wait_for(function() return quest().result or quest().state ~= "PlayPanelLock" end, 30, "the next turn")
    watched = true
  end
end
