/*
 * Hands out the slot and generation by which a `Handle` recognises its target. Slots are reused,
 * but each death moves the slot's generation on, so handles to the former owner do not match the
 * next.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

constinit std::vector<std::uint32_t> Handle::_generations;

Tracked::Tracked() {
    auto& generations = Handle::_generations;
    if (freeSlots.empty()) {
        if (generations.empty()) generations.push_back(0);  // Slot 0 means "nothing".
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    _handle._slot = freeSlots.back();
    _handle._generation = generations[_handle._slot];
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // Runs after the derived destructors, during which handles still count as alive. A handle with
    // generation 1 stops matching once its slot stands at 2.
    ++Handle::_generations[_handle._slot];
    freeSlots.push_back(_handle._slot);
}

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    throw std::logic_error(fmt::format("{} was used {}", TypeName(pointerType),
                                       wasSet ? "after its target was destroyed" : "without having been set"));
}
