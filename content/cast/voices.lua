-- What each character calls when picked, when confirmed, and when its special action begins.
local cast = require "lib.cast"

local function for_every_id(entry)
  local list = {}
  for id = 0, #cast do list[id + 1] = entry end
  return list
end

return {
  ["Cast/Voices/Select"] = { type = "CharacterVoiceSetting", m_Voices = for_every_id "OK" },
  ["Cast/Voices/Decide"] = { type = "CharacterVoiceSetting", m_Voices = for_every_id "SUCCESS01" },
  ["Cast/Voices/SpAction"] = { type = "CharacterVoiceDelaySetting",
    m_CharacterVoiceDelay = for_every_id{ m_Voice = "SPACTION1", m_DelayTime = 0.3 } },
}
