#pragma once

#include "framework/prelude.h"

namespace App::Sports {

class PlayerBase;

/// A runner's starting block, whose pedals are set for the character.
class StartBlock : public Component {
    REFLECT(StartBlock, Component, FIELDS(m_ObjectLeftL, m_ObjectRightL, m_ObjectLeft, m_ObjectRight, m_ObjectBase))

public:
    /// Puts the block on the ground behind the runner.
    void SetPlayer(Ref<PlayerBase> player);
    Ref<PlayerBase> player() const { return m_Player; }
    void SetActive(bool active);

private:
    Ref<PlayerBase> m_Player;
    /// Optional pedals of a larger size, which no runner uses.
    Ref<GameObject> m_ObjectLeftL;
    Ref<GameObject> m_ObjectRightL;
    Ref<GameObject> m_ObjectLeft;
    Ref<GameObject> m_ObjectRight;
    Ref<GameObject> m_ObjectBase;
};

}  // namespace App::Sports
