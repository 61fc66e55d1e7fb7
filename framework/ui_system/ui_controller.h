#pragma once

#include "framework/ui_system/ui_base.h"

namespace Fwk {

/// A value of a model, which calls one of the model's callbacks when it changes.
template <class T>
class Observable {
public:
    explicit Observable(const Callback<>& onChange, T initial = {})
        : m_OnChange(onChange), m_Value(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& operator()() const { return m_Value; }
    void Set(T value) {
        if (value != m_Value) SetAndNotify(std::move(value));
    }
    /// Calls back for an equal value too.
    void SetAndNotify(T value) {
        m_Value = std::move(value);
        m_OnChange();
    }

private:
    const Callback<>& m_OnChange;
    T m_Value;
};

/// The base of a view: it draws what its model holds.
template <class Model>
class UIView : public Component {
public:
    void Setup(Ref<Model> model) {
        m_Model = model;
        OnSetup();
    }

protected:
    /// Binds the model's callbacks to the view's redraws.
    virtual void OnSetup() {}

    Ref<Model> m_Model;
};

/// The base of a controller that has a model and a view on its object. Without the view it neither opens nor closes.
template <class Model, class View, class Base = UIBase>
class UIController : public Base {
public:
    void Open(Callback<> onOpened = {}) override {
        if (m_View) Base::Open(std::move(onOpened));
    }
    void Close(Callback<> onClosed = {}) override {
        if (m_View) Base::Close(std::move(onClosed));
    }

protected:
    void OnCreate() override {
        Base::OnCreate();
        ConnectModelAndView();
    }

    void ConnectModelAndView() {
        m_Model = this->template GetComponent<Model>();
        m_View = this->template GetComponent<View>();
        if (m_View) m_View->Setup(m_Model);
    }

    Ref<Model> m_Model;
    Ref<View> m_View;
};

}  // namespace Fwk

/// Declares `<Name>Model`, for an element that keeps no values.
#define UI_PLAIN_MODEL(Name)                         \
    class Name##Model : public ::Engine::Component { \
        REFLECT(Name##Model, Component)              \
    }

/// Declares `<Name>Model` and `<Name>View`, for an element that neither keeps nor draws any.
#define UI_PLAIN_PARTS(Name)                               \
    UI_PLAIN_MODEL(Name);                                  \
    class Name##View : public ::Fwk::UIView<Name##Model> { \
        REFLECT(Name##View, Component)                     \
    }

/// Declares all three classes of an element that only opens and closes.
#define UI_PLAIN_ELEMENT(Name)                                                     \
    UI_PLAIN_PARTS(Name);                                                          \
    class Name##Controller : public ::Fwk::UIController<Name##Model, Name##View> { \
        REFLECT(Name##Controller, UIBase)                                          \
    }

/// Registers an element's controller, model and view, in its .cpp file.
#define REGISTER_UI(Name)       \
    REGISTER(Name##Controller); \
    REGISTER(Name##Model);      \
    REGISTER(Name##View)
