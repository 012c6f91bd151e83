/*
 * Keeps type-erased resources in one process-wide table, by type and then by path, so a path can
 * hold one resource of each type. Lookups use the exact type given when storing, which the casts
 * in the header rely on.
 */
#include "engine/scene/resources.h"

#include <map>
#include <unordered_map>

#include "engine/core/process_state.h"

namespace {

struct Shelves {
    std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> byType;
};

}  // namespace

void Resources::Store(std::type_index type, std::string path, Erased resource) {
    // A second resource at the same path replaces the first, which lives on while someone still
    // shares it.
    ProcessWide<Shelves>().byType[type][std::move(path)] = std::move(resource);
}

Resources::Erased Resources::Find(std::type_index type, std::string_view path) {
    const auto& byType = ProcessWide<Shelves>().byType;
    const auto shelf = byType.find(type);
    if (shelf == byType.end()) return nullptr;
    const auto found = shelf->second.find(path);
    return found == shelf->second.end() ? nullptr : found->second;
}

std::vector<Resources::Erased> Resources::FindUnder(std::type_index type, std::string_view folder) {
    const auto& byType = ProcessWide<Shelves>().byType;
    const auto shelf = byType.find(type);
    if (shelf == byType.end()) return {};
    // The slash keeps neighbours out: "a" finds "a/b" but not "ab/c".
    const std::string prefix = std::string(folder) + '/';
    std::vector<Erased> found;
    for (const auto& [path, resource] : shelf->second) {
        if (path.starts_with(prefix)) found.push_back(resource);
    }
    return found;
}
