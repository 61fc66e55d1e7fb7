-- The support menu and the option screens, by touch. Give a folder to keep pictures.
local flows = require "flows"
local look, choose = flows.look, flows.press_text

flows.to_title()
flows.press "UITitleMain/Support"
wait(0.2)
look "support"
choose "Official site"
assert(#opened_urls() == 1)
choose "Legal notices"
flows.wait_for_screen "OptionLicense"
look "licences"
for document, words in pairs { Copyright = "Under the MIT licence", Credit = "Voices", PrivacyPolicy = "In short" } do
  flows.press(document)
  wait_for(function() return flows.find_text(words) end, 2, words)
  look(document)
  back()
  wait(0.5)
end
back()
flows.wait_for_screen "Title"

open "OptionGameSettings"
flows.wait_for_screen "OptionGameSettings"
local function music() return inspect("Slider", "BGM/Items/UIGameSettingsItemSlider/Slider").m_Value end
local slider = flows.find "BGM/Items/UIGameSettingsItemSlider/Slider"
tap(slider.x - slider.w / 4, slider.y)
local lowered = music()
assert(lowered < 0.4)
sounds()
flows.press "VOICE/Items/UIGameSettingsItemSoundButton/Sample"
assert(#sounds() == 1, "no sample of the voice")
choose "Low"
look "settings"
back()
flows.wait_for_screen "Title"

open "OptionGameSettings"
flows.wait_for_screen "OptionGameSettings"
assert(music() == lowered)
local low = flows.find_text "Low"
assert(node(low.path:gsub("Text$", "Selected")).active, "the quality was not applied")
choose "Reset"
assert(math.abs(music() - 0.7) < 1e-4)

open "OptionUserInfo"
flows.wait_for_screen "OptionUserInfo"
-- With no server there is no player id to copy: the row says so where the copy button would stand.
assert(not flows.find "Row/Copy" and flows.find_text "None while offline", "a copy button beside no id")
back()
wait(0.5)
assert(sequence() == "OptionUserInfo", "left with no name")
flows.press "Field"
type_text "<b>Marlo of the Long Quay\n"
step(2)
assert(flows.find_text "Marlo of the Lo")
look "profile"
