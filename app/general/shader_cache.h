#pragma once

#include "app/data/alias/sports_alias.h"
#include "framework/resource/resource_handle.h"

namespace App {

/// Loads a list of shaders for the present graphics quality and compiles them ahead of their first use.
class ShaderCacheBase : public Component {
    REFLECT(ShaderCacheBase, Component)

public:
    static constexpr const char* BUNDLE_SHADER_CACHE_LIST_PATH_PREFIX = "Shader/BundleShaderCacheList";
    static constexpr const char* BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_HIGH = "High";
    static constexpr const char* BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_MID = "Mid";
    static constexpr const char* BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_LOW = "Low";

    /// Drops the list, and the waiting callbacks without calling them.
    void ReleaseAll();
    void Boot() {}

    /// While off, nothing is loaded and every request is answered at once.
    bool enabledCache() const { return m_EnabledCache; }
    void SetEnabledCache(bool enabled) { m_EnabledCache = enabled; }

protected:
    /// A list that cannot be loaded is reported and counts as empty: its shaders compile when first drawn.
    void Cache(std::string_view listName, bool isSpreadOverFrames, Callback<> endFunc);

private:
    static std::string CreateBundlePath(std::string_view listName);
    Task WarmUp(bool isSpreadOverFrames);

    bool m_EnabledCache = true;
    std::vector<Callback<>> m_LoadedCallbacks;
    Fwk::ResourceHandlePtr m_LoadBundleHandler;
    bool m_IsCacheAll = false;
};

/// The shaders of one event or quest, compiled in a single frame.
class ShaderCache : public ShaderCacheBase {
    REFLECT(ShaderCache, ShaderCacheBase)

public:
    /// Up to `Karinn` these are the sports ids.
    // clang-format off
    enum class Id {
        None, Ath10n, Ath20n, Ath40n, Athhun, Ath3sn, Athljn, Athjan, Athdin, Arcinn, Shotrn, Shotkn, Aqudvn, Gymtrn,
        Cycbmn, Spocln, Badsin, Tabsin, Fenein, Karinn,
        QuestLineDefense01, QuestLineDefense02, QuestJumpHopper01, QuestJumpHopper02, QuestCraneGame01,
    };
    // clang-format on

    struct Alias {
        static constexpr const char* QuestLineDefense01 = "QuestLineDefense01";
        static constexpr const char* QuestLineDefense02 = "QuestLineDefense02";
        static constexpr const char* QuestJumpHopper01 = "QuestJumpHopper01";
        static constexpr const char* QuestJumpHopper02 = "QuestJumpHopper02";
        static constexpr const char* QuestCraneGame01 = "QuestCraneGame01";
    };

    static ShaderCache& SharedInstance();

    /// `endFunc` runs when the shaders are ready, at once if they already are.
    void CacheAll(Id id, Callback<> endFunc = {});
    void CacheAll(SportsAlias::Id sportsId, Callback<> endFunc = {}) { CacheAll(static_cast<Id>(sportsId), endFunc); }
};

/// The shaders that all screens share, compiled one collection a frame.
class ShaderCacheCommon : public ShaderCacheBase {
    REFLECT(ShaderCacheCommon, ShaderCacheBase)

public:
    static ShaderCacheCommon& SharedInstance();

    void CacheAll(Callback<> endFunc = {}) { Cache("Common", true, endFunc); }
};

}  // namespace App
