/*
 * Tests that an account takeover happens completely or not at all, both for a bad answer and for a
 * game killed while saving. Answer builds the reply, MigratedAccount::Check validates it, Store
 * puts it into the save, and Holder tells which account the save has. The kill test counts the
 * disk steps of one whole takeover, then repeats it once per step with the disk failing from there
 * on, and launches again after each.
 */
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/option/option_account_takeover.h"
#include "schema/api/Api.pb.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;

class AccountTakeoverTest : public Testing::EngineTest {
protected:
    void SetUp() override { Launch(); }

    /// What start-up does, on whatever files there are.
    void Launch() {
        if (m_Services) Step();
        // The old save component goes first, so that the new one is filled from the files and not
        // from values still in memory.
        DestroyImmediate(m_Services);
        m_Services = GameObject::Create();
        m_Services->AddComponent<AppSaveData>();
        m_Services->StartTask(AppSaveData::LoadAll());
        MasterDataManager::instance().LoadImmediately();
        // This needs the master data, so it comes after the load above.
        AppSaveData::SetupByMasterData();
        Step();
    }

    static Api::DeviceMigration_Response_Returns Answer() {
        Api::DeviceMigration_Response_Returns answer;
        answer.set_friendid("NEWFRIEND1");
        auto* material = answer.add_materials();
        material->set_id(2);
        material->set_num(77);
        answer.set_age(30);
        auto& detail = *answer.mutable_migrateddetail();
        detail.set_accountid("new-account");
        detail.set_name("Corvy");
        detail.set_token(4321);
        detail.set_lastplaydate("1700000000000");
        detail.set_createdatdate("1600000000000");
        return answer;
    }

    /// Which account the save holds: "old", "new", or what mix it is.
    static std::string Holder() {
        // The takeover changes all four of these values, so a partly stored one shows up as a mix.
        const bool account = Save::GetAccountId() == "new-account", friendId = Save::GetFriendId() == "NEWFRIEND1",
                   material = Save::GetMaterialCount(2) == 77, restored = Save::IsDeviceMigration();
        if (account && friendId && material && restored) return "new";
        if (!account && !friendId && !material && !restored) return "old";
        return fmt::format("a mix: account {} friend {} material {} restored {}", account, friendId, material,
                           restored);
    }

private:
    Ref<GameObject> m_Services;
};

TEST(AccountTakeoverInputTest, TheIdNeedsTenCharactersAndTheCodeEight) {
    EXPECT_FALSE(OptionAccountTakeover::IsValidInput("123456789", "abcdefgh"));
    EXPECT_FALSE(OptionAccountTakeover::IsValidInput("1234567890", "abcdefg"));
    EXPECT_TRUE(OptionAccountTakeover::IsValidInput("1234567890", "abcdefgh"));
}

TEST_F(AccountTakeoverTest, ABadAnswerLeavesTheOldAccount) {
    Save::SetMaterialCount(2, 5);
    // Each copy spoils one thing: the detail is missing, the material id is unknown, or the date
    // is not a number.
    auto noDetail = Answer();
    noDetail.clear_migrateddetail();
    auto badMaterial = Answer();
    badMaterial.mutable_materials(0)->set_id(99);
    auto badDate = Answer();
    badDate.mutable_migrateddetail()->set_createdatdate("yesterday");
    for (const auto* answer : {&noDetail, &badMaterial, &badDate})
        EXPECT_THROW(MigratedAccount::Check(answer), DataError);
    EXPECT_THROW(MigratedAccount::Check(nullptr), DataError);
    // The answer carries 77 of this material, so 5 shows that Check stored nothing.
    EXPECT_EQ(Save::GetMaterialCount(2), 5);
}

TEST_F(AccountTakeoverTest, ATakeoverKilledAtAnyWriteLeavesTheOldAccountOrTheNew) {
    const auto answer = Answer();
    const MigratedAccount account = MigratedAccount::Check(&answer);
    // How many disk steps the takeover's save takes.
    int steps = 0;
    AppSaveData::FlushToDisk();
    // The hook returns false, so no step fails; it only counts them.
    Files::InjectFailure([&](Files::Step, const Files::Path&) { return ++steps, false; });
    account.Store();
    AppSaveData::FlushToDisk();
    Files::InjectFailure({});
    // This keeps the loop below from passing with hardly any steps to kill.
    ASSERT_GT(steps, 6);
    Launch();
    EXPECT_EQ(Holder(), "new");
    EXPECT_GE(Save::GetToken(), 4321);

    for (int kill = 0; kill < steps; ++kill) {
        // The old account is flushed before the hook is set, so every round starts from a complete
        // save on disk.
        AppSaveData::CreateNewSaveData();
        AppSaveData::SetupByMasterData();
        AppSaveData::FlushToDisk();
        ASSERT_EQ(Holder(), "old");
        int step = 0;
        // The kill: from this step on nothing reaches the disk.
        Files::InjectFailure([&](Files::Step, const Files::Path&) { return step++ >= kill; });
        account.Store();
        AppSaveData::FlushToDisk();
        // The disk has to work again before the launch, which stands for the next start of the
        // game.
        Files::InjectFailure({});
        // The failed writes may have reported faults; they are expected here and are taken out.
        Faults::Take();
        Launch();
        const std::string holder = Holder();
        EXPECT_TRUE(holder == "old" || holder == "new") << "killed at step " << kill << ": " << holder;
    }
}

}  // namespace
}  // namespace App::Sequence
