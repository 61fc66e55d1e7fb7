#pragma once

#include "app/general/screen_base.h"

namespace App {

class ComicController;
class ComicParameter;

namespace Sequence {

/// Plays the comic, and returns to the screen it came from.
class Comic : public ScreenBase {
    REFLECT(Comic, ScreenBase)

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    Task Setup() override;
    void OnClickEnd();

    bool m_IsFromHome = false;
    Ref<ComicController> m_ComicController;
    Ref<ComicParameter> m_Parameter;
};

}  // namespace Sequence
}  // namespace App
