-- High diving's first stage: the pull and release from the board and the flick down before the water, then the
-- rings and spins in the air, and the score.
local facts = require "lesson_facts"

return {
  stage = 301,
  gestures = { facts.guide("release", "Release") },
  cards = {
    [1120] = { teaches = { "release" } },
    [1121] = { shows = { "UILayoutAqudvn/SpCombo/Content/Title" } },
    [1122] = { shows = { "UILayoutAqudvn/Score/Content/Rings/Name" } },
    [1123] = { teaches = { "flick down" } },
  },
  moment = function() return "diver " .. tostring((inspect "AqudvnPlayer" or {}).m_StateName) end,
}
