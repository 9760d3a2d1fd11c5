/*
 * Keeps the named plug-ins in a registry that belongs to the application's services. Copies of a
 * Plugin share one table of operations.
 */
#include "engine/host/plugin.hpp"

#include "engine/core/application.hpp"

namespace Engine {
namespace {

struct PluginRegistry {
    std::map<std::string, Plugin, std::less<>> byName;
};

}  // namespace

Plugin Plugin::Register(const std::string& name) {
    // A name that is already taken keeps its entry, so registering it again returns the same table
    // to add to.
    return Service<PluginRegistry>().byName.try_emplace(name, Unnamed()).first->second;
}

Plugin Plugin::Find(std::string_view name) {
    const auto& plugins = Service<PluginRegistry>().byName;
    const auto found = plugins.find(name);
    return found != plugins.end() ? found->second : Plugin();
}

Plugin Plugin::Unnamed() {
    Plugin plugin;
    plugin.operations = std::make_shared<Operations>();
    return plugin;
}

const std::any* Plugin::FindOperation(std::string_view name, const std::type_info& type) const {
    if (!operations) return nullptr;
    // One name can have several operations that differ in their parameters. If two have the same
    // types, the one offered first is found.
    for (auto [entry, end] = operations->equal_range(name); entry != end; ++entry) {
        if (entry->second.type() == type) return &entry->second;
    }
    return nullptr;
}

}  // namespace Engine
