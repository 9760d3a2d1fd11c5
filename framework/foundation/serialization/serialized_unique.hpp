/*
 * Gives saved records an identity string: a newly made record draws its own, while one made for
 * reading waits for the stored value.
 */
#pragma once

#include <string>

#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Serialization {

class ISerializedUnique {
public:
    virtual ~ISerializedUnique() = default;

    virtual const std::string& Guid() const = 0;
};

// A saved record whose identity survives saving and loading.
class SerializedUnique : public ISerializedUnique {
public:
    static constexpr char InvalidGuid[] = "";

    static void Describe(Engine::Type<SerializedUnique>& type);

    SerializedUnique();
    // A subclass must pass ForReading on to this constructor, or its base draws a new GUID.
    explicit SerializedUnique(ForReading) {}

    const std::string& Guid() const override { return guid; }
    void SetGuid(std::string value) { guid = std::move(value); }

    virtual void OnPlayerInitialized() {}

private:
    std::string guid;
};

}  // namespace Kavo::Serialization
