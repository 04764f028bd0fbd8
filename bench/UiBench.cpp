// Interface cost on a canvas of 50 open windows and 2 000 nodes: one raycast per pointer event,
// and the layout pass the event system runs twice a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace platform;

constexpr int Windows = 50;
constexpr int CellsPerWindow = 12;  // 4 + 12 x 3 = 40 nodes a window

// Creates the object under parent and hands back its RectTransform, so callers can chain through
// gameObject() to add components.
RectTransform& Node(Engine& engine, const char* name, GameObject& parent, Vec2 size, Vec2 at = {}) {
    RectTransform& rect = RectTransform::Of(engine.CreateObject(name, &parent));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// Builds the whole canvas in its constructor, so a benchmark that declares one before its loop
// leaves the set-up out of the measured time.
struct UiScene {
    std::unique_ptr<Engine> engine;
    // Points at the module that engine owns, so it is valid only as long as engine is.
    UiEventSystem* events = nullptr;

    UiScene() {
        Log::SetEchoToStderr(false);
        EngineServices services;
        services.resources = std::make_unique<Resources>(std::filesystem::temp_directory_path());
        services.random = std::make_unique<RandomSource>(1);
        engine = std::make_unique<Engine>(std::move(services));
        engine->AddModule(std::make_unique<Input>());
        events = &engine->AddModule(std::make_unique<UiEventSystem>(*engine));
        GameObject& root = engine->CreateObject("Canvas");
        root.AddComponent<Canvas>().referenceResolution = {1080, 1920};
        for (int w = 0; w < Windows; ++w) {
            // The integer division puts five windows in a row: window 7 is shifted by (20, 10).
            // Shifts reach at most (40, 90) against a size of 600 x 900, so the windows largely
            // cover each other.
            GameObject& window = Node(*engine, "Window", root, {600, 900}, {float(w % 5) * 10, float(w / 5) * 10}).gameObject();
            window.AddComponent<Image>();
            Node(*engine, "Close", window, {80, 80}, {260, 410}).gameObject().AddComponent<Button>();
            Node(*engine, "Title", window, {400, 60}, {0, 400}).gameObject().AddComponent<Text>().text = "Window";
            RectTransform& list = Node(*engine, "List", window, {560, 780}, {0, -40});
            list.gameObject().AddComponent<VerticalLayoutGroup>().spacing = 4;
            for (int c = 0; c < CellsPerWindow; ++c) {
                GameObject& cell = Node(*engine, "Cell", list.gameObject(), {560, 60}).gameObject();
                cell.AddComponent<Image>();
                cell.AddComponent<Button>();
                Node(*engine, "Icon", cell, {50, 50}, {-240, 0}).gameObject().AddComponent<Image>();
                auto& label = Node(*engine, "Label", cell, {300, 40}).gameObject().AddComponent<Text>();
                label.text = "<color=#7C5246>Cell</color>";
                label.raycastTarget = false;
            }
        }
        // One frame runs before any measurement, so work that falls in the first frame of the new
        // objects is not counted.
        engine->Step(1.0 / 60);
    }
};

void RaycastMissingEverything(benchmark::State& state) {
    UiScene scene;
    // The point lies by a corner of the screen, away from the stacked windows, so there is no hit
    // to return.
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycast({5, 5}));
}
BENCHMARK(RaycastMissingEverything)->Unit(benchmark::kMicrosecond);

// The game's usual state: every window built, one of them open.
void RaycastMissingWithOneWindowOpen(benchmark::State& state) {
    UiScene scene;
    auto& windows = scene.engine->FindPath("Canvas")->children();
    // Starts at 1 so that the first window stays active; the other 49 are switched off.
    for (size_t i = 1; i < windows.size(); ++i) windows[i]->SetActive(false);
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycast({5, 5}));
}
BENCHMARK(RaycastMissingWithOneWindowOpen)->Unit(benchmark::kMicrosecond);

void RaycastHittingTheTopWindow(benchmark::State& state) {
    UiScene scene;
    // On a 1080 x 1920 screen the centre is (540, 960). This point is 20 and 40 units off it,
    // which is inside the area that all the shifted windows share.
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycast({560, 1000}));
}
BENCHMARK(RaycastHittingTheTopWindow)->Unit(benchmark::kMicrosecond);

void LayoutAfterAScreenResize(benchmark::State& state) {
    UiScene scene;
    bool tall = false;
    for (auto _ : state) {
        // Flipping the height between 2400 and 1920 makes each pass see a new screen size. Setting
        // one height again and again would measure the unchanged case below.
        tall = !tall;
        scene.engine->device().screenHeight = tall ? 2400 : 1920;
        scene.events->UpdateLayout();
    }
}
BENCHMARK(LayoutAfterAScreenResize)->Unit(benchmark::kMicrosecond);

void LayoutOfAnUnchangedCanvas(benchmark::State& state) {
    // The constructor has already run a frame, and nothing is altered between the passes.
    UiScene scene;
    for (auto _ : state) scene.events->UpdateLayout();
}
BENCHMARK(LayoutOfAnUnchangedCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
