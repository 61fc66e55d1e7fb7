/*
 * Finds a revision number in a text file and shows it on a label. The label is written only when
 * the file exists and digits were found.
 */
#include "framework/ui_system/graphics/text_utilities.h"

namespace Fwk::Graphics::UI {

namespace {

std::string FindRevision(std::string text) {
    constexpr std::string_view MARKER = "rev=";
    for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    // A marker with no digits right after it is passed over: "REV=x rev=42" gives 42.
    for (size_t at = text.find(MARKER); at != std::string::npos; at = text.find(MARKER, at + 1)) {
        const size_t first = at + MARKER.size();
        // When the digits run to the end of the text, the search returns npos and substr cuts the
        // oversized count down to what is left.
        std::string digits = text.substr(first, text.find_first_not_of("0123456789", first) - first);
        if (!digits.empty()) return digits;
    }
    return {};
}

}  // namespace

REGISTER(TextSvnRevision);

void TextSvnRevision::OnStart() {
    const auto file = Assets::Exists(m_SvnRevisionFilename) ? Assets::Load<TextAsset>(m_SvnRevisionFilename) : nullptr;
    const std::string revision = file ? FindRevision(file->text) : "";
    if (!revision.empty()) GetComponent<Label>()->SetText(revision);
}

}  // namespace Fwk::Graphics::UI
