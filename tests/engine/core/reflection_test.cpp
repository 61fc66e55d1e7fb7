/*
 * Checks how reflected records are read from JSON and written back, and where the lax and the
 * strict way of reading differ. The sample records start with unusual defaults, so that the result
 * shows whether a value was kept, replaced or reset.
 */
#include <gmock/gmock.h>

#include "engine/prelude.h"

namespace Engine {
namespace {

enum class Fuel : uint8_t { Oil, Gas = 5, Wax = 200 };

struct Wick {
    REFLECT_RECORD(FIELDS(length, fuel))
    float length = 0.1f;
    Fuel fuel = Fuel::Oil;
};

struct Lamp : Wick {
    REFLECT_RECORD(BASE(Wick), FIELDS(name, spares, marks, lit))
    std::string name = "old";
    std::vector<Wick> spares{{9, Fuel::Gas}};
    std::array<int, 3> marks{7, 7, 7};
    std::vector<bool> lit;
};

TEST(Reflection, JsonIsLaidOverInPlaceAndWrittenInDeclarationOrder) {
    Lamp lamp;
    // Absent members keep their values, as length and name do. The spare is built afresh, so its
    // fuel is 0 and not the old Gas, and the marks that are not given become 0 instead of staying
    // 7.
    OverlayJson(lamp, R"({"lit":[true],"marks":[1],"unknown":0,"spares":[{"length":2}],"fuel":"Wax"})");
    EXPECT_EQ(
        ToJson(lamp),
        R"({"length":0.1,"fuel":200,"name":"old","spares":[{"length":2.0,"fuel":0}],"marks":[1,0,0],"lit":[true]})");
}

TEST(Reflection, BadDocumentsAreDataErrors) {
    // Nesting this deep must end in an error and not exhaust the stack.
    const std::string tooDeep(100000, '[');
    for (const std::string_view json : {R"({"name":3})", R"({"fuel":"Coal"})", R"({"marks":[5000000000]})",
                                        R"({"name":)", "", "[1]", tooDeep.c_str()}) {
        Lamp lamp;
        EXPECT_THROW(OverlayJson(lamp, json), DataError) << json.substr(0, 30);
    }
}

TEST(Reflection, AStrictReadingRefusesUnknownMembersAndNumbersThatNameNoEnumerator) {
    struct Strict : ReadContext {
        bool RejectsUnknownMembers() const override { return true; }
    } strict;
    for (const std::string_view json : {R"({"fuel":6})", R"({"spares":[{"fuel":1}]})", R"({"unknown":0})"}) {
        Lamp lamp;
        EXPECT_THROW(Codec<Lamp>::Read(lamp, Value::ParseJson(json), strict), DataError) << json;
        // The lax reading accepts the very same documents, so the refusal comes from the context
        // alone.
        EXPECT_NO_THROW(OverlayJson(lamp, json)) << json;
    }
    Lamp lamp;
    Codec<Lamp>::Read(lamp, Value::ParseJson(R"({"fuel":200,"spares":[{"fuel":"Gas"}]})"), strict);
    EXPECT_EQ(lamp.fuel, Fuel::Wax);
}

TEST(Reflection, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumEntries<Fuel>().size(), 3u);
    EXPECT_EQ(EnumName(Fuel::Gas), "Gas");
    // A value between the enumerators has no name and gives an empty text.
    EXPECT_EQ(EnumName(Fuel{6}), "");
    EXPECT_EQ(ParseEnum<TickStep>("LateUpdate"), TickStep::LateUpdate);
}

}  // namespace
}  // namespace Engine
