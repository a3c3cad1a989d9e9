#pragma once

#include "engine/core/per_run.hpp"
#include "engine/scene/template.hpp"
#include "game/core/singletons/singleton_scriptable.hpp"
#include "game/devtools/debug_menu/debug_controls.hpp"

#include <map>
#include <stdexcept>

namespace io::Tarnwick::DebugManager {

using UI::Base::DebugBase;

/// The debug menu: a column of keyed controls that any code may add while the game runs.
class DebugMenuController final : public Component {
public:
    Ref<Transform> ControlsParent;
    bool SortByControlType = true;  ///< By class name; a class's controls keep their order.
    List<Ref<DebugBase>> m_DebugControls;

    template <class T>
    T& CreateDebug();
    void DestroyDebug(DebugBase& control);
    void HandleSorting();

private:
    void OnCreate() override;
    void HandleSceneUnloaded(Scene&);
};

/// The templates of the menu and of its controls.
class DebugManagerScriptable final
    : public IO::Tarnwick::Library::Singleton::SingletonScriptable<DebugManagerScriptable> {
public:
    Template DebugMenuPrefab;
    List<Template> DebugControls;

    FIELDS(DebugMenuPrefab, DebugControls)
};

/// The store of debug values, and the registry of the controls that show them.
class DebugManager final {
public:
    static DebugMenuController& Controller();

    static void SetDebug(const std::string& key, std::any value) { (*m_DebugValues)[key] = std::move(value); }
    /// The key must exist.
    static const std::any& GetDebug(const std::string& key) { return m_DebugValues->at(key); }
    /// The default of T when the key is missing or holds something else.
    template <class T>
    static T GetDebug(const std::string& key) {
        const auto found = m_DebugValues->find(key);
        if (found == m_DebugValues->end()) return T{};
        const T* value = std::any_cast<T>(&found->second);
        return value != nullptr ? *value : T{};
    }

    static void Show();
    static void Hide();

    /// The control of that key, made with `defaultValue` if there is none. A key of another class of control throws.
    template <class T>
    static T& CreateDebug(const std::string& key, std::any defaultValue = {});
    template <class T>
    static T& CreateDebug() {
        return Controller().CreateDebug<T>();
    }
    static bool DestroyDebug(const std::string& key);
    /// Destroys every control that is not flagged to stay.
    static void DestroyDebugsOnSceneLoad();
    /// Forgets the menu, the controls and the values: for a new run.
    static void Reset();

private:
    static inline Ref<DebugMenuController> m_Controller;
    static inline PerRun<std::map<std::string, Ref<DebugBase>>> m_DebugControls;
    static inline PerRun<std::map<std::string, std::any>> m_DebugValues;
};

template <class T>
T& DebugMenuController::CreateDebug() {
    const auto& templates = DebugManagerScriptable::Instance()->DebugControls;
    const Template* made = templates.Find([](const Template& each) { return static_cast<bool>(each.Get<T>()); });
    if (made == nullptr) throw std::logic_error("No debug control template is of type " + TypeName(typeid(T)));
    T& control = *made->Instantiate(ControlsParent).template Get<T>();
    m_DebugControls.Add(control);
    HandleSorting();
    return control;
}

template <class T>
T& DebugManager::CreateDebug(const std::string& key, std::any defaultValue) {
    if (const auto found = m_DebugControls->find(key); found != m_DebugControls->end() && found->second) {
        if (T* same = dynamic_cast<T*>(found->second.Get())) return *same;
        throw std::logic_error("Debug type is not of type " + TypeName(typeid(T)));
    }
    SetDebug(key, std::move(defaultValue));
    T& control = Controller().CreateDebug<T>();
    control.SetDebugKey(key);
    control.SetTitle(key);
    (*m_DebugControls)[key] = &control;
    return control;
}

}  // namespace io::Tarnwick::DebugManager

namespace io::Tarnwick::DebugManager::UI::Base {

template <class T>
T DebugBase::GetDebugValue() const {
    return DebugManager::GetDebug<T>(m_DebugKey);
}

}  // namespace io::Tarnwick::DebugManager::UI::Base
