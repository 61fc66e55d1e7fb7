-- The electronic lock as a player reads it: the host presents it from the bottom left, over three panels high, her
-- feet on the screen's foot, her bubble at her right by her face, covering no panel, lock mark, message plate, verdict
-- or text whatever her pose. She leaps while an opened lock's tick shows, slumps while a miss's cross shows and is at
-- ease otherwise. The tick and the cross cover no panel. A miss's cross shows with the life that it cost already
-- gone from the counter, the last one's too, until the result, and the heart beside the counter bounces where it
-- stands. Both hosts are watched, one by an expert and one by a player who only presses the first panel.
local quests = require "quests"
local hosts = require "hosts"

local verdicts_seen = {}
--- The lives of the quest being played: as the counter first read, the misses whose cross has shown, whether one
--- shows now, and where the heart first stood across the screen.
local lives = {}

local function overlaps(a, b) return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h end

--- The number that the lives counter shows, or nil.
local function lives_counter()
  for _, entry in ipairs(ui()) do
    if entry.path:find("/Hud/Lives/Count$") then return tonumber(entry.text) end
  end
  return nil
end

local function watch()
  local layout = inspect "UIQuestElectronicLockLayoutController"
  if not layout then return end
  local device = layout.path .. "/Device"
  local clear, want = {}, "Idle"
  for _, path in ipairs { "/Locks/Lock1", "/Locks/Lock2", "/Locks/Lock3", "/Screen", "/Result/Correct", "/Result/Incorrect" } do
    local box = node(device .. path)
    if box and box.active and box.w then clear[#clear + 1] = box end
  end
  local result = node(device .. "/Result")
  local count = lives_counter()
  lives.start = lives.start or count
  local cross = node(device .. "/Result/Incorrect")
  local crossed = result and result.active and cross and cross.active
  if crossed and not lives.crossed then lives.misses = lives.misses + 1 end
  lives.crossed = crossed
  if crossed then
    assert(count == lives.start - lives.misses, ("the cross of miss %d shows %s lives of %d"):format(lives.misses,
      tostring(count), lives.start))
  end
  local heart = node(layout.path .. "/Hud/Lives/Heart/Beat")
  lives.heart_x = lives.heart_x or heart.x
  assert(math.abs(heart.x - lives.heart_x) < 1, ("after miss %d the heart stands at x %.0f, where it stood at %.0f"):format(
    lives.misses, heart.x, lives.heart_x))
  for kind, pose in pairs { Correct = "Right", Incorrect = "Wrong" } do
    local mark = node(device .. "/Result/" .. kind)
    if result and result.active and mark and mark.active then want = pose end
  end
  local panel
  for k = 0, 8 do
    panel = node(device .. "/Keypad/Panels/Panel" .. k)
    if panel and panel.active and panel.w then
      clear[#clear + 1] = panel
      for _, kind in ipairs { "Correct", "Incorrect" } do
        local mark = node(device .. "/Result/" .. kind)
        if result and result.active and mark and mark.active then
          verdicts_seen[kind] = true
          assert(not overlaps(mark, panel), ("the %s verdict covers panel %d"):format(kind, k + 1))
        end
      end
    end
  end
  for _, name in ipairs { "Tavrin", "Corvy" } do
    hosts.look(layout.path .. "/Host/" .. name .. "/Figure", { want = want, tallest = 3 * (panel and panel.h or 0),
      bubble = layout.path .. "/Host/Bubble", clear = clear })
  end
end

require("flows").to_home()
lives = { misses = 0 }
quests.play { quest = 308, level = 0, skill = "expert", watch = watch }
lives = { misses = 0 }
quests.play { quest = 504, level = 0, skill = "idle", watch = watch }
assert(lives.misses == lives.start, ("the idle player lost %d lives of %s"):format(lives.misses, tostring(lives.start)))
hosts.assert_all()
assert(verdicts_seen.Correct and verdicts_seen.Incorrect, "both verdicts were seen over the keypad")
