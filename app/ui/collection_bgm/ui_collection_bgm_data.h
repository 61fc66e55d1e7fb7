#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace App::UI::CollectionBGM {

/// One tune's row: its `bgmList` entry, what it is called and where it comes from, and how the player may use it.
struct ListViewItemData {
    int id = 0;
    int bgmId = 0;
    int priority = 0;
    std::string musicName;
    std::string gameName;
    bool opened = false;
    bool selectable = false;
    bool isNew = false;
};

/// The tunes of one category, by `bgmList` id, in display order once sorted.
class CategoryViewItemData {
public:
    CategoryViewItemData(int id, std::string name) : m_Id(id), m_Name(std::move(name)) {}

    void Add(ListViewItemData data);
    bool Contains(int id) const { return m_Dictionary.contains(id); }
    /// By priority; equals in no fixed order.
    void Sort();
    const ListViewItemData* GetDataByIndex(int index) const;

    int id() const { return m_Id; }
    /// A category's priority is its id.
    int priority() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    int count() const { return static_cast<int>(m_Ids.size()); }

private:
    int m_Id = 0;
    std::string m_Name;
    std::map<int, ListViewItemData> m_Dictionary;
    std::vector<int> m_Ids;
};

/// The categories, by id, in display order once sorted.
class TopViewItemData {
public:
    void Add(CategoryViewItemData data);
    bool Contains(int id) const { return m_Dictionary.contains(id); }
    /// By category id.
    void Sort();
    /// -1 when the category is not listed.
    int GetIndex(int id) const;
    CategoryViewItemData* GetDataById(int id);
    const CategoryViewItemData* GetDataByIndex(int index) const;
    int count() const { return static_cast<int>(m_Ids.size()); }

private:
    std::map<int, CategoryViewItemData> m_Dictionary;
    std::vector<int> m_Ids;
};

}  // namespace App::UI::CollectionBGM
