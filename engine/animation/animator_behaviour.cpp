/*
 * Registers the behaviour base as a data asset with no fields.
 */
#include "engine/animation/animator_behaviour.hpp"

#include "engine/core/type.hpp"

namespace Engine {

void AnimatorBehaviour::Describe(Type<AnimatorBehaviour>& type) { type.Base<DataAsset>(); }

}  // namespace Engine
