#pragma once

#include "engine/prelude.h"

namespace Engine {

struct ShapedGlyph;
struct FaceChoice;

/// A shipped font file. Fonts map it from the disk by its address, so loading it as an asset keeps nothing.
class FontFile : public Asset {
    REFLECT(FontFile, Asset)

private:
    void LoadBytes(std::string) override {}
    bool NeedsBytes() const override { return false; }
};

/// A chain of faces: the first that has a character draws it. Loading a font opens none of its files.
class Font : public Asset {
    REFLECT(Font, Asset, FIELDS(m_Name, m_Faces))

public:
    /// The font of a label that has none.
    static const std::shared_ptr<Font>& Default();

    const std::string& name() const { return m_Name; }
    std::vector<ShapedGlyph> Shape(std::string_view text, bool readTags) const;

private:
    void OnLoaded() override;

    struct Face {
        REFLECT_RECORD(FIELDS(m_File, m_Index, m_Embolden, m_LastCharacter))

        std::string m_File;
        int m_Index = 0;
        float m_Embolden = 0;
        int m_LastCharacter = 0x10FFFF;
    };

    /// The faces opened for shaping, found on the first shaping in the folder of the content at the time.
    const std::vector<FaceChoice>& Choices() const;

    std::string m_Name;
    std::vector<Face> m_Faces;
    mutable std::shared_ptr<std::vector<FaceChoice>> m_Choices;
    mutable std::string m_ChoicesFolder;
};

}  // namespace Engine
