#pragma once

#include "app/sound/cri_sound_manager.h"
#include "framework/prelude.h"

namespace App::Sports::Arcinn {

/// The special arrow: armed with the HUD's button before the draw, launched once a match.
class ArcinnSpShotManager : public Trackable {
public:
    Callback<> playAuraEffect;
    Callback<> stopAuraEffect;

    void Initialize();
    void Setup();
    void OnClickButton();
    void SetSpState(bool isSp);
    void SetActiveUI(bool active);
    void StopSeSpCharge();
    void UseSpShot() { m_IsUseSpShot = true; }
    void SetEndPoint(int point);

    bool isUseSpShot() const { return m_IsUseSpShot; }

private:
    Fwk::CRI::AudioHandlePtr m_SeHandleSpCharge;
    bool m_IsUseSpShot = false;
};

}  // namespace App::Sports::Arcinn
