#pragma once

#include <memory>

namespace App::Sequence {

/// A layer of the ranking screen. Its numbers differ from `Objective`'s: world and friend swap places.
enum class LayerKind { None = 0, CountryRanking = 1, FriendRanking = 2, WorldRanking = 3 };

/// The week that a layer shows.
enum class PageType { CurrentWeek = 0, PrevWeek = 1 };

/// What a layer controller hands its view for one page; each layer takes only its own kind.
struct ILayerData {
    virtual ~ILayerData() = default;
};
using LayerDataPtr = std::shared_ptr<const ILayerData>;

}  // namespace App::Sequence
