#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/scene/scene_object.hpp"

// A copy has the described fields of its original. References into the copied tree point into the copy;
// assets and other objects are shared.
namespace Engine {

// The copy is named "<name>(Clone)", keeps the original's local placement, and wakes before the call returns.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent = {});
// At a place in the world.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent = {});

// A copy under the same name that stays a template until SceneObject::Release.
SceneObject& CloneAsTemplate(const SceneObject& original);

}  // namespace Engine
