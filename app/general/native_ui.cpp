/*
 * Shows short notices and two-button questions built from UI templates. The notice keeps one
 * object, created on first use, and a per-tick task drives its fade. Each question gets an object
 * of its own, which a click hides and destroys before the answer is reported.
 */
#include "app/general/native_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App {
namespace {

const AssetAddress TOAST_PATH = AssetAddress::Of<Template>("Prefabs/UI/System/Toast");
const AssetAddress NATIVE_DIALOG_PATH = AssetAddress::Of<Template>("Prefabs/UI/System/NativeDialog");

constexpr float TOAST_FADE_SECONDS = 0.15f;

template <class T>
Ref<T> PartOf(Ref<GameObject> root, std::string_view name) {
    return root->transform()->FindDescendant(name)->GetComponent<T>();
}

}  // namespace

REGISTER(Toast);

void Toast::Pop(const std::string& text) {
    if (!m_toast) m_toast = Instantiate(TOAST_PATH, transform());
    PartOf<Label>(m_toast, "Message")->SetText(text);
    // Without this the task of the earlier notice would go on setting the alpha and hide the new
    // text too soon.
    StopAllTasks();
    StartTask(Show());
}

Task Toast::Show() {
    m_toast->SetActive(true);
    for (float age = 0; age < LENGTH_SHORT; age += Time::unscaledDeltaTime()) {
        // Fades at both ends: at an age of 0.075 or 1.925 seconds the alpha is 0.5.
        m_toast->GetComponent<CanvasGroup>()->SetAlpha(Clamp01(std::min(age, LENGTH_SHORT - age) / TOAST_FADE_SECONDS));
        co_await NextTick();
    }
    m_toast->SetActive(false);
}

void NativeDialog::Open(const std::string& title, const std::string& message, Callback<ButtonType> onClick) {
    const Ref<GameObject> dialog = Instantiate(NATIVE_DIALOG_PATH);
    Scenes::Move(*dialog, nullptr);
    PartOf<Label>(dialog, "Title")->SetText(title);
    PartOf<Label>(dialog, "Message")->SetText(message);
    for (const ButtonType type : {ButtonType::OK, ButtonType::Cancel}) {
        // The template's buttons must be named exactly as the enumerators.
        PartOf<Button>(dialog, EnumName(type))->onClick += Bind(dialog, [dialog, onClick, type] {
            dialog->SetActive(false);
            Destroy(dialog);
            onClick(type);
        });
    }
}

}  // namespace App
