/*
 * Declares the one call that registers the service types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Nestwell {

void RegisterServices(Engine::TypeRegistry& types);

}  // namespace Nestwell
