#pragma once

#include "engine/core/application.hpp"

namespace Kavo::Singleton {

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// A plain object that is made on first use and lasts as long as the application.
template <class T>
class AbstractSingleton : public ISingleton, public Engine::Tracked {
public:
    AbstractSingleton(const AbstractSingleton&) = delete;
    AbstractSingleton& operator=(const AbstractSingleton&) = delete;

    static T& Instance() { return Engine::Service<T>(); }

protected:
    AbstractSingleton() = default;
};

}  // namespace Kavo::Singleton
