#include "framework/foundation/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/foundation/database/database_holders.hpp"
#include "framework/foundation/general/lifecycle_delegates.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Kavo {

void RegisterFoundation(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<General::OnDestroyDelegate, General::OnEnableDelegate>();
    types.Add<Database::RuntimeDatabaseManager, Database::Data>();
    types.Add<Localization::Localizer, Localization::XLSXLocalizationDatabase, Localization::LocalizationSheet>();
}

}  // namespace Kavo
