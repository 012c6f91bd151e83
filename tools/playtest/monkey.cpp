/*
 * Repeats one cycle until the simulated time is up: pick a target, make one gesture there through
 * the driver, then pause.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "playtest/driver.h"

int Monkey::Play(double seconds) {
    int gestures = 0;
    for (const double end = _driver.Seconds() + seconds; _driver.Seconds() < end; ++gestures) {
        const Vec2 target = PickTarget();
        const float choice = _random.Value();
        if (choice < 0.25f) {
            _driver.Drag(target, Anywhere(), _random.Range(0.05f, 0.8f));
        } else {
            // With draws spread evenly over 0 to 1, 45% of gestures are one tap, 10% two taps on
            // separate picks and 20% a double tap; each counts once.
            _driver.TapAt(target);
            // A second tap, on the same spot or on whatever else can be reached in that instant.
            if (choice > 0.7f) _driver.TapAt(choice > 0.8f ? target : PickTarget());
        }
        // Squaring favours short pauses: a draw of 0.5 waits 0.25 seconds.
        const float pause = _random.Value();
        _driver.Wait(std::min<double>(pause * pause, end - _driver.Seconds()));
    }
    return gestures;
}

Vec2 Monkey::Anywhere() {
    return {_random.Value(), _random.Value()};
}

Vec2 Monkey::PickTarget() {
    const auto buttons = Ui::ReachableButtons();
    if (buttons.empty() || _random.Value() < 0.15f) return Anywhere();
    return _driver.ToFraction(buttons[_random.Range(0, static_cast<int>(buttons.size()))].point);
}
