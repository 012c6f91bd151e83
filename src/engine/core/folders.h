#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where the running application keeps its files.
struct Folders {
    /// Levels, tables, sprites and shaders.
    std::filesystem::path assets;
    /// The player's own: the save and the logs of the local services.
    std::filesystem::path data;

    static const Folders& Current();

    /// The folder of the running program, which holds the default `assets` and `fonts`.
    static std::filesystem::path OfProgram();
};

/// The first of `<stem>-1<extension>`, `<stem>-2<extension>` and so on that does not exist yet.
std::filesystem::path NextFreePath(const std::filesystem::path& stem, std::string_view extension);

/// The whole of a file under the assets folder; throws `ContentError` when it cannot be read.
std::string ReadAsset(std::string_view path);
