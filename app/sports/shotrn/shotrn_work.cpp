/*
 * Sets up the state that one clay-shooting play shares and tears it down when the play ends.
 * Creation and Initialize both go through Build, which finds or adds the cameras and the debug
 * view and then starts the ranks again from the boot parameters. During the match the other
 * methods hand out the first shooter, pass a record to the ranks, roll a clay's flight and turn
 * the game rule into counts. The parameter objects must be set before a clay is rolled, as they
 * are used unchecked.
 */
#include "app/sports/shotrn/shotrn_work.h"

#include "app/data/sports_data_utility.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/shotrn/shotrn_camera.h"
#include "app/sports/shotrn/shotrn_debug_menu.h"
#include "app/sports/shotrn/shotrn_efficacy.h"
#include "app/sports/shotrn/shotrn_launcher.h"
#include "app/sports/shotrn/shotrn_player.h"
#include "app/sports/shotrn/shotrn_target.h"
#include "app/sports/shotrn/shotrn_ufo.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnWork);

// The header only forward-declares the types behind the unique_ptr members, so both of these are
// defined here, where the full types are included.
ShotrnWork::ShotrnWork() = default;
ShotrnWork::~ShotrnWork() = default;

bool ShotrnWork::isInstance() {
    return SportsInformation::isInstance() && SportsInformation::work() && SportsInformation::work<ShotrnWork>();
}

void ShotrnWork::OnCreate() {
    Build();
}

void ShotrnWork::Initialize(bool extra) {
    isExtra = extra;
    Build();
}

void ShotrnWork::Build() {
    // Build can run more than once on the same object, so it looks for the component before adding
    // one.
    if (!m_CameraOrganizer) m_CameraOrganizer = GetComponent<ShotrnCameraOrganizer>();
    if (!m_CameraOrganizer) m_CameraOrganizer = gameObject()->AddComponent<ShotrnCameraOrganizer>();
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    if (!debugView && root) debugView = root->GetComponent<ShotrnDebugView>();
    if (!debugView && root) debugView = root->AddComponent<ShotrnDebugView>();
    if (debugView) debugView->Initialize();
    InitializeRankOrganizer();
}

void ShotrnWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
    if (debugView) Destroy(debugView);
    if (efficacyOrganizer) {
        efficacyOrganizer->Release();
        efficacyOrganizer.reset();
    }
}

void ShotrnWork::InitializeRankOrganizer() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    const bool ascending = SportsDataUtility::IsSportsRecordSortTypeAscending(
        boot.sportsId, SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra));
    m_EntryCount = boot.entryCount;
    // Dropping the old ranks first keeps the results of an earlier Build out of the new ones.
    sportsRankOrganizer = {};
    sportsRankOrganizer.Initialize(m_EntryCount, ascending);
    sportsRankOrganizer.ReflectComScore();
    const std::shared_ptr<ChallengeLetterDataOrganizer> letters = SportsInformation::challengeLetterDataOrganizer();
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter) && letters) {
        const std::vector<int>& letter = letters->GetOutputData();
        // Entry 0 is the player (myPlayerIndex), so the letter's first value goes in as entry 1.
        if (!letter.empty()) sportsRankOrganizer.SetRankData(1, letter.front(), true);
        sportsRankOrganizer.UpdateRank();
    }
}

ShotrnPlayer& ShotrnWork::userPlayer() const {
    if (player.empty() || !player.front()) throw std::logic_error("the shooter is not there yet");
    return *player.front();
}

void ShotrnWork::SetPlayerRecord(int record) {
    sportsRankOrganizer.SetRankData(myPlayerIndex, record, true);
}

void ShotrnWork::SetRandomClayShotParameter(ShotrnClayShotParameter& param, bool isSpState) const {
    const ShotrnClayRandomParameter& block =
        isSpState ? parameter->clayRandomParameterAtSpecialTime : stageParameter->clayRandomParameter;
    param.speed = block.speed.randomValue();
    param.horizontalAngle = block.horizontalAngle.randomValue();
    param.verticalAngle = block.verticalAngle.randomValue();
    param.curve = block.curve.randomValue();
    param.distance = block.distance.randomValue();
    // Gravity comes from the stage even in the special. Only the ranges and the two curves change
    // with the block, and the special has no notice time.
    param.gravityScale = stageParameter->gameLogicParameter.gravityScale;
    param.noticeRenderTime = isSpState ? 0.0f : stageParameter->gameLogicParameter.noticeRenderTime;
    param.accelerationAnimationCurve = block.accelerationAnimationCurve;
    param.curveChangeRateAnimationCurve = block.curveChangeRateAnimationCurve;
}

namespace {

int ByRule(GameRule rule, int single, int doubled, int triple) {
    switch (rule) {
        case GameRule::Single: return single;
        case GameRule::Double: return doubled;
        case GameRule::Triple: return triple;
    }
    // A rule outside the three is reported and then counts as 3 for clays, bullets and lives
    // alike. Double, by contrast, gives 2 clays, 2 bullets and 3 lives.
    ReportFault("GameRule:{} is Unkown", ToInt(rule));
    return 3;
}

}  // namespace

int ShotrnWork::GetFlyClayNum(GameRule rule) {
    return ByRule(rule, 1, 2, 3);
}
int ShotrnWork::GetRifleBulletNum(GameRule rule) {
    return ByRule(rule, 2, 2, 3);
}
int ShotrnWork::GetLifeNum(GameRule rule) {
    return ByRule(rule, 3, 3, 3);
}

}  // namespace App::Sports::Shotrn
