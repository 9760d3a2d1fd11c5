#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/model/fwd.hpp"

namespace Nestwell::Platform {

// Player records by key. No cloud stands behind it: they are kept in memory until the game ends.
class CloudSave {
public:
    using Record = std::shared_ptr<PlayerRecord>;
    // Given the new record and then the cached one, it gives the one to keep.
    using CompareFunc = std::function<Record(const Record&, const Record&)>;

    static Record GetPlayerRecord(const std::string& key);
    static void SetPlayerRecord(const std::string& key, const Record& value, const CompareFunc& compareFunc = {});
    static void DeleteAll();

private:
    std::map<std::string, Record> cachedPreferences;
};

}  // namespace Nestwell::Platform
