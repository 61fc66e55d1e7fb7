-- The categories that cues belong to. A category's id is its place in the list, from 0.
return {
  ["Sound/Vuk_Sound_Data"] = { type = "SoundConfiguration",
                               categories = { "bgm", "voice_chara", "se", "se_system", "se_cheer" } },
}
