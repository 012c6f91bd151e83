#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

/// The components that a system visits each frame, in the order of their creation. They join in `OnEnable` and
/// leave in `OnDisable`, also in the middle of a visit.
template <class T>
class Roster {
public:
    void Add(T& member) { _entries.insert(Position(member.Serial()), {member.Serial(), &member}); }

    void Remove(const T& member) {
        const auto found = Position(member.Serial());
        if (found != _entries.end() && found->member == &member) _entries.erase(found);
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0; i < _entries.size();) {
            const Entry current = _entries[i];
            visit(*current.member);
            const bool unmoved = i < _entries.size() && _entries[i].serial == current.serial;
            i = unmoved ? i + 1 : static_cast<std::size_t>(Position(current.serial + 1) - _entries.begin());
        }
    }

private:
    struct Entry {
        std::uint64_t serial;
        T* member;
    };

    auto Position(std::uint64_t serial) { return std::ranges::lower_bound(_entries, serial, {}, &Entry::serial); }

    std::vector<Entry> _entries;
};
