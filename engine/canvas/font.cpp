/*
 * Turns font addresses into opened faces, and text into glyphs. Loading only checks the files;
 * Shape parses the text and gets its faces from Choices, which opens them when first needed and
 * keeps the list for later calls.
 */
#include "engine/canvas/font.h"

#include "engine/canvas/text/shaped_text.h"

namespace Engine {
namespace {

const Assets::Entry& EntryOf(const std::string& address) {
    const Assets::Entry* entry = Assets::Find(address);
    if (!entry) throw DataError(fmt::format("there is no font file \"{}\"", address));
    return *entry;
}

std::filesystem::path PathOf(const std::string& address) {
    return std::filesystem::path(Assets::folder()) / EntryOf(address).file;
}

}  // namespace

REGISTER(FontFile);
REGISTER(Font);

const std::shared_ptr<Font>& Font::Default() {
    // The cast checks nothing at run time, so the asset at this address must be a Font.
    static const std::shared_ptr<Font> s_Font = std::static_pointer_cast<Font>(Assets::Require("Fonts/Body"));
    return s_Font;
}

void Font::OnLoaded() {
    // The face files are opened by their paths, past the reads that check cooked files.
    for (const Face& face : m_Faces) Assets::CheckFile(EntryOf(face.m_File).file);
}

const std::vector<FaceChoice>& Font::Choices() const {
    // The paths depend on the content folder, so a new folder, or another number of faces, has the
    // list built again.
    if (m_Choices && m_Choices->size() == m_Faces.size() && m_ChoicesFolder == Assets::folder()) return *m_Choices;
    auto choices = std::make_shared<std::vector<FaceChoice>>();
    for (const Face& face : m_Faces) {
        choices->push_back({&FontFace::Get(PathOf(face.m_File), face.m_Index, face.m_Embolden),
                            static_cast<char32_t>(face.m_LastCharacter)});
    }
    // Stored only after the loop, so a missing file that throws there leaves the old list in
    // place.
    m_Choices = std::move(choices);
    m_ChoicesFolder = Assets::folder();
    return *m_Choices;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, bool readTags) const {
    return ShapeText(StyledText::Parse(text, readTags), Choices());
}

}  // namespace Engine
