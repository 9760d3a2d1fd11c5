#pragma once

#include "engine/core/type.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/singleton/singleton.hpp"

namespace Kavo::Singleton {

// What the component singletons share, whatever their type.
class AbstractComponentSingleton : public General::CachedComponent, public ISingleton {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    struct Registration {
        Engine::Handle<AbstractComponentSingleton> instance;
        bool isInitialized = false;
    };

    // Whether the whole tree that it is in survives scene loads.
    virtual bool DoNotDestroyOnLoad() const { return true; }
    // Only a singleton that makes its own scene object is given these.
    virtual Engine::HideFlags HideFlags() const { return Engine::HideFlags::None; }

    // The instance is already registered when these run.
    virtual void OnAwake() {}
    virtual void OnInitialized() {}
    virtual void OnStart() {}
    // Skipped when the application quits.
    virtual void OnShutdown() {}

    static void Create(const Engine::TypeInfo& type);

private:
    virtual Registration& GetRegistration() const = 0;
};

// The first T to wake is the instance. A later one destroys its own scene object.
// A family of singletons keeps its shared code in a Base, which derives from AbstractComponentSingleton.
template <class T, class Base = AbstractComponentSingleton>
class ComponentSingleton : public Base {
public:
    static Engine::Handle<T> Instance() { return static_cast<T*>(Engine::Service<Own>().instance.Get()); }
    static bool IsInitialized() { return Engine::Service<Own>().isInitialized; }

private:
    struct Own : Base::Registration {};

    typename Base::Registration& GetRegistration() const final { return Engine::Service<Own>(); }
};

// Makes its own scene object when it is asked for and there is none.
template <class T>
class AutoCreatedComponentSingleton : public ComponentSingleton<T> {
public:
    static Engine::Handle<T> Instance() {
        if (!ComponentSingleton<T>::Instance()) AbstractComponentSingleton::Create(Engine::TypeOf<T>());
        return ComponentSingleton<T>::Instance();
    }
};

// Lives and dies with its scene.
template <class T>
class WeakComponentSingleton : public ComponentSingleton<T> {
protected:
    bool DoNotDestroyOnLoad() const override { return false; }
};

}  // namespace Kavo::Singleton
