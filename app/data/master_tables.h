/*
 * Holds the single list from which the table types, the `PbfType` values, the manager's accessors
 * and its file entries are all generated. Each user passes its own three-argument macro as `TABLE`
 * and takes what it needs from a row. The position of a row is its index after the text table:
 * `AccountGrade` comes first and so is 1, with Text at 0. Adding, moving or removing a row here
 * thus changes enum and entries together. The notes in the rows must stay block comments, because
 * a line comment would run on through the backslash and swallow the rows below.
 */
#pragma once

#include "app/data/master_data_base.h"

// Every table but the text table, in the order of loading: its class, its accessor on the manager, and its message,
// which also names its file. The comment names the header of schema/master_data that is needed to read its rows.
// clang-format off
#define MASTER_TABLES(TABLE) \
    TABLE(AccountGrade, accountGrade, accountGrade)                         /* account.pb.h */ \
    TABLE(Alias, alias, alias)                                              /* account.pb.h */ \
    TABLE(AliasGroup, aliasGroup, aliasGroup)                               /* account.pb.h */ \
    TABLE(Area, area, area)                                                 /* stage.pb.h */ \
    TABLE(Bgm, bgm, bgm)                                                    /* sound.pb.h */ \
    TABLE(BgmList, bgmList, bgmList)                                        /* sound.pb.h */ \
    TABLE(BonusGiftReward, bonusGiftReward, bonusGiftReward)                /* account.pb.h */ \
    TABLE(Character, character, character)                                  /* character.pb.h */ \
    TABLE(CommonDefine, commonDefine, commonDefine)                         /* system.pb.h */ \
    TABLE(CharacterParameter, characterParameter, characterParameter)       /* character.pb.h */ \
    TABLE(ConsecutiveBattle, consecutiveBattle, consecutiveBattle)          /* stage_reward.pb.h */ \
    TABLE(DailyChallenge, dailyChallenge, dailyChallenge)                   /* stage_reward.pb.h */ \
    TABLE(ErrorCode, errorCode, errorCode)                                  /* system.pb.h */ \
    TABLE(EventGuide, eventGuide, eventGuide)                               /* story.pb.h */ \
    TABLE(FriendshipMark, friendshipMark, friendshipMark)                   /* account.pb.h */ \
    TABLE(ZorCode, zorCode, zorCode)                                        /* locale.pb.h */ \
    TABLE(ItemList, itemList, itemList)                                     /* item.pb.h */ \
    TABLE(LanguageCode, languageCode, languageCode)                         /* locale.pb.h */ \
    TABLE(Material, material, material)                                     /* item.pb.h */ \
    TABLE(ProfileIcon, profileIcon, profileIcon)                            /* account.pb.h */ \
    TABLE(PremiumPass, premiumPass, premiumPass)                            /* account.pb.h */ \
    TABLE(PremiumPassReward, premiumPassReward, premiumPassReward)          /* account.pb.h */ \
    TABLE(Quest, quest, quest)                                              /* quest.pb.h */ \
    TABLE(Quiz, quiz, quiz)                                                 /* quest.pb.h */ \
    TABLE(RankingPoints, rankingPoints, rankingPoints)                      /* sports.pb.h */ \
    TABLE(RecordType, recordType, recordType)                               /* sports.pb.h */ \
    TABLE(RegionCode, regionCode, regionCode)                               /* locale.pb.h */ \
    TABLE(SpAction, spAction, spAction)                                     /* sp_action.pb.h */ \
    TABLE(SpActionCost, spActionCost, spActionCost)                         /* sp_action.pb.h */ \
    TABLE(SoundSE, soundSE, se)                                             /* sound.pb.h */ \
    TABLE(SoundVoice, soundVoice, voice)                                    /* sound.pb.h */ \
    TABLE(SpActionRewardIcon, spActionRewardIcon, spActionRewardIcon)       /* sp_action.pb.h */ \
    TABLE(Sports, sports, sports)                                           /* sports.pb.h */ \
    TABLE(SportsTips, sportsTips, sportsTips)                               /* sports.pb.h */ \
    TABLE(Stage, stage, stage)                                              /* stage.pb.h */ \
    TABLE(StageAndQuest, stageAndQuest, stageAndQuest)                      /* stage.pb.h */ \
    TABLE(StageReward, stageReward, stageReward)                            /* stage_reward.pb.h */ \
    TABLE(Story, story, story)                                              /* story.pb.h */ \
    TABLE(StoryScript, storyScript, storyScript)                            /* story.pb.h */ \
    TABLE(Tutorial, tutorial, tutorial)                                     /* story.pb.h */
// clang-format on

#define MASTER_TABLE_CLASS(Class, accessor, message)                                \
    namespace masterData {                                                          \
    class message;                                                                  \
    class message##Record;                                                          \
    }                                                                               \
    namespace App::Data::MasterPbf {                                                \
    using Class = MasterDataBase<masterData::message, masterData::message##Record>; \
    }
// Runs at global scope, because the macro opens its own namespaces. The row `SoundSE, soundSE, se`
// declares `masterData::se` and `masterData::seRecord` and makes `MasterPbf::SoundSE` the
// `MasterDataBase` of these two; its file is `se.pbf`, after the message and not the class. The
// message classes are only declared here, which spares includers the generated protobuf headers;
// code that looks inside a row must include the header noted beside it. The accessor goes unused
// in this expansion, but must be taken since each row passes three arguments.
MASTER_TABLES(MASTER_TABLE_CLASS)
#undef MASTER_TABLE_CLASS
