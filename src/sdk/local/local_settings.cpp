/*
 * Reads `services.json` and accepts it as a whole or not at all. `Parse` checks the entries it
 * knows through `Require`, and the first broken rule throws its text, which `Load` logs before it
 * returns the defaults. Unknown entries are ignored.
 */
#include "sdk/local/local_settings.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

using Json = nlohmann::json;

void Require(bool condition, const std::string& rule) {
    if (!condition) throw std::runtime_error(rule);
}

LocalSettings Parse(const Json& root) {
    Require(root.is_object(), "it must hold one JSON object");
    LocalSettings settings;
    if (const auto values = root.find("remoteValues"); values != root.end()) {
        Require(values->is_object(), "remoteValues must be an object");
        for (const auto& [key, value] : values->items()) {
            // Numbers and booleans must be quoted as well: "12" is accepted, and a bare 12 rejects
            // the file.
            Require(value.is_string(), "the remote value " + Json(key).dump() + " must be a text");
            settings.remoteValues.emplace(key, value.get<std::string>());
        }
    }
    if (const auto id = root.find("advertisingId"); id != root.end()) {
        Require(id->is_string(), "advertisingId must be a text");
        settings.advertisingId = id->get<std::string>();
    }
    if (const auto available = root.find("adsAvailable"); available != root.end()) {
        Require(available->is_boolean(), "adsAvailable must be true or false");
        settings.adsAvailable = available->get<bool>();
    }
    return settings;
}

}  // namespace

LocalSettings LocalSettings::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "services.json";
    std::ifstream file(path);
    if (!file) return {};
    try {
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object, so the first rule in `Parse` rejects it.
        return Parse(Json::parse(file, nullptr, false));
    } catch (const std::exception& error) {
        Log::Warning(path.string() + " is ignored: " + error.what());
        return {};
    }
}
