/*
 * Looks up a signal's subscriber list by type, here first and then in each parent in turn.
 */
#include "engine/injection/signal_bus.h"

#include <stdexcept>

void* SignalBus::Find(const std::type_info& signal) {
    if (const auto found = _lists.find(signal); found != _lists.end()) return found->second.get();
    if (_parent) return _parent->Find(signal);
    throw std::logic_error("The signal " + TypeName(signal) + " has not been declared");
}
