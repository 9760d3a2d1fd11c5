/*
 * Ties a banner's button to the link it opens and the image its picture goes on; the panel fills
 * both in, and only `imgBanner` must be bound.
 */
#pragma once

#include "engine/core/type.hpp"
#include "engine/ui/image.hpp"

namespace CrossPromo {

// Sits on each banner's button.
class CrossPromoBanner final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoBanner>& type) {
        type.Base<Component>()
            .Field("imgBg", &CrossPromoBanner::imgBg)
            .Field("imgBanner", &CrossPromoBanner::imgBanner, Engine::Required)
            .Field("link", &CrossPromoBanner::link);
    }

    Engine::Handle<Engine::Image> imgBg;
    Engine::Handle<Engine::Image> imgBanner;
    std::string link;
};

}  // namespace CrossPromo
