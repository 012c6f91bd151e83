/*
 * Finds where files live and reads whole assets into memory. `ReadAsset` takes its root from the
 * process-wide `Folders`, so it needs a running application, while the other two lookups ask only
 * the file system.
 */
#include "engine/core/folders.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/data_node.h"
#include "engine/core/process_state.h"

const Folders& Folders::Current() {
    return ProcessWide<Folders>();
}

std::filesystem::path Folders::OfProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path NextFreePath(const std::filesystem::path& stem, std::string_view extension) {
    std::error_code reportedWhenWriting;
    for (int number = 1;; ++number) {
        std::filesystem::path path = fmt::format("{}-{}{}", stem.string(), number, extension);
        // A failed probe also counts as free, which ends the loop and leaves the error to whoever
        // writes there.
        if (!std::filesystem::exists(path, reportedWhenWriting)) return path;
    }
}

std::string ReadAsset(std::string_view path) {
    const std::filesystem::path& assets = Folders::Current().assets;
    std::error_code ignored;
    std::ifstream file(assets / path, std::ios::binary);
    // A directory may open as a stream, so the file's type is checked as well.
    if (!file || !std::filesystem::is_regular_file(assets / path, ignored)) {
        throw ContentError(fmt::format("{}: cannot be read from {}", path, assets.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}
