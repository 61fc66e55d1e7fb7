#pragma once

#include "app/ui/common/tutorial_organizer.h"

namespace App::Sports {

/// Shows a stage's tutorials until it has been cleared, and pauses the match around each.
class SportsTutorialWork : public ITutorialWork {
public:
    bool CheckEventId(int eventId) override;
    void OnTutorialWindowOpen(int eventId) override;
    void OnTutorialWindowClosed(int eventId) override;
    bool isPaused() const override;
    bool requestsClear() const override;
    std::string textureDirectory() const override { return "Textures/TutorialImages/"; }
    Vec3 windowPosition() const override { return VEC3_ZERO; }
};

}  // namespace App::Sports
