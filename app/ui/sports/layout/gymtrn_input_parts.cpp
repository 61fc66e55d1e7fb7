/*
 * Shows a plan of gestures as rows of icons and marks how far the player has come. A view splits
 * the list over its rows; a row passes types and states to its icon controllers, whose models drop
 * unchanged values and call back into the icon view, which switches the graphics of the matching
 * gesture. The setup call has to come before the calls that take an index, because it stores the
 * length and the row contents they rely on. Indices given to the views count through the whole
 * plan and are wrapped to a place in a row.
 */
#include "app/ui/sports/layout/gymtrn_input_parts.h"

#include "engine/core/promised.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Layout {

REGISTER_UI(UISportsGymtrnExpIcon);
REGISTER(UISportsGymtrnInputIconSetting);
REGISTER_UI(UISportsGymtrnInputIcon);
REGISTER_UI(UISportsGymtrnInput);
REGISTER_UI(UISportsGymtrnInputBonus);
REGISTER_UI(UISportsGymtrnInputInfo);

// The lit state is read before the nodes are switched, so the tween plays on a change from dark to
// lit and not when a lit pip is set again.
void UISportsGymtrnExpIconView::SetValid(bool value, bool tween) {
    const bool wasLit = m_NodeValid->activeSelf();
    m_NodeValid->SetActive(value);
    m_NodeInvalid->SetActive(!value);
    if (!wasLit && value && tween && m_TweenValid) m_TweenValid->Begin();
}

// Hides the graphics of the previous state first, then shows at most one node, so two states
// cannot overlap. Invalid and None show nothing.
void UISportsGymtrnInputIconSetting::SetInputState(InputState state) {
    for (const Ref<GameObject>& node : {m_Valid, m_Accepting, m_Invalid, m_BonusValid, m_BonusAccepting}) {
        if (node) node->SetActive(false);
    }
    if (Promised(m_AcceptingSuccessTween, this)) m_AcceptingSuccessTween->gameObject()->SetActive(false);
    const auto show = [](const Ref<GameObject>& node) {
        if (node) node->SetActive(true);
    };
    switch (state) {
        case InputState::Valid: show(m_Valid); break;
        case InputState::Accepting: show(m_Accepting); break;
        case InputState::BonusValid: show(m_BonusValid); break;
        case InputState::BonusAccepting: show(m_BonusAccepting); break;
        case InputState::Invalid:
        case InputState::None: break;
    }
}

// Tries both tweens, but a tween plays only while its own accepting graphic is showing. Since
// SetInputState shows one node at most, a normal icon and a bonus icon get their own effect
// without a flag here.
void UISportsGymtrnInputIconSetting::SetInputSuccess() {
    const auto play = [](const Ref<Fwk::TweenGroup>& tween, const Ref<GameObject>& shown) {
        if (!tween || !shown || !shown->activeSelf()) return;
        // The tween's object may have been switched off by SetInputState, so it is activated
        // before the tween begins.
        tween->gameObject()->SetActive(true);
        tween->Begin();
    };
    play(m_AcceptingSuccessTween, m_Accepting);
    play(m_BonusAcceptingSuccessTween, m_BonusAccepting);
}

void UISportsGymtrnInputIconModel::SetInputType(GymtrnInputType type) {
    if (type == inputType) return;
    // Stored before the callback, because the view's later handlers look the gesture up in the
    // model.
    inputType = type;
    onSetInputType(type);
}

void UISportsGymtrnInputIconModel::SetInputState(GymtrnInputState state) {
    // The state is converted before the comparison below, so that it is compared in the form it is
    // stored in. A bonus icon in BonusValid that is given Valid again therefore counts as
    // unchanged.
    if (isBonus && state == GymtrnInputState::Valid) state = GymtrnInputState::BonusValid;
    if (isBonus && state == GymtrnInputState::Accepting) state = GymtrnInputState::BonusAccepting;
    if (state == inputState) return;
    inputState = state;
    onSetInputState(state);
}

void UISportsGymtrnInputIconView::OnSetup() {
    m_Model->onSetInputType = Bind(this, &UISportsGymtrnInputIconView::OnInputType);
    m_Model->onSetInputState = Bind(this, &UISportsGymtrnInputIconView::OnInputState);
    m_Model->onSetInputSuccess = Bind(this, [this] {
        const int type = static_cast<int>(m_Model->inputType);
        // None is -1 and fails the range test, so an icon without a gesture plays no success
        // effect.
        if (type >= 0 && type < std::ssize(m_InputIconSettings)) m_InputIconSettings[type]->SetInputSuccess();
    });
    // The end of the tween, not the change of state, is what finally clears the graphics.
    if (Promised(m_TweenInputEnd, this))
        m_TweenInputEnd->onFinish() += Bind(this, &UISportsGymtrnInputIconView::OnInputEnd);
}

void UISportsGymtrnInputIconView::OnEnable() {
    // An end tween still playing from before the icon was enabled is stopped, so that it does not
    // run on over what the icon shows now.
    if (m_TweenInputEnd && m_TweenInputEnd->isPlay()) m_TweenInputEnd->Stop();
}

// None returns the whole list because no single setting belongs to it; a gesture beyond the list
// returns nothing, so callers can loop without a check.
std::vector<Ref<UISportsGymtrnInputIconSetting>> UISportsGymtrnInputIconView::Shown() const {
    const int type = static_cast<int>(m_Model->inputType);
    if (m_Model->inputType == GymtrnInputType::None) return m_InputIconSettings;
    if (type < 0 || type >= std::ssize(m_InputIconSettings)) return {};
    return {m_InputIconSettings[type]};
}

void UISportsGymtrnInputIconView::OnInputType(GymtrnInputType type) {
    // With None, -1 equals no index and the settings are all hidden.
    for (int i = 0; i < std::ssize(m_InputIconSettings); ++i) m_InputIconSettings[i]->SetActive(i == ToInt(type));
}

void UISportsGymtrnInputIconView::OnInputState(GymtrnInputState state) {
    // A finished gesture keeps its graphics while the end tween runs, and OnInputEnd hides them
    // afterwards. The model already holds Invalid during that time. Without a tween the state is
    // applied at once.
    if (state == GymtrnInputState::Invalid && m_TweenInputEnd) {
        m_TweenInputEnd->Begin();
        return;
    }
    for (const Ref<UISportsGymtrnInputIconSetting>& setting : Shown()) setting->SetInputState(state);
}

void UISportsGymtrnInputIconView::OnInputEnd() {
    for (const Ref<UISportsGymtrnInputIconSetting>& setting : Shown())
        setting->SetInputState(GymtrnInputState::Invalid);
}

// Fills the row from its first icon and hides the icons left over. The full list is kept in
// inputTypes, while inputLength is capped by the icons: 7 types in a row of 5 icons give a length
// of 5.
void GymtrnInputRow::SetInputTypes(std::span<const GymtrnInputType> types,
                                   const std::set<GymtrnInputType>* bonusTypes) {
    inputTypes.assign(types.begin(), types.end());
    inputLength = std::min(static_cast<int>(types.size()), iconCount());
    for (int i = 0; i < iconCount(); ++i) {
        const Ref<UISportsGymtrnInputIconController>& icon = m_Icons[i];
        icon->gameObject()->SetActive(i < inputLength);
        if (i >= inputLength) continue;
        // Clears the stored state, so that the Valid set below counts as a change and redraws an
        // icon reused from an earlier list.
        icon->Initialize();
        // The bonus flag and the type go before the state: the model converts the state by the
        // flag, and the view picks the graphics by the type. A null set leaves the flag as it was.
        if (bonusTypes) icon->SetIsBonus(bonusTypes->contains(types[i]));
        icon->SetInputType(types[i]);
        icon->SetInputState(GymtrnInputState::Valid);
    }
}

// Marks the gestures before the index as done, the one at it as accepting and the later ones as
// waiting. With index 2 of 4 the states are Invalid, Invalid, Accepting, Valid.
void GymtrnInputRow::SetCurrentInput(int index) {
    if (index >= inputLength) return SetInputAll();
    for (int i = 0; i < inputLength; ++i) {
        m_Icons[i]->SetInputState(i > index    ? GymtrnInputState::Valid
                                  : i == index ? GymtrnInputState::Accepting
                                               : GymtrnInputState::Invalid);
    }
}

// Sets one icon to accepting and leaves its neighbours alone; an index outside the row is ignored.
void GymtrnInputRow::SetSuccessInput(int index) {
    if (index >= 0 && index < inputLength) m_Icons[index]->SetInputState(GymtrnInputState::Accepting);
}

void GymtrnInputRow::SetInputAll() {
    // A hidden row is skipped, so its icons neither change state nor begin their end tweens.
    if (!m_Node->activeSelf()) return;
    for (const Ref<UISportsGymtrnInputIconController>& icon : m_Icons) icon->SetInputState(GymtrnInputState::Invalid);
}

void UISportsGymtrnInputView::SetupInputTypes(std::span<const GymtrnInputType> types,
                                              std::set<GymtrnInputType> bonusTypes, bool isSp, int exp) {
    // Kept as a member because the second row's types are set again, with the same bonuses, when
    // they move up to the first row.
    m_BonusTypes = std::move(bonusTypes);
    m_InputLength = static_cast<int>(types.size());
    m_InputSetting0.m_Node->SetActive(false);
    m_InputSetting1.m_Node->SetActive(false);
    for (const Ref<GameObject>& node : m_BGSpecial) node->SetActive(isSp);
    for (const Ref<GameObject>& node : m_BGNormal) node->SetActive(!isSp);
    // The first row is filled before the second is used: with 5 icons, 8 types split into 5 and 3,
    // while 5 types leave the second row hidden.
    const int count = m_InputSetting0.iconCount();
    if (count < std::ssize(types)) {
        m_InputSetting0.SetInputTypes(types.first(count), &m_BonusTypes);
        m_InputSetting1.SetInputTypes(types.subspan(count), &m_BonusTypes);
        m_InputSetting1.m_Node->SetActive(true);
    } else {
        m_InputSetting0.SetInputTypes(types, &m_BonusTypes);
    }
    // The row is shown before its current input is set, since SetInputAll, reached for an empty
    // list, skips a hidden row.
    m_InputSetting0.m_Node->SetActive(true);
    m_InputSetting0.SetCurrentInput(0);
    // Runs once both rows have their final visibility, which decides the height of the plates.
    FitPlates();
    m_SpSetting.m_RootNode->SetActive(isSp);
    m_ExpSetting.m_RootNode->SetActive(!isSp);
    for (int i = 0; i < std::ssize(m_ExpSetting.m_ExpIcons); ++i) m_ExpSetting.m_ExpIcons[i]->SetValid(i < exp, false);
}

void UISportsGymtrnInputView::SetCurrentInput(int index) {
    if (index >= m_InputLength) return SetInputAll();
    // Once the index passes the first row, the second row's types move up and the second row is
    // hidden, which also keeps this from running again. With 5 icons and 8 types, index 5 moves
    // the last 3 up and lands on icon 0; index 6 then lands on icon 1. Returning to an earlier
    // gesture needs a new SetupInputTypes.
    if (index >= m_InputSetting0.iconCount() && m_InputSetting1.m_Node->activeSelf()) {
        m_InputSetting0.SetInputTypes(std::vector(m_InputSetting1.inputTypes), &m_BonusTypes);
        m_InputSetting1.m_Node->SetActive(false);
        FitPlates();
    }
    m_InputSetting0.SetCurrentInput(FirstRowIndex(index));
}

void UISportsGymtrnInputView::SetSuccessInput(int index) {
    m_InputSetting0.SetSuccessInput(FirstRowIndex(index));
}

void UISportsGymtrnInputView::FitPlates() {
    const auto shapeOf = [](const Ref<GameObject>& node) { return node->transform().As<RectTransform>(); };
    const float rowGap =
        shapeOf(m_InputSetting0.m_Node)->anchoredPosition().y - shapeOf(m_InputSetting1.m_Node)->anchoredPosition().y;
    // With the second row hidden, the distance between the two rows is taken off the plates.
    const float cut = m_InputSetting1.m_Node->activeSelf() ? 0.0f : rowGap;
    for (const std::vector<Ref<GameObject>>* plates : {&m_BGNormal, &m_BGSpecial}) {
        for (const Ref<GameObject>& plate : *plates) {
            const Ref<RectTransform> shape = shapeOf(plate);
            // Read once, from the first plate, and used for all of them. Later fits start from
            // this authored shape and not from one already cut, so cuts do not add up.
            if (!m_PlateRect) m_PlateRect = {shape->sizeDelta(), shape->anchoredPosition()};
            const auto [size, position] = *m_PlateRect;
            shape->SetSizeDelta({size.x, size.y - cut});
            // Moving up by half the cut keeps the top edge in place for a plate with a centred
            // pivot. A height of 200 at y 0 with a cut of 80 becomes 120 at y 40: the top stays at
            // 100 and the bottom rises from -100 to -20.
            shape->SetAnchoredPosition({position.x, position.y + cut / 2});
        }
    }
}

Ref<GameObject> UISportsGymtrnInputView::GetInputObject(int index) const {
    // The wrapped index points into the first row as it is filled now; at() throws if the row has
    // no icons.
    return m_InputSetting0.m_Icons.at(FirstRowIndex(index))->gameObject();
}

void UISportsGymtrnInputView::SetInputAll() {
    m_InputSetting0.SetInputAll();
    m_InputSetting1.SetInputAll();
}

void UISportsGymtrnInputBonusView::SetupInputTypes(std::span<const GymtrnInputType> types) {
    m_InputLength = static_cast<int>(types.size());
    m_InputSetting.m_Node->SetActive(false);
    // The list is cut to the icons of the single row. Passing no bonus set leaves the icons' bonus
    // flags untouched.
    m_InputSetting.SetInputTypes(types.first(std::min<size_t>(types.size(), m_InputSetting.iconCount())), nullptr);
    m_InputSetting.m_Node->SetActive(true);
    m_InputSetting.SetCurrentInput(0);
    m_BonusSetting.m_RootNode->SetActive(true);
}

void UISportsGymtrnInputBonusView::SetCurrentInput(int index) {
    if (index >= m_InputLength) return m_InputSetting.SetInputAll();
    m_InputSetting.SetCurrentInput(RowIndex(index));
}

Ref<GameObject> UISportsGymtrnInputBonusView::GetInputObject(int index) const {
    return m_InputSetting.m_Icons.at(RowIndex(index))->gameObject();
}

}  // namespace App::UI::Sports::Layout
