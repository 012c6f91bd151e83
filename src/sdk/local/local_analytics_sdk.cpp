/*
 * Answers the analytics interface from local data. Level events go to the journal under a fixed
 * name each. Remote values are looked up as text, which the number and boolean getters then parse,
 * giving the fallback when it does not fit. The advertising id is settled in the constructor, but
 * the journal comes with `Inject`, which must precede level events and the privacy screen.
 */
#include "sdk/local/local_analytics_sdk.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/host/key_value_store.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "sdk/local/event_journal.h"

namespace {

/// Made up on the first start, and the same ever after.
std::string StoredAdvertisingId() {
    constexpr std::string_view Key = "AdvertisingId";
    KeyValueStore& store = KeyValueStore::Current();
    if (!store.Has(Key)) {
        RandomGenerator random = Random::Fresh();
        std::string id;
        // Each group is padded to at least eight hex digits, and a dash goes before all but the
        // first.
        for (int group = 0; group < 4; ++group) id += fmt::format("{}{:08x}", group > 0 ? "-" : "", random.Next());
        store.SetString(Key, id);
        // Flushed at once, because an id that was lost would be replaced by a different one on the
        // next start.
        store.Flush();
    }
    return store.GetString(Key);
}

// The whole text must be a number that fits the type. For an int, "12" gives 12, but "12px" and
// "12.5" stop short of the end and give the fallback. `from_chars` also reads "inf" and "nan" as
// floats, which `isfinite` turns down.
template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last && std::isfinite(number) ? number : fallback;
}

}  // namespace

// `_advertisingId` reads the member `_settings`, so that must stay declared before it. The
// argument of `value_or` is evaluated in either case, so the key-value store must be ready even
// when the settings name an id.
LocalAnalyticsSdk::LocalAnalyticsSdk(SdkScreens screens, LocalSettings settings)
    : _screens(std::move(screens)),
      _settings(std::move(settings)),
      _advertisingId(_settings.advertisingId.value_or(StoredAdvertisingId())) {}

void LocalAnalyticsSdk::Inject(Injector& inject) {
    inject(_journal);
}

void LocalAnalyticsSdk::LevelStarted(int level, const std::optional<std::string>& text) {
    _journal->RecordPublisherEvent("started", level, text);
}

void LocalAnalyticsSdk::LevelCompleted(int level, const std::optional<std::string>& text) {
    _journal->RecordPublisherEvent("completed", level, text);
}

void LocalAnalyticsSdk::LevelFailed(int level, const std::optional<std::string>& text) {
    _journal->RecordPublisherEvent("failed", level, text);
}

std::string LocalAnalyticsSdk::RemoteText(std::string_view key, std::string_view fallback) const {
    const auto found = _settings.remoteValues.find(key);
    return found != _settings.remoteValues.end() ? found->second : std::string(fallback);
}

int LocalAnalyticsSdk::RemoteInt(std::string_view key, int fallback) const {
    return ParseOr(RemoteText(key, ""), fallback);
}

float LocalAnalyticsSdk::RemoteFloat(std::string_view key, float fallback) const {
    return ParseOr(RemoteText(key, ""), fallback);
}

bool LocalAnalyticsSdk::RemoteBool(std::string_view key, bool fallback) const {
    const std::string text = RemoteText(key, "");
    // Just these two lowercase words count: "TRUE" or "1" gives the fallback.
    return text == "true" || (text != "false" && fallback);
}

bool LocalAnalyticsSdk::IsFirstOpen() const {
    return KeyValueStore::Current().IsNew();
}

void LocalAnalyticsSdk::ShowPrivacyScreen() {
    if (_privacyScreen) return;
    // The journal's path may be relative, and the player needs the full folder.
    const PrivacyFacts facts{.dataFolder = std::filesystem::absolute(_journal->Path()).parent_path().string(),
                             .advertisingId = _advertisingId};
    _privacyScreen = ShowOverScenes("Privacy", [&](SceneObject& root) {
        _screens.buildPrivacyScreen(root, facts).onClick.Add(&root, [&root] { root.Destroy(); });
    });
}
