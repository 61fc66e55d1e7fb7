-- Every common part of the HUD, on two pages.
local hud = require "lib.hud"
local ui = require "lib.ui"

local function at(x, y) return { at = { x, y }, active = true } end

return ui.templates("Gallery", {
  ui.element { "HudCounters",
    hud.rank(at(-230, 490)), hud.timer(at(0, 490)), hud.turn_count(at(230, 490)),
    hud.scoreboard(at(0, 370)), hud.score_gauge(at(0, 260)),
    hud.combo(at(-190, 150)), hud.rank_score(at(60, 180)), hud.ring_counter(at(60, 120)),
    hud.wind(at(-190, 20)), hud.skill_notice(at(90, 20)), hud.start_delay(at(-170, -80)), hud.acquired_score(at(90, -90)),
    hud.gauge(at(-170, -170)), hud.power_gauge(at(240, -300)), hud.jump_gauge(at(110, -320)) },
  ui.element { "HudButtons",
    hud.special_button(at(-190, 380)), hud.special_button(ui.with(at(0, 380), { "Climbing", class = "UISportsSpoclnCharacterController" })),
    hud.special_button(ui.with(at(190, 380), { "RingDash", class = "UISportsCycbmnRingDashButton" })),
    hud.input_navi_target(at(-150, 90)), hud.input_navi_target(ui.with(at(150, 90), { "Wall", class = "UISportsSpoclnInputNaviTarget" })),
    hud.stamina_gauge(at(-150, -120)), hud.stamina_gauge(ui.with(at(150, -120), { "Opponent" })),
    hud.launch_line(ui.with(at(-120, -400), { auto = true, rotation = 30 })), hud.launch_line(ui.with(at(120, -400), { "Arrow", auto = true })) },
  ui.element { "HudRecords",
    hud.point_list(at(-180, 400)), hud.point(at(160, 480)), hud.distance(at(160, 420)),
    hud.record_count(at(0, 180)), hud.record_decided(at(0, -40)) },
})
