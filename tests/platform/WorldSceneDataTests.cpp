/*
 * Loads scenes written as JSON into an engine with the world modules and checks that component
 * fields arrive in the live objects. The constructor writes the sprite and sound manifests, then
 * builds a fresh engine over the same data directory. Load writes the scene, loads it and hands
 * back the last error or an empty string. One test compares a broad scene field by field, the
 * other expects a bad enum value to be reported.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/WorldComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class WorldSceneDataTest : public testsupport::EngineFixture {
protected:
    WorldSceneDataTest() {
        WriteData("Textures/sprites.json", R"({"Textures/Scene/coin": [0.8, 0.6]})");
        WriteData("Sounds/clips.json", R"({"Sounds/Silver": 0.4})");
        engine_ = nullptr;  // rebuilt so the manifests are read
        EngineServices services;
        services.resources = std::make_unique<Resources>(data_.path());
        engine_ = std::make_unique<Engine>(std::move(services));
        // Modules and component types have to be in place before Load runs, because the scene text
        // refers to components by type name.
        AddWorldModules(engine());
        RegisterWorldComponents(engine().registry());
    }

    // An empty result means the engine's error count is zero, so an error counted during setup
    // would show up here as well. Each test calls Load once on its own engine.
    std::string Load(const std::string& text) {
        WriteData("Scenes/World.json", text);
        LogCapture log;
        engine().LoadSceneNow("World");
        return engine().ErrorCount() ? engine().LastError() : std::string();
    }
};

TEST_F(WorldSceneDataTest, EveryWorldComponentReadsItsFields) {
    ASSERT_EQ(Load(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 18}]},
        {"name": "Bounds", "children": [{"name": "Small", "components": [
            {"type": "PolygonCollider2D", "enabled": false, "points": [[-10, -8], [10, -8], [10, 8], [-10, 8]]}]}]},
        {"name": "CM vcam", "position": [30, 0, -10], "components": [
            {"type": "VirtualCamera", "orthographicSize": 6, "priority": 11},
            {"type": "CameraConfiner", "boundingShape": "Bounds/Small"}]},
        {"name": "Coin", "tag": "coin", "position": [1, 2, -2], "components": [
            {"type": "SpriteRenderer", "sprite": "Textures/Scene/coin", "color": "#FF000080", "size": [0.5, 0.25],
             "flipX": true, "sortingLayer": 1, "sortingOrder": 3, "maskInteraction": "VisibleInsideMask"},
            {"type": "CircleCollider2D", "radius": 0.4, "offset": [0, 0.1], "isTrigger": true},
            {"type": "BoxCollider2D", "size": [1, 2], "enabled": false},
            {"type": "AudioSource", "clip": "Sounds/Silver", "volume": 0.7, "loop": true, "playOnCreate": true}]},
        {"name": "Guest", "components": [{"type": "SortingGroup", "sortingLayer": 2, "sortingOrder": 4},
                                         {"type": "SpriteMask", "sprite": "Textures/Scene/coin"}]}]})"),
              "");
    Frames(1);
    auto* camera = engine().FindByName("Main Camera")->GetComponent<Camera>();
    EXPECT_EQ(camera->orthographicSize(), 6);  // taken from the virtual camera
    // The bounding shape spans x from -10 to 10 while the rig stands at 30. With half-height 6 and
    // an aspect of 1080 to 1920 the half-width is 3.375, so the view is held at 10 - 3.375 =
    // 6.625.
    EXPECT_FLOAT_EQ(camera->transform().position().x, 10 - 6 * 1080.0f / 1920.0f);
    auto* rig = engine().FindByName("CM vcam")->GetComponent<VirtualCamera>();
    EXPECT_EQ(rig->priority, 11);
    // The polygon is disabled in the scene, yet the confiner must still resolve it by path and use
    // it as its bounds.
    EXPECT_EQ(rig->gameObject().GetComponent<CameraConfiner>()->boundingShape(),
              engine().FindPath("Bounds/Small")->GetComponent<PolygonCollider2D>());

    GameObject* coin = engine().FindByName("Coin");
    auto* sprite = coin->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->name, "coin");
    // The last two hex digits are alpha: 0x80 is 128, or about 0.5.
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 128 / 255.0f}));
    // The size given in the scene wins over the 0.8 by 0.6 that the manifest lists for this
    // sprite.
    EXPECT_EQ(sprite->DrawnSize(), (Vec2{0.5f, 0.25f}));
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sortingLayer, 1);
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_EQ(sprite->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    auto* circle = coin->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->radius, 0.4f);
    EXPECT_EQ(circle->offset, (Vec2{0, 0.1f}));
    EXPECT_TRUE(circle->IsTrigger());
    EXPECT_TRUE(circle->CompareTag("coin"));
    auto* box = coin->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, (Vec2{1, 2}));
    EXPECT_FALSE(box->enabled());

    auto* sound = coin->GetComponent<AudioSource>();
    EXPECT_TRUE(sound->isPlaying());
    // The cast is unchecked, so it relies on the engine running on the null backend, whose record
    // of played sounds is read below.
    auto& backend = static_cast<NullAudioBackend&>(AudioSystem::Of(engine()).backend());
    ASSERT_EQ(backend.played().size(), 1u);
    EXPECT_EQ(backend.played()[0].clip, "Sounds/Silver");
    EXPECT_EQ(backend.played()[0].volume, 0.7f);
    EXPECT_TRUE(backend.played()[0].loop);

    GameObject* guest = engine().FindByName("Guest");
    EXPECT_EQ(guest->GetComponent<SortingGroup>()->sortingLayer, 2);
    EXPECT_EQ(guest->GetComponent<SortingGroup>()->sortingOrder, 4);
    // Guest has no position, so the mask sits around the origin. The 0.8 by 0.6 sprite reaches 0.4
    // sideways and 0.3 upwards, which puts 0.39 inside and 0.41 outside.
    EXPECT_TRUE(guest->GetComponent<SpriteMask>()->Covers({0.39f, 0.29f}));
    EXPECT_FALSE(guest->GetComponent<SpriteMask>()->Covers({0.41f, 0}));
}

TEST_F(WorldSceneDataTest, AnUnknownMaskSettingIsAnError) {
    const std::string error = Load(R"({"objects": [{"name": "Hair", "components": [
        {"type": "SpriteRenderer", "maskInteraction": "Inside"}]}]})");
    // The error has to name the offending field, not merely exist.
    EXPECT_NE(error.find("maskInteraction"), std::string::npos) << error;
}

}  // namespace
