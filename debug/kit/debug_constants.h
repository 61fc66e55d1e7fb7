#pragma once

/// The slots of `DebugStopWatchLog` that belong to loading.
namespace App::DebugConstants {

inline constexpr int LoadResourceIndex = 35;
inline constexpr int LoadShaderVariantCollectionIndex = 36;
inline constexpr int CreateUIOrganizerLogIndex = 37;
inline constexpr int LoadAllLogIndex = 38;
inline constexpr int LoadBlockLogIndex = 39;

}  // namespace App::DebugConstants

/// Places for a breakpoint on an id. They check nothing: the tables throw on one that they lack.
namespace App::DebugUtility {

inline void CheckInvalidSportsId(int /*sportsId*/) {}
inline void CheckInvalidCharacterId(int /*characterId*/) {}
inline void CheckInvalidStageSaveIndex(int /*stageSaveIndex*/) {}
inline void CheckInvalidRank(int /*rank*/) {}
inline void CheckMaterialType(int /*type*/) {}

}  // namespace App::DebugUtility
