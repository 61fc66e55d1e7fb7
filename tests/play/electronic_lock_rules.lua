-- The electronic lock as a player reads it: the host presents it from the bottom left, over three panels high, her
-- feet on the screen's foot, her bubble at her right by her face, covering no panel, lock mark, message plate, verdict
-- or text whatever her pose. She leaps while an opened lock's tick shows, slumps while a miss's cross shows and is at
-- ease otherwise. The tick and the cross cover no panel. Both hosts are watched, one by an expert and one by a player
-- who only presses the first panel.
local quests = require "quests"
local hosts = require "hosts"

local verdicts_seen = {}

local function overlaps(a, b) return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h end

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
quests.play { quest = 308, level = 0, skill = "expert", watch = watch }
quests.play { quest = 504, level = 0, skill = "idle", watch = watch }
hosts.assert_all()
assert(verdicts_seen.Correct and verdicts_seen.Incorrect, "both verdicts were seen over the keypad")
