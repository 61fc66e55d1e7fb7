#pragma once

#include "app/data/timer.h"
#include "framework/core/singleton.h"

namespace App::Network {

/// How a login took the player out of the game: to the service's own application, or to its page in a browser.
enum class LoginTransition { None, LoginWithApp, LoginWithWeb };

/// What the wrappers of both services share: a login under way, the watch that notices the player leaving for the
/// service and coming back, and the timer that then gives up on a login whose result never comes.
template <class T>
class SnsLoginWatch : public Fwk::SingletonBehaviour<T> {
    using Base = Fwk::SingletonBehaviour<T>;

public:
    /// The instance, made on an object of its own, named `T::OBJECT_NAME`, that outlives every screen.
    static T& Create() {
        if (Base::isExistInstance()) return Base::instance();
        const Ref<GameObject> object = GameObject::Create(T::OBJECT_NAME);
        Scenes::Move(*object, nullptr);
        return *object->template AddComponent<T>();
    }

    /// Ends the instance, when there is one.
    static void Dispose() {
        if (!Base::isExistInstance()) return;
        Base::instance().StopAllTasks();
        DestroyImmediate(Base::instance().gameObject());
    }

    /// Keeps `onFailure` to run when the timer runs out, and starts the watch.
    void BeginCheckLogin(Callback<> onFailure) {
        m_OnFailureLogin = std::move(onFailure);
        this->StartTask(CheckTransitionLogin());
    }

    /// Stops every routine of the wrapper, a listing under way included, and forgets the timer and callbacks.
    void FinishCheckLogin() {
        this->StopAllTasks();
        m_LoginTimer.reset();
        m_OnApplicationFocus = {};
        m_OnFailureLogin = {};
    }

    LoginTransition loginTransition() const { return m_LoginTransition; }

protected:
    /// The watch: waits for a transition, then starts the timer.
    virtual Task CheckTransitionLogin() = 0;
    /// The per-frame step, before the timer runs; true to skip the timer this frame.
    virtual bool CheckLoginBeforeTimer() { return false; }

    /// Marks a login begun and gives the step that ends it: it calls `onFinish` once, only while the login is
    /// under way, and does nothing on later calls, so a result that comes after the timer is ignored.
    Callback<> BeginLogin(Callback<> onFinish) {
        m_BeginLoginProcess = true;
        auto held = std::make_shared<Callback<>>(std::move(onFinish));
        return Bind(this, [this, held] {
            // The step may be the failure callback that `FinishCheckLogin` clears: keep what it needs first.
            const std::shared_ptr<Callback<>> kept = held;
            const Callback<> finish = std::exchange(*kept, {});
            if (!std::exchange(m_BeginLoginProcess, false)) return;
            FinishCheckLogin();
            finish();
        });
    }

    /// Sets the focus callback that marks an application login on the first loss of focus.
    void WatchFocusForAppLogin() {
        m_OnApplicationFocus = Bind(this, [this](bool focus) {
            if (focus) return;
            if (m_LoginTransition == LoginTransition::None) m_LoginTransition = LoginTransition::LoginWithApp;
            m_OnApplicationFocus = {};
        });
    }

    void StartLoginTimer(float seconds) {
        m_LoginTimer.emplace();
        m_LoginTimer->SetStartTime(seconds);
    }

    bool m_BeginLoginProcess = false;
    std::optional<Timer> m_LoginTimer;
    /// Set once a login has left the game; never cleared, so later logins start their timer at once.
    LoginTransition m_LoginTransition = LoginTransition::None;
    Callback<bool> m_OnApplicationFocus;
    Callback<> m_OnFailureLogin;

private:
    void OnUpdate() override { CheckLogin(); }

    void CheckLogin() {
        if (!m_BeginLoginProcess || !m_LoginTimer) return;
        if (CheckLoginBeforeTimer()) return;
        m_LoginTimer->Update();
        if (m_LoginTimer->IsTimeOut()) m_OnFailureLogin();
    }

    /// The game is in front again when it leaves the background.
    void OnApplicationPause(bool paused) override { m_OnApplicationFocus(!paused); }
};

}  // namespace App::Network
