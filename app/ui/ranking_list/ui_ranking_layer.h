#pragma once

#include "app/data/stage_work.h"
#include "app/ui/common/ui_element.h"
#include "app/ui/ranking_list/ranking_list_types.h"

namespace App::UI::RankingList {

using Sequence::ILayerData;
using Sequence::LayerDataPtr;

/// A part of the ranking screen that opens, closes, pages and takes page data of its own kind. The layout shows and
/// hides its object.
class ILayer : public Component {
public:
    virtual void Setup() = 0;
    virtual void Open(Callback<> onOpened) = 0;
    virtual void Close(Callback<> onClosed) = 0;
    virtual void NextPage(Callback<> onFinish) = 0;
    virtual void PrevPage(Callback<> onFinish) = 0;
    virtual void SetLayerData(const LayerDataPtr& layerData) = 0;
    virtual bool IsUsableData(const LayerDataPtr& layerData) const = 0;
};

/// Ignores a null layer.
inline void SetActive(const Ref<ILayer>& layer, bool active) {
    if (layer) layer->gameObject()->SetActive(active);
}

}  // namespace App::UI::RankingList
