/*
 * Wraps a Dictionary so that it can be stored as a list of pairs. Lookups and changes touch only
 * the dictionary; the list is a snapshot, filled from the dictionary before writing and turned
 * back into it after reading. Between those moments it may be out of date, so no public method
 * gives access to it.
 */
#pragma once

#include "engine/assets/content_reader.hpp"
#include "framework/foundation/collections/dictionary.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::General {

// Has no members: it is a base shared by every SerializableDictionary, whatever the key and value
// types.
class ISerializableDictionary {};

// A dictionary that is also stored as a list of pairs. After reading, the list is what counts.
template <class TKey, class TValue>
class SerializableDictionary : public ISerializableDictionary {
public:
    class Pair {
    public:
        static void Describe(Engine::Type<Pair>& type) {
            Serialization::Serializable(type).Field("key", &Pair::key).Field("value", &Pair::value);
        }

        Pair() = default;
        Pair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

        const TKey& Key() const { return key; }
        const TValue& Value() const { return value; }

    private:
        // The braces give a default-constructed pair defined contents, such as 0 for an int.
        TKey key{};
        TValue value{};
    };

    static void Describe(Engine::Type<SerializableDictionary>& type) {
        Serialization::Serializable(type)
            .Field("serializedDictionary", &SerializableDictionary::serializedDictionary)
            .Field("dictionary", &SerializableDictionary::dictionary)
            .Reader(&SerializableDictionary::Read)
            .Message(Serialization::BeforeWriting, &SerializableDictionary::OnBeforeSerialize)
            .Message(Serialization::AfterReading, &SerializableDictionary::OnAfterDeserialize);
    }

    int Count() const { return dictionary.Count(); }
    bool ContainsKey(const TKey& key) const { return dictionary.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return dictionary.ContainsValue(value); }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return dictionary.At(key); }
    // Find yields null for a missing key, which becomes an empty optional. A found value is
    // copied, so later changes to the dictionary do not reach the caller.
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const TValue* value = dictionary.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    // Add throws std::invalid_argument for a key that is taken; Set replaces its value.
    void Add(const TKey& key, TValue value) { dictionary.Add(key, std::move(value)); }
    void Set(const TKey& key, TValue value) { dictionary[key] = std::move(value); }
    void Remove(const TKey& key) { dictionary.Remove(key); }
    void Clear() { dictionary.Clear(); }

    void OnBeforeSerialize() {
        // Without this, a second write would append to the pairs of the first and bring back keys
        // removed since.
        serializedDictionary.clear();
        for (const auto& [key, value] : *this) serializedDictionary.emplace_back(key, value);
    }

    // Both Read and the AfterReading message lead here. Running twice does no harm, because each
    // run starts from an empty dictionary and leaves the list as it is.
    void OnAfterDeserialize() {
        Clear();
        // Set lets a repeated key through: the pairs (a, 1) and (a, 2) leave a with 2, where Add
        // would throw on the second.
        for (const Pair& pair : serializedDictionary) Set(pair.Key(), pair.Value());
    }

private:
    // Content gives the list of pairs.
    void Read(const Engine::ContentNode& node, Engine::ContentReader& reader) {
        reader.Read(node, serializedDictionary);
        OnAfterDeserialize();
    }

    std::vector<Pair> serializedDictionary;
    Dictionary<TKey, TValue> dictionary;
};

}  // namespace Kavo::General
