#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "framework/camera/main_camera.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports {

/// What `CameraOrganizer` does whatever its enumeration.
class CameraOrganizerBase : public Component {
    REFLECT(CameraOrganizerBase, Component)

public:
    using TweenType = Fwk::MainCamera::TweenType;
    using TweenParameterBit = Fwk::MainCamera::TweenParameterBit;

    virtual Task Initialize() { co_await OnInitialize(); }
    /// Removes the cameras.
    void Release();
    /// Holds the view.
    void Pause(bool pause);

protected:
    /// A switch to a camera.
    struct RequestInfo {
        void Reset() { *this = {}; }

        Ref<GameObject> gameObject;
        float time = 0.0f;
        TweenType tweenType = TweenType::MoveEase3;
        TweenParameterBit tweenParameterBit = TweenParameterBit::None;
        bool isUnscaledTime = false;
        bool fitToMainCamera = false;
        /// Updates left until it is made; 0 when none is waiting.
        int enableCounter = 0;
    };

    /// Creates the cameras, and changes to the first.
    virtual Task OnInitialize() { co_return; }

    static Fwk::GameObjectHandlePtr CreateCameraObject(std::string_view name);
    void Add(int type, Fwk::GameObjectHandlePtr handle);
    const Fwk::GameObjectHandlePtr& Get(int type) const;
    /// Throws for a type that was not added by a record.
    float InterpolateTime(int type) const;
    void SetInterpolateTime(int type, float seconds) { m_InterpolateTimes[type] = seconds; }
    bool IsCurrent(int type) const;
    void Switch(RequestInfo request);
    void SwitchBehindCrossFade(RequestInfo request, float crossFadeTime, Callback<> endCallback);

private:
    void OnUpdate() final;

    std::map<int, Fwk::GameObjectHandlePtr> m_Cameras;
    std::map<int, float> m_InterpolateTimes;
    RequestInfo m_RequestInfo;
};

/// Owns the shots of a phase, one for each value of the enumeration `T`, and moves the main camera between them.
/// A shot that was never added throws. Derive with `REFLECT(MyOrganizer, CameraOrganizer)`.
template <class T>
class CameraOrganizer : public CameraOrganizerBase {
public:
    /// Blends over `time` seconds; 0 cuts.
    void Change(T type, float time = 0.0f, TweenType tweenType = TweenType::MoveEase3,
                TweenParameterBit parameterBit = TweenParameterBit::None, bool fitToMainCamera = false) {
        Switch({GetCamera(type)->gameObject(), time, tweenType, parameterBit, false, fitToMainCamera});
    }
    void ChangeUnscaledTime(T type, float time = 0.0f, TweenType tweenType = TweenType::MoveEase3,
                            TweenParameterBit parameterBit = TweenParameterBit::None, bool fitToMainCamera = false) {
        Switch({GetCamera(type)->gameObject(), time, tweenType, parameterBit, true, fitToMainCamera});
    }
    /// Dissolves the present picture, and switches behind it two updates from now.
    void CrossFadeChange(T type, float crossFadeTime, float interpolateTime = 0.0f, bool isUnscaledTime = false,
                         bool fitToMainCamera = false, TweenType tweenType = TweenType::MoveEase3,
                         Callback<> endCallback = {}) {
        SwitchBehindCrossFade({GetCamera(type)->gameObject(), interpolateTime, tweenType, TweenParameterBit::None,
                               isUnscaledTime, fitToMainCamera},
                              crossFadeTime, std::move(endCallback));
    }

    const Fwk::GameObjectHandlePtr& GetCamera(T type) const { return Get(ToInt(type)); }
    template <class Shot>
    Ref<Shot> GetCamera(T type) const {
        return GetCamera(type)->gameObject()->template GetComponent<Shot>();
    }
    bool IsCurrentSubCamera(T type) const { return IsCurrent(ToInt(type)); }

    /// The blend time of the record that a shot was added with, and a change over it.
    float GetInterpolateTime(T type) const { return InterpolateTime(ToInt(type)); }
    void Blend(T type) { Change(type, GetInterpolateTime(type)); }

protected:
    /// Takes over an object that has a sub camera, and hides it. Each type can be added once.
    void AddCamera(T type, Fwk::GameObjectHandlePtr handle) { Add(ToInt(type), std::move(handle)); }

    /// Makes a `Shot` from `args` on a new object, "Camera" and the type's name, and adds it.
    template <class Shot, class... Args>
    Ref<Shot> CreateCamera(T type, Args&&... args) {
        return AddOn<Shot>(type, CreateCameraObject(EnumName(type)), std::forward<Args>(args)...);
    }
    /// The same on an object of that name.
    template <class Shot, class... Args>
    Ref<Shot> CreateNamedCamera(T type, std::string_view name, Args&&... args) {
        const Fwk::GameObjectHandlePtr handle = CreateCameraObject({});
        handle->gameObject()->SetName(std::string(name));
        return AddOn<Shot>(type, handle, std::forward<Args>(args)...);
    }

    /// Makes a `Shot` framed by `framing`, which stands in for `record` in all but the length of the blend.
    template <class Shot, class Record, class Framing>
    Ref<Shot> AddShot(T type, const Record& record, const Framing& framing) {
        SetInterpolateTime(ToInt(type), record.InterpolateTime);
        return CreateCamera<Shot>(type, framing);
    }
    template <class Shot, class Record>
    Ref<Shot> AddShot(T type, const Record& record) {
        return AddShot<Shot>(type, record, record);
    }
    /// The same on an object of that name, such as the shot's class.
    template <class Shot, class Record>
    Ref<Shot> AddNamedShot(T type, std::string_view name, const Record& record) {
        SetInterpolateTime(ToInt(type), record.InterpolateTime);
        return CreateNamedCamera<Shot>(type, name, record);
    }

private:
    template <class Shot, class... Args>
    Ref<Shot> AddOn(T type, const Fwk::GameObjectHandlePtr& handle, Args&&... args) {
        AddCamera(type, handle);
        return handle->gameObject()->template AddComponent<Shot>(std::forward<Args>(args)...);
    }
};

}  // namespace App::Sports
