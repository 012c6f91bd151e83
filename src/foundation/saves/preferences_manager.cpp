#include "foundation/saves/preferences_manager.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/host/key_value_store.h"
#include "foundation/saves/preferences_format.h"

namespace Tamvel::Game {
namespace {

/// Keeps a copy of a damaged record beside any earlier ones, and says where.
std::string KeepCopy(const std::string& text) {
    const std::filesystem::path path = NextFreePath(Folders::Current().data / "damaged-record", ".txt");
    if (std::ofstream(path, std::ios::binary) << text << std::flush) return path.string();

    // The store takes this in the same transaction as the record that replaces it.
    const std::string key = fmt::format("Damaged{}", PreferencesManager::StoreKey);
    KeyValueStore::Current().SetString(key, text);
    return "the save, under " + key;
}

PreferencesData LoadRecord() {
    constexpr std::string_view Key = PreferencesManager::StoreKey;
    const KeyValueStore& store = KeyValueStore::Current();
    if (!store.Has(Key)) return {};

    // A number in the record's place is damage too.
    const std::string text = store.GetString(Key, std::to_string(store.GetInt(Key)));
    const ParsedPreferences parsed = ParsePreferences(text);
    if (!parsed.isRecord) {
        Log::Warning("The saved record cannot be read, so the game starts anew. A copy is in " + KeepCopy(text));
    } else if (!parsed.refusedMembers.empty()) {
        Log::Warning(fmt::format("The saved record has no usable {}; the rest is kept. A copy is in {}",
                                 fmt::join(parsed.refusedMembers, ", "), KeepCopy(text)));
    }
    return parsed.data;
}

}  // namespace

PreferencesManager::PreferencesManager() {
    _data = LoadRecord();
    Save();
}

void PreferencesManager::Save() {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetString(StoreKey, FormatPreferences(_data));
    store.Flush();
}

void PreferencesManager::Reset() {
    _data = {};
    Save();
}

}  // namespace Tamvel::Game
