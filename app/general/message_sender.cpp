#include "app/general/message_sender.h"

#include <unordered_map>

namespace App {
namespace {

/// The receivers among an object's components, as they stood at its component revision: a match sends several
/// messages a tick, and looking through every component of the target for the interface is not free.
struct Receivers {
    uint64_t revision = 0;
    std::vector<std::pair<Ref<Component>, MessageReciever*>> list;
};
std::unordered_map<const GameObject*, Receivers> s_Receivers;

const Receivers& ReceiversOn(const GameObject& target) {
    Receivers& known = s_Receivers[&target];
    if (known.revision == target.componentRevision()) return known;
    known = {target.componentRevision(), {}};
    for (const Ref<Component>& component : target.GetComponents<Component>()) {
        if (auto* receiver = dynamic_cast<MessageReciever*>(component.get()))
            known.list.emplace_back(component, receiver);
    }
    return known;
}

}  // namespace

std::optional<MessageSender::Instance> MessageSender::s_Instance;

void MessageSender::Create() {
    if (!s_Instance) {
        s_Instance.emplace();
        s_Receivers.clear();
    }
}

void MessageSender::Release() {
    s_Instance.reset();
    s_Receivers.clear();
}

void MessageSender::AddBroadCastList(Ref<GameObject> gameObject) {
    if (s_Instance) {
        s_Instance->broadCastList.push_back(gameObject);
    }
}

void MessageSender::Send(Ref<GameObject> target, MessageData& data) {
    if (!s_Instance || !target) {
        return;
    }
    // A receiver may add or remove components, so the list is copied before anyone hears.
    const auto receivers = ReceiversOn(*target).list;
    for (const auto& [component, receiver] : receivers) {
        if (component && component->activeAndEnabled()) {
            receiver->RecieveMessage(data);
        }
    }
}

void MessageSender::Broadcast(MessageData& data) {
    // A receiver may add to the list or release the bus.
    for (size_t i = 0; s_Instance && i < s_Instance->broadCastList.size(); ++i) {
        Send(s_Instance->broadCastList[i], data);
    }
}

}  // namespace App
