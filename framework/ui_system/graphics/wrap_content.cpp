#include "framework/ui_system/graphics/wrap_content.h"

#include "engine/canvas/canvas_update.h"

namespace Fwk::Graphics::UI {

REGISTER(WrapContent);
REGISTER(ExtendableWrapContent);

void WrapContent::OnCreate() {
    if (m_Template) m_Template->gameObject()->SetActive(false);
}

void WrapContent::OnUpdate() {
    if (!std::exchange(m_Initialized, true)) BuildPool();
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < std::ssize(m_ItemList); ++i) moved |= Recycle(i);
    }
}

void WrapContent::OnDestroy() {
    for (; !m_ItemList.empty(); m_ItemList.pop_back()) {
        if (m_ItemList.back()) Destroy(m_ItemList.back()->gameObject());
    }
}

Ref<RectTransform> WrapContent::CreateItem() {
    const Ref<GameObject> item =
        m_TemplateAsset ? m_TemplateAsset->Instantiate(transform()) : m_Template->gameObject()->Clone(transform());
    item->SetName(fmt::format("{:02}", m_ItemList.size()));
    item->SetActive(true);
    return item->transform().As<RectTransform>();
}

void WrapContent::BuildPool() {
    // The viewport may owe its size to a layout that has not run yet.
    CanvasUpdate::Run();
    const Ref<RectTransform> first = CreateItem();
    m_ItemSize = first->size()[axis()];
    if (m_ItemSize <= 0) throw DataError("the item template has no size");

    const int poolSize = std::max(CeilToInt(m_Viewport->size()[axis()] / m_ItemSize), 0) + 1;
    m_Origin = first->anchoredPosition();
    FitLength(poolSize);
    for (int i = 0; i < poolSize; ++i) {
        const Ref<RectTransform> item = i == 0 ? first : CreateItem();
        UpdateItem(item, m_Origin + step() * static_cast<float>(i), i, i);
        m_ItemList.push_back(item);
    }
    m_OnInitializeItemList(m_ItemList);
}

void WrapContent::FitLength(int poolSize) {
    rectTransform().SetSize(axis(), m_ItemSize * static_cast<float>(m_Infinity ? poolSize : m_MaxNumberOfItems));
}

bool WrapContent::Recycle(int wrapIndex) {
    const RectTransform& item = *m_ItemList[wrapIndex];
    const Rect view = m_Viewport->rect();
    const float scrolled = rectTransform().localPosition()[axis()];
    const float viewLow = view.min()[axis()] - scrolled;
    const float viewHigh = view.max()[axis()] - scrolled;
    const float low = item.localPosition()[axis()] + item.rect().min()[axis()];
    const float high = item.localPosition()[axis()] + item.rect().max()[axis()];
    const float poolLength = m_ItemSize * static_cast<float>(m_ItemList.size());

    Vec2 position = item.anchoredPosition();
    if (high < viewLow && low + poolLength <= viewHigh)
        position[axis()] += poolLength;
    else if (low > viewHigh && high - poolLength >= viewLow)
        position[axis()] -= poolLength;
    else
        return false;
    Rebind(wrapIndex, position);
    return true;
}

void WrapContent::Rebind(int wrapIndex, Vec2 position) {
    UpdateItem(m_ItemList[wrapIndex], position, wrapIndex, RoundToInt((position - m_Origin)[axis()] / step()[axis()]));
}

void WrapContent::UpdateItem(Ref<RectTransform> item, Vec2 position, int wrapIndex, int realIndex) {
    const bool hasData = m_MaxNumberOfItems < 0 || (realIndex >= 0 && realIndex < m_MaxNumberOfItems);
    item->gameObject()->SetActive(hasData || !m_AutoActivateItem);
    item->SetAnchoredPosition(position);
    m_OnInitializeItem(item, wrapIndex, realIndex);
}

void WrapContent::Resize(int count, bool infinity) {
    m_MaxNumberOfItems = count;
    m_Infinity = infinity;
    if (m_ItemList.empty()) return;
    FitLength(static_cast<int>(m_ItemList.size()));
    Refresh();
}

void WrapContent::Refresh() {
    for (int i = 0; i < std::ssize(m_ItemList); ++i) Rebind(i, m_ItemList[i]->anchoredPosition());
}

int ExtendableWrapContent::AddItem(Vec2 sizeDelta, int kindId) {
    if (!m_Initialized) return -1;
    const float length = rectTransform().size()[axis()];
    m_ItemDataList.push_back({static_cast<int>(m_ItemDataList.size()), kindId, -length, sizeDelta[axis()]});
    rectTransform().SetSize(axis(), length + sizeDelta[axis()]);
    return static_cast<int>(m_ItemDataList.size());
}

bool ExtendableWrapContent::IsInView(const ItemData& item) const {
    const float leadingEdge = item.position + rectTransform().anchoredPosition()[axis()];
    const float viewLength = m_Viewport->size()[axis()];
    const float viewLow = m_Direction == Direction::Vertical ? -viewLength : 0;
    return leadingEdge >= viewLow && leadingEdge - item.size <= viewLow + viewLength;
}

void ExtendableWrapContent::Refresh() {
    // By index and by copy, since a listener may add items.
    for (size_t i = 0; i < m_ItemDataList.size(); ++i) {
        const ItemData item = m_ItemDataList[i];
        if (IsInView(item) == item.isInContent) continue;
        m_ItemDataList[i].isInContent = !item.isInContent;
        (item.isInContent ? onExitItem : onEnterItem)(item.itemIndex, item.kindId, item.position, item.size);
    }
}

void ExtendableWrapContent::BoxItem(int itemIndex, float position, Ref<RectTransform> itemRect) {
    itemRect->SetParent(transform(), Keep::LocalPose);
    itemRect->SetAnchoredPosition(m_Direction == Direction::Vertical ? Vec2(0, position) : Vec2(position, 0));
    m_ItemDictionary[itemIndex] = itemRect;
    itemRect->gameObject()->SetActive(true);
}

Ref<RectTransform> ExtendableWrapContent::UnboxItem(int itemIndex, Ref<Transform> itemRoot) {
    const auto found = m_ItemDictionary.find(itemIndex);
    if (found == m_ItemDictionary.end() || !found->second) return nullptr;
    const Ref<RectTransform> item = found->second;
    item->gameObject()->SetActive(false);
    item->SetParent(itemRoot, Keep::LocalPose);
    return item;
}

}  // namespace Fwk::Graphics::UI
