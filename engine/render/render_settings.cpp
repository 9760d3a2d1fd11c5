/*
 * Keeps one current set of render settings, copied from the environment that was enabled last and
 * still is. As it is a copy, a later change to an Environment's fields does not reach it by
 * itself.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"

namespace Engine {
namespace {

struct Environments {
    std::vector<const RenderSettings*> enabled;
};

}  // namespace

RenderSettings& RenderSettings::Current() { return Service<RenderSettings>(); }

int RenderSettings::RankOf(std::string_view sortingLayer) const {
    // An unlisted name gives the length of the list: with only "Default" listed, that is 0 and any
    // other is 1.
    return static_cast<int>(std::ranges::find(sortingLayers, sortingLayer) - sortingLayers.begin());
}

void Environment::Describe(Type<Environment>& type) {
    type.Base<Component>()
        .Field("ambientLight", &Environment::ambientLight)
        .Field("groundLight", &Environment::groundLight)
        .Field("skybox", &Environment::skybox)
        .Field("sortingLayers", &Environment::sortingLayers);
}

void Environment::OnEnable() {
    Service<Environments>().enabled.push_back(this);
    Current() = *this;
}

void Environment::OnDisable() {
    std::vector<const RenderSettings*>& enabled = Service<Environments>().enabled;
    std::erase(enabled, static_cast<const RenderSettings*>(this));
    // If A and then B are enabled, disabling A leaves B's settings, and disabling B brings A's
    // back.
    Current() = enabled.empty() ? RenderSettings() : *enabled.back();
}

}  // namespace Engine
