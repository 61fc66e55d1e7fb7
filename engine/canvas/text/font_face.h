#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
    Bounds BoundsOf(uint32_t glyph);

    /// Draws coverage into a cleared bitmap, top row first, whose bottom-left corner lies at `origin`.
    void Rasterize(uint32_t glyph, float pixelsPerEm, glm::vec2 origin, glm::ivec2 size, std::span<uint8_t> coverage);

private:
    struct Opened;

    Opened& Open();

    std::filesystem::path m_File;
    int m_Index = 0;
    float m_Embolden = 0;
    std::unique_ptr<Opened> m_Opened;
};

}  // namespace Engine
