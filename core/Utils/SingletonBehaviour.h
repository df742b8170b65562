#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

/// The base of a behaviour `T` that is found, or else created, when it is first asked for.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    /// One that has to be created is kept across scene loads.
    static T& Instance() {
        if (!m_instance) m_instance = engine::Scenes::FindFirst<T>();
        if (!m_instance) {
            engine::Object& object = engine::Object::Create("__" + engine::FullNameOf(typeid(T)));
            m_instance = object.Add<T>();
            object.KeepAcrossLoads();
        }
        return *m_instance;
    }

    // Not called by the game; kept on purpose.
    /// Its object goes at the next scene load.
    void SetToDestroOnLoad() {
        engine::Scenes::Loaded.Add(this, [this] { Owner().Destroy(); });
    }

protected:
    void OnQuit() override { m_instance = nullptr; }

private:
    static inline engine::Ref<T> m_instance;
};
