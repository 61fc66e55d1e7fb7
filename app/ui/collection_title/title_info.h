#pragma once

namespace App::Sequence::CollectionTitleData {

/// A title the player owns.
struct TitleInfo {
    /// Copies the rest from the title's row.
    TitleInfo(int aliasId, bool isNew);

    int aliasId = 0;
    int conditionType = 0;
    /// The tier within its kind of condition.
    int progress = 0;
    int groupId = 0;
    bool isNew = false;
};

}  // namespace App::Sequence::CollectionTitleData
