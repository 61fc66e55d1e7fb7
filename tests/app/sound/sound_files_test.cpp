/*
 * Takes a sound pack through download, installation and removal, and then checks sound read from
 * an Android expansion package. Packs come from a local HTTP server that is pumped by hand, and
 * errors are caught in a list where the game would open a window. An operation therefore ends
 * either in its callback or in a recorded code, and the helper Run turns this into true or false.
 * The file on disk and the binding in the sound manager are checked separately, because each can
 * exist without the other.
 */
#include "app/sound/cri_file_manager.h"
#include "engine/platform/device.h"
#include "framework/network/connection_manager.h"
#include "tests/app/sound/sound_fixture.h"
#include "tests/support/http_server.h"

namespace App::Sound {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The index says {"a.acb": [0, 3]}.
const std::string PACK = "KPAK\x0a\0\0\0\xa1\x65"s + "a.acb\x82\0\x03"s + "xyz";

class SoundPackTest : public SoundFixture {
protected:
    SoundPackTest() {
        GameObject::Create("Connection")->AddComponent<Fwk::Network::ConnectionManager>();
        RunSetup();
        CRIFileManager::s_OpenErrorWindow =
            Bind(&sound(), [this](int code, const std::string&) { m_Errors.push_back(code); });
    }

    /// Whether the operation reported success.
    bool Run(const std::function<void(Callback<>)>& start) {
        // Old errors are dropped first, because a leftover one would end the wait at once and pass
        // for this operation's failure. The server has to be served inside the wait, or a download
        // would never get its answer.
        bool isFinished = false;
        m_Errors.clear();
        start(Unowned([&] { isFinished = true; }));
        EXPECT_TRUE(StepUntil([&] {
            m_Server.Serve();
            return isFinished || !m_Errors.empty();
        }));
        return isFinished;
    }

    bool Download() {
        return Run([&](Callback<> done) { CRIFileManager::Download(m_Server.Url("/extra.cpk"), m_Path, done, {}); });
    }
    bool Install() {
        return Run([](Callback<> done) { sound().InstallSoundData("extra", {{"bgm_download"}}, done); });
    }

    Testing::HttpServer m_Server;
    std::vector<int> m_Errors;
    const std::string m_Path = CRIFileManager::GetInstallFilePath("extra.cpk");
};

TEST_F(SoundPackTest, APackIsDownloadedBoundOnceAndCleared) {
    m_Server.Answer(200, PACK);
    ASSERT_TRUE(Download());
    EXPECT_THAT(m_Server.requests().at(0), testing::Not(testing::HasSubstr("X-APP-SECRET")));
    EXPECT_TRUE(sound().ExistSoundData("extra"));
    EXPECT_FALSE(sound().ExistSoundData("extra.zip"));

    // Installing again reports success but adds no second binding, as the count of 1 shows.
    EXPECT_TRUE(Install());
    EXPECT_TRUE(Install());
    EXPECT_EQ(sound().binder()->bindInfoList().size(), 1u);
    EXPECT_EQ(sound().binder()->criFsBinder().Find("a.acb").Read(), "xyz");

    // The current version must delete nothing, which the check at the start of the second round
    // confirms. Version 3 differs, so the pack and its binding go and the stored version is
    // brought up to date.
    for (const int version : {AppSaveData::SoundDataVersion, 3}) {
        EXPECT_TRUE(sound().ExistSoundData("extra"));
        AppSaveData::app().soundVersion = version;
        EXPECT_TRUE(Run([](Callback<> done) { sound().DeleteDiffVersionSound(done); }));
    }
    EXPECT_FALSE(AppSaveDataUtility::NeedToUpdateSoundVersion());
    EXPECT_FALSE(sound().ExistSoundData("extra"));
    EXPECT_TRUE(sound().binder()->bindInfoList().empty());
}

TEST_F(SoundPackTest, AnAnswerThatIsNoWholePackFailsAndIsNotKept) {
    // A good pack under a 404, a web page under a 200, and a pack short of its last byte. Neither
    // the status nor the body alone is enough to accept an answer.
    for (const auto& [status, body] : {std::pair(404, PACK), std::pair(200, "<html>Please sign in</html>"s),
                                       std::pair(200, PACK.substr(0, PACK.size() - 1))}) {
        m_Server.Answer(status, body);
        EXPECT_FALSE(Download()) << body;
        EXPECT_THAT(m_Errors, ElementsAre(93001));
        EXPECT_FALSE(sound().ExistSoundData("extra"));
    }
}

TEST_F(SoundPackTest, AnInstalledPackThatCannotBeBoundFailsAndIsDeleted) {
    // Written straight to the install path, so the file passes for installed and the fault appears
    // only on binding. Deleting it keeps it from being taken for a usable pack again.
    Files::Replace(m_Path, "damaged");
    EXPECT_FALSE(Install());
    EXPECT_FALSE(sound().ExistSoundData("extra"));
    EXPECT_TRUE(sound().binder()->bindInfoList().empty());
}

// Uses the plain fixture, because setup has to run after the package is mounted and the device
// reports Android.
TEST_F(SoundFixture, FromAnExpansionPackageSoundIsCopiedOutAndReadFromTheCopies) {
    EXPECT_EQ(CRISoundManager::SoundFileInfo::SoundFileListInObb().size(), 141u);
    const Files::Path shipped = Assets::folder(), package = userFolder() / "main.obb";
    for (const char* file : {"catalog.cbor", "Sound/Vuk_Sound_Data.acf", "Sound/se_result.acb"}) {
        Files::Replace(package / file, Files::Read(shipped / file).bytes);
    }
    Assets::Mount(package);
    Device::SetFacts({.operatingSystem = "Android 14"});
    RunSetup();
    Device::SetFacts({});
    // The shipped folder is back before anything plays, and the effect still has to sound, from
    // the copies made during setup. SYSTEM_OK stays silent, since se_result was the one sheet put
    // in the package and loaded.
    Assets::Mount(shipped);

    sound().LoadCueSheet("se_result");
    EXPECT_TRUE(PlaySe(Se::RESULT_COUNTUP)->isPlaying());
    EXPECT_EQ(sound().GetVolume(VolumeCategory::SE), 1.0f);
    EXPECT_FALSE(PlaySe(Se::SYSTEM_OK)->isPlaying());
}

}  // namespace
}  // namespace App::Sound
