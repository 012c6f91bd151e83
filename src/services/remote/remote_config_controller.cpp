/*
 * Hands each typed question to the analytics SDK, with the caller's default, and adds only the
 * splitting of lists. Inject must run first, since every getter goes through _analyticsSdk.
 */
#include "services/remote/remote_config_controller.h"

#include "engine/injection/injector.h"
#include "sdk/i_analytics_sdk.h"

void RemoteConfigController::Inject(Injector& inject) {
    inject(_analyticsSdk);
}

bool RemoteConfigController::GetBool(std::string_view key, bool defaultValue) const {
    return _analyticsSdk->RemoteBool(key, defaultValue);
}

float RemoteConfigController::GetFloat(std::string_view key, float defaultValue) const {
    return _analyticsSdk->RemoteFloat(key, defaultValue);
}

std::string RemoteConfigController::GetString(std::string_view key, std::string_view defaultValue) const {
    return _analyticsSdk->RemoteText(key, defaultValue);
}

std::vector<std::string> RemoteConfigController::GetList(std::string_view key, std::string_view defaultValue) const {
    // Starting with one part means that the result is never empty: "4,,9" gives "4", an empty part
    // and "9", and a trailing comma adds an empty part.
    std::vector<std::string> parts(1);
    for (const char letter : GetString(key, defaultValue)) {
        if (letter == ',') {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

int RemoteConfigController::GetInt(std::string_view key, int defaultValue) const {
    return _analyticsSdk->RemoteInt(key, defaultValue);
}
