#pragma once

#include "app/story/script/lua_binder.h"

namespace App::TalkEvent {

/// Runs a story that is written as a script under "Lua/".
class LuaController : public Trackable {
public:
    ~LuaController() override;

    void Initialize(const std::string& fileName, LuaBindable bindable, Callback<bool> onInitialized);
    /// Only the first call counts.
    void Play(Callback<> onFinish);
    void Release();

private:
    void Finish();

    bool m_IsPlay = false;
    bool m_IsFinish = false;
    Callback<> m_OnFinish;
    std::unique_ptr<LuaBinder> m_LuaBinder;
};

}  // namespace App::TalkEvent
