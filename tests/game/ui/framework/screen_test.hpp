#pragma once

#include "game/ui/framework/elements/home_elements.hpp"
#include "game/ui/framework/menu_base.hpp"
#include "support/engine_test.hpp"

/// Builds small screens and keeps a story of what they report.
class ScreenTest : public EngineTest {
protected:
    static constexpr Vec2 kShown{0.0f, 100.0f};
    static constexpr Vec2 kHidden{0.0f, -900.0f};
    static constexpr float kSlideTime = 0.5f;

    /// A new last entry of both of the panel's lists.
    template <class T>
    static T& AddElement(PanleBase& panel) {
        T& element = panel.Owner().AddChild("Element").Add<T>();
        if constexpr (std::is_base_of_v<SlideElement, T>) {
            element.SetPlaces(kShown, kHidden);
            element.durationToMove = kSlideTime;
        }
        panel.openUIElementsList.Add(element);
        panel.closeUIElementsList.Add(element);
        return element;
    }

    /// A new last entry of both of the menu's lists, with two elements.
    template <class T, class Element = HomeMenuUIELement>
    static T& AddPanel(MenuBase& menu) {
        T& panel = menu.Owner().AddChild("Panel").Add<T>();
        AddElement<Element>(panel);
        AddElement<Element>(panel);
        menu.openPanelsList.Add(panel);
        menu.closePanelsList.Add(panel);
        return panel;
    }

    /// A menu of panels of one class, which has started and let its first frame pass.
    template <class Menu, class Panel, class Element = HomeMenuUIELement>
    Menu& MakeMenu(int panels = 1) {
        Menu& made = Spawn<Menu>([panels](Menu& menu) {
            for (int i = 0; i < panels; ++i) AddPanel<Panel, Element>(menu);
        });
        Step();
        return made;
    }

    template <class... Args>
    void Note(Event<Args...>& event, const std::string& word) {
        Keep(event.Subscribe([this, word] { story += (story.empty() ? "" : " ") + word; }));
    }
    std::string TakeStory() { return std::exchange(story, {}); }

    static Vec2 PlaceOf(const Component& element) { return element.GetTransform().LocalPosition(); }

private:
    std::string story;
};
