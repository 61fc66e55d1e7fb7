#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/record_type_alias.h"
#include "app/data/alias/sports_alias.h"

namespace App::Sports {

/// The text log of an automatic test run: a header for the machine, and blocks for each match. Lines are Japanese, as
/// the testers read them; each block ends with an empty line. Nothing is written until `SetWriteTo` names a buffer.
class AutoSportsLog {
public:
    struct PlayerSpec {
        int index = 0;
        CharacterAlias::Id characterId = CharacterAlias::Id::None;
        int aiLevel = 0;
    };

    /// A match as it is booted.
    struct Start {
        SportsAlias::Id sportsId = SportsAlias::Id::None;
        bool isBoss = false;
        int sportsVariation = 0;
        int totalSportsBootCount = 0;
        std::vector<PlayerSpec> players = {};
    };

    struct PlayerResult {
        int index = 0;
        CharacterAlias::Id character = CharacterAlias::Id::None;
        int rank = 0;
        /// Encoded as `recordType` says.
        int resultRecord = 0;
        int rankingRecord = 0;
    };

    /// A match's result, in rank order.
    struct End {
        RecordTypeAlias::Id recordType = RecordTypeAlias::Id::None;
        std::vector<PlayerResult> players = {};
    };

    /// What the performance lines read, which the debug tools know. Unset readers leave their lines out.
    struct Readers {
        /// The frame-rate counter's current, lowest and average rates.
        std::function<std::array<float, 3>()> fps = {};
        struct Sampler {
            std::string name = {};
            int count = 0;
            float maxMilliseconds = 0.0f;
            float averageMilliseconds = 0.0f;
        };
        std::function<std::vector<Sampler>()> samplers = {};
        /// The memory read-out's lines for the managed heap and the whole process.
        std::function<std::string()> managedMemory = {}, totalMemory = {};
        /// Starts the frame counter and the samplers again.
        std::function<void()> reset = {};
    };

    /// Whether game lines and performance lines are written. Both are, unless told otherwise.
    struct Mode {
        bool game = true;
        bool performance = true;
    };

    /// Where finished blocks go; nullptr drops them. The buffer must outlive the log's use of it.
    static void SetWriteTo(std::string* writeTo) { s_WriteTo = writeTo; }
    static void SetReaders(Readers readers) { s_Readers = std::move(readers); }
    static const Readers& readers() { return s_Readers; }
    static void SetMode(Mode mode) { s_Mode = mode; }
    /// Appends `log` and a line break to the buffer.
    static void Output(std::string_view log);

    /// The version and the machine.
    static void LogSpec();
    static void Log(const Start& start);
    /// With `sums` and `bootCount` each player's line is followed by its slot's average over the run; `sums` gains
    /// the records. Slots past the end of `sums` have no average.
    static void Log(const End& end, std::span<int64_t> sums = {}, int bootCount = 0);
    static void LogOnPostPhaseStart();
    static void LogOnPrePhaseEnd();
    /// The frame rate and the samplers of a finished match.
    static void LogFinish();
    /// Tells that a play had to be ended because it went on too long.
    static void LogTimeOut(float seconds);

private:
    static void Line(std::string_view text);
    static void Flush();
    static void LogDeviceStatus();

    static std::string s_Builder;
    static std::string* s_WriteTo;
    static Readers s_Readers;
    static Mode s_Mode;
};

}  // namespace App::Sports
