/*
 * Lets a script read the current screen and ask for another one, with a boot parameter where the
 * screen takes one. Open looks the screen up in ParameterMakers, and the maker found there builds
 * a default parameter, has a FieldReader fill it from the script's table and returns it under its
 * type's KEY. The reader throws on a wrong kind of table, an unknown enum name or an unknown
 * field. This happens before the change is requested, so such a table changes no screen.
 */
#include "app/quest/common/quest_utilities.h"
#include "app/sequence/challenge_letter_box/challenge_letter_box.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sequence/friend_list/friend_list.h"
#include "app/sequence/ranking_list/ranking_list_boot_parameter.h"
#include "app/sequence/sequence_utility.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/story/comic/comic_boot_parameter.h"
#include "framework/core/time_manager.h"
#include "framework/sequence/sequence_manager.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using Fwk::SequenceManager;

/// The kinds of quest, each with a screen of its own.
constexpr int QUEST_TYPES = 6;

/// Fills a boot parameter's fields from the members of a script's table, by their names in the code. A member that
/// names no field is an error, so that a misspelt one is not silently left at its default.
class FieldReader {
public:
    // An empty array passes as a table that sets no field. The reader keeps a reference, so the
    // table must outlive it.
    explicit FieldReader(const Value& table) : m_Table(table) {
        if (!m_Table.IsObject() && !(m_Table.IsArray() && m_Table.size() == 0)) {
            throw std::runtime_error("the parameter must be a table of fields by name");
        }
    }

    // Notes the name even when the table lacks it, so that CheckNothingElse knows the full set. A
    // null member leaves the field as it was. Returning the reader lets calls be chained, one pair
    // of brackets for each field.
    template <class T>
    FieldReader& operator()(std::string_view name, T& field) {
        m_Known.emplace_back(name);
        const Value& member = m_Table[name];
        if (member.IsNull()) return *this;
        // bool has to come first, as it counts as integral too and would otherwise be read with
        // AsInteger.
        if constexpr (std::is_same_v<T, bool>) {
            field = member.AsBool();
        } else if constexpr (std::is_enum_v<T>) {
            field = ReadEnum<T>(name, member);
        } else if constexpr (std::is_integral_v<T>) {
            field = static_cast<T>(member.AsInteger());
        } else {
            field = member.AsString();
        }
        return *this;
    }

    // Has to run after the last field is read, when m_Known is complete. For SportsBefore,
    // {stageID = 3} leaves stageId at its default, and the key stageID, not being among the known
    // names, throws.
    void CheckNothingElse(std::string_view screen) const {
        for (const std::string& key : m_Table.keys()) {
            if (std::ranges::find(m_Known, key) == m_Known.end()) {
                throw std::runtime_error(fmt::format("the parameter of {} has no field \"{}\"", screen, key));
            }
        }
    }

private:
    template <class E>
    static E ReadEnum(std::string_view name, const Value& member) {
        // A number is cast straight to the enum; a string has to name one of its values.
        if (member.IsNumber()) return E(member.AsInt());
        if (const auto value = Engine::ParseEnum<E>(member.AsString())) return *value;
        throw std::runtime_error(fmt::format("\"{}\" is no value of {}", member.AsString(), name));
    }

    const Value& m_Table;
    std::vector<std::string> m_Known;
};

/// Makes the boot parameter of one screen from a table.
using ParameterMaker = std::function<Fwk::SequenceParameters(std::string_view screen, const Value& table)>;

// T is the parameter's type, and fill names its fields to the reader. The closure keeps its own
// copy of fill, as it lives on in the map after this call. T{} gives the fields that a script
// leaves out their defaults.
template <class T, class Fill>
ParameterMaker Maker(Fill fill) {
    return [fill](std::string_view screen, const Value& table) {
        T parameter{};
        FieldReader read(table);
        fill(read, parameter);
        read.CheckNothingElse(screen);
        return Fwk::SequenceParameters{{T::KEY, parameter}};
    };
}

/// The screens that take a boot parameter, with the fields that a script can give.
const std::map<std::string, ParameterMaker, std::less<>>& ParameterMakers() {
    // Built on the first call and kept, so the two iterators that Open compares come from the same
    // map.
    static const std::map<std::string, ParameterMaker, std::less<>> makers = [] {
        std::map<std::string, ParameterMaker, std::less<>> screens{
            {"SportsBefore", Maker<SportsBeforeBootParameter>([](auto& read, auto& p) { read("stageId", p.stageId); })},
            {"ConsecutiveBattle", Maker<ConsecutiveBattleParameter>([](auto& read, auto& p) {
                 read("stageId", p.stageId)("isResume", p.isResume)("resumeRank", p.resumeRank);
             })},
            {"StageSkip",
             Maker<StageSkipBootParameter>([](auto& read, auto& p) { read("stageAndQuestId", p.stageAndQuestId); })},
            {"Reset", Maker<ResetBootParameter>([](auto& read, auto& p) { read("mainSequence", p.mainSequence); })},
            {"Comic", Maker<ComicBootParameter>([](auto& read, auto& p) { read("fromHome", p.fromHome); })},
            {"CollectionBadge", Maker<Sequence::CollectionBadgeBootParameter>([](auto& read, auto& p) {
                 read("forChangingPlayerIcon", p.forChangingPlayerIcon)("fromSequenceName", p.fromSequenceName);
             })},
            {"CollectionTitle", Maker<Sequence::CollectionTitleBootParameter>([](auto& read, auto& p) {
                 read("forChangingPlayerTitle", p.forChangingPlayerTitle)("fromSequenceName", p.fromSequenceName);
             })},
            {"CollectionBGM", Maker<Sequence::CollectionBGMBootParameter>([](auto& read, auto& p) {
                 read("sportsId", p.sportsId)("isBoss", p.isBoss)("isRival", p.isRival);
             })},
            {"ChallengeLetterBox", Maker<Sequence::ChallengeLetterBoxBootParameter>(
                                       [](auto& read, auto& p) { read("letters", p.letters)("details", p.details); })},
            {"FriendList", Maker<Sequence::FriendListBootParameter>([](auto& read, auto& p) {
                 read("friends", p.friends)("pending", p.pending)("sns", p.sns);
             })},
            {"RankingList", Maker<Sequence::RankingListBootParameter>(
                                [](auto& read, auto& p) { read("stageId", p.stageId)("objective", p.objective); })},
        };
        const ParameterMaker quest =
            Maker<Quest::QuestBootParameter>([](auto& read, auto& p) { read("questId", p.questId); });
        // Types count from 1, so the loop covers 1 to 6. They share one maker, and emplace leaves
        // a screen already listed above as it is.
        for (int type = 1; type <= QUEST_TYPES; ++type) screens.emplace(Quest::Utilities::GetSequenceName(type), quest);
        return screens;
    }();
    return makers;
}

// Lua gets two results, the name and the manager's isPlaying. Without a manager the name is empty,
// which Script::CurrentScreen reports as "none".
std::vector<Value> Sequence(const Arguments&) {
    if (!SequenceManager::isExistInstance()) return {"", false};
    return {SequenceManager::instance().sequenceName(), SequenceManager::instance().isPlaying()};
}

/// `open(name)`, or `open(name, {field = value, ...})` for a screen that takes a boot parameter.
void Open(const Arguments& arguments) {
    const std::string& screen = arguments[0].AsString();
    // An empty table is not nil, so it goes on to the lookup and fails for a screen without a
    // maker.
    if (arguments[1].IsNull()) return SequenceManager::instance().RequestChange(screen);
    const auto maker = ParameterMakers().find(screen);
    if (maker == ParameterMakers().end()) {
        throw std::runtime_error(fmt::format("the screen {} takes no parameter that a script can give", screen));
    }
    SequenceManager::instance().RequestChange(screen, maker->second(screen, arguments[1]));
}

/// The server clock in Unix milliseconds: with no server, counted from the start.
Value ServerTime(const Arguments&) {
    // Gives 0 while there is no time manager.
    return Fwk::TimeManager::isExistInstance() ? Value(Fwk::TimeManager::instance().serverTime()) : Value(int64_t{0});
}

const bool DEFINED = Define({{"sequence", Sequence}, {"open", Open}, {"server_time", ServerTime}});

}  // namespace
}  // namespace Playtest
