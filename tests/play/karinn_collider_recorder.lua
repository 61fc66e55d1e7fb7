-- playtest: --development
-- The volume recorder's page records the fighters' hit and hurt volumes while the bout runs, then pauses the game and
-- steps through the recorded frames.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local NONE, PLAYBACK, RECORDING = 0, 1, 2
local function recorder() return inspect "ColliderRecorder" end

flows.to_title()
matches.boot { sport = "Karinn", com_level = 80 }
matches.wait_for_play()
drawing(true)
menu.open()
menu.turn_to "ColliderRecorder"
menu.press "[録画]"
assert(recorder().m_Mode == RECORDING, "recording, not " .. tostring(recorder().m_Mode))
menu.close()
wait(3)
menu.open()
menu.turn_to "ColliderRecorder"
menu.press "[停止]"
menu.press "[再生]"
local shown = recorder()
assert(shown.m_Mode == PLAYBACK, "playing back")
assert(shown.m_EndFrameCount > shown.m_BeginFrameCount + 30, "the frames of three seconds were recorded")
assert(shown.m_CurrentFrameCount == shown.m_EndFrameCount, "playback starts at the last frame")
local state = ("再生中 %d(%d->%d)"):format(shown.m_EndFrameCount, shown.m_BeginFrameCount, shown.m_EndFrameCount)
wait_for(function() return flows.find_text(state) end, 2, "the page to read " .. state)
menu.press "[戻る]"
assert(recorder().m_CurrentFrameCount == shown.m_EndFrameCount - 1, "one frame back")
-- The repeating buttons step on each frame that they are held, and stop at either end of the recording.
menu.hold("[戻る（リピート）]", 12)
local held = shown.m_EndFrameCount - 1 - recorder().m_CurrentFrameCount
assert(held == 12, "twelve frames held step twelve back, not " .. held)
menu.hold("[進む（リピート）]", 40)
assert(recorder().m_CurrentFrameCount == shown.m_EndFrameCount, "held forward stops at the last frame")
menu.press "[戻る（最初）]"
menu.press "[戻る]"
menu.hold("[戻る（リピート）]", 5)
assert(recorder().m_CurrentFrameCount == shown.m_BeginFrameCount, "back at the first frame stays")
screenshot "/tmp/karinn_recorder.png"
menu.press "[停止]"
assert(recorder().m_Mode == NONE, "stopped")
drawing(false)
