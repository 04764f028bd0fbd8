/*
 * Ties the type names in scene data to the world component classes, and brings up the engine
 * modules for the world. The two functions share no state: one fills a registry, the other an
 * engine.
 */
#include "platform/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

// Scene data refers to a component by the string given here, so changing one breaks the scenes
// that use it.
void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D>("PolygonCollider2D");
    registry.Register<Camera>("Camera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraConfiner>("CameraConfiner");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SortingGroup>("SortingGroup");
    registry.Register<SpriteMask>("SpriteMask");
    registry.Register<AudioSource>("AudioSource");
}

void AddWorldModules(Engine& engine) {
    // An Input module added earlier stays in place and no second one is made.
    if (!engine.Module<Input>()) engine.AddModule(std::make_unique<Input>());
    // The results of the Of calls are dropped; they are made to get each module into the engine.
    Physics2D::Of(engine);
    ColliderTaps::Of(engine);
    CameraRig::Of(engine);
    AudioSystem::Of(engine);
}

}  // namespace platform
