#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

/// What `services.json` in the data folder tells the local providers, in place of a server.
struct LocalSettings {
    std::map<std::string, std::string, std::less<>> remoteValues;
    std::optional<std::string> advertisingId;
    bool adsAvailable = true;

    /// The file is optional. A malformed one is reported and counts as absent.
    static LocalSettings Load(const std::filesystem::path& folder);
};
