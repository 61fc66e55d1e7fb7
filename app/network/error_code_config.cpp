/*
 * Sorts the server's error codes into constant sets, one for each way out of the error window
 * other than a retry. No code stands in two of them, so the order in which a caller tests the sets
 * does not change the result; a new code keeps that true only if it goes into a single set. The
 * sets are filled during static initialisation, so initialisers of globals in other source files
 * cannot count on them.
 */
#include "app/network/error_code_config.h"

namespace App::Network::ErrorCodeConfig {

using enum NetworkErrorCode::Code;

const CodeSet WindowCloseList = {
    SetAccountDataInvalidName,
    SendFriendRequestAlreadyRequest,
    SendFriendRequestAlreadyFriend,
    SendFriendRequestLimitRequestFriendNum,
    SendFriendRequestLimitFriendPendingNum,
    SendFriendRequestBanAccount,
    AcceptFriendRequestInvalidRequest,
    AcceptFriendRequestFriendRequestFriendNumLimit,
    AcceptFriendRequestSelfRequestFriendNumLimit,
    AcceptFriendRequestBanAccount,
    RejectFriendRequestNotRequest,
    CreateChallengeLetterSendNumLimit,
    CreateChallengeLetterNoSenderDetailRecord,
    CreateChallengeLetterNoReceiverDetailRecord,
    CreateChallengeLetterReceiveNumLimit,
    CreateChallengeLetterBanAccount,
    CreateChallengeLetterNoSendingRecord,
    SubmitChallengeLetterSendNumLimit,
    SubmitChallengeLetterReceiveNumLimit,
    RejectChallengeLetterInvalidMatchId,
    AcceptChallengeLetterPlayNumLimit,
    AcceptChallengeLetterDetailNotFound,
    AcceptChallengeLetterSentOrAcceptedNotFound,
    AcceptChallengeLetterUnavailableDate,
    SendPremiumPassBanSender,
    SendPremiumPassBanReceiver,
    SendPremiumPassInvalidReceiverAccountGrade,
    GetDeviceMigrationCredentialsNotPastMinReissueInterval,
    DeviceMigrationInvalidDeviceMigrationId,
    DeviceMigrationInvalidMigrationCode,
    DeviceMigrationNoNewDeviceAccountRecord,
    DeviceMigrationNoAccountToMigrateAccountRecord,
    DeviceMigrationNoNewDeviceDetailRecord,
    DeviceMigrationNoLastSessionRecord,
    DeviceMigrationNoAccountToMigrateDetailRecord,
    DeviceMigrationSelfMigrate,
    RegisterSnsAccountBanAccount,
};

// The version checks are split: codes about master data, asset bundles, sound and legal texts are
// listed here, while the two about the application itself are in `AppUpdateList`.
const CodeSet ReturnTitleList = {
    StartMatchAlreadyProgressMatchRecord,
    GetSessionKeyAccountNotFound,
    GetSessionKeyIsMigratedDevice,
    GetPremiumPassRewardInvalidAccountState,
    CommonVersionCheckInvalidMasterDataVersion,
    CommonVersionCheckInvalidAssetBundleVersion,
    CommonVersionCheckInvalidSoundVersion,
    CommonVersionCheckInvalidPrivacyPolicyDataVersion,
    CommonVersionCheckInvalidTermsOfServiceDataVersion,
    CommonMaintenanceCheckIsMaintenance,
    CommonSuperMaintenanceCheckIsSuperMaintenance,
    CommonBeforeServiceStarts,
    CommonUltraMaintenanceDefault,
};

// A bad name is treated by request: `CreateAccountInvalidName` leads back to the entry, whereas
// `SetAccountDataInvalidName` only closes the window.
const CodeSet ReturnInputNameList = {CreateAccountInvalidName};

const CodeSet BackSequence = {GetChallengeLettersBanAccount};

const CodeSet AppUpdateList = {CommonVersionCheckInvalidAppVersion, CommonVersionCheckUpgradeRequired};

}  // namespace App::Network::ErrorCodeConfig
