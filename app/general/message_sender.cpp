#include "app/general/message_sender.h"

namespace App {

std::optional<MessageSender::Instance> MessageSender::s_Instance;

void MessageSender::Create() {
    if (!s_Instance) {
        s_Instance.emplace();
    }
}

void MessageSender::Release() {
    s_Instance.reset();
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
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        const Ref<MessageReciever> receiver = component.As<MessageReciever>();
        if (receiver && component->activeAndEnabled()) {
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
