/*
 * Runs a script through the shared runner. Initialize builds a binder, loads the file and then
 * publishes the globals; Play starts the script, and the runner's end event leads to Finish.
 * Release undoes this and resets the flags, so the controller can be used again.
 */
#include "app/story/script/lua_controller.h"

namespace App::TalkEvent {

using Fwk::LuaOrganizer;

LuaController::~LuaController() {
    // The script must not outlive the objects that it calls.
    if (m_LuaBinder) Release();
}

void LuaController::Initialize(const std::string& fileName, LuaBindable bindable, Callback<bool> onInitialized) {
    Release();
    m_LuaBinder = std::make_unique<LuaBinder>();
    m_LuaBinder->Setup(bindable);
    const auto onLoaded = [this, onInitialized](bool success) {
        // Release may have run while the file was loading, and then there is nothing left to bind.
        if (!m_LuaBinder) return;
        LuaOrganizer::instance().onEndScript = Bind(this, &LuaController::Finish);
        m_LuaBinder->Bind();
        onInitialized(success);
    };
    LuaOrganizer::instance().Initialize(fileName, m_LuaBinder->coroutineFuntions(), Bind(this, onLoaded));
}

void LuaController::Play(Callback<> onFinish) {
    if (std::exchange(m_IsPlay, true)) return;
    m_OnFinish = std::move(onFinish);
    LuaOrganizer::instance().Play();
}

void LuaController::Finish() {
    if (!std::exchange(m_IsFinish, true)) m_OnFinish();
}

void LuaController::Release() {
    m_IsPlay = m_IsFinish = false;
    m_OnFinish = nullptr;
    if (LuaOrganizer::isExistInstance()) {
        LuaOrganizer::instance().onEndScript = nullptr;
        LuaOrganizer::instance().Release();
        if (m_LuaBinder) m_LuaBinder->Unbind();
    }
    // Dropped last, because Unbind above still needs its targets.
    m_LuaBinder = nullptr;
}

}  // namespace App::TalkEvent
