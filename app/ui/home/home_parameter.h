#pragma once

#include "framework/resource/parameter_data_file.h"

namespace App::Home {

/// The tuning of the home map. Times are seconds, and lengths and speeds are in units of the map at scale 1.
class HomeParameter : public Fwk::ParameterDataFile {
    REFLECT(HomeParameter, ParameterDataFile, FIELDS(sequence))

public:
    struct Sequence {
        REFLECT_RECORD(FIELDS(EdgeScrollOffsetX, EdgeScrollOffsetY, FooterUISizeY, DefaultMapScale, MapScaleMin,
                              MapScaleMax, SymbolBaseScale, ScrollCenterOffset, PinchParameter, SelectSymbolScaleRate,
                              NoSelectSymbolScaleRate, ClearBossIconScaleRate, MoveSpeedPlayer_StageClear,
                              MoveSpeedPlayer_ChangeSymbol, MoveSpeedPlayer_ChangeSymbolByWindow,
                              MoveSpeedMap_ChangeSymbol, MoveSpeedMap_ChangeSymbolByWindow,
                              MoveSpeedPlayer_ClearAreaAfter, MoveSpeedPlayer_ClearAreaAfterReverse,
                              StageAndQuestClearTimer_Before, StageAndQuestClearTimer_StageClearEffect,
                              StageAndQuestClearTimer_BeforeMovePlayer, StageAndQuestClearTimer_StageClearUI,
                              StageAndQuestClearTimer_After, ClearAreaTimer_PreText, ClearAreaTimer_Text,
                              ClearAreaTimer_Se, ClearAreaAfterTimer_BossView, PlayButtonTimer, PrologueCameraTimer0,
                              PrologueCameraTimer1, PrologueCameraTimer2, PrologueCameraMinScale,
                              PrologueCameraMaxScale, MordaxCameraTimer0, MordaxCameraMinScale, MordaxCameraMaxScale,
                              MordaxCameraBeforeShakeTimer, MordaxCameraCenterPosition, MordaxCameraShakeMagnitude,
                              MordaxCameraShakeOneTimer, MordaxCameraShakeOneTimerMax, MordaxFadeOutTimer,
                              MordaxFadeInTimer, MordaxPinchSeOffsetTimer, MordaxAfterTimer))

        /// The rim of the map's picture that is never scrolled into view.
        float EdgeScrollOffsetX = 986;
        float EdgeScrollOffsetY = 1014;
        float FooterUISizeY = 100;
        float DefaultMapScale = 1;
        float MapScaleMin = 0.45f;
        float MapScaleMax = 1;
        float SymbolBaseScale = 1;
        /// How far right of the screen's centre the current symbol sits.
        float ScrollCenterOffset = 0;
        /// The change of scale for ten pixels of pinch.
        float PinchParameter = 0.008f;
        float SelectSymbolScaleRate = 1;
        float NoSelectSymbolScaleRate = 0.7f;
        float ClearBossIconScaleRate = 0.7f;

        float MoveSpeedPlayer_StageClear = 400;
        float MoveSpeedPlayer_ChangeSymbol = 1800;
        float MoveSpeedPlayer_ChangeSymbolByWindow = 1800;
        float MoveSpeedMap_ChangeSymbol = 600;
        float MoveSpeedMap_ChangeSymbolByWindow = 600;
        /// The look at a new area's boss, there and back.
        float MoveSpeedPlayer_ClearAreaAfter = 400;
        float MoveSpeedPlayer_ClearAreaAfterReverse = 600;

        float StageAndQuestClearTimer_Before = 1;
        float StageAndQuestClearTimer_StageClearEffect = 0.2f;
        float StageAndQuestClearTimer_BeforeMovePlayer = 1;
        float StageAndQuestClearTimer_StageClearUI = 2;
        float StageAndQuestClearTimer_After = 0.5f;
        float ClearAreaTimer_PreText = 0.8f;
        float ClearAreaTimer_Text = 1;
        float ClearAreaTimer_Se = 0.9f;
        float ClearAreaAfterTimer_BossView = 0.8f;
        float PlayButtonTimer = 5;

        /// Before the area's name, the zoom, and the pause before the story.
        float PrologueCameraTimer0 = 1;
        float PrologueCameraTimer1 = 2;
        float PrologueCameraTimer2 = 1;
        float PrologueCameraMinScale = 0.75f;
        float PrologueCameraMaxScale = 1.2f;

        /// The zoom out before the attack.
        float MordaxCameraTimer0 = 1;
        float MordaxCameraMinScale = 1;
        float MordaxCameraMaxScale = 1.2f;
        float MordaxCameraBeforeShakeTimer = 0.5f;
        /// A scroll position.
        Vec3 MordaxCameraCenterPosition{-378, -481, 0};
        Vec3 MordaxCameraShakeMagnitude{45, 15, 0};
        /// One swing, and the whole shake.
        float MordaxCameraShakeOneTimer = 0.12f;
        float MordaxCameraShakeOneTimerMax = 1.2f;
        float MordaxFadeOutTimer = 0.3f;
        float MordaxFadeInTimer = 0.3f;
        float MordaxPinchSeOffsetTimer = 0.1f;
        float MordaxAfterTimer = 2;
    };

    Sequence sequence;

private:
    void OnCreate() override;
};

/// The decorations of each area's map.
class HomeObjectParameter : public Fwk::ParameterDataFile {
    REFLECT(HomeObjectParameter, ParameterDataFile,
            FIELDS(m_DunmarrowTbl, m_HalvessaTbl, m_KestwickTbl, m_OrvalleTbl, m_PennrathTbl, m_CorlindeTbl,
                   m_UmbrevaleTbl))

public:
    struct ObjectParameter {
        REFLECT_RECORD(FIELDS(type, x, y, scale, speed, pattern, priority, moveCheckPosition))

        /// An `ObjectManager::ObjectType`.
        int type = 0;
        float x = 0;
        float y = 0;
        float scale = 0;
        float speed = 0;
        /// An `ObjectManager::PatternType`.
        int pattern = 0;
        /// From 0 to 30; a higher one is drawn in front.
        int priority = 0;
        /// Where a ship that is coming in stops.
        Vec2 moveCheckPosition{0};
    };

    /// An unknown area reads as the first.
    const ObjectParameter& GetParameter(int areaId, int index) const { return TableOf(areaId).at(index); }
    int GetParameterCount(int areaId) const { return static_cast<int>(TableOf(areaId).size()); }

private:
    using Table = std::vector<ObjectParameter>;

    void OnCreate() override;
    const Table& TableOf(int areaId) const;

    Table m_DunmarrowTbl, m_HalvessaTbl, m_KestwickTbl, m_OrvalleTbl, m_PennrathTbl, m_CorlindeTbl, m_UmbrevaleTbl;
};

}  // namespace App::Home
