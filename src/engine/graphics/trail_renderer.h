#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

struct DrawList;

/// A ribbon behind its object, facing the camera. It starts afresh whenever it is enabled.
class TrailRenderer final : public Component {
public:
    /// Seconds that a point of the ribbon lasts.
    float time = 0.25f;
    float startWidth = 0.4f;
    float endWidth = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// The fraction of its length at which the ribbon has reached `endColor`.
    float endColorAt = 1;

    void Clear();

    /// The engine's step.
    static void UpdateAll();
    static void CollectAll(DrawList& list);

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(double now);
    void Collect(DrawList& list) const;

    /// Oldest first.
    std::vector<Point> _points;
};
