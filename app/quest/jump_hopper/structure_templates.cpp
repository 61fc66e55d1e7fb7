/*
 * Turns templates into live structures and new records, and looks up the groups of the authoring
 * list. Loading creates an object, adds the component of the template's kind, gives it the record
 * and hands the structure over through a callback once it has loaded. The kind-specific steps are
 * two virtual functions, written once as a class template and instantiated here for each kind. The
 * list keeps its groups in a vector, with a map from group name to index beside it.
 */
#include "app/quest/jump_hopper/structure_templates.h"

#include "app/quest/jump_hopper/structure_foothold.h"
#include "app/quest/jump_hopper/structure_rings.h"

namespace App::Sequence::QuestJumpHopper::DataModels {

REGISTER(BaseTemplate);
REGISTER(TemplateFootholdData);
REGISTER(TemplateEnemyData);
REGISTER(TemplateBumperData);
REGISTER(TemplateOrnamentData);
REGISTER(TemplateObstacleData);
REGISTER(TemplateObstacleBumperData);
REGISTER(TemplateRingData);
REGISTER(TemplateFlyingEnemyData);
REGISTER(TemplateAirDashRingData);
REGISTER(TemplateLaserData);
REGISTER(TemplateList);

namespace {
const int OBJECT_LAYER = Layers::Index("Object");

void SetLayerRecursively(Transform& node, int layer) {
    node.gameObject()->SetLayer(layer);
    // The layer is set object by object, so the walk has to reach the whole tree below the node.
    for (Transform* child : node.childList()) SetLayerRecursively(*child, layer);
}
}  // namespace

void BaseTemplate::Load(Ref<Transform> parent, const BaseStructureData& record, LoadFinished onFinish) const {
    const Ref<GameObject> object = GameObject::Create(fmt::format("{}.{}", EnumName(structureType()), m_TemplateName));
    if (parent) object->transform()->SetParent(parent, Keep::LocalPose);
    const Ref<Structure::BaseStructure> structure = AddStructure(*object);
    // Setup() must come first, because a structure's Load() may read the record; the foothold's
    // does so to decide whether it has a rider.
    structure->Setup(record);
    structure->Load(Bind(structure, [structure, onFinish] {
        // Done on completion, when the loaded model is in the tree; set any earlier, the layer
        // would miss it. A foothold's rider is attached by then and gets the layer too.
        SetLayerRecursively(*structure->transform(), OBJECT_LAYER);
        if (onFinish) onFinish(structure);
    }));
}

std::shared_ptr<BaseStructureData> BaseTemplate::CreateStructureData(const std::shared_ptr<BaseTemplate>& of,
                                                                     Vec3 position) {
    // The virtual call picks the record's type, so callers need only the base template. It is made
    // at once, so `of` must not be null.
    std::shared_ptr<BaseStructureData> record = of->NewStructureData();
    // A record type without a position simply ignores the one passed in.
    if (auto* placed = dynamic_cast<IHasPosition*>(record.get())) placed->SetPosition(position);
    record->SetTemplate(of);
    return record;
}

// The bodies stand here because creating a record or adding a component needs the complete type,
// and the header only declares those types.
template <class TStructure, class TStructureData, StructureType TYPE>
std::shared_ptr<BaseStructureData> StructureTemplate<TStructure, TStructureData, TYPE>::NewStructureData() const {
    return std::make_shared<TStructureData>();
}

template <class TStructure, class TStructureData, StructureType TYPE>
Ref<Structure::BaseStructure> StructureTemplate<TStructure, TStructureData, TYPE>::AddStructure(
    GameObject& object) const {
    return object.AddComponent<TStructure>();
}

// Other source files see just the declarations of these members, so each kind must be instantiated
// here. A new kind needs its own line, or its template will not link.
template class StructureTemplate<Structure::Foothold, FootholdData, StructureType::Foothold>;
template class StructureTemplate<Structure::Enemy, EnemyData, StructureType::Enemy>;
template class StructureTemplate<Structure::Bumper, BumperData, StructureType::Bumper>;
template class StructureTemplate<Structure::Ornament, OrnamentData, StructureType::Ornament>;
template class StructureTemplate<Structure::Obstacle, ObstacleData, StructureType::Obstacle>;
template class StructureTemplate<Structure::ObstacleBumper, ObstacleBumperData, StructureType::ObstacleBumper>;
template class StructureTemplate<Structure::Ring, RingData, StructureType::Ring>;
template class StructureTemplate<Structure::FlyingEnemy, FlyingEnemyData, StructureType::FlyingEnemy>;
template class StructureTemplate<Structure::AirDashRing, AirDashRingData, StructureType::AirDashRing>;
template class StructureTemplate<Structure::Laser, LaserData, StructureType::Laser>;

std::vector<std::shared_ptr<BaseTemplate>> TemplateList::GetLocatableTemplates() const {
    std::vector<std::shared_ptr<BaseTemplate>> templates;
    for (const TemplateGroupSetting& group : m_TemplateGroupSettings) {
        if (group.locatable()) templates.insert(templates.end(), group.templates().begin(), group.templates().end());
    }
    return templates;
}

TemplateList::TemplateGroupSetting TemplateList::GetTemplateGroupSetting(const std::string& groupName) const {
    // The map yields an index into the group vector. The group is returned by value, so changing
    // the result does not change the list.
    const auto found = m_TemplateGroupDictionary.find(groupName);
    return found == m_TemplateGroupDictionary.end() ? TemplateGroupSetting{}
                                                    : m_TemplateGroupSettings.at(found->second);
}

void TemplateList::SetTemplateGroupSettings(std::vector<TemplateGroupSetting> groups) {
    m_TemplateGroupSettings = std::move(groups);
    // Has to follow the move, since it reads the names and indexes of the new groups.
    RebuildDictionary();
}

void TemplateList::RebuildDictionary() {
    // A repeated or empty name leaves the lookup as it was.
    std::map<std::string, size_t> dictionary;
    for (size_t index = 0; index < m_TemplateGroupSettings.size(); ++index) {
        const std::string& name = m_TemplateGroupSettings[index].groupName();
        // The names are gathered in a local map, so the member is replaced only after the whole
        // list has passed. For the groups a, b, a, the third insertion fails and the half-built
        // map is dropped.
        if (!dictionary.emplace(name, index).second) return;
    }
    m_TemplateGroupDictionary = std::move(dictionary);
}

}  // namespace App::Sequence::QuestJumpHopper::DataModels
