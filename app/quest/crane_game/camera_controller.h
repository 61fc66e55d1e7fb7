#pragma once

// The turn of the camera around the machine: 0 faces the front, -90 and +90 the sides, reached in an eased half second.

namespace App::Sequence::QuestCraneGame::CameraWork {

enum class CameraType { LookAt = 0 };

class CameraController {
public:
    static constexpr float Duration = 0.5f;
    static constexpr float Limit = 90.0f;

    /// Turns to `euler`, or by it when `relative`; a target past either side is ignored. A running turn is replaced
    /// and the new one starts from the present angle.
    void Play(float euler, bool relative);
    void Update(float deltaTime);

    bool isPlaying() const { return m_IsPlaying; }
    /// Degrees; exactly the target once a turn has ended.
    float euler() const { return m_Euler; }

private:
    bool m_IsPlaying = false;
    float m_Euler = 0;
    float m_Begin = 0;
    float m_End = 0;
    float m_ElapsedTime = 0;
};

}  // namespace App::Sequence::QuestCraneGame::CameraWork
