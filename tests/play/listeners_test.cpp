/*
 * Launches the game once for each of four places, destroys the objects there that listen to
 * events, and checks that the events have let go of them. A table in the test pairs each place
 * with the steps that reach it, and DestroyTheListenersOf then works on the scene loaded last. It
 * asks the events for their listener counts first and raises them second, so a listener left
 * behind is met both as a count and as a call.
 */
#include "engine/scene/scene_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"

#include <fmt/format.h>

// Whatever an object of a scene listens to ends with it: after it is destroyed, no event that it heard still calls it.

namespace {

class Listeners : public PlayTest {
protected:
    // Taken while the component still lives, because its description and its events are needed for
    // the checks after it is destroyed.
    struct Heard {
        Handle object;
        std::string name;
        std::vector<HeardEvent> events;
    };

    /// Destroys every object of that scene whose components listen to any event, and then raises each event that
    /// they heard. Gives how many objects there were.
    int DestroyTheListenersOf(std::string_view sceneName) {
        const Ref<Scene> scene = SceneManager::Find(sceneName);
        if (!scene) {
            ADD_FAILURE() << sceneName << " is not loaded";
            return 0;
        }
        std::vector<Heard> heard;
        List<Ref<SceneObject>> doomed;
        // Inactive objects are searched too, so that a panel that is hidden at this moment is held
        // to the same rule.
        for (Component* component : FindComponents([](Component&) { return true; }, Inactive::Include)) {
            if (&component->Owner().GetScene() != scene.Get()) continue;
            std::vector<HeardEvent> events = EventBase::HeardBy(component->GetHandle());
            if (events.empty()) continue;
            heard.push_back({component->GetHandle(), component->Describe(), std::move(events)});
            // One object may carry several listening components. Two of them on one object give
            // two entries in heard but a single one in doomed, so it is destroyed once and adds 1
            // to the result.
            if (!doomed.Contains(&component->Owner())) doomed.Add(&component->Owner());
        }
        for (const Ref<SceneObject>& object : doomed) Destroy(object);
        game->Step();

        for (const Heard& listener : heard) {
            for (const HeardEvent& event : listener.events) {
                EXPECT_EQ(event.ListenersOf(listener.object), 0) << listener.name << " in " << sceneName;
            }
        }
        // An event heard by several components is raised once only.
        std::vector<HeardEvent> raised;
        for (const Heard& listener : heard) {
            for (const HeardEvent& event : listener.events) {
                if (std::ranges::find(raised, event) != raised.end()) continue;
                raised.push_back(event);
                std::ignore = event.RaiseWithDefaults();
            }
        }
        return static_cast<int>(doomed.Count());
    }

    void ToTheMenu() {
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapOnceShown("Start");
        game->Run(1.5f);
    }
};

TEST_F(Listeners, EveryObjectThatListensInAPlaceOfTheGameLeavesNoListenerBehindWhenItIsDestroyed) {
    StoreSave(dataFolder, ReturningPlayerSave(1000));
    const struct {
        const char* place;
        std::function<void()> reach;
    } places[] = {
        {"MainMenu", [this] { ToTheMenu(); }},
        {"NightCity",
         [this] {
             ToTheMenu();
             ASSERT_TRUE(EnterTheNightCity());
         }},
        {"Hotel",
         [this] {
             ToTheMenu();
             TapOnceShown("Valet");
             TapOnceShown("Play");
             ASSERT_TRUE(AwaitScene("Hotel"));
             game->Run(2.0f);
         }},
        {"the highway",
         [this] {
             ToTheMenu();
             ASSERT_TRUE(EnterTheHighway());
             game->Run(2.0f);
         }},
    };
    for (const auto& [place, reach] : places) {
        SCOPED_TRACE(place);
        // Every place needs a fresh launch, since the round before has destroyed objects of the
        // scene it ended in.
        Launch();
        reach();
        // The place's own scene is the one loaded last.
        const std::string scene = game->LoadedScenes().Last();
        EXPECT_GT(DestroyTheListenersOf(scene), 0) << scene;
    }
}

}  // namespace
