/*
 * Reads which guests of the current minigame's enclosure the plate names although they stand
 * outside the camera's picture, and turns such readings into test failures. One function takes a
 * single reading and has no side effects of its own; the other repeats it inside a driver wait,
 * photographs the first bad reading and counts the rest. Failures are added without ending the
 * wait, which goes on until its own condition holds.
 */
#include "tests/app/guests_in_view.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell {
namespace {

// Faint enough that a child would not read the names.
constexpr float UnreadableAlpha = 0.1f;

bool PlateIsReadable() {
    // The plate may not exist at the moment, so the handle is tested before it is dereferenced.
    const Engine::Handle<Engine::SceneObject> plate = Testing::Thing("Care/Guests").Find();
    return plate && Engine::GroupState::Of(&*plate).alpha > UnreadableAlpha;
}

// Where it stands, in front of the camera and within the picture.
bool StandsOnScreen(const Engine::Transform& guest) {
    // A point behind the camera can still project to coordinates inside the window, hence the
    // check of z as well.
    const Engine::Vector3 point = Engine::Camera::Main()->WorldToScreenPoint(guest.Position());
    const Engine::Rect window = Engine::Rect::FromPositionSize({0, 0}, Engine::Screen::Size());
    return point.z > 0 && window.Contains(Engine::Vector2(point));
}

}  // namespace

std::vector<std::string> GuestsNamedOutOfView() {
    const auto minigame = GameLogic::Minigames::MinigameRuntimeManager::Current();
    const auto pen = minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
    // An empty result therefore also stands for no minigame, a target that is no enclosure, or a
    // faded plate.
    if (!pen || !PlateIsReadable()) return {};
    std::vector<std::string> unseen;
    for (const auto& ref : pen->Record()->Animals()) {
        const std::shared_ptr<AnimalRecord> guest = ref.Record();
        if (!guest) continue;
        const auto controller = guest->GetAnimalController();
        const auto agent = controller ? controller->AnimalAgent() : nullptr;
        // A guest without an agent has no model to be seen, so it counts as out of view.
        if (!agent || !StandsOnScreen(agent->GetTransform())) unseen.push_back(guest->GetLocalizedName());
    }
    return unseen;
}

void WatchThePlateUntil(Testing::Driver& game, std::string_view what, const std::function<bool()>& isDone,
                        std::string_view photograph) {
    int frame = 0;
    std::vector<std::string> firstUnseen;
    int framesUnseen = 0;
    game.WaitUntil(what, [&] {
        const std::vector<std::string> unseen = GuestsNamedOutOfView();
        // Names and picture come once only, as `firstUnseen` stays filled afterwards; later
        // readings just raise the count.
        if (!unseen.empty() && firstUnseen.empty()) {
            firstUnseen = unseen;
            game.Photograph(photograph);
            ADD_FAILURE() << "until " << what << ", from frame " << frame << " the plate names "
                          << fmt::format("{}", fmt::join(unseen, ", ")) << " out of view";
        }
        framesUnseen += unseen.empty() ? 0 : 1;
        ++frame;
        // Asked last, so the reading at which the wait ends is counted too.
        return isDone();
    });
    if (framesUnseen > 0) ADD_FAILURE() << framesUnseen << " frames of " << frame << " named guests out of view";
}

}  // namespace Nestwell
