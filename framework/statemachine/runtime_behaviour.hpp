#pragma once

#include "framework/foundation/general/cached_component.hpp"
#include "framework/statemachine/runtime.hpp"

namespace Kavo::StateMachine {

// A component that runs one machine and forwards every pass to it. While it has no runtime, play control does nothing.
class AbstractStateMachineRuntimeBehaviour : public General::CachedComponent,
                                             public ParameterAccess<AbstractStateMachineRuntimeBehaviour> {
public:
    static void Describe(Engine::Type<AbstractStateMachineRuntimeBehaviour>& type);

    Engine::Handle<StateMachineRuntime> Runtime() const { return runtime; }
    // What the typed operations address.
    virtual Engine::Handle<StateMachineController> RuntimeController() const = 0;

    std::vector<ParameterOverride>& ParameterOverrides() { return parameterOverrides; }
    void GetOverrides(std::vector<ParameterOverride>& list) const { list = parameterOverrides; }
    // Leaves one override for each parameter that can have one. Only enabled ones keep their values.
    void SyncParameterOverridesFromControllerParameters();

    void Play();
    void Play(std::string_view stateName);
    void Pause();
    void Continue();
    void Stop();

    bool HasParameter(ParameterKey key) const;

    template <class T>
    T Get(ParameterKey key) const {
        const Engine::Handle<StateMachineController> controller = RuntimeController();
        return controller ? controller->Get<T>(key) : FallbackValue<T>();
    }

    template <class T>
    void Set(ParameterKey key, T value) {
        if (const Engine::Handle<StateMachineController> controller = RuntimeController())
            controller->Set(key, std::move(value));
    }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnAnimatorIK(int layer);
    void OnDestroy() override;

protected:
    virtual Engine::Handle<StateMachineRuntime> CreateRuntime() = 0;
    // Replaces the runtime by a new one, with the overrides applied and not started.
    void InitializeStateMachineRuntime();

private:
    void DisposeRuntime();
    void ReadOverrides(const Engine::ContentNode& node, Engine::ContentReader& reader);

    std::vector<ParameterOverride> parameterOverrides;
    Engine::Handle<StateMachineRuntime> runtime;
};

}  // namespace Kavo::StateMachine
