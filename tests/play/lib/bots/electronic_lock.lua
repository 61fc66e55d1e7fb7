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

return function(skill)
  local s = assert(SKILLS[skill], skill)
  local function think() wait(s.think[1] + math.random() * (s.think[2] - s.think[1])) end
  local function in_turn()
    local q = quest()
    local lock = q and inspect("UIQuestElectronicLockLayoutController")
    return q and q.state == "PlayPanelLock" and not node(lock.path .. "/Device/Result").active
  end
  while quest() and not quest().result do
    -- Watch the example: each panel as it lights, and the end of the example when the line asks for an answer.
    local seen, last = {}, nil
    wait_for(function()
      local q = quest()
      if not q or q.result then return true end
      local index = lit_panel()
      if index and index ~= last then seen[#seen + 1] = index end
      last = index
      local lock = inspect("UIQuestElectronicLockLayoutController")
      return #seen > 0 and not index and inspect("CanvasGroup", lock.path .. "/Device/Keypad/Panels").m_BlocksRaycasts
    end, 120, "the example")
    if not quest() or quest().result then return end
    local all = panels()
    local slip_at = math.random() < s.slip(#seen) and math.random(#seen) or nil
    for step, index in ipairs(seen) do
      if skill == "idle" then index = 0 end
      if step == slip_at then index = (index + math.random(1, 8)) % 9 end
      think()
      -- A wrong panel ends the turn at once, and the bot sees the verdict.
      if not in_turn() then break end
      tap(all[index].x, all[index].y)
    end
    -- The verdict, then the next turn or the result.
    wait_for(function() return not in_turn() or quest().result end, 30, "the verdict")
    wait_for(function() return quest().result or quest().state ~= "PlayPanelLock" end, 30, "the next turn")
  end
end
