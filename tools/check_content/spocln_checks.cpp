#include "app/sports/spocln/spocln_parameter.h"
#include "app/ui/sports/layout/spocln_layout.h"
#include "engine/render/texture.h"
#include "tools/check_content/check.h"

// What the climbing's start lesson pictures of the HUD: its card of hearts holds as many hearts as the HUD shows for
// the lead, whom the picture draws, as the race starts.
namespace CheckContent {
namespace {

using namespace App;
using App::Sports::Spocln::SpoclnParameter;
using App::UI::Sports::Parts::UISportsSpoclnHeartGaugeController;

constexpr char PICTURE[] = "Textures/TutorialImages/climb_start";
constexpr char TUNING[] = "Parameter/Spocln/SpoclnParameter";
/// The hearts that the HUD holds.
constexpr int HUD_HEARTS = 7;
/// The heart's coral, and how far a pixel of it may stray in each channel.
constexpr std::array<int, 3> CORAL{0xFF, 0x5A, 0x4E};
constexpr int TOLERANCE = 24;

bool IsCoral(const uint8_t* pixel) {
    for (size_t channel = 0; channel < CORAL.size(); ++channel) {
        if (std::abs(pixel[channel] - CORAL.at(channel)) > TOLERANCE) return false;
    }
    return pixel[3] > 200;
}

/// The hearts of a picture: patches of the heart's coral shaped as a heart is, about as wide as high and filling
/// some two thirds of their box, where the pennants of the bunting fill half of theirs and the ground is a long strip.
int CountHearts(const Texture& picture) {
    const int width = picture.width(), height = picture.height();
    const std::vector<uint8_t> pixels = picture.GetPixels();
    std::vector<bool> seen(static_cast<size_t>(width) * height);
    int hearts = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !IsCoral(&pixels[static_cast<size_t>(start) * 4])) continue;
        int count = 0, left = width, right = 0, bottom = height, top = 0;
        std::vector<int> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int x = at % width, y = at / width;
            ++count;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy, next = ny * width + nx;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[next]) continue;
                if (!IsCoral(&pixels[static_cast<size_t>(next) * 4])) continue;
                seen[next] = true;
                open.push_back(next);
            }
        }
        const float w = static_cast<float>(right - left + 1), h = static_cast<float>(top - bottom + 1);
        const float fill = static_cast<float>(count) / (w * h), aspect = w / h;
        if (count >= 200 && fill > 0.6f && fill < 0.9f && aspect > 0.9f && aspect < 1.5f) ++hearts;
    }
    return hearts;
}

void CheckStartHearts() {
    if (!Assets::Exists(PICTURE) || !Assets::Exists(TUNING)) return;
    const auto picture = std::dynamic_pointer_cast<Texture>(Assets::Load(PICTURE));
    const auto tuning = GameObject::Create("Tuning")->AddComponent<SpoclnParameter>();
    if (!picture || !tuning->Setup(TUNING)) return Complain(fmt::format("{}: it or {} does not load", PICTURE, TUNING));
    const int stamina = tuning->player.character.at(0).AbilityStamina;
    const int shown = std::clamp(stamina, 0, HUD_HEARTS * UISportsSpoclnHeartGaugeController::POINT_PER_HERAT) /
                      UISportsSpoclnHeartGaugeController::POINT_PER_HERAT;
    if (const int drawn = CountHearts(*picture); drawn != shown) {
        Complain(
            fmt::format("{}: {} hearts stand apart in the picture where the HUD shows {} for the lead's stamina of {}",
                        PICTURE, drawn, shown, stamina));
    }
}

const bool ADDED = AddContentCheck(CheckStartHearts);

}  // namespace
}  // namespace CheckContent
