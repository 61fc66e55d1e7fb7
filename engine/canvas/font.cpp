#include "engine/canvas/font.h"

#include "engine/canvas/text/shaped_text.h"

namespace Engine {
namespace {

std::filesystem::path PathOf(const std::string& address) {
    const Assets::Entry* entry = Assets::Find(address);
    if (!entry) throw DataError(fmt::format("there is no font file \"{}\"", address));
    return std::filesystem::path(Assets::folder()) / entry->file;
}

}  // namespace

REGISTER(FontFile);
REGISTER(Font);

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> s_Font = std::static_pointer_cast<Font>(Assets::Require("Fonts/Body"));
    return s_Font;
}

void Font::OnLoaded() {
    for (const Face& face : m_Faces) {
        if (!std::filesystem::exists(PathOf(face.m_File)))
            throw DataError(fmt::format("\"{}\" is missing", face.m_File));
    }
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, bool readTags) const {
    std::vector<FaceChoice> choices;
    for (const Face& face : m_Faces) {
        choices.push_back({&FontFace::Get(PathOf(face.m_File), face.m_Index, face.m_Embolden),
                           static_cast<char32_t>(face.m_LastCharacter)});
    }
    return ShapeText(StyledText::Parse(text, readTags), choices);
}

}  // namespace Engine
