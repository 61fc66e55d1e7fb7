-- The voice sheets: short toy calls, spoken by espeak-ng and pitched for each character.

-- Situation, English, Japanese, the wordless call of those who speak neither, and how excited it is (-1 to 1).
local LINES = {
  { "ACTION01", "Hup!", "はっ!", "hup!", 0.4 }, { "ACTION02", "Hah!", "やっ!", "ha!", 0.5 },
  { "ACTION03", "Ho!", "とう!", "ho!", 0.3 }, { "ACTION04", "Hi-yah!", "えいっ!", "hiya!", 0.7 },
  { "ACTION05", "There!", "それっ!", "hoy!", 0.6 },
  { "DAMAGE01", "Ow!", "いたっ!", "ow!", 0.6 }, { "DAMAGE02", "Whoa!", "うわあ!", "wah!", 0.8 },
  { "DAMAGE03", "My springs!", "あいたた!", "oy yoy yoy!", 0.5 },
  { "CHARGE", "Winding up!", "まきまき!", "vrr vrr!", 0.1 }, { "POWERUP", "Fully wound!", "まんたん!", "ta ding!", 0.7 },
  { "SPACTION1", "Watch this!", "みてて!", "oh ho!", 0.6 }, { "SPACTION2", "Full spin!", "ぜんかい!", "wa zoom!", 1 },
  { "DASH01", "Go!", "いけっ!", "zip!", 0.7 }, { "DASH02", "Coming through!", "とおるよ!", "zip zoom!", 0.7 },
  { "SUCCESS01", "Yes!", "よし!", "yip!", 0.6 }, { "SUCCESS02", "Woo hoo!", "やっほう!", "woo hoo!", 1 },
  { "SUCCESS03", "Like clockwork!", "ばっちり!", "ta da!", 0.7 },
  { "MISS01", "Oops!", "おっと!", "oop!", 0 }, { "MISS02", "Oh no.", "しまった。", "uh oh.", -0.5 },
  { "MISS03", "Oh, bolts.", "あちゃあ。", "bwah.", -0.8 },
  { "RESULT01", "Hooray! I won!", "やったあ!", "yip yip yay!", 1 }, { "RESULT02", "Not bad!", "まずまず!", "hum ha!", 0.2 },
  { "RESULT03", "Next time.", "つぎこそ。", "wah wah.", -0.8 }, { "OK", "Okay!", "おっけえ!", "yup!", 0.5 },
  { "STORY01", "Hello!", "やあ!", "yoo hoo!", 0.4 }, { "STORY02", "Right.", "うん。", "mm hm.", 0 },
  { "STORY03", "Huh?", "えっ?", "eh?", 0.3 }, { "STORY04", "What?", "なんと!", "wah?", 0.9 },
  { "STORY05", "Ha ha ha!", "あはは!", "hee hee hee!", 0.7 }, { "STORY06", "Hmm.", "ううん。", "hum.", -0.4 },
  { "STORY07", "Hey!", "こら!", "oy!", 0.6 }, { "STORY08", "Oh dear.", "やれやれ。", "aw.", -0.7 },
  { "STORY09", "Thank you!", "ありがとう!", "la la!", 0.4 }, { "STORY10", "Let's go!", "いこう!", "hup hup!", 0.7 },
  { "STORY11", "Wait!", "まって!", "ah ah!", 0.6 }, { "STORY12", "See you!", "またね!", "too loo!", 0.3 },
  { "SPECIAL1", "My turn!", "でばんだ!", "ba bum!", 0.6 }, { "SPECIAL2", "Ta-da!", "じゃじゃあん!", "ta da da!", 1 },
}

-- Sheet name, espeak-ng variant, semitones up, words a minute, and how much of a tin can is in the voice (0 to 1).
local SPEAKERS = {
  { "01_tav", "m3", 7, 185, 0.15 }, { "02_cor", "f4", 5, 195, 0.1 }, { "03_brg", "m1", -1, 150, 0.1 },
  { "04_lisse", "f2", 2.5, 170, 0.1 }, { "05_gra", "m7", -4, 135, 0.2 }, { "06_jex", "m2", 3, 155, 0.1 },
  { "07_das", "m4", 1, 180, 0.2 }, { "08_krn", "m6", 4, 165, 0.15 }, { "09_vor", "m1", -2.5, 130, 0.35 },
  { "10_que", "m7", -1.5, 140, 0.7 }, { "11_pim", "m3", 10, 210, 0.2 }, { "13_mor", "croak", 0, 145, 0.4 },
  { "14_ste", "m4", 5.5, 220, 0.55, wordless = true }, { "15_harlo", "f1", 1.5, 190, 0.2 },
  { "16_tes", "f3", 3.5, 160, 0.45 }, { "17_taz", "f5", 6, 205, 0.15 }, { "18_gli", "m2", 8, 200, 0.6 },
  { "19_squ", "m6", 9, 148, 0.5 }, { "20_wen", "f2", 7.5, 152, 0.55 },
  { "21_nib", "f4", 10.5, 215, 0.25, wordless = true }, { "22_tov", "f1", 8.5, 175, 0.1 },
  { "23_odd", "f3", 6.5, 138, 0.35 },
}

local assets = {}

local function sheet(speaker, suffix, language, column)
  local name, variant, semitones, pace, tin = table.unpack(speaker)
  local cues = {}
  for _, line in ipairs(LINES) do
    local excitement = line[5]
    local wave = { speech = line[column], voice = language .. "+" .. variant,
                   pace = math.floor(pace * (1 + excitement * 0.1)),
                   pitch = math.floor(55 + excitement * 20), shift = semitones, tin = tin, level = -14 }
    cues[("VOICE_%s_%s"):format(name:sub(4):upper(), line[1])] =
      { categories = { "voice_chara" }, blocks = { { layers = { { wave = wave } } } } }
  end
  assets["Sound/voice_" .. name .. suffix] = { type = "CueSheet", cues = cues }
end

for _, speaker in ipairs(SPEAKERS) do
  if speaker.wordless then
    sheet(speaker, "", "en", 4)
  else
    sheet(speaker, "_e", "en", 2)
    sheet(speaker, "_j", "ja", 3)
  end
end

return assets
