#pragma once

#include "engine/assets/data_asset.hpp"

namespace IO::Tarnwick::Library::Singleton {

/// A data asset of which the game has one: `class Foo final : public SingletonScriptable<Foo>`.
template <class T>
class SingletonScriptable : public DataAsset {
public:
    /// The first asset of the class, and the same one for the whole run. Empty while there is none.
    static Ref<T> Instance() {
        if (!m_Instance) m_Instance = assets::LoadFirst<T>();
        return m_Instance;
    }

private:
    static inline Ref<T> m_Instance;
};

}  // namespace IO::Tarnwick::Library::Singleton
