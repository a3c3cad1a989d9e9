/*
 * Builds the debug menu on first need and keeps its registry, its values and its on-screen list
 * together. Controls are registered here by key and held by the menu's controller in display
 * order, so removing one has to clear both. When a scene unloads, the controller asks the manager
 * to drop the controls not flagged to stay.
 */
#include "game/devtools/debug_menu/debug_manager.hpp"

#include "engine/scene/scene_manager.hpp"

namespace io::Tarnwick::DebugManager {

DebugMenuController& DebugManager::Controller() {
    if (!m_Controller) {
        SceneObject& menu = DebugManagerScriptable::Instance()->DebugMenuPrefab.Instantiate();
        SceneManager::KeepAcrossScenes(menu);
        m_Controller = menu.Get<DebugMenuController>();
    }
    return *m_Controller;
}

void DebugManager::Show() { Controller().Owner().SetActive(true); }
void DebugManager::Hide() { Controller().Owner().SetActive(false); }

bool DebugManager::DestroyDebug(const std::string& key) {
    const auto found = m_DebugControls->find(key);
    if (found == m_DebugControls->end()) return false;
    // Tests m_Controller itself, because Controller() would build a menu just to remove something
    // from it. A control that is already gone still has its key and value erased below.
    if (found->second && m_Controller) m_Controller->DestroyDebug(*found->second);
    m_DebugControls->erase(found);
    m_DebugValues->erase(key);
    return true;
}

void DebugManager::DestroyDebugsOnSceneLoad() {
    // The keys are copied first because DestroyDebug erases from the map being walked, and it
    // still uses its key after the entry is gone.
    List<std::string> leaving;
    for (const auto& [key, control] : *m_DebugControls) {
        if (!control || !control->GetDontDestroyOnLoad()) leaving.Add(key);
    }
    for (const std::string& key : leaving) DestroyDebug(key);
}

void DebugManager::Reset() {
    m_Controller = nullptr;
    m_DebugControls->clear();
    m_DebugValues->clear();
}

void DebugMenuController::OnCreate() {
    SceneManager::OnSceneUnloaded.Subscribe(this, &DebugMenuController::HandleSceneUnloaded);
}

void DebugMenuController::HandleSceneUnloaded(Scene&) { DebugManager::DestroyDebugsOnSceneLoad(); }

void DebugMenuController::DestroyDebug(DebugBase& control) {
    m_DebugControls.Remove(Ref<DebugBase>(control));
    Destroy(control.Owner());
}

void DebugMenuController::HandleSorting() {
    if (!SortByControlType) return;
    m_DebugControls.Sort([](const Ref<DebugBase>& a, const Ref<DebugBase>& b) {
        // Through a reference, typeid gives the control's own class and not DebugBase, so
        // DebugButton sorts before DebugLabel.
        const DebugBase& left = *a;
        const DebugBase& right = *b;
        return TypeName(typeid(left)) < TypeName(typeid(right));
    });
    // Sorting changes only the list; the sibling indices carry that order to the screen.
    for (int i = 0; i < m_DebugControls.Count(); ++i) m_DebugControls[i]->GetTransform().SetSiblingIndex(i);
}

}  // namespace io::Tarnwick::DebugManager
