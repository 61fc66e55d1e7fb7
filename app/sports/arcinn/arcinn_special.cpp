/*
 * Arms and disarms the special shot from its button and keeps the aura, the charge sound, the
 * button and the hold guide in step with it. Whether a special is armed lives in the archer's
 * SpecialShot bit, not here; this class holds only the used flag and the handle of the charge
 * sound. A press toggles the state while the archer waits to start, and the end's result always
 * disarms it.
 */
#include "app/sports/arcinn/arcinn_special.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_work.h"

namespace App::Sports::Arcinn {

namespace {

using Status = ArcinnPlayerStatus::Bit;

}  // namespace

void ArcinnSpShotManager::Initialize() {
    m_IsUseSpShot = false;
}

void ArcinnSpShotManager::Setup() {
    if (const auto button = ArcinnWork::instance().uiOrganizer().spShot)
        button->SetOnClickButton(Bind(this, &ArcinnSpShotManager::OnClickButton));
}

void ArcinnSpShotManager::OnClickButton() {
    ArcinnPlayer& archer = ArcinnWork::instance().firstPlayer();
    if (!archer.playerStatusBit().Test(Status::InputWaitStart)) return;
    if (archer.playerStatusBit().Test(Status::SpecialShot)) {
        PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_ARCHERY_SE_OFF);
        SetSpState(false);
    } else {
        archer.PlayVoice(VoiceAlias::Id::SPACTION2);
        PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_ARCHERY_SE_ON);
        SetSpState(true);
    }
}

void ArcinnSpShotManager::SetSpState(bool isSp) {
    ArcinnWork& work = ArcinnWork::instance();
    ArcinnPlayer& archer = work.firstPlayer();
    ArcinnUIOrganizer& ui = work.uiOrganizer();
    if (isSp) {
        playAuraEffect();
        archer.StartEmit(0.2f);
        archer.playerStatusBit().Set(Status::SpecialShot);
        if (ui.spShot) ui.spShot->SetButtonSelected(true);
        m_SeHandleSpCharge = PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_STARTCHARGE);
    } else {
        stopAuraEffect();
        // StopEmit is called only if a special was armed, so the bit has to be tested before the
        // next line clears it. This branch also runs after ends without a special.
        if (archer.playerStatusBit().Test(Status::SpecialShot)) archer.StopEmit(0.2f);
        archer.playerStatusBit().Reset(Status::SpecialShot);
        if (ui.spShot) ui.spShot->SetButtonSelected(false);
        // The exchange empties the handle as it stops the sound, so this and StopSeSpCharge can
        // both run without stopping it twice.
        if (m_SeHandleSpCharge) PlayerBase::StopSE(std::exchange(m_SeHandleSpCharge, nullptr));
    }
    if (ui.archeryInput) ui.archeryInput->SetUseSpecial(isSp);
}

void ArcinnSpShotManager::SetActiveUI(bool active) {
    ArcinnWork& work = ArcinnWork::instance();
    const auto button = work.uiOrganizer().spShot;
    if (!button) return;
    if (!active) return button->SetActive(false);
    // A used special leaves the button in view but not pressable, while a special that is not
    // unlocked hides it altogether.
    button->SetButtonInteractable(!m_IsUseSpShot);
    button->SetActive(work.firstPlayer().IsUnlockSpAction(SportsAlias::Id::Arcinn));
}

void ArcinnSpShotManager::StopSeSpCharge() {
    // Besides ending the sound this marks the special as used, and the button stays disabled until
    // Initialize clears the flag.
    m_IsUseSpShot = true;
    if (m_SeHandleSpCharge) PlayerBase::StopSE(std::exchange(m_SeHandleSpCharge, nullptr));
}

void ArcinnSpShotManager::SetEndPoint(int /*point*/) {
    SetSpState(false);
}

}  // namespace App::Sports::Arcinn
