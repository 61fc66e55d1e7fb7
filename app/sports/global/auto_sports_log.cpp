/*
 * Builds the text of an automatic test run block by block. Each public log method collects lines
 * in `s_Builder` through `Line` and ends with `Flush`, which passes the whole block to `Output`
 * and empties the builder. All state is static and shared without a lock, so calls must not
 * overlap between threads. `s_Mode` leaves out the game or performance details, while the marker
 * lines around them are still written.
 */
#include "app/sports/global/auto_sports_log.h"

#include "app/data/character_data_utility.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_record.h"
#include "app/general/user_settings.h"
#include "engine/platform/device.h"

namespace App::Sports {
namespace {

// Repeats a whole string, since the string constructor that takes a count repeats only a single
// char and "■" takes several bytes in UTF-8. A count of zero or less gives an empty string.
std::string Repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

}  // namespace

std::string AutoSportsLog::s_Builder;
std::string* AutoSportsLog::s_WriteTo = nullptr;
AutoSportsLog::Readers AutoSportsLog::s_Readers;
AutoSportsLog::Mode AutoSportsLog::s_Mode;

void AutoSportsLog::Output(std::string_view log) {
    // Without a buffer the text is lost rather than kept for later, so the buffer has to be set
    // before the first block that matters.
    if (!s_WriteTo) return;
    s_WriteTo->append(log);
    s_WriteTo->push_back('\n');
}

void AutoSportsLog::Line(std::string_view text) {
    s_Builder.append(text);
    s_Builder.push_back('\n');
}

void AutoSportsLog::Flush() {
    // The block already ends in a line break from `Line`, and `Output` adds a second, which makes
    // the empty line between blocks. The builder is cleared even when no buffer is set, so dropped
    // blocks do not pile up.
    Output(s_Builder);
    s_Builder.clear();
}

void AutoSportsLog::LogSpec() {
    const Engine::DeviceFacts& device = Engine::Device::facts();
    const UserSettings& settings = UserSettings::SharedInstance();
    Line(fmt::format("[バージョン] {}", AppSaveDataUtility::GetMasterDataVersionLocal()));
    Line("[スペック情報]");
    Line(fmt::format("[端末] {} / OS: {}", device.model, device.operatingSystem));
    Line(fmt::format("[CPU] {} / メモリ:{}[MB] / コア数:{} ", device.processor, device.memoryMegabytes,
                     device.processorCount));
    Line(fmt::format("[GPU] {} / メモリ:{}[MB] / {}", device.graphicsName, device.graphicsMegabytes,
                     device.graphicsInterface));
    Line(fmt::format("[QualityLv] {}", EnumName(settings.graphicsQualityLevel())));
    Line(fmt::format("[FrameRate] {}", EnumName(settings.frameRateType())));
    Flush();
}

void AutoSportsLog::Log(const Start& start) {
    Line(fmt::format("【{}】{}", EnumName(start.sportsId), Repeat("■", 72)));
    Line(fmt::format("{} バリエ:{}, 通算競技起動回数:{}", start.isBoss ? "[ボス戦]" : "", start.sportsVariation,
                     start.totalSportsBootCount));
    if (s_Mode.game) {
        for (const PlayerSpec& player : start.players) {
            Line(fmt::format("[プレイヤーIdx:{}] キャラ:{}, AILv:{}", player.index, EnumName(player.characterId),
                             player.aiLevel));
        }
    }
    Line("----- 開始情報ここまで -----");
    Flush();
}

// `sums` is the caller's storage and carries the totals from match to match. It grows only while
// game lines are on.
void AutoSportsLog::Log(const End& end, std::span<int64_t> sums, int bootCount) {
    if (s_Mode.game) {
        for (const PlayerResult& player : end.players) {
            Line(fmt::format("[P-Idx:{}] キャラ:{}, 順位:{}, スコア:{}({}), ランキングスコア:{}", player.index,
                             CharacterDataUtility::GetJapanName(player.character), player.rank, player.resultRecord,
                             SportsRecord::GetRecordString(end.recordType, player.resultRecord), player.rankingRecord));
            // The slot is the player's index, not the place in the rank order. A player without a
            // slot keeps the result line and skips only the average.
            if (player.index < 0 || player.index >= std::ssize(sums)) continue;
            int64_t& sum = sums[player.index];
            // The record is added before dividing, so `bootCount` must already include this match.
            // With a sum of 200, a record of 101 and a count of 2, the average is 301 / 2 = 150.
            sum += player.resultRecord;
            // Integer division truncates toward zero, as the testers' sheets expect.
            const int average = bootCount > 0 ? static_cast<int>(sum / bootCount) : 0;
            Line(fmt::format("[平均スコア]{}({}) 試行回数:{}", average,
                             SportsRecord::GetRecordString(end.recordType, average), bootCount));
        }
    }
    Line(fmt::format("【競技終了】{}", Repeat("-", 33)));
    Flush();
}

// Adds lines but does not flush, so that the callers can put their opening and closing markers in
// the same block.
void AutoSportsLog::LogDeviceStatus() {
    if (!s_Mode.performance) return;
    const Engine::Battery battery = Engine::Device::battery();
    // The level is a fraction, so 0.5 is written as 50.
    Line(fmt::format("[バッテリー] {}[%] / ステータス:{}", battery.level * 100.0f, EnumName(battery.status)));
    Line("[メモリ]");
    // Calling an empty `std::function` throws, so each reader is tested before use.
    if (s_Readers.managedMemory) Line(s_Readers.managedMemory());
    if (s_Readers.totalMemory) Line(s_Readers.totalMemory());
}

void AutoSportsLog::LogOnPostPhaseStart() {
    Line("----- 競技初期化後ここから -----");
    LogDeviceStatus();
    Line("----- 競技初期化後ここまで -----");
    Flush();
}

void AutoSportsLog::LogOnPrePhaseEnd() {
    Line("----- 競技始末前ここから -----");
    LogDeviceStatus();
    Line("----- 競技始末前ここまで -----");
    Flush();
}

void AutoSportsLog::LogFinish() {
    Line("----- 終了情報ここから -----");
    if (s_Mode.performance) {
        if (s_Readers.fps) {
            // The names bind by position, so the reader must return current, lowest and average in
            // this order.
            const auto [current, min, average] = s_Readers.fps();
            Line(fmt::format("[FPS] Current: {} / Min: {} / Avg: {}", current, min, average));
        }
        if (s_Readers.samplers) {
            for (const Readers::Sampler& sampler : s_Readers.samplers()) {
                // The widths are minimums: shorter values are padded on the left to line up, and a
                // name of more than 20 characters is written whole and shifts its row.
                Line(fmt::format("[{:>20}] Count: {:>5} / Max: {:>10}[ms] / Avg: {:>10}[ms]", sampler.name,
                                 sampler.count, sampler.maxMilliseconds, sampler.averageMilliseconds));
            }
        }
    }
    Flush();
}

void AutoSportsLog::LogTimeOut(float seconds) {
    Line(fmt::format("[時間切れ] {}秒を過ぎても終わらないため打ち切り", seconds));
    Flush();
}

}  // namespace App::Sports
