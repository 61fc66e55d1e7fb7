#include "app/sports/aqudvn/aqudvn_stage.h"

#include "app/data/performance/performance_settings_data.h"
#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/asset_requests.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Aqudvn {
namespace {

/// Seconds that loading waits for each object before it goes on without it.
constexpr float LOAD_LIMIT = 10;

using Type = AqudvnItem::ItemType;

constexpr std::string_view MAIN_WATER_TAG = "MainWater";
constexpr std::string_view SUB_WATER_TAG = "SubWater";
constexpr float HIDDEN_RING_FADE_SPEED = 3;

/// Stage data for every variation that a stage plays, so that `check_content` finds them.
std::vector<AssetRequest> ListStageData() {
    std::vector<AssetRequest> requests;
    for (int variation = 0; variation < 5; ++variation)
        requests.push_back(AssetRequest::Of<AqudvnStageDataModel>(AqudvnStadiumRoot::GetStageDataPath(variation)));
    for (const std::string_view path : {AqudvnRing::ASSET_PATH, AqudvnSpecialRing::ASSET_PATH, AqudvnSpring::ASSET_PATH,
                                        AqudvnDummySpring::ASSET_PATH, AqudvnSwitch::ASSET_PATH})
        requests.push_back(AssetRequest::Of<Template>(std::string(path)));
    return requests;
}

const bool REQUESTED = AssetRequests::Declare(ListStageData);

}  // namespace

REGISTER(AqudvnObject);
REGISTER(AqudvnStageDataModel);
REGISTER(AqudvnItem);
REGISTER(AqudvnRing);
REGISTER(AqudvnSpecialRing);
REGISTER(AqudvnSpring);
REGISTER(AqudvnDummySpring);
REGISTER(AqudvnSwitch);
REGISTER(AqudvnWater);
REGISTER(AqudvnDivingBoard);
REGISTER(AqudvnStadiumRoot);

std::shared_ptr<Material> AqudvnRing::HiddenRingMaterial;

void AqudvnItem::Init() {
    if (const Ref<Transform> mesh = transform()->Find("Mesh")) m_Mesh = mesh->gameObject();
}

void AqudvnItem::PlayHitPerformance() {
    m_IsHit = true;
    Hide();
}

void AqudvnItem::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void AqudvnItem::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

float AqudvnItem::radius() const {
    return m_Radius * transform()->localScale().x;
}

void AqudvnRing::Init() {
    AqudvnItem::Init();
    const Ref<Transform> hidden = transform()->Find("Hidden");
    if (!hidden) return;
    m_HiddenRing = hidden->gameObject();
    const Ref<Renderer> look = m_HiddenRing->GetComponentInChildren<Renderer>(Inactive::Include);
    if (!look || !look->sharedMaterial()) return;
    if (!HiddenRingMaterial) HiddenRingMaterial = look->sharedMaterial()->Clone();
    for (const Ref<Renderer>& renderer : m_HiddenRing->GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetSharedMaterial(HiddenRingMaterial);
}

void AqudvnRing::Setup(const AqudvnRingData& data) {
    AqudvnItem::Setup(data);
    const bool hidden = data.IsHidden;
    m_IsHidden = !hidden;  // so that both looks are written
    SetupVisibleState(hidden);
}

void AqudvnRing::SetupVisibleState(bool hidden) {
    if (m_IsHit || hidden == m_IsHidden) return;
    m_IsHidden = hidden;
    if (m_Mesh) m_Mesh->SetActive(!hidden);
    if (m_HiddenRing) m_HiddenRing->SetActive(hidden);
}

void AqudvnRing::SyncRotation(Vec3 euler) {
    transform()->SetRotation(Euler(euler));
}

void AqudvnRing::ChangeAlpha(float alpha) {
    if (HiddenRingMaterial) HiddenRingMaterial->SetFloat(MATRIAL_KEY, alpha);
}

void AqudvnSpring::Setup(const AqudvnSpringData& data) {
    AqudvnItem::Setup(data);
    m_HitCoolDownTime = 0;
    m_Squash = 0;
    m_ReflectionPower = data.Power;
    m_IsOneShot = data.IsOneTime;
    SetFreezeTime(data.FreezeTime);
    SetupRotation(data.Direction);
}

void AqudvnSpring::SetupRotation(Vec2 direction) {
    m_ReflectionDirection = direction;
    const Vec3 to = glm::length(direction) > 0 ? glm::normalize(Vec3(0, direction.y, direction.x)) : Vec3(0, 1, 0);
    transform()->SetRotation(Quat(Vec3(0, 1, 0), to));
}

void AqudvnSpring::PlayHitPerformance() {
    if (m_IsOneShot) {
        AqudvnItem::PlayHitPerformance();
        return;
    }
    m_IsHit = false;
    m_Squash = 0.3f;
    m_HitCoolDownTime = HIT_COOL_DOWN;
}

void AqudvnSpring::OnUpdate() {
    const float delta = Fwk::TimeManager::isExistInstance() ? Fwk::TimeManager::delta() : 0;
    if (m_HitCoolDownTime > 0) m_HitCoolDownTime -= delta;
    if (!m_Mesh) return;
    // The bounce: the coil squashes and springs back.
    m_Squash = std::max(0.0f, m_Squash - delta);
    const float s = m_Squash > 0 ? 1 - 0.35f * std::sin(m_Squash / 0.3f * std::numbers::pi_v<float>) : 1;
    m_Mesh->transform()->SetLocalScale({1, s, 1});
}

void AqudvnSwitch::Setup(const AqudvnSwitchData& data) {
    AqudvnItem::Setup(data);
    m_HitCoolDownTime = 0;
    m_IsOneShot = data.IsOneTime;
}

void AqudvnSwitch::PlayHitPerformance() {
    m_IsHit = true;
    if (m_IsOneShot) Hide();
    m_HitCoolDownTime = AqudvnSpring::HIT_COOL_DOWN;
}

void AqudvnSwitch::OnUpdate() {
    if (m_HitCoolDownTime > 0 && Fwk::TimeManager::isExistInstance()) m_HitCoolDownTime -= Fwk::TimeManager::delta();
}

Ref<AqudvnWater> AqudvnWater::FindAndCreate(std::string_view tag) {
    const Ref<GameObject> object = GameObject::FindWithTag(tag);
    if (!object) return nullptr;
    if (const Ref<AqudvnWater> water = object->GetComponent<AqudvnWater>()) return water;
    const Ref<AqudvnWater> water = object->AddComponent<AqudvnWater>();
    water->Init();
    return water;
}

Ref<AqudvnWater> AqudvnWater::FindAndCreateMainWater() {
    return FindAndCreate(MAIN_WATER_TAG);
}

Ref<AqudvnWater> AqudvnWater::FindAndCreateSubWater() {
    return FindAndCreate(SUB_WATER_TAG);
}

void AqudvnWater::Init() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    const Ref<Renderer> own = GetComponent<Renderer>();
    Ref<Renderer> low;
    if (transform()->childCount() > 0) low = transform()->GetChild(0)->GetComponent<Renderer>();
    const bool isLow = low && PerformanceSettingsData::SharedInstance().IsWaterQualityLow();
    if (own) own->SetEnabled(!isLow);
    if (low) low->SetEnabled(isLow);
    m_Mesh = isLow ? low : own;
    if (!m_Mesh || !m_Mesh->sharedMaterial()) return;
    m_Material = m_Mesh->sharedMaterial()->Clone();
    m_Mesh->SetSharedMaterial(m_Material);
    m_InitWavePositionU = m_Material->GetFloat("_WavePositionU");
    m_InitWavePositionV = m_Material->GetFloat("_WavePositionV");
}

void AqudvnWater::Dive(Vec3 position, float diveRatio, float addDuration, float reduceDuration) {
    m_AddWaveDuration = addDuration;
    m_ReduceWaveDuration = reduceDuration;
    if (!m_Mesh || !m_Material) return;
    if (const std::optional<Bounds> bounds = m_Mesh->GetBounds()) {
        const Vec3 c = bounds->center, s = glm::max(bounds->size(), Vec3(1e-4f));
        m_Material->SetFloat("_WavePositionU", std::abs(position.x - (c.x - s.x / 2)) / s.x - 0.5f);
        m_Material->SetFloat("_WavePositionV",
                             std::clamp(std::abs(position.z - (c.z + s.z / 2)) / s.z + 0.035f, 0.0f, 1.0f));
    }
    m_MaxWavePower = std::max(diveRatio, 0.2f);
    m_CurrentWaveTime = 0;
    m_MaxAttenuationPower = 8.5f;
    m_IsDiving = true;
    m_IsWavePowerUp = true;
    UpdateWavePower();
}

void AqudvnWater::OnUpdate() {
    if (m_IsDiving && m_Material && Fwk::TimeManager::isExistInstance()) UpdateWavePower();
}

void AqudvnWater::UpdateWavePower() {
    const auto ease = [](float t) { return (t - 1) * (t - 1) * (t - 1) + 1; };
    m_CurrentWaveTime += Fwk::TimeManager::delta();
    if (m_IsWavePowerUp) {
        if (m_CurrentWaveTime >= m_AddWaveDuration) {
            m_CurrentWaveTime = 0;
            m_IsWavePowerUp = false;
            Write(m_MaxWavePower, m_MaxAttenuationPower);
        } else {
            Write(m_MaxWavePower * ease(m_CurrentWaveTime / m_AddWaveDuration), m_MaxAttenuationPower);
        }
        return;
    }
    if (m_CurrentWaveTime >= m_ReduceWaveDuration) {
        m_CurrentWaveTime = 0;
        m_IsDiving = false;
        Write(0, 0);
    } else {
        const float t = m_CurrentWaveTime / m_ReduceWaveDuration;
        Write(m_MaxWavePower * (1 - ease(t)), m_MaxAttenuationPower * (1 - t));
    }
}

void AqudvnWater::Write(float power, float attenuation) {
    m_WavePower = std::clamp(power, 0.0f, 1.0f);
    if (!m_Material) return;
    m_Material->SetFloat("_WavePower", m_WavePower);
    m_Material->SetFloat("_WaveAttenuation", attenuation);
}

void AqudvnWater::Reset() {
    m_IsDiving = false;
    if (!m_Material) return;
    Write(0, 0);
    m_Material->SetFloat("_WavePositionU", m_InitWavePositionU);
    m_Material->SetFloat("_WavePositionV", m_InitWavePositionV);
}

Ref<AqudvnDivingBoard> AqudvnDivingBoard::FindAndCreate() {
    Ref<GameObject> object = GameObject::FindWithTag(TAG_NAME);
    if (!object) object = GameObject::Create("DivingBoard");
    Ref<AqudvnDivingBoard> board = object->GetComponent<AqudvnDivingBoard>();
    if (!board) board = object->AddComponent<AqudvnDivingBoard>();
    board->Init();
    return board;
}

void AqudvnDivingBoard::Init() {
    m_StandPoint = transform()->Find(STAND_POINT_LOCATER_NAME);
    m_Joints.clear();
    Ref<Transform> joint = transform()->Find("root");
    while (joint) {
        const Ref<Transform> next = joint->Find(fmt::format("board_{}", m_Joints.size() + 1));
        if (!next) break;
        m_Joints.push_back(next);
        joint = next;
    }
}

Vec3 AqudvnDivingBoard::GetPlayerStandingPosition() const {
    return m_StandPoint ? m_StandPoint->position() : transform()->position();
}

void AqudvnDivingBoard::PlayAnimation(std::string_view trigger) {
    m_PrevPlayedTrigger = trigger;
    if (trigger == ANIME_TRIGGER_RELEASE) m_ReleaseTime = 0;
    if (trigger == ANIME_TRIGGER_WAIT) m_ReleaseTime = -1;
}

void AqudvnDivingBoard::SetFloatParameter(std::string_view key, float value) {
    if (key == ANIME_FLOAT_PARAM_NAME_BEND) m_BendPower = value;
    if (key == ANIME_FLOAT_PARAM_NAME_RELEASE) m_ReleasePower = value;
}

void AqudvnDivingBoard::Bend(float powerRatio) {
    PlayAnimation(ANIME_TRIGGER_WAIT);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, powerRatio);
}

void AqudvnDivingBoard::CancelBend() {
    PlayAnimation(ANIME_TRIGGER_WAIT);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, 0);
}

void AqudvnDivingBoard::Standby() {
    CancelBend();
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_RELEASE, 0);
}

void AqudvnDivingBoard::Dive(float powerRatio) {
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, 0);
    PlayAnimation(ANIME_TRIGGER_RELEASE);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_RELEASE, powerRatio);
}

void AqudvnDivingBoard::OnUpdate() {
    float bend = m_BendPower;
    if (m_ReleaseTime >= 0) {
        // The whip after the take-off: a damped swing from the bend it was released at.
        m_ReleaseTime += Fwk::TimeManager::delta();
        bend = m_ReleasePower * std::exp(-3.5f * m_ReleaseTime) * std::cos(18 * m_ReleaseTime);
        if (m_ReleaseTime > 2) m_ReleaseTime = -1;
    }
    Pose(bend);
}

void AqudvnDivingBoard::Pose(float bend) {
    for (const Ref<Transform>& joint : m_Joints) joint->SetLocalEulerAngles({JOINT_BEND * bend, 0, 0});
}

std::string AqudvnStadiumRoot::GetStageDataPath(int stageId) {
    return fmt::format("{}{}", STAGE_DATA_ADDRESSABLE_PATH, stageId);
}

std::string AqudvnStadiumRoot::GetStageDataFullPath(int stageId) {
    return fmt::format("{}{}.asset", PREFIX_RESOURCES_PATH, GetStageDataPath(stageId));
}

std::string AqudvnStadiumRoot::GetStadiumDataPath(int stageId, int endIndex) {
    return fmt::format("{}{}_{}", STADIUM_DATA_ADDRESSABLE_PATH, stageId, endIndex);
}

std::string AqudvnStadiumRoot::GetStadiumDataFullPath(int stageId, int endIndex) {
    return fmt::format("{}{}.asset", PREFIX_RESOURCES_PATH, GetStadiumDataPath(stageId, endIndex));
}

void AqudvnStadiumRoot::Init(AqudvnWork& work) {
    m_Work = &work;
    m_DivingBoard = AqudvnDivingBoard::FindAndCreate();
    m_MainWater = AqudvnWater::FindAndCreateMainWater();
    m_SubWater = AqudvnWater::FindAndCreateSubWater();
    m_Kinds = {Kind{AqudvnRing::ASSET_PATH, Type::Ring}, Kind{AqudvnSpecialRing::ASSET_PATH, Type::SpecialRing},
               Kind{AqudvnSpring::ASSET_PATH, Type::Spring}, Kind{AqudvnDummySpring::ASSET_PATH, Type::DummySpring},
               Kind{AqudvnSwitch::ASSET_PATH, Type::Switch}};
}

Task AqudvnStadiumRoot::LoadStageDataAsync(int stageId) {
    m_Id = stageId;
    m_StageData = {};
    const std::string path = GetStageDataPath(stageId);
    if (!Fwk::ResourceOrganizer::AddressableResourceExists<AqudvnStageDataModel>(path)) co_return;
    std::shared_ptr<AqudvnStageDataModel> loaded;
    m_LoadRequest = Fwk::ResourceOrganizer::Load<AqudvnStageDataModel>(
        path, Unowned([&loaded](std::shared_ptr<AqudvnStageDataModel> data) { loaded = std::move(data); }));
    while (!m_LoadRequest->isDone()) co_await NextTick();
    if (loaded) m_StageData = *loaded;
}

AqudvnStadiumRoot::Kind& AqudvnStadiumRoot::KindOf(Type type) {
    return m_Kinds.at(ToInt(type) - 1);
}

Task AqudvnStadiumRoot::PoolObjects() {
    const auto most = [this](auto list) {
        size_t count = 0;
        for (const AqudvnStadiumDataModel& end : m_StageData.StadiumDataList)
            count = std::max(count, (end.*list).size());
        return static_cast<int>(count);
    };
    KindOf(Type::Ring).count = most(&AqudvnStadiumDataModel::RingDataList);
    KindOf(Type::SpecialRing).count = most(&AqudvnStadiumDataModel::SpecialRingDataList);
    KindOf(Type::Spring).count = most(&AqudvnStadiumDataModel::SpringDataList);
    KindOf(Type::DummySpring).count = most(&AqudvnStadiumDataModel::DummySpringDataList);
    KindOf(Type::Switch).count = most(&AqudvnStadiumDataModel::SwitchDataList);
    const Fwk::GameObjectOrganizer::HandlePtr root =
        Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    co_await root->CreateWait();
    m_PoolRoot = root->gameObject();
    m_PoolRoot->SetName("AqudvnPool");
    for (Kind& kind : m_Kinds) {
        for (int i = 0; i < kind.count; ++i)
            kind.handles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(std::string(kind.path), m_PoolRoot));
    }
    // An object that is not made in time is left out of its pool, which places what it has.
    for (Kind& kind : m_Kinds) {
        for (const Fwk::GameObjectOrganizer::HandlePtr& handle : kind.handles) {
            co_await handle->CreateWait(LOAD_LIMIT);
            if (!handle->gameObject()) continue;
            const Ref<AqudvnItem> item = handle->gameObject()->GetComponent<AqudvnItem>();
            if (!item || !item->IsMatching(kind.type))
                throw DataError(fmt::format("{} holds no matching high-diving item", kind.path));
            item->Init();
            item->Hide();
            kind.pool.push_back(item);
        }
    }
}

void AqudvnStadiumRoot::ReturnAll() {
    for (Kind& kind : m_Kinds) {
        for (const Ref<AqudvnItem>& item : kind.pool) {
            if (!item) continue;
            item->Refresh();
            item->Hide();
        }
    }
    m_Rings.clear();
    m_SpecialRings.clear();
    m_Springs.clear();
    m_DummySprings.clear();
    m_Switches.clear();
}

Ref<AqudvnItem> AqudvnStadiumRoot::Take(Type type, Vec3 position, float scale) {
    Kind& kind = KindOf(type);
    for (const Ref<AqudvnItem>& item : kind.pool) {
        if (!item || item->gameObject()->activeSelf()) continue;
        item->transform()->SetPosition(position + Vec3(0, m_OffsetPosV, m_OffsetPosH));
        item->transform()->SetLocalScale(Vec3(scale));
        item->Show();
        return item;
    }
    return nullptr;
}

void AqudvnStadiumRoot::SetupStadium(int end) {
    ReturnAll();
    if (m_MainWater) m_MainWater->Reset();
    if (m_StageData.StadiumDataList.empty()) return;
    const AqudvnStadiumDataModel& data =
        m_StageData.StadiumDataList.at(std::clamp<size_t>(end, 0, m_StageData.StadiumDataList.size() - 1));
    m_OffsetPosH = data.OffsetPosH;
    m_OffsetPosV = data.OffsetPosV;
    const AqudvnParameter::Game& game = m_Work->parameter->game;
    const auto place = [this]<class Item>(std::vector<Ref<Item>>& into, Type type, const auto& list, float scale) {
        for (const auto& record : list) {
            const Ref<Item> item = Take(type, record.Position, scale).template As<Item>();
            if (!item) continue;
            item->Setup(record);
            into.push_back(item);
        }
    };
    place(m_Rings, Type::Ring, data.RingDataList, game.RingScale);
    place(m_SpecialRings, Type::SpecialRing, data.SpecialRingDataList, game.SpecialRingScale);
    place(m_Springs, Type::Spring, data.SpringDataList, game.SpringScale);
    place(m_DummySprings, Type::DummySpring, data.DummySpringDataList, game.DummySpringScale);
    place(m_Switches, Type::Switch, data.SwitchDataList, game.SwitchScale);
    m_HiddenRingAlphaTarget = m_PrevHiddenRingAlphaTarget = 1;
    AqudvnRing::ChangeAlpha(1);
}

std::vector<Ref<AqudvnItem>> AqudvnStadiumRoot::activeItems() const {
    std::vector<Ref<AqudvnItem>> items;
    for (const Kind& kind : m_Kinds) {
        for (const Ref<AqudvnItem>& item : kind.pool) {
            if (item && item->gameObject()->activeSelf()) items.push_back(item);
        }
    }
    return items;
}

void AqudvnStadiumRoot::SwitchRingsVisiblity() {
    for (const Ref<AqudvnRing>& ring : m_Rings) ring->SwitchVisibleState();
}

void AqudvnStadiumRoot::UpdateStadium() {
    const float delta = Fwk::TimeManager::delta();
    m_RingAngle = std::fmod(m_RingAngle + AqudvnRing::GetRotaionSpeedY() * delta, 360.0f);
    m_SpecialRingAngle = std::fmod(m_SpecialRingAngle - AqudvnRing::GetRotaionSpeedY() * delta, 360.0f);
    // The rings swing about the vertical, never turning edge-on to the side view.
    for (const Ref<AqudvnRing>& ring : m_Rings)
        ring->SyncRotation({0, 90 + 35 * std::sin(glm::radians(m_RingAngle)), 0});
    for (const Ref<AqudvnRing>& ring : m_SpecialRings)
        ring->SyncRotation({0, 90 + 35 * std::sin(glm::radians(m_SpecialRingAngle)), 0});
    m_BotRings.clear();
    m_BotSprings.clear();
    for (const auto* list : {&m_Rings, &m_SpecialRings}) {
        for (const Ref<AqudvnRing>& ring : *list) {
            if (ring->CanHit() && ring->gameObject()->activeSelf())
                m_BotRings.push_back(ring->transform()->position() + Vec3(list == &m_SpecialRings ? 1 : 0, 0, 0));
        }
    }
    for (const auto* list : {&m_Springs, &m_DummySprings}) {
        for (const Ref<AqudvnSpring>& spring : *list) {
            if (spring->gameObject()->activeSelf())
                m_BotSprings.push_back(spring->transform()->position() + Vec3(list == &m_DummySprings ? 1 : 0, 0, 0));
        }
    }
    // The hidden rings breathe, so that the player sees where they wait.
    m_HiddenRingAlphaTarget = 0.55f + 0.35f * std::sin(glm::radians(m_RingAngle) * HIDDEN_RING_FADE_SPEED);
    if (m_HiddenRingAlphaTarget != m_PrevHiddenRingAlphaTarget) {
        AqudvnRing::ChangeAlpha(m_HiddenRingAlphaTarget);
        m_PrevHiddenRingAlphaTarget = m_HiddenRingAlphaTarget;
    }
}

void AqudvnStadiumRoot::Release() {
    Fwk::ResourceOrganizer::Unload(m_LoadRequest);
    for (Kind& kind : m_Kinds) {
        for (Fwk::GameObjectOrganizer::HandlePtr& handle : kind.handles) {
            if (handle) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
        }
        kind.handles.clear();
        kind.pool.clear();
    }
    m_Rings.clear();
    m_SpecialRings.clear();
    m_Springs.clear();
    m_DummySprings.clear();
    m_Switches.clear();
}

}  // namespace App::Sports::Aqudvn
