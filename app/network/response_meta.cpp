/*
 * Takes the meta out of a server's answer in two steps: `ReadResponseMeta` only fills an
 * `ErrorInfo`, and `StoreResponseMeta` later moves the record's time, versions and end points into
 * the clock and the save data. Between the two, the optional versions and end points tell whether
 * the meta was complete.
 */
#include "app/network/response_meta.h"

#include <charconv>

#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "framework/core/time_manager.h"
#include "schema/api/Api.pb.h"

namespace App::Network {

void ReadResponseMeta(const std::string& answer, ErrorInfo& record) {
    Api::DefaultPath::Response::Body body;
    // An empty answer parses as an empty message, so it is the missing meta that stops it. The
    // record stays untouched here.
    if (!body.ParseFromString(answer) || !body.has_meta()) return;
    const auto& meta = body.meta();
    record.code = meta.errorcode();
    record.message = meta.errormessage();
    record.friendlyMessage = meta.friendlyerrormessage();

    const std::optional<int64_t> serverTime = ParseServerTime(meta.servertime());
    // From here it is all or nothing: if one part is missing or the time is malformed, the time,
    // versions and end points stay unset, while the code and messages above are kept.
    if (!serverTime || !meta.has_versions() || !meta.has_endpoints()) return;
    const auto& versions = meta.versions();
    record.serverTime = *serverTime;
    record.versions = {versions.masterdata(), versions.sound(), versions.assetbundle(), versions.privacypolicy(),
                       versions.termsofservice()};
    record.endPoints = {meta.endpoints().masterdata(), meta.endpoints().sound(), meta.endpoints().assetbundle()};
}

bool StoreResponseMeta(const ErrorInfo& record) {
    // Checked before the first write, so a refused record changes neither the clock nor the save
    // data.
    if (!record.versions || !record.endPoints) return false;
    Fwk::TimeManager::instance().SetServerTime(record.serverTime);
    AppSaveData::app().serverTime = record.serverTime;
    AppSaveData::SaveSingle(SaveRecords::App::KEY);
    AppSaveDataUtility::SetMasterDataVersionServer(record.versions->masterData);
    AppSaveDataUtility::SetSoundVersionServer(record.versions->sound);
    AppSaveDataUtility::SetAssetBundleVersionServer(record.versions->assetBundle);
    AppSaveDataUtility::SetEndPointMasterData(record.endPoints->masterData);
    AppSaveDataUtility::SetEndPointSound(record.endPoints->sound);
    AppSaveDataUtility::SetEndPointAssetBundle(record.endPoints->assetBundle);
    AppSaveDataUtility::SetPrivacyPolicyServer(record.versions->privacyPolicy);
    AppSaveDataUtility::SetTermOfServiceServer(record.versions->termsOfService);
    return true;
}

std::optional<int> ReadJsonErrorCode(const std::string& answer) {
    try {
        // A `DataError` from the parsing or from the reading of the number counts as no code, so
        // callers need not catch it.
        return Value::ParseJson(answer)["meta"]["errorCode"].AsInt();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::optional<int64_t> ParseServerTime(std::string_view text) {
    int64_t time = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, time);
    // The whole text must be the number. "1700ms" stops after four characters and is refused, as
    // are an empty text, a leading space and a value beyond 64 bits.
    if (error != std::errc() || stop != end) return std::nullopt;
    return time;
}

}  // namespace App::Network
