#pragma once

#include "engine/scene/component.hpp"

#include <any>
#include <functional>

class Button;
class DropDown;
class Label;
class Slider;
class Toggle;

namespace io::Tarnwick::DebugManager::UI::Base {

/// A control of the debug menu. Its value, if it has one, lives in the debug manager's store under its key.
class DebugBase : public Component {
public:
    std::string TitleString;
    Ref<Label> Title;
    bool m_DontDestroyOnLoad = false;  ///< Kept when a scene is unloaded.
    std::string m_DebugKey;

    virtual DebugBase& SetTitle(std::string title);
    virtual DebugBase& SetDebugKey(std::string key);
    /// Stores it under the key, if the control has one.
    virtual DebugBase& SetDebugValue(std::any value);
    template <class T>
    T GetDebugValue() const;
    DebugBase& SetDontDestroyOnLoad(bool keep) {
        m_DontDestroyOnLoad = keep;
        return *this;
    }
    bool GetDontDestroyOnLoad() const { return m_DontDestroyOnLoad; }
};

}  // namespace io::Tarnwick::DebugManager::UI::Base

namespace io::Tarnwick::DebugManager::UI {

using Base::DebugBase;

class DebugButton final : public DebugBase {
public:
    Ref<::Button> Button;

    DebugButton& Subscribe(std::function<void()> onClick);

private:
    void OnCreate() override;

    List<std::function<void()>> callbacks;
};

class DebugDropDown final : public DebugBase {
public:
    Ref<DropDown> Dropdown;

    DebugDropDown& SetValues(const List<std::string>& options);
    DebugDropDown& Subscribe(std::function<void(int)> onChange);
    /// Shows the stored index again.
    void HandleValueInitialization();

private:
    void OnCreate() override;
};

class DebugLabel final : public DebugBase {
public:
    Ref<Label> Text;

    DebugLabel& SetLabel(std::string text);
};

class DebugSlider final : public DebugBase {
public:
    Ref<::Slider> Slider;
    Ref<Label> ValueText;

    /// Shows it with two decimals and stores it.
    void SetValue(float value);
    DebugSlider& SetMinMaxValues(float min, float max);
    DebugSlider& Subscribe(std::function<void(float)> onChange);
    void HandleValueInitialization();

private:
    void OnCreate() override;
};

class DebugToggle final : public DebugBase {
public:
    Ref<::Toggle> Toggle;

    DebugToggle& Subscribe(std::function<void(bool)> onChange);
    void HandleValueInitialization();

private:
    void OnCreate() override;
};

/// Closes the menu when the button on its own object is tapped.
class DebugMenuCloseButton final : public Component {
private:
    void OnCreate() override;
};

}  // namespace io::Tarnwick::DebugManager::UI
