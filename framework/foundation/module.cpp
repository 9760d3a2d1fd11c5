/*
 * Adds the foundation's components, assets and managers to the type registry of an application, in
 * groups that follow the areas of the foundation.
 */
#include "framework/foundation/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/foundation/database/database_holders.hpp"
#include "framework/foundation/general/lifecycle_delegates.hpp"
#include "framework/foundation/general/threading.hpp"
#include "framework/foundation/general/transform_links.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/foundation/localization/profanity_filter.hpp"
#include "framework/foundation/pooling/pool_particle_system.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo {

// The registry comes from the application that is passed in, not from a current one. Value types
// such as MinMaxFloat, MinMaxInt and Rect3D have a Describe too but are not added here.
void RegisterFoundation(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<General::OnDestroyDelegate, General::OnEnableDelegate, General::Threading>();
    types.Add<General::AnchorTransform, General::LockTransform, General::ConstrainTransform>();
    types.Add<Pooling::SceneObjectPool, Pooling::PoolParticleSystem>();
    types.Add<Database::RuntimeDatabaseManager, Database::Data>();
    types.Add<Localization::Localizer, Localization::XLSXLocalizationDatabase, Localization::LocalizationSheet>();
    types.Add<ProfanityFilter::ProfanityFilter, ProfanityFilter::ProfanityFilterAsset>();
}

}  // namespace Kavo
