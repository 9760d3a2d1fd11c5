#pragma once

#include <string>
#include <string_view>

#include "engine/core/data_asset.hpp"

namespace Kavo::Database {

class IIdAsset {
public:
    virtual ~IIdAsset() = default;

    virtual const std::string& Id() const = 0;
};

// A designers' asset that saved records refer to by its id.
class IdAsset : public Engine::DataAsset, public IIdAsset {
public:
    static void Describe(Engine::Type<IdAsset>& type);

    // Stands for no asset.
    static constexpr std::string_view InvalidId = "";

    const std::string& Id() const override { return id; }

protected:
    IdAsset() = default;

    void SetId(std::string value) { id = std::move(value); }

private:
    std::string id;
};

}  // namespace Kavo::Database
