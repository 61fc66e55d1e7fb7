#pragma once

#include "engine/canvas/label.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

namespace TextUtilities {

/// Writes a number into a label only when it differs from `cache`, so that a steady counter costs nothing.
template <std::integral T>
void SetText(const Ref<Label>& label, T& cache, std::type_identity_t<T> value, std::string_view format = "{}") {
    if (std::exchange(cache, value) != value) label->SetText(fmt::format(fmt::runtime(format), value));
}

}  // namespace TextUtilities

/// Shows the number after "REV=" in a shipped file on the label of its object. Without one the label stays as it is.
class TextSvnRevision : public Component {
    REFLECT(TextSvnRevision, Component, FIELDS(m_SvnRevisionFilename))

private:
    void OnStart() override;

    std::string m_SvnRevisionFilename = "svn_revision.txt";
};

}  // namespace Fwk::Graphics::UI
