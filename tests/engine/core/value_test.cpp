#include "engine/core/value.h"

#include <gtest/gtest.h>

#include "engine/core/encoding.h"
#include "engine/core/fault.h"

namespace Engine {
namespace {

Value FromCbor(std::string_view hex) {
    return Value::ParseCbor(DecodeHex(hex).value());
}

/// The examples of the CBOR standard that a cooked file can hold, as the text form writes them.
TEST(ValueCbor, ReadsEveryKindOfItemThatTheCookWrites) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"00", "0"},
        {"1818", "24"},
        {"1903e8", "1000"},
        {"1b000000e8d4a51000", "1000000000000"},
        {"20", "-1"},
        {"3903e7", "-1000"},
        {"f93c00", "1.0"},
        {"f9c400", "-4.0"},
        {"f97bff", "65504.0"},
        {"f90001", "5.960464477539063e-08"},
        {"fa47c35000", "100000.0"},
        {"fb3ff199999999999a", "1.1"},
        {"f4", "false"},
        {"f5", "true"},
        {"f6", "null"},
        {"6449455446", "\"IETF\""},
        {"7f657374726561646d696e67ff", "\"streaming\""},
        {"83010203", "[1,2,3]"},
        {"9f018202039f0405ffff", "[1,[2,3],[4,5]]"},
        {"a26161016162820203", "{\"a\":1,\"b\":[2,3]}"},
        {"bf6346756ef563416d7421ff", "{\"Fun\":true,\"Amt\":-2}"},
    };
    for (const auto& [hex, json] : cases) EXPECT_EQ(FromCbor(hex).ToJson(), json) << hex;

    const Value bytes = FromCbor("a1646d6573684401020304");
    EXPECT_EQ(bytes["mesh"].kind(), Value::Kind::Binary);
    EXPECT_EQ(bytes["mesh"].AsString(), std::string("\x01\x02\x03\x04"));
}

TEST(ValueCbor, RefusesDamagedAndUnreadableDocuments) {
    std::string tooDeep(201, '\x81');
    tooDeep += '\x00';
    const std::string cases[] = {
        "",                                       // nothing
        DecodeHex("18").value(),                  // a number cut short
        DecodeHex("62616263").value(),            // two characters promised, three given
        DecodeHex("6261").value(),                // a string cut short
        DecodeHex("9f01").value(),                // an endless array without its end
        DecodeHex("c100").value(),                // a tag
        DecodeHex("f7").value(),                  // "undefined"
        DecodeHex("1c").value(),                  // a reserved length
        DecodeHex("a10102").value(),              // a key that is not text
        DecodeHex("7f4161ff").value(),            // a text made of byte strings
        DecodeHex("9b00ffffffffffffff").value(),  // an array far longer than the file
        tooDeep,
    };
    for (const std::string& bytes : cases) {
        EXPECT_THROW(Value::ParseCbor(bytes), DataError) << EncodeHex(bytes);
    }
}

}  // namespace
}  // namespace Engine
