/*
 * Keeps the current screens in an engine service. Replacing them destroys the old ones, so no
 * reference from Screens may be held across SetScreens.
 */
#include "game/model/screens.hpp"

#include "engine/core/application.hpp"

namespace Nestwell {
namespace {

struct CurrentScreens {
    std::unique_ptr<IScreens> screens = std::make_unique<NoScreens>();
};

}  // namespace

IScreens& Screens() { return *Engine::Service<CurrentScreens>().screens; }

void SetScreens(std::unique_ptr<IScreens> screens) { Engine::Service<CurrentScreens>().screens = std::move(screens); }

}  // namespace Nestwell
