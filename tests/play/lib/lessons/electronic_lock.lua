-- The lock's first stage: the keypad's lesson once the cover has opened on the first code's keypad, and the miss's
-- when the first miss shows its cross, the panel that was due and the life that it cost. Each stands under the
-- keypad, clear of it and of the lock marks, the display and the lives above it, in every language
-- (tests/CMakeLists.txt plays it in each).
local function keypad_open()
  if not quest() or quest().state ~= "PlayPanelLock" then return false end
  local lock = inspect("UIQuestElectronicLockLayoutController")
  local panels = lock and inspect("CanvasGroup", lock.path .. "/Device/Keypad/Panels")
  return panels ~= nil and panels.m_BlocksRaycasts
end

local KEYPAD = "Device/Keypad/Panels"

--- The share of the box `a` that the box `b` lies over, both `{x, y, w, h}` about their centres.
local function share_under(a, b)
  local w = math.min(a.x + a.w / 2, b.x + b.w / 2) - math.max(a.x - a.w / 2, b.x - b.w / 2)
  local h = math.min(a.y + a.h / 2, b.y + b.h / 2) - math.max(a.y - a.h / 2, b.y - b.h / 2)
  return (w > 0 and h > 0) and w * h / (a.w * a.h) or 0
end

--- The keypad with its numbers, under neither cover: the one over the whole lock before the first code, nor the
--- keypad's own between codes.
local function keypad_in_view()
  local keypad = node(KEYPAD)
  for _, cover in ipairs { "Device/CoverClip/CoverFull", "Device/Keypad/Clip/CoverMain" } do
    local over = node(cover)
    if over and over.active and share_under(keypad, over) > 0.1 then return false, "the keypad is under " .. cover end
  end
  for _, entry in ipairs(ui()) do
    if entry.path:find(KEYPAD .. "/Panel4/Number", 1, true) then return entry.text == "5", "the keypad has no numbers" end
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

local LIVES = "Hud/Lives/Count"

--- The number that the lives counter shows, or nil.
local function lives_shown()
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#LIVES) == LIVES then return tonumber(entry.text) end
  end
  return nil
end

--- The lives counter before any miss, read as the keypad's lesson shows.
local lives_at_start
local function lives_before_a_miss()
  lives_at_start = lives_at_start or lives_shown()
  return lives_at_start ~= nil, "the lives counter shows no number"
end

--- The counter down by the one life that the first miss cost, which the miss's lesson says.
local function life_taken()
  local shown = lives_shown()
  if not lives_at_start then return false, "the lives before the first miss were not seen" end
  return shown == lives_at_start - 1,
    ("the lives counter shows %s at the first miss, of %d lives"):format(tostring(shown), lives_at_start)
end

return {
  stage = 308,
  -- The idle player misses every code, so that the miss's lesson opens and is held to what it names.
  skill = "idle",
  gestures = { { name = "touch panels", needed = keypad_open } },
  cards = {
    [10510] = { teaches = { "touch panels" },
      shows = { keypad_in_view, lives_before_a_miss, KEYPAD, "Device/Locks/Lock1", "Device/Locks/Lock2",
      "Device/Locks/Lock3" } },
    [10511] = { shows = { keypad_in_view, cross_shown, due_panel_lit, life_taken, KEYPAD, "Device/Result", "Hud/Lives" } },
  },
}
