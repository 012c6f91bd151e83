/*
 * Holds one object for each type asked for: `_byIndex` finds it by the type's number, `_byAge`
 * owns it in order of adoption. An object whose constructor asks for another is adopted after that
 * one, and so is destroyed before it.
 */
#include "engine/core/process_state.h"

#include <algorithm>
#include <stdexcept>

namespace {
ProcessState* current = nullptr;
}

ProcessState::ProcessState() {
    if (current) throw std::logic_error("Only one application can run at a time");
    current = this;
}

ProcessState::~ProcessState() {
    while (!_byAge.empty()) {
        // Forgotten before it is destroyed: should a destructor ask for it, it gets a new one.
        const std::shared_ptr<void> youngest = std::move(_byAge.back());
        _byAge.pop_back();
        std::ranges::replace(_byIndex, youngest.get(), nullptr);
    }
    // Cleared only after the loop, so that destructors can still reach `Current`.
    current = nullptr;
}

ProcessState& ProcessState::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

std::size_t ProcessState::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

void ProcessState::Adopt(std::size_t index, std::shared_ptr<void> value) {
    // Types are numbered across the whole process, so `index` may lie past the end; slots skipped
    // here stay null until their type is asked for.
    _byIndex.resize(std::max(_byIndex.size(), index + 1));
    _byIndex[index] = value.get();
    _byAge.push_back(std::move(value));
}
