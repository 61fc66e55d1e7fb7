/*
 * Runs a small tuning class through loading and checking. Load provides JSON under a fixed address
 * and calls Setup, which overlays the fields and leads to OnCheck, where the rules replace bad
 * values and report them. The tests then compare the reported faults with the values left in the
 * fields. Faults are collected outside the tuning, so a test has to take them to see them.
 */
#include "framework/resource/parameter_check.h"
#include "framework/resource/parameter_data_file.h"
#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

/// A race's tuning with the rules that a race needs of it.
class RaceTuning : public ParameterDataFile {
    REFLECT(RaceTuning, ParameterDataFile, FIELDS(TimeScale, Lanes, StartRandomMin, StartRandomMax, Volume))

public:
    float TimeScale = 1;
    int Lanes = 8;
    float StartRandomMin = 2;
    float StartRandomMax = 5;
    float Volume = 0.5f;

private:
    void OnCheck(ParameterCheck& check) override {
        // The last argument is the value used instead when the rule fails. The limit itself is
        // refused here, so 0 becomes 1, while AtLeast below accepts its limit.
        check.Above("TimeScale", TimeScale, 0.0f, 1.0f);
        check.AtLeast("Lanes", Lanes, 1, 8);
        // Compares two fields, and on a fault it is the second that gives way: with 6 and 3,
        // StartRandomMax is raised to 6 and StartRandomMin stays.
        check.NotAbove("StartRandomMin", StartRandomMin, "StartRandomMax", StartRandomMax);
        // Takes no separate substitute: a value outside the range moves to the bound it passed, so
        // 1.5 becomes 1.
        check.Within("Volume", Volume, 0.0f, 1.0f);
        // Read after the last rule, since the check counts up as the rules run; kept in a field
        // because the check is not at hand once Setup returns.
        faults = check.faultCount();
    }

public:
    int faults = 0;
};
REGISTER(RaceTuning);

class ParameterCheckTest : public FrameworkTest {
protected:
    static RaceTuning& Load(const std::string& json) {
        // The text has to be in place before Setup asks for it.
        ProvideText("Parameter/Race", json);
        RaceTuning& tuning = *GameObject::Create()->AddComponent<RaceTuning>();
        tuning.Setup("Parameter/Race");
        return tuning;
    }
};

TEST_F(ParameterCheckTest, ABadValueIsAFaultThatNamesFileAndFieldAndASafeOneTakesItsPlace) {
    const RaceTuning& tuning =
        Load(R"({"TimeScale": 0, "Lanes": -2, "StartRandomMin": 6, "StartRandomMax": 3, "Volume": 1.5})");
    // The faults come in the order in which OnCheck states its rules.
    EXPECT_THAT(Faults::Take(),
                testing::ElementsAre("Parameter/Race: TimeScale is 0, and must be above 0; 1 is used instead",
                                     "Parameter/Race: Lanes is -2, and must be at least 1; 8 is used instead",
                                     "Parameter/Race: StartRandomMax is 3, and must not be below StartRandomMin (6); "
                                     "6 is used instead",
                                     "Parameter/Race: Volume is 1.5, and must be from 0 to 1; 1 is used instead"));
    EXPECT_EQ(tuning.faults, 4);
    EXPECT_FLOAT_EQ(tuning.TimeScale, 1);
    EXPECT_EQ(tuning.Lanes, 8);
    EXPECT_FLOAT_EQ(tuning.StartRandomMax, 6);
    EXPECT_FLOAT_EQ(tuning.Volume, 1);
}

TEST_F(ParameterCheckTest, GoodValuesPassUntouched) {
    // Values on the edge: one lane equals the minimum, and equal random bounds do not count as the
    // wrong way round. Volume is left out and keeps its default, which must pass as well.
    const RaceTuning& tuning = Load(R"({"TimeScale": 0.5, "Lanes": 1, "StartRandomMin": 3, "StartRandomMax": 3})");
    EXPECT_TRUE(Faults::Take().empty());
    EXPECT_FLOAT_EQ(tuning.TimeScale, 0.5f);
    EXPECT_EQ(tuning.Lanes, 1);
    EXPECT_FLOAT_EQ(tuning.StartRandomMax, 3);
}

}  // namespace
}  // namespace Fwk
