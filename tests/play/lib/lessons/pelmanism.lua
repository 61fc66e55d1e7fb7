-- The memory cards' first stage: one lesson before the deal.
return {
  stage = 104,
  gestures = { { name = "turn cards", needed = function() return quest() ~= nil and quest().state == "SelectCard" end } },
  cards = {
    [10110] = { teaches = { "turn cards" }, shows = { "Hud/Lives/Count" } },
  },
}
