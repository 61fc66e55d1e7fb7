#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// One typeface in one weight. All measures are in em, y up from the baseline. The file is mapped at first use.
class FontFace {
public:
    struct Glyph {
        uint32_t id = 0;
        uint32_t character = 0;  ///< Index of the first character that it stands for.
        float advance = 0;
        glm::vec2 offset{0};

        bool operator==(const Glyph&) const = default;
    };

    struct Bounds {
        glm::vec2 min{0};
        glm::vec2 max{0};
    };

    /// Faces are shared by all fonts and last as long as the program. `embolden` thickens strokes, in em.
    static FontFace& Get(const std::filesystem::path& file, int index, float embolden);

    FontFace(std::filesystem::path file, int index, float embolden);
    ~FontFace();

    bool Has(char32_t character);
    std::vector<Glyph> Shape(std::u32string_view run);
    /// Shape without its shortcut for the figures of counters, which gives the same glyphs.
    std::vector<Glyph> ShapeWhole(std::u32string_view run);
    Bounds BoundsOf(uint32_t glyph);

    /// Draws coverage into a cleared bitmap, top row first, whose bottom-left corner lies at `origin`.
    void Rasterize(uint32_t glyph, float pixelsPerEm, glm::vec2 origin, glm::ivec2 size, std::span<uint8_t> coverage);

private:
    struct Opened;

    Opened& Open();
    /// How each of `COUNTER_CHARACTERS` shapes alone (none when one of them is not a single glyph), and which
    /// pairs of them shape as the two alone.
    struct CounterGlyphs {
        std::vector<Glyph> alone;
        std::vector<bool> apart;

        /// By their places in `COUNTER_CHARACTERS`.
        bool IsApart(size_t first, size_t second) const;
    };

    const CounterGlyphs& Counter();

    std::filesystem::path m_File;
    int m_Index = 0;
    float m_Embolden = 0;
    std::unique_ptr<Opened> m_Opened;
    std::optional<CounterGlyphs> m_Counter;
    /// Has() of each ASCII character once asked: 0 not yet, 1 no, 2 yes. A label asks it of every character each time
    /// its text changes, and a clock's text changes on every tick.
    std::array<uint8_t, 128> m_HasAscii{};
};

}  // namespace Engine
