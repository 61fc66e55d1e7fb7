/*
 * Keeps tunes inside categories and categories inside one top list. Each level pairs a map that
 * owns the rows by id with a vector of ids that gives the display order. Rows are added first and
 * sorted afterwards, since Add only appends.
 */
#include "app/ui/collection_bgm/ui_collection_bgm_data.h"

#include <algorithm>

namespace App::UI::CollectionBGM {

void CategoryViewItemData::Add(ListViewItemData data) {
    const int id = data.id;
    // The id was copied before the move. A repeated id keeps the first row and is not listed
    // twice, so at() finds each id in m_Ids.
    if (m_Dictionary.emplace(id, std::move(data)).second) m_Ids.push_back(id);
}

void CategoryViewItemData::Sort() {
    std::ranges::sort(m_Ids, {}, [this](int id) { return m_Dictionary.at(id).priority; });
}

const ListViewItemData* CategoryViewItemData::GetDataByIndex(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &m_Dictionary.at(m_Ids[static_cast<size_t>(index)]);
}

void TopViewItemData::Add(CategoryViewItemData data) {
    const int id = data.id();
    if (m_Dictionary.emplace(id, std::move(data)).second) m_Ids.push_back(id);
}

void TopViewItemData::Sort() {
    std::ranges::sort(m_Ids);
}

int TopViewItemData::GetIndex(int id) const {
    const auto found = std::ranges::find(m_Ids, id);
    return found == m_Ids.end() ? -1 : static_cast<int>(found - m_Ids.begin());
}

CategoryViewItemData* TopViewItemData::GetDataById(int id) {
    const auto found = m_Dictionary.find(id);
    return found == m_Dictionary.end() ? nullptr : &found->second;
}

const CategoryViewItemData* TopViewItemData::GetDataByIndex(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &m_Dictionary.at(m_Ids[static_cast<size_t>(index)]);
}

}  // namespace App::UI::CollectionBGM
