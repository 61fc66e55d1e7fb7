#pragma once

#include "app/data/alias/character_alias.h"
#include "app/ui/common/icons/icon_settings.h"
#include "framework/core/game_object_organizer.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace App::Sports::Spocln {

/// The line that shows where and how far the climber will leap: plain, or in the special style.
class SpoclnArrow : public Trackable {
public:
    static constexpr int m_LineTypeMax = 2;

    /// Makes the object "Arrow" under `parent`, and its two lines.
    Task Initialize(Ref<GameObject> parent);
    void Play(bool special);
    void Stop();
    bool IsPlay() const;
    bool IsSpAction() const { return m_ArrowIndex == 1; }
    void SetPosition(Vec3 startPosition, Vec3 endPosition);
    void SetWidth(float width);
    /// Hidden while the layout editor works.
    void SetEdit(bool edit);
    void Release();

private:
    Ref<LineRenderer> current() const { return m_Line.at(static_cast<size_t>(m_ArrowIndex)); }

    Ref<GameObject> m_Object;
    Fwk::GameObjectHandlePtr m_ObjectHandle;
    int m_ArrowIndex = 0;
    std::array<Ref<LineRenderer>, m_LineTypeMax> m_Line{};
    std::array<Fwk::GameObjectHandlePtr, m_LineTypeMax> m_LineObjectHandle{};
    std::array<Vec3, 2> m_Positions{};
};

/// The picture of a computer climber, rising beside the wall.
class SpoclnCharacterIcon : public Component {
    REFLECT(SpoclnCharacterIcon, Component, FIELDS(m_SpriteRenderer, m_IconChrSetting))

public:
    void SetCharacterIcon(CharacterAlias::Id characterId);

private:
    Ref<SpriteRenderer> m_SpriteRenderer;
    std::shared_ptr<UI::Settings::IconChrSetting> m_IconChrSetting;
};

}  // namespace App::Sports::Spocln
