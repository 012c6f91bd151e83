/*
 * Records where an object has been and draws that path as a ribbon. UpdateAll adds and expires the
 * points of each live trail, and CollectAll turns them into pairs of edge points, called rungs, in
 * the draw list. The list's camera must be set before that, as the ribbon is turned towards it.
 */
#include "engine/graphics/trail_renderer.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/live_components.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float ShortestStep = 0.05f;

}  // namespace

void TrailRenderer::Clear() {
    _points.clear();
}

void TrailRenderer::UpdateAll() {
    Live<TrailRenderer>().ForEach([now = Time::Elapsed()](TrailRenderer& trail) { trail.Advance(now); });
}

void TrailRenderer::CollectAll(DrawList& list) {
    Live<TrailRenderer>().ForEach([&list](const TrailRenderer& trail) { trail.Collect(list); });
}

void TrailRenderer::OnEnable() {
    // Old points would otherwise be joined to the new place by a straight ribbon.
    Clear();
    Live<TrailRenderer>().Add(*this);
}

void TrailRenderer::OnDisable() {
    Live<TrailRenderer>().Remove(*this);
}

void TrailRenderer::Advance(double now) {
    const Vec3 position = Object().Position();
    if (_points.empty() || glm::distance(_points.back().position, position) >= ShortestStep) {
        _points.push_back({position, now});
    } else if (_points.size() == 1) {
        // While the object rests, its only point stays fresh, so the ribbon's age counts from when
        // it moves off.
        _points[0].time = now;
    }

    // Points go once their successor has expired too, which leaves at most one that is too old.
    const double oldest = now - std::max(time, 0.f);
    while (_points.size() > 1 && _points[1].time <= oldest) _points.erase(_points.begin());
    // The tail slides towards the next point instead of vanishing a step at a time.
    if (_points.size() > 1 && _points[0].time < oldest) {
        Point& tail = _points[0];
        // With `oldest` at 9.75, a tail from 9.70 and a next point from 9.80 give 0.5. The next
        // point is newer than `oldest`, so the divisor is above 0.
        const auto passed = static_cast<float>((oldest - tail.time) / (_points[1].time - tail.time));
        tail = {glm::mix(tail.position, _points[1].position, passed), oldest};
    }
}

void TrailRenderer::Collect(DrawList& list) const {
    const int count = static_cast<int>(_points.size());
    if (count < 2) return;
    float length = 0;
    for (int i = 1; i < count; ++i) length += glm::distance(_points[i - 1].position, _points[i].position);
    // `length` is a divisor below.
    if (length <= 0) return;

    // Names the first rung by the list's present size, so it must come before the rungs are added.
    list.ribbons.push_back({static_cast<int>(list.rungs.size()), count});
    float fromHead = length;
    Vec3 side = list.world.right;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = _points[i].position;
        const Vec3 before = _points[std::max(i - 1, 0)].position, after = _points[std::min(i + 1, count - 1)].position;
        fromHead -= glm::distance(before, position);
        const Vec3 across = Normalized(glm::cross(after - before, position - list.world.eye));
        // Seen end on, the path has no direction across and keeps the last side. Flipping stops
        // the ribbon from twisting where the path turns back.
        if (across != Vec3(0)) side = glm::dot(across, side) < 0 ? -across : across;

        // Runs from 1 at the oldest point to 0 at the head.
        const float t = fromHead / length;
        const Vec3 half = side * (Lerp(startWidth, endWidth, t) / 2);
        const Color color = Mix(startColor, endColor, endColorAt > 0 ? Clamp01(t / endColorAt) : 1);
        list.rungs.push_back({position - half, position + half, color});
    }
}
