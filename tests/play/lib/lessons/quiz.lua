-- The quiz's first stage: one lesson before the first question.
return {
  stage = 204,
  gestures = { { name = "answer", needed = function() return quest() ~= nil and quest().state == "Answer" end } },
  cards = {
    [10210] = { teaches = { "answer" }, shows = { "Timer/Bar", "Hud/Lives/Count", "Hud/Target/Label" } },
  },
}
