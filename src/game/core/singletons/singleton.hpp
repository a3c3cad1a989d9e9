#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"

namespace IO::Tarnwick::Library::Singleton {

/// Marks a class whose instance is made when it is first asked for, or at start-up:
///
///     static constexpr SingletonAutoInstance kAutoInstance{.CreateAtStartup = true};
struct SingletonAutoInstance {
    bool CreateAtStartup = false;
};

/// Marks a class whose object outlives scene loads:
///
///     static constexpr SingletonKeepAlive kKeepAlive{};
struct SingletonKeepAlive {};

template <class T>
concept MarkedAutoInstance = requires {
    SingletonAutoInstance{T::kAutoInstance};
};
template <class T>
concept MarkedKeepAlive = requires {
    SingletonKeepAlive{T::kKeepAlive};
};

template <class T>
void CheckSingletonKeepAlive(const T& component) {
    if constexpr (MarkedKeepAlive<T>) SceneManager::KeepAcrossScenes(component.Owner());
}

/// A T on a new object that is named after the class.
template <class T>
T& GenerateInstance() {
    const std::string qualified = TypeName(typeid(T));
    return SceneObject::Create(qualified.substr(qualified.rfind(':') + 1)).Add<T>();
}

/// A singleton that obeys the two marks. Unlike ComponentSingleton it allows duplicates: the latest is the instance.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if constexpr (MarkedAutoInstance<T>) {
            if (!m_Instance) m_Instance = GenerateInstance<T>();
        }
        return m_Instance;
    }

protected:
    void OnCreate() override {
        m_Instance = Get<T>();
        CheckSingletonKeepAlive(*m_Instance);
    }

private:
    static inline Ref<T> m_Instance;
};

template <class T>
using SingletonSerialized = Singleton<T>;

class SingletonAutoInstanceCreator {
public:
    /// Makes an instance of each of these classes that is marked for start-up. Call it before the first scene loads.
    template <class... Classes>
    static void Initialize() {
        (CreateIfMarked<Classes>(), ...);
    }

private:
    template <class T>
    static void CreateIfMarked() {
        if constexpr (MarkedAutoInstance<T>) {
            if (T::kAutoInstance.CreateAtStartup) CheckSingletonKeepAlive(GenerateInstance<T>());
        }
    }
};

}  // namespace IO::Tarnwick::Library::Singleton
