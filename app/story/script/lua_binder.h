#pragma once

#include "framework/script/lua_organizer.h"

namespace App::TalkEvent {

class TalkEventController;

/// What the objects bound to a script may reach.
struct LuaBindable {
    Ref<TalkEventController> controller;
};

/// Publishes the story's objects and enumerations to the script runner.
class LuaBinder {
public:
    class IBindTarget {
    public:
        virtual ~IBindTarget() = default;
        virtual void Setup(LuaBindable bindable) = 0;
        virtual void Bind() = 0;
        virtual void Unbind() = 0;
        virtual std::string bindName() const = 0;
        /// The functions after whose call the script waits.
        virtual std::vector<std::string> coroutineFunctions() const = 0;
    };

    /// The base of a `T` that is a script's global. `T::luaMethods` lists what the script can call.
    template <class T>
    class BindTarget : public IBindTarget {
    public:
        void Setup(LuaBindable bindable) final {
            m_Bindable = bindable;
            OnSetup();
        }
        void Bind() final {
            runner().template RegisterType<T>();
            runner().SetGlobals(bindName(), static_cast<T&>(*this));
        }
        void Unbind() final { runner().template UnregisterType<T>(); }

    protected:
        virtual void OnSetup() {}
        const LuaBindable& bindable() const { return m_Bindable; }
        /// Holds the script until `routine` ends.
        static void Coroutine(Task routine) { runner().StartApplicationCoroutine(std::move(routine)); }

    private:
        LuaBindable m_Bindable;
    };

    class IEnumBindTarget {
    public:
        virtual ~IEnumBindTarget() = default;
        virtual void Bind() = 0;
        virtual void Unbind() = 0;
        virtual std::string bindName() const = 0;
    };

    template <class T>
    class EnumBindTarget final : public IEnumBindTarget {
    public:
        explicit EnumBindTarget(std::string bindName) : m_BindName(std::move(bindName)) {}

        void Bind() override {
            runner().template RegisterType<T>();
            runner().template SetGlobalsEnum<T>(m_BindName);
        }
        void Unbind() override { runner().template UnregisterType<T>(); }
        std::string bindName() const override { return m_BindName; }

    private:
        std::string m_BindName;
    };

    void Setup(LuaBindable bindable);
    void Bind();
    void Unbind();
    /// As a script writes them: "story.Talk".
    std::vector<std::string> coroutineFuntions() const;

private:
    static Fwk::LuaOrganizer& runner() { return Fwk::LuaOrganizer::instance(); }

    template <class T>
    void AddBindTarget() {
        m_Instances.emplace_back(std::make_unique<T>())->Setup(m_Bindable);
    }
    template <class T>
    void AddEnumBindTarget(std::string bindName) {
        m_Enums.push_back(std::make_unique<EnumBindTarget<T>>(std::move(bindName)));
    }

    LuaBindable m_Bindable;
    std::vector<std::unique_ptr<IBindTarget>> m_Instances;
    std::vector<std::unique_ptr<IEnumBindTarget>> m_Enums;
};

}  // namespace App::TalkEvent
