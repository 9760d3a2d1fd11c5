#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/model/fwd.hpp"

namespace Nestwell::Platform {

// The face of a cloud save for player records, with no cloud behind it: nothing is stored, and nothing is found.
class CloudSave {
public:
    using Record = std::shared_ptr<PlayerRecord>;
    // Given the new record and then the stored one, it gives the one to keep.
    using CompareFunc = std::function<Record(const Record&, const Record&)>;

    static Record GetPlayerRecord(std::string_view /*key*/) { return nullptr; }
    static void SetPlayerRecord(std::string_view /*key*/, const Record& /*value*/, const CompareFunc& = {}) {}
    static void DeleteAll() {}
};

}  // namespace Nestwell::Platform
