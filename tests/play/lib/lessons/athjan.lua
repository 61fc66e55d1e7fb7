-- The javelin's first stage: the start's hold, which ends at the GO! banner (a player without sound has only that),
-- and the wind before the first end, the aim as its switch shows, the flight, rings included, as the javelin leaves
-- the hand, the mark as it lands, and the next end, which starts with the hold again and counts the throws by the
-- word over the end's number. The expert plays it: his quick
-- start, graded Perfect, brings the aim switch soonest, and the aim's lesson must not come after it. The aim's lesson
-- says how far to drag: the stage's rings sit on the climb of a throw raised a little, and a throw raised far flies
-- over them and lands short. It says when to let go: as the distance to the line, by its label's own words, turns
-- yellow, a moment that a player reacting after it still lets go of with room for the stroke. The aim's card and the
-- mark's name a throw over the line or outside the white lines by the FOUL! banner's words.
local facts = require "lesson_facts"

--- The aim switch, which the lower screen takes, and its button at the lower left, from the last stretch of the run-up.
local SWITCH, BUTTON = "UISportsAthjanInputNaviLongTouch/Hold", "UISportsAthjanInputNaviLongTouch/Press"
--- The distance to the line, whose turning yellow the aim's lesson names as the moment to let go, and its label.
local TO_THE_LINE, TO_THE_LINE_LABEL = "UILayoutAthjan/EndLineDistance/Record", 958002
--- The start's signal, the GO! banner's text, by which the cards of the start name it and the start's picture shows it
--- in every language, and the hold guide's words, which turn from "Hold…" to "Let go!" under the finger at that moment.
local GO, HOLD, LET_GO = 913001, 913031, 913032
--- The banner of a throw over the line or outside the white lines, by whose words the aim's and the mark's cards name it.
local FOUL = 913004
--- The word over the end's number, by which the next end's card counts the throws.
local END = 958003
--- Seconds that a player needs to see the switch before pressing it: a lesson that opens within them is in time.
local REACTION = 0.2

--- The number of the end, as it is announced.
local function end_number()
  return facts.on_screen "UILayoutAthjan/Announces/EndNum/Content/Label", "the end's number is not on the screen"
end

local shown_for = 0
local function switch_shown()
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#SWITCH) == SWITCH and entry.clickable then
      shown_for = shown_for + 1 / 60
      return shown_for >= REACTION
    end
  end
  shown_for = 0
  return false
end

return {
  stage = 205,
  skill = "expert",
  gestures = { facts.guide("hold", "LongTouch"), facts.guide("release", "Release"), { name = "aim", needed = switch_shown } },
  cards = {
    [1070] = { teaches = { "hold", "release" }, shows = { facts.names(GO), facts.pictures(GO), facts.names(HOLD),
      facts.names(LET_GO) } },
    [1077] = { shows = { "UILayoutAthjan/Top/Wind/Speed" } },
    [1071] = { teaches = { "aim" }, shows = { BUTTON, TO_THE_LINE, facts.names(TO_THE_LINE_LABEL),
      facts.says { "a little", "high and short", "yellow" }, facts.names(FOUL) } },
    [1072] = { shows = { facts.state("AthjanJavelin", { IsThrow = true, IsLanded = false }) } },
    [1073] = { shows = { facts.state("AthjanJavelin", { IsLanded = true }), facts.names(FOUL) } },
    -- The next end's number shows in the lesson's picture too, and the lesson stands over it. Each end starts with
    -- the hold again: a start not held is a miss.
    [1078] = { teaches = { "hold", "release" }, shows = { end_number, "UILayoutAthjan/Top/Row1/Distance/Chip/Label",
      "UILayoutAthjan/Top/Wind/Speed", facts.says { "hold again" }, facts.names(GO), facts.names_word(END) } },
  },
}
