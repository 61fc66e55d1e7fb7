-- The lock's first stage: the keypad's lesson before the first code, and the miss's when the first miss shows its
-- cross and the panel that was due.
local function keypad_open()
  if not quest() or quest().state ~= "PlayPanelLock" then return false end
  local lock = inspect("UIQuestElectronicLockLayoutController")
  local panels = lock and inspect("CanvasGroup", lock.path .. "/Device/Keypad/Panels")
  return panels ~= nil and panels.m_BlocksRaycasts
end

--- The keypad's middle panel, on the screen.
local function keypad_shown()
  for _, entry in ipairs(ui()) do
    if entry.path:find("Device/Keypad/Panels/Panel4", 1, true) then return true end
  end
  return false, "the keypad is not on the screen"
end

--- The display's cross, a picture alone and so not among the labels and controls.
local function cross_shown()
  local lock = inspect("UIQuestElectronicLockLayoutController")
  local cross = lock and node(lock.path .. "/Device/Result/Incorrect")
  return cross ~= nil and cross.active, "the display shows no cross"
end

--- The green light of the panel that was due, lit.
local function due_panel_lit()
  for _, panel in ipairs(inspect_all("UIPanelController")) do
    local light = inspect("CanvasGroup", panel.path .. "/Light")
    if node(panel.path .. "/Light/Correct").active and light.m_Alpha > 0.5 then return true end
  end
  return false, "no panel shows the green of the one that was due"
end

return {
  stage = 308,
  -- The idle player misses every code, so that the miss's lesson opens and is held to what it names.
  skill = "idle",
  gestures = { { name = "touch panels", needed = keypad_open } },
  cards = {
    -- The keypad stands in the middle of the screen and the lesson, which draws it, is too tall to stand clear of it
    -- above or below: it is held to the keypad's being there, not to leaving it in view.
    [10510] = { teaches = { "touch panels" }, shows = { keypad_shown } },
    [10511] = { shows = { cross_shown, due_panel_lit } },
  },
}
