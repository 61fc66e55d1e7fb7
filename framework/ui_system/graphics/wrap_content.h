#pragma once

#include <map>

#include "engine/canvas/rect_transform.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// The content of a list of equal items. It makes a viewful of them and one more, in its first update, and moves those
/// that scroll out to the other end. The template sits where item 0 belongs.
class WrapContent : public UIComponent {
    REFLECT(WrapContent, UIComponent,
            FIELDS(m_Template, m_TemplateAsset, m_Viewport, m_Direction, m_MaxNumberOfItems, m_AutoActivateItem,
                   m_Infinity),
            METHODS(SetEnabled))

public:
    enum class Direction { Horizontal, Vertical };
    using ItemList = std::vector<Ref<RectTransform>>;

    /// Sets the number of data items; a negative one has no limit.
    void Resize(int count) { Resize(count, m_Infinity); }
    /// An infinite list is only as long as its pool, for a scroll view that is not held to its content.
    void Resize(int count, bool infinity);
    /// Binds every item again where it is.
    void Refresh();

    /// Whether items outside the data are hidden.
    bool autoActivateItem() const { return m_AutoActivateItem; }
    void SetAutoActivateItem(bool activate) { m_AutoActivateItem = activate; }
    Direction direction() const { return m_Direction; }
    const ItemList& itemList() const { return m_ItemList; }
    float itemSize() const { return m_ItemSize; }
    int maxNumberOfItems() const { return m_MaxNumberOfItems; }

    /// Raised with the item, its place in the pool and its data index whenever an item is placed, hidden ones too.
    Event<Ref<RectTransform>, int, int>& onInitializeItem() { return m_OnInitializeItem; }
    /// Raised once, when the pool has been built.
    Event<const ItemList&>& onInitializeItemList() { return m_OnInitializeItemList; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Axis axis() const { return m_Direction == Direction::Vertical ? AXIS_Y : AXIS_X; }
    /// From one item to the next.
    Vec2 step() const { return m_Direction == Direction::Vertical ? Vec2(0, -m_ItemSize) : Vec2(m_ItemSize, 0); }
    void BuildPool();
    Ref<RectTransform> CreateItem();
    void FitLength(int poolSize);
    bool Recycle(int wrapIndex);
    void Rebind(int wrapIndex, Vec2 position);
    void UpdateItem(Ref<RectTransform> item, Vec2 position, int wrapIndex, int realIndex);

    /// The item is an object of the screen, or else a template asset.
    Ref<RectTransform> m_Template;
    std::shared_ptr<Template> m_TemplateAsset;
    Ref<RectTransform> m_Viewport;
    Direction m_Direction = Direction::Horizontal;
    int m_MaxNumberOfItems = 0;
    bool m_AutoActivateItem = true;
    bool m_Infinity = false;
    Event<Ref<RectTransform>, int, int> m_OnInitializeItem;
    Event<const ItemList&> m_OnInitializeItemList;

    ItemList m_ItemList;
    float m_ItemSize = 0;
    /// Where item 0 belongs.
    Vec2 m_Origin{0};
    bool m_Initialized = false;
};

/// The content of a list that grows by items of any size, downwards or leftwards. It keeps only their places, and
/// tells its owner when one comes into view or leaves it.
class ExtendableWrapContent : public UIComponent {
    REFLECT(ExtendableWrapContent, UIComponent, FIELDS(m_Viewport, m_Direction))

public:
    using Direction = WrapContent::Direction;
    /// Both give the item's index, kind, position and size.
    using OnEnterItem = Event<int, int, float, float>;
    using OnExitItem = OnEnterItem;

    /// Returns the new number of items, or -1 before the component has been created.
    int AddItem(Vec2 sizeDelta, int kindId);
    /// Puts an object into the list for an item, and shows it.
    void BoxItem(int itemIndex, float position, Ref<RectTransform> itemRect);
    /// Hides the item's object and hands it to `itemRoot`. Empty when the item has never had one.
    Ref<RectTransform> UnboxItem(int itemIndex, Ref<Transform> itemRoot);
    void Refresh();

    OnEnterItem onEnterItem;
    OnExitItem onExitItem;

private:
    struct ItemData {
        int itemIndex = 0;
        int kindId = 0;
        float position = 0;
        float size = 0;
        bool isInContent = false;
    };

    void OnCreate() override { m_Initialized = true; }
    void OnUpdate() override { Refresh(); }
    Axis axis() const { return m_Direction == Direction::Vertical ? AXIS_Y : AXIS_X; }
    bool IsInView(const ItemData& item) const;

    Ref<RectTransform> m_Viewport;
    Direction m_Direction = Direction::Horizontal;
    std::vector<ItemData> m_ItemDataList;
    std::map<int, Ref<RectTransform>> m_ItemDictionary;
    bool m_Initialized = false;
};

}  // namespace Fwk::Graphics::UI
