#pragma once

#include "engine/canvas/label.h"
#include "framework/core/number_format.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

namespace TextUtilities {

/// Writes a number into a label only when it differs from `cache`, so that a steady counter costs nothing.
/// `format` is a pattern of FormatNumber.
template <std::integral T>
void SetText(const Ref<Label>& label, T& cache, std::type_identity_t<T> value, std::string_view format = {}) {
    if (std::exchange(cache, value) == value) return;
    label->SetText(format.empty() ? std::to_string(value) : FormatNumber(static_cast<double>(value), format));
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
