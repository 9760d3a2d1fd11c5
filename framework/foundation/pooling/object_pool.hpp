#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Kavo::Pooling {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Clears the object's state.
    virtual void OnReturnedToPool() = 0;
};

class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual void Free(std::shared_ptr<IPoolObject> object) = 0;
};

// Last in, first out. An object that is freed twice is handed out twice.
template <class T>
class ObjectPool final : public IObjectPool {
public:
    std::shared_ptr<T> Get() {
        if (freeInstances.empty()) return std::make_shared<T>();
        std::shared_ptr<T> instance = std::move(freeInstances.back());
        freeInstances.pop_back();
        return instance;
    }

    // Throws std::bad_cast for anything but a T.
    void Free(std::shared_ptr<IPoolObject> object) override {
        auto instance = std::dynamic_pointer_cast<T>(object);
        if (!instance) throw std::bad_cast();
        freeInstances.push_back(std::move(instance));
        object->OnReturnedToPool();
    }

private:
    std::vector<std::shared_ptr<T>> freeInstances;
};

// One pool for each exact type, for as long as the application runs.
class ObjectPoolManager {
public:
    // Throws std::invalid_argument when T has a pool already.
    template <class T>
    static ObjectPool<T>& RegisterPool() {
        return static_cast<ObjectPool<T>&>(AddPool(typeid(T), std::make_unique<ObjectPool<T>>()));
    }

    template <class T>
    static std::shared_ptr<T> CreateObject() {
        auto* pool = static_cast<ObjectPool<T>*>(FindPool(typeid(T)));
        return (pool ? *pool : RegisterPool<T>()).Get();
    }

    // `initializer` takes a T&.
    template <class T, class Initializer>
    static std::shared_ptr<T> CreateObject(Initializer&& initializer) {
        std::shared_ptr<T> object = CreateObject<T>();
        std::invoke(initializer, *object);
        return object;
    }

    // Ignores null, and an object whose type has no pool.
    static void ReturnObject(std::shared_ptr<IPoolObject> object);

private:
    static IObjectPool* FindPool(const std::type_info& type);
    static IObjectPool& AddPool(const std::type_info& type, std::unique_ptr<IObjectPool> pool);
};

// A pooled object for the length of one operation: it goes back at the end of the scope, also after an error.
template <class T>
class [[nodiscard]] Borrowed {
public:
    Borrowed() : object(ObjectPoolManager::CreateObject<T>()) {}
    Borrowed(Borrowed&&) = default;
    ~Borrowed() { Dispose(); }

    T& operator*() const { return *object; }
    T* operator->() const { return object.get(); }

    // Gives it back early.
    void Dispose() { ObjectPoolManager::ReturnObject(std::move(object)); }

private:
    std::shared_ptr<T> object;
};

}  // namespace Kavo::Pooling
