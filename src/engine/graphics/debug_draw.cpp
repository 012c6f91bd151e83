/*
 * Debug lines wait in one process-wide list, each with the time at which it ends, and both adding
 * and reading go through the accessor that drops the ended ones.
 */
#include "engine/graphics/debug_draw.h"

#include <cstdint>

#include "engine/core/process_state.h"
#include "engine/scene/time.h"

namespace {

struct TimedLine {
    DebugLine line;
    double until;
};

struct LineStore {
    std::vector<TimedLine> lines;
    std::uint64_t prunedInFrame = 0;
};

std::vector<TimedLine>& LivingLines() {
    auto& store = ProcessWide<LineStore>();
    const std::uint64_t frame = Time::FrameCount();
    // Pruned at a frame's first call only. A line of 0 seconds is already due when added, so
    // pruning again would lose it before it is read.
    if (store.prunedInFrame != frame) {
        store.prunedInFrame = frame;
        std::erase_if(store.lines, [now = Time::Elapsed()](const TimedLine& timed) { return timed.until <= now; });
    }
    return store.lines;
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    LivingLines().push_back({{from, to, color}, Time::Elapsed() + seconds});
}

std::vector<DebugLine> DebugDraw::PendingLines() {
    std::vector<DebugLine> lines;
    for (const TimedLine& timed : LivingLines()) lines.push_back(timed.line);
    return lines;
}
