#pragma once

namespace Kavo::General {

class IPausable {
public:
    virtual ~IPausable() = default;

    virtual bool IsPaused() const = 0;
    // Each is false when there was nothing to change.
    virtual bool Pause() = 0;
    virtual bool Continue() = 0;
};

class IReset {
public:
    virtual ~IReset() = default;

    virtual void DoReset() = 0;
};

}  // namespace Kavo::General
