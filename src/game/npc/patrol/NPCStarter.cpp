#include "game/npc/patrol/NPCStarter.h"

void NPCStarter::OnActivated() {
    // An enemy outside a level (a prefab on its own) has no hero to wait for and stays still.
    _container = CharacterContainer::Instance();
    if (CharacterContainer* container = _container.Get())
        container->CharacterInContainer.Subscribe(this, &NPCStarter::OnCharacterInContainer);
}

void NPCStarter::OnDeactivated() {
    if (CharacterContainer* container = _container.Get())
        container->CharacterInContainer.Unsubscribe(this, &NPCStarter::OnCharacterInContainer);
    _container = nullptr;
}

void NPCStarter::OnCharacterInContainer(CharacterPrefab* /*character*/) {
    if (NPCPrefab* npc = _npc.Get())
        if (::StateMachine* machine = npc->StateMachine()) machine->EnableStateMachine();
}

INK_REGISTER(NPCStarter)

void NPCStarter::Reflect(engine::FieldList<NPCStarter>& f) {
    f.Add("_npc", &NPCStarter::_npc);
}
