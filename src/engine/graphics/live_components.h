#pragma once

#include "engine/core/process_state.h"
#include "engine/scene/roster.h"

/// The components of one kind that take part in the picture.
template <class T>
Roster<T>& Live() {
    return ProcessWide<Roster<T>>();
}
