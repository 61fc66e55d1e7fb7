#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "app/sports/gymtrn/gymtrn_status.h"
#include "app/sports/gymtrn/gymtrn_ui_organizer.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports::Gymtrn {

class GymtrnPlayer;
class GymtrnWork;

/// Turns one tick's touches into gesture bits: eight flick directions, tap, long tap and release.
class GymtrnPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };

    struct InputInfo {
        GymtrnInputStatusBit inputDirection = GymtrnInputStatusBit::None;
        /// Screen axes, y up.
        Vec2 vectorDirection{0};
    };

    /// What one tick's first finger did, as the gestures are read from it.
    struct Touches {
        bool overUI = false;
        bool down = false;
        bool held = false;
        bool released = false;
        /// Real seconds the finger has been held, while it is.
        float holdTime = 0;
        /// The direction of a flick recognised this tick.
        std::optional<Vec2> flick;
        /// A list or a bonus gesture is open.
        bool inWindow = false;
    };

    /// The gestures of one tick. `touchTime` is the hold remembered across ticks; it is forgotten at every release, so
    /// that a long tap needs a finger on the screen.
    static GymtrnInputStatus ReadGestures(const Touches& touches, float& touchTime,
                                          const GymtrnParameter::CommonSetting& common);
    /// The tick's touches with the release of a held finger that went unseen: lifted behind the pause window, taken
    /// by the background or lifted over the HUD. It ends the hold as a release in sight would, with the time held.
    static Touches WithLostRelease(Touches touches);

    explicit GymtrnPlayerControl(Ref<GymtrnPlayer> player);

    void Update();
    void RecieveMessage(const MessageData& /*message*/) {}
    GymtrnInputStatus& inputStatusBit() { return m_InputStatusBit; }
    /// Forgets the hold of the last touch, so that a long tap needs a finger down again.
    void ForgetTouchTime() { m_TouchTime = 0; }

    /// The bits of a flick in `direction` under thresholds in degrees (up-down, left-right, diagonal).
    static GymtrnInputStatus FlickBits(Vec2 direction, float udAngle, float lrAngle, float diagonalAngle);
    /// The direction of a stroke whose down and release came one tick apart, when it travelled `distance` or more.
    /// The organizer measures a flick from the samples held before the release and never from the touch-down, so
    /// such a stroke leaves it nothing to measure: a quick mouse flick whose press, move and release all arrive
    /// within one drawn frame reaches the game so.
    static std::optional<Vec2> OneTickFlick(Vec2 down, Vec2 up, int heldTicks, float distance);

private:
    void StateUserUpdate();
    void TrackStroke(const Fwk::InputOrganizer& input);
    void StateComEnter();
    void StateComUpdate();

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    Ref<GymtrnPlayer> m_Player;
    Ref<GymtrnWork> m_Work;
    Ref<GymtrnParameter> m_Parameter;
    GymtrnInputStatus m_InputStatusBit;
    /// Seconds the first finger was held, remembered past its release.
    float m_TouchTime = 0;
    /// The finger of the hold, whose release counts even when it was not seen.
    Fwk::HeldFinger m_Finger;
    /// Where the first finger went down, and the ticks it has been seen held since; -1 without a down seen.
    Vec2 m_DownPosition{0};
    int m_HeldTicks = -1;
};

/// Matches the gesture bits, tick by tick, with the expected entry of an input list or a bonus command; counts combos,
/// drives the HUD's input rows and plays the input sounds.
class GymtrnCheckInputManager : public Trackable {
public:
    using InfoType = UI::Sports::Layout::UISportsGymtrnInputInfoController::InfoType;

    GymtrnCheckInputManager();

    void Initialize(std::shared_ptr<GymtrnPlayerControl> control);
    void Release();
    void StartCheckInput(const GymtrnInputListDataModel& list, bool isSp, int planLevel);
    void EndCheckInput();
    void StartCheckInputBonus(std::vector<InputType> list);
    void EndCheckInputBonus();
    void ResetPerfectCount();
    void DispOffUI();
    void Update();

    bool isEndInput() const { return m_IsEndInput; }
    bool isUpdate() const { return m_IsUpdate; }
    bool isBonus() const { return m_IsBonus; }
    int combo() const { return m_Combo; }
    int comboPerfect() const { return m_PerfectCombo; }
    int bonusInputCount() const { return m_BonusInputCount; }
    float pointRate() const { return m_PointRate; }
    /// The gesture expected now, or none when nothing is being matched.
    InputType expectedInput() const;

    static bool Accepts(const GymtrnInputStatus& bits, InputType type);
    static InfoType InfoOf(InputType type);

private:
    void CheckList();
    void CheckBonus();
    void Miss();
    void PlaySuccessEffect(Ref<GameObject> icon, float scale);
    /// The burst rides on an icon, and its emitters play whenever they are enabled: left on a hidden panel, it would
    /// burst again over the next list as that panel shows.
    void StopSuccessEffect();
    void UpdateUI();
    GymtrnPlayerStatus& status();
    GymtrnUIOrganizer::Layout& layout();

    const std::vector<InputType>& expected() const { return m_IsBonus ? m_InputBonusList : m_InputList; }

    std::vector<InputType> m_InputList;
    std::shared_ptr<GymtrnPlayerControl> m_InputControl;
    bool m_IsUpdate = false;
    bool m_IsEndInput = false;
    int m_InputIndex = 0;
    int m_InputMax = 0;
    int m_Combo = 0;
    int m_ComboOld = 0;
    bool m_IsDispUI = false;
    int m_PerfectCombo = 0;
    int m_PerfectComboOld = 0;
    int m_BonusInputCount = 0;
    Timer m_ComboTimer;
    Timer m_DispUIDelayTimer;
    Timer m_InputBonusTimer;
    float m_PointRate = 0;
    Ref<GymtrnWork> m_Work;
    Ref<GymtrnPlayer> m_Player;
    Ref<GymtrnParameter> m_Parameter;
    std::vector<InfoType> m_InputTypes;
    bool m_IsBonus = false;
    std::vector<InputType> m_InputBonusList;
    std::set<InputType> m_CheckInputBonusList;
};

}  // namespace App::Sports::Gymtrn
