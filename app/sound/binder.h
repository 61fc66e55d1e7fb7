#pragma once

#include "engine/audio/sound_file.h"
#include "framework/prelude.h"

namespace App::Sound {

/// One bound pack.
struct BindInfo {
    std::string bindPath;
    /// The pack's file name, without its extension.
    std::string bindFileName;
    std::vector<std::string> fileNames;
    uint32_t bindId = 0;
};

/// The set of bound sound packs. Once disposed it stays empty.
class Binder {
public:
    explicit Binder(std::string bindName) : m_BindName(std::move(bindName)) {}

    void AddBindInfo(const std::string& targetPath, uint32_t bindId, std::vector<std::string> fileNames);
    bool IsBinding(const std::string& targetPath) const;
    bool IsBinding(uint32_t bindId) const;
    void Clear() { m_BindInfoList.clear(); }
    void Dispose();

    const std::vector<BindInfo>& bindInfoList() const { return m_BindInfoList; }
    bool isDisposed() const { return m_IsDisposed; }
    const std::string& bindName() const { return m_BindName; }
    Audio::PackBinder& criFsBinder() { return m_CriFsBinder; }

private:
    std::vector<BindInfo> m_BindInfoList;
    bool m_IsDisposed = false;
    std::string m_BindName;
    Audio::PackBinder m_CriFsBinder;
};

/// Runs one bind or unbind, a pack a frame, on a scene object made for it.
class CriBindManager : public Component {
    REFLECT(CriBindManager, Component)

public:
    static Ref<CriBindManager> Create();
    void Dispose() { Destroy(gameObject()); }

    /// `onFinish` receives the paths that could not be bound.
    void Bind(std::vector<std::string> cpkFilePaths, std::shared_ptr<Binder> binder,
              Callback<std::vector<std::string>> onFinish);
    void UnbindAll(std::shared_ptr<Binder> binder, Callback<> onFinish);

private:
    Task RunBind(std::vector<std::string> cpkFilePaths, std::shared_ptr<Binder> binder,
                 Callback<std::vector<std::string>> onFinish);
    Task RunUnbind(std::shared_ptr<Binder> binder, Callback<> onFinish);
};

}  // namespace App::Sound
