/*
 * Lets the player pick a title and stores the choice on the way out. Bootstrap must fill the rows
 * and the current alias before Setup hands them to the view. A choice in the detail window changes
 * only m_CurrentAliasId and the view; the save data is written in Back.
 */
#include "app/sequence/collection_title/collection_title.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sequence/sequence_utility.h"
#include "app/ui/collection_title/ui_collection_title.h"
#include "app/ui/collection_title/ui_collection_title_window_new.h"
#include "engine/core/asset_requests.h"
#include "engine/core/awaited.h"
#include "engine/scene/template.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_COLLECTION_TITLE_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CollectionTitle/UICollectionTitle");

}  // namespace

REGISTER(CollectionTitle);

void CollectionTitle::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    CollectionTitleBootParameter parameter;
    if (BootStrapUtl::TryGetParameter(CollectionTitleBootParameter::KEY, parameters, parameter)) {
        m_ForChangingPlayerTitle = parameter.forChangingPlayerTitle;
        m_PrevSequenceName = parameter.fromSequenceName;
    }
    GetAliases();
    m_CurrentAliasId = AppSaveDataUtility::GetAliasId();
}

// Takes all alias rows in both modes; the mode reaches the view only as the flag passed in Setup.
// Clearing first keeps a repeated call from doubling the rows.
void CollectionTitle::GetAliases() {
    m_TitleInfos.clear();
    for (const auto& row : MasterDataManager::instance().alias().records()) m_TitleInfos.emplace_back(row.id(), false);
}

Task CollectionTitle::Setup() {
    co_await UIOrganizer::CreateInto(m_View, UI_COLLECTION_TITLE_PATH, UILayerOrganizer::Default);
    m_View->Setup(m_TitleInfos, !m_ForChangingPlayerTitle, m_CurrentAliasId);
    m_View->onClickIcon = Bind(this, &CollectionTitle::OnClickIcon);
    m_View->onClickBack = Bind(this, &CollectionTitle::Back);
    // Set before the new-titles window is awaited, so the screen already counts as initialized
    // while that window is open.
    m_Initialized = true;
    co_await ShowWindowNewItems();
}

Task CollectionTitle::ShowWindowNewItems() {
    std::vector<std::string> names;
    for (const auto& info : m_TitleInfos) {
        if (!info.isNew) continue;
        if (const auto* row = MasterDataManager::instance().alias()[info.aliasId])
            names.push_back(GetText(row->aliasnametextid()));
    }
    // With no names no window is shown, and so nothing would ever complete the wait below.
    if (names.empty()) co_return;
    Awaited<> closed;
    UI::CollectionTitle::UICollectionTitleWindowNew::Show({.titles = std::move(names), .onClosed = closed.callback()});
    co_await closed;
}

void CollectionTitle::OnClickIcon(const std::shared_ptr<UI::CollectionTitle::ListViewItemData>& data) {
    if (m_Decided) return;
    data->CheckNew();
    const int id = data->aliasId;
    m_View->OpenDetail(data, id == m_CurrentAliasId,
                       Bind(this,
                            [this, id] {
                                m_CurrentAliasId = id;
                                m_View->SetCurrentAlias(id);
                            }),
                       {});
}

void CollectionTitle::Back() {
    if (m_Decided) return;
    // Compares with the stored id, not with the clicks: going from 3 to 5 and back to 3 writes
    // nothing.
    if (m_CurrentAliasId != AppSaveDataUtility::GetAliasId()) AppSaveDataUtility::SetAliasId(m_CurrentAliasId);
    LeaveDroppingNewMarks();
}

}  // namespace App::Sequence
