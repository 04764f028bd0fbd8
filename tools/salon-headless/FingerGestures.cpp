/*
 * Queues a gesture as single touch events and hands them out one per call of Play. Tap and Drag
 * only append, so gestures asked for in a row play one after the other.
 */
#include "FingerGestures.h"

#include "platform/Engine.h"

void FingerGestures::Tap(platform::Vec2 point) {
    strokes_.push_back({platform::TouchPhase::Began, point});
    strokes_.push_back({platform::TouchPhase::Ended, point});
}

void FingerGestures::Drag(platform::Vec2 from, platform::Vec2 to) {
    strokes_.push_back({platform::TouchPhase::Began, from});
    // Starts at 1 because Began already covers the start; step 10 of 10 lands exactly on the end
    // point. A whole drag is 1 + 10 + 6 + 1 = 18 events.
    for (int i = 1; i <= DragSteps; ++i)
        strokes_.push_back({platform::TouchPhase::Moved, from + (to - from) * (float(i) / float(DragSteps))});
    for (int i = 0; i < RestBeforeLift; ++i) strokes_.push_back({platform::TouchPhase::Stationary, to});
    strokes_.push_back({platform::TouchPhase::Ended, to});
}

void FingerGestures::Play(platform::Engine& engine) {
    if (strokes_.empty()) return;
    platform::Input* input = engine.Module<platform::Input>();
    if (!input) {
        // Without an input the queue is dropped, or Busy() would stay true and hold up the
        // shopper.
        strokes_.clear();
        return;
    }
    const Stroke stroke = strokes_.front();
    strokes_.pop_front();
    input->InjectTouch(Finger, stroke.phase, stroke.at);
}
