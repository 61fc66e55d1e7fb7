-- The read-outs share the strip along the bottom of the screen.
local ui = require "lib.ui"

local SHADE = ui.theme.rgb("ink", 0.82)
-- In the order of FrameBreakdown::Kind.
local KINDS = { { "Script", "sky" }, { "Physics", "coral" }, { "Anim", "saffron" }, { "Render", "turf" }, { "Other", "paper" } }
local GRAPH_WIDTH, GRAPH_HEIGHT, SIDE_WIDTH = 256, 128, 372
-- The meter is 100 units a frame, and its track has room for this many.
local METER_FRAMES = 3.5

local function text(name, props)
  return ui.label(ui.with({ name, text = "", style = "strong", font_size = 20, color = "white", align = "left" }, props))
end

local function plate(name, props) return ui.image(ui.with({ name = name, color = SHADE }, props)) end

-- In the order of FrameTimeline::Band, after the empty part.
local BANDS = { { "Fixed", "teal" }, { "Physics", "coral" }, { "Update", "sky" }, { "Anim", "saffron" }, { "Late", "paper" },
  { "UI", "turf" } }

local bars, bar_names, legend = {}, {}, {}
for i, kind in ipairs(KINDS) do
  bar_names[i] = "Meter/" .. kind[1]
  bars[i] = ui.image { kind[1], color = kind[2], anchor = "left", size = { 0, 20 } }
  legend[i] = text("Legend" .. i, { text = kind[1], color = kind[2], font_size = 17, align = "center" })
end

local band_colors, band_rows = { "#00000000" }, { {}, {} }
for i, band in ipairs(BANDS) do
  band_colors[i + 1] = ui.theme.rgb(band[2])
  table.insert(band_rows[(i - 1) // 3 + 1], text("Band" .. i, { text = band[1], color = band[2], font_size = 15, align = "center" }))
end
local band_legend = {}
for i, row in ipairs(band_rows) do
  band_legend[i] = ui.row { "Bands" .. i, anchor = "top_right", size = { 204, 20 }, at = { -4, -2 - 20 * (i - 1) }, gap = 0, row }
end

local frame_marks, rate_lines = {}, {}
for i = 1, math.floor(METER_FRAMES) do
  frame_marks[i] = ui.image { "Mark" .. i, color = "white", anchor = "left", size = { 2, 20 }, at = { 100 * i, 0 } }
end
for i, rate in ipairs { 60, 30 } do
  rate_lines[i] = ui.image { "Line" .. rate, color = "#FFFFFFB0", anchor = "bottom", height = 1, at = { 0, GRAPH_HEIGHT * i / 3 },
    text("Rate", { text = tostring(rate), font_size = 17, anchor = "bottom_left", size = { 40, 24 }, at = { 4, 0 } }) }
end

local fps_graph = ui.node { "FPSGraph",
  components = { { type = "FPSGraph::Manager", m_ImageFPSCounter = "Counter", m_TextFPSCounter = "Counter/Rate",
    m_RawImageFPSGraph = "Graph/Columns", m_GraphPanel = "Graph", m_BandColors = band_colors } },
  plate("Graph", { active = false, anchor = "bottom_left", size = { GRAPH_WIDTH, GRAPH_HEIGHT }, at = { 4, 4 },
    ui.texture { "Columns", fill = true }, rate_lines, band_legend }),
  plate("Counter", { active = false, anchor = "bottom_left", size = { 112, 58 }, at = { 4, GRAPH_HEIGHT + 8 },
    text("Rate", { font_size = 28, align = "center", fill = 4 }) }),
  plate("Memory", { anchor = "bottom_right", size = { SIDE_WIDTH, 58 }, at = { -4, GRAPH_HEIGHT + 8 },
    components = { { type = "FPSGraph::Memory", m_TextMonoMemory = "Heap", m_TextTotalMemory = "Total" } },
    text("Heap", { font_size = 19, fill = { 10, 29, 4, 2 } }), text("Total", { font_size = 19, fill = { 10, 2, 4, 29 } }) }),
}

local profiler = plate("MainLoopProfiling", { anchor = "bottom_right", size = { SIDE_WIDTH, GRAPH_HEIGHT }, at = { -4, 4 },
  components = { { type = "ProfilingUI", m_FrameRateText = "FrameRate", m_MainThreadMeter = "Meter" } },
  text("FrameRate", { font_size = 19, fill = { 10, 64, 4, 6 } }),
  ui.image { "Meter", color = "#FFFFFF28", anchor = "bottom", size = { 100 * METER_FRAMES, 20 }, at = { 0, 38 }, clip = true,
    components = { { type = "ProfilingMeter", m_Meters = bar_names } }, bars, frame_marks },
  ui.row { "Legend", anchor = "bottom", height = 28, at = { 0, 6 }, gap = 0, legend },
})

return ui.templates("Prefabs/Fwk", { fps_graph, profiler })
