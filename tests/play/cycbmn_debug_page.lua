-- playtest: --development
-- The BMX pages live as long as the race. Walked through in their order: the hide levels strip the stadium, the
-- debug drawing draws the riders' capsule trails, the placement editor puts mud down by touch and takes it away,
-- the rider-level page has a slider for each computer rider, a whole-number slider over a float stores a whole number,
-- a jump spot's page overrides its jump, a tuning slider changes the live value, which the rider feels at once, a
-- character's page writes only that character's abilities, and the editor's view holds on a bank.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function rider() return inspect "CycbmnPlayer" end
local function tuning() return inspect "CycbmnParameter" end
--- The draws and the triangles of a frame drawn now.
local function drawn()
  drawing(true)
  step(2)
  drawing(false)
  return stats()
end
local function draws() return drawn().draws end

flows.to_title()
matches.boot { sport = "Cycbmn", variation = 0 }
matches.wait_for_play()
-- In edit mode the riders stand still under a camera looking straight down, which gives a steady view in which to
-- compare what is drawn.
menu.open()
menu.turn_to "BMX配置"
menu.press "配置編集"
menu.close()
wait(1)
local full = draws()

menu.open()
menu.turn_to("BMX検証", true)
assert(flows.find_text "プレハブ非表示Lv" and flows.find_text "start_4非表示", "the hide page has its levels and switches")
menu.slide("シーン非表示Lv", 1)
assert(inspect("CycbmnSceneObjectController").m_CurrentLv == 3, "the slider hands its level to the scenery")
menu.close()
wait(1)
local bare = draws()
assert(bare < full, ("level 3 stops drawing the stadium's scenery: %d draws, then %d"):format(full, bare))
menu.open()
menu.slide("シーン非表示Lv", 0)
menu.slide("プレハブ非表示Lv", 0.4)
assert(inspect("CycbmnSceneObjectController").m_CurrentLv == 0, "level 0 draws the scenery again")
assert(inspect("CycbmnPrefabObjectController").m_CurrentLv == 1, "the template objects take their own level")
menu.slide("プレハブ非表示Lv", 0)

-- A race that ends takes the pages with it: let this one start over at the goal. The trails are counted against the
-- same view without them, a moment before, by their triangles: the riders' sparks and dust come and go between the
-- two frames, which moves the draws by as much as the trails add.
menu.turn_to "Cycbmn"
menu.press "ゴール後リスタート"
menu.close()
wait(1)
local plain = drawn().triangles
menu.open()
menu.press "デバッグ描画：ON"
menu.close()
local traced = drawn().triangles
assert(traced > plain * 2, ("the capsule trails are drawn: %d triangles, %d without"):format(traced, plain))
menu.open()
menu.press "デバッグ描画：ON"

menu.turn_to "BMX配置"
menu.press "泥2"
menu.close()
wait(1)
assert(not node "PlacementRoot/o_cycbmn_mud2", "the first course has no second mud")
tap(375, 760)
wait(0.5)
local mud = node "PlacementRoot/o_cycbmn_mud2"
assert(mud, "a touch on the ground in edit mode puts the chosen kind there")
tap(mud.x, mud.y)
wait(0.5)
assert(not node "PlacementRoot/o_cycbmn_mud2", "a touch on a placed object takes it away")
menu.open()
menu.press "配置編集"

menu.turn_to "NPCLv"
local levels = 0
for _, entry in ipairs(ui()) do
  if entry.path:find "/NPCLv/.+/Slider$" then levels = levels + 1 end
end
assert(levels == 3, "four riders give three level sliders, not " .. levels)

menu.turn_to "Flitvane"
menu.slide("減速量", 0.33)
local slowdown = tuning().flitvane.SlowDownVelocity
assert(slowdown > 20 and slowdown < 45 and slowdown == math.floor(slowdown),
  "a whole-number slider over a float stores a whole number: " .. slowdown)

menu.turn_to "ID_001"
menu.press "オーバーライド"
assert(inspect("CycbmnJumpSpot").m_IsOverride, "the spot answers its own jump values")

menu.turn_to "基本設定"
local top = tuning().player.MaxSpeed
menu.slide("最高速度", 0.06)
local faster = tuning().player.MaxSpeed
assert(faster > top + 1 and faster < 10, ("the slider sets the top speed: %.2f, then %.2f"):format(top, faster))
menu.close()
wait_for(function() return rider().m_TargetVelocity > top + 1 end, 10, "the rider to ride past its old top speed")

-- A character's pages write only that character's entry.
menu.open()
menu.turn_to "Tavrin"
local before = tuning().characters
menu.slide("スピード", 0.3)
local after = tuning().characters
assert(after[1].AbilitySpeed ~= before[1].AbilitySpeed and after[1].AbilitySpeed < 40, "Tavrin's speed moves")
for i = 2, #after do
  assert(after[i].AbilitySpeed == before[i].AbilitySpeed, "and no one else's")
end
menu.close()

-- On a bank the race view holds the rider, but gives way to the editor's.
menu.open()
menu.turn_to("BMX配置", true)
wait_for(function() return rider().m_OnTheBank end, 30, "a bank")
menu.press "配置編集"
menu.close()
wait(0.5)
assert(node("CycbmnCameraEdit").active, "the editor looks down on a bank too")
menu.open()
menu.press "配置編集"
menu.turn_to("Cycbmn", true)
menu.press "ゴール後リスタート"
menu.close()
matches.finish "expert"
wait(2)
assert(not flows.find "Cycbmn2", "the pages go with the race")
