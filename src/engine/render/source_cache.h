#pragma once

#include <memory>
#include <unordered_map>

/// What has been made from shared sources, kept for as long as each source lives.
template <class Source, class Made>
class SourceCache {
public:
    /// `arguments` construct the entry when there is none.
    template <class... Arguments>
    Made& Get(const std::shared_ptr<const Source>& source, const Arguments&... arguments) {
        auto found = _entries.find(source.get());
        // A new source may have been given the address of one that is gone.
        if (found != _entries.end() && !found->second.source.expired()) return found->second.made;
        if (found != _entries.end()) _entries.erase(found);
        return _entries.try_emplace(source.get(), source, arguments...).first->second.made;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

    void Clear() { _entries.clear(); }

private:
    struct Entry {
        template <class... Arguments>
        explicit Entry(const std::shared_ptr<const Source>& from, const Arguments&... arguments)
            : source(from), made(arguments...) {}

        std::weak_ptr<const Source> source;
        Made made;
    };

    std::unordered_map<const Source*, Entry> _entries;
};
