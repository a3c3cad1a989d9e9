#include "game/services/startup/sdks_initializer.hpp"

#include "engine/scene/scene_manager.hpp"
#include "kits/online/analytics.hpp"

void SDKsInitializer::OnCreate() {
    ComponentSingleton::OnCreate();
    // Up before any step, so that nothing a step reports is lost.
    online::analytics::Start();
    SceneManager::KeepAcrossScenes(Owner());
    SDKsQueue = Owner().GetAll<IQeueable>();
}

void SDKsInitializer::InitSdks() {
    if (SDKsQueue.IsEmpty()) {
        OnAllSDksInitiFinished.Raise();
        return;
    }
    IQeueable& step = *SDKsQueue.TakeAt(0);
    step.OnQeueableFinish.Subscribe(this, &SDKsInitializer::HandleStepFinished);
    // A step that throws, as one does whose manager is missing, must not hold up the boot.
    if (!Guard(&step, [&step] { step.Init(); })) step.QeueableExite();
}

void SDKsInitializer::HandleStepFinished(IQeueable& step) {
    Log::Info("{} ({})", step.Owner().name, TypeName(typeid(step)));
    step.OnQeueableFinish.Unsubscribe(this, &SDKsInitializer::HandleStepFinished);
    InitSdks();
}
