#pragma once

#include <any>

#include "framework/prelude.h"

namespace App {

/// Gives the sequence manager the game's screen policy, and requests the first screen.
class Bootstrap : public Component {
    REFLECT(Bootstrap, Component, FIELDS(m_FirstSequenceName))

public:
    static std::string GetSequencePrefabPath(const std::string& sequenceName);
    static std::string GetSequenceNamespace(const std::string& sequenceName);
    /// Starts the server request that a screen waits for, and answers whether it has one.
    static bool GetConnectionInformation(const std::string& sequenceName, bool forward, Callback<std::any> onSuccess,
                                         Callback<> onFailure);
    /// False for a screen that shows nothing or fades in by itself.
    static bool IsFade(const std::string& prevSequenceName, const std::string& nextSequenceName);

private:
    void OnStart() override;
    void OnDestroy() override;

    static void FadeIn();
    /// A screen fades out by itself before it asks for the next.
    static void FadeOut() {}
    static bool IsFadePlaying();
    static void PreCreate(const std::string& sequenceName);
    static void CloseSequenece() {}
    static void OpenSequence(const std::string& sequenceName);
    static void OpenedSequence(const std::string&) {}

    std::string m_FirstSequenceName;
};

}  // namespace App
