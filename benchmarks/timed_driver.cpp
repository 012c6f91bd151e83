/*
 * Times each step of the driver, adds a timed drawing for the chosen frames, and appends the cost
 * to `frames`.
 */
#include "timed_driver.h"

#include "engine/scene/scene.h"
#include "samples.h"

void TimedDriver::Step() {
    const Ref<Scene> scene = SceneLoader::Current().ActiveScene();
    const Stopwatch stepping;
    Driver::Step();
    const double simulation = stepping.Milliseconds();

    // The reference dates from before the step and is null here once that scene is gone.
    FrameCost cost{State(), !scene, simulation};
    if (drawEvery > 0 && (cost.changedScene || Time::FrameCount() % drawEvery == 0)) {
        const double processor = ProcessorMilliseconds();
        const Stopwatch drawing;
        cost.stats = Draw();
        cost.drawing = drawing.Milliseconds();
        cost.drawingProcessor = ProcessorMilliseconds() - processor;
    }
    frames.push_back(cost);
}
