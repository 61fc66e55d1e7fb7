#pragma once

#include "engine/canvas/scroll_view.h"
#include "framework/prelude.h"
#include "framework/ui_system/graphics/wrap_content.h"

namespace App::UI::Common {

/// A list of any length over a screenful of recycled rows, with marks that say there is more above or below.
class UICommonScrollView : public Component {
    REFLECT(UICommonScrollView, Component, FIELDS(m_ScrollRect, m_WrapContent, m_ScrollSetting))

public:
    using WrapContent = Fwk::Graphics::UI::WrapContent;
    using OnInitializeItemListDelegate = Callback<const std::vector<Ref<RectTransform>>&>;
    using OnInitializeItemDelegate = Callback<Ref<RectTransform>, int, int>;

    struct ScrollSetting {
        REFLECT_RECORD(FIELDS(m_NodeTopMark, m_NodeBottomMark))
        Ref<GameObject> m_NodeTopMark, m_NodeBottomMark;
    };

    /// Gets the rows once, when they have been made.
    OnInitializeItemListDelegate onInitializeItemList;
    /// Fills a row, given its place in the pool and the index of its data; that index may be out of range.
    OnInitializeItemDelegate onInitializeItem;

    /// The rows are made in the update after the first call.
    void Setup(int count, bool resetPosition);
    /// As `onInitializeItemList`: rows with a `TouchReceiver` report their taps, and still drag the list.
    void ReportRowTaps(Callback<Ref<GameObject>> onTap);
    /// As `onInitializeItemList`: rows with a `TouchReceiver`, which would keep a press to themselves, drag the list.
    void DragWithRows();
    /// Fills every row again.
    void Refresh();
    /// To normalised position 1, which is the top and the right end.
    void ResetScrollPosition();
    void ResetVerticalScrollPosition();
    void ResetHorizontalScrollPosition();

    int count() const { return m_Count; }
    Ref<ScrollView> scrollRect() const { return m_ScrollRect; }
    Ref<WrapContent> wrapContent() const { return m_WrapContent; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnInitializeItemList(const std::vector<Ref<RectTransform>>& itemList) { onInitializeItemList(itemList); }
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex) {
        onInitializeItem(item, wrapIndex, realIndex);
    }
    Axis axis() const;
    void UpdateMarks(Vec2 position);

    bool m_IsSetup = false;
    int m_Count = 0;
    Ref<ScrollView> m_ScrollRect;
    Ref<WrapContent> m_WrapContent;
    ScrollSetting m_ScrollSetting;
};

}  // namespace App::UI::Common
