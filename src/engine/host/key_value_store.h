#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// A reason, in one line, why the application cannot start.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts and integers by key, kept in `preferences.db`. All flushes within one frame are stored as one transaction
/// when that frame ends, so a kill never leaves half an action behind. When the disk refuses, that is reported once,
/// the last good save stays as it is, and the values are stored as soon as it gives way.
class KeyValueStore {
public:
    /// Throws `StartError` when another game is using the folder, or when the file cannot be opened for any reason but
    /// damage. A damaged file is moved aside and reported.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    /// The running application's store.
    static KeyValueStore& Current();

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Stores what has been set: at the end of this frame, or at once outside a frame.
    void Flush();

    /// Whether this start made the file, because there was none or it had to be replaced.
    [[nodiscard]] bool IsNew() const;

    // The engine brackets each frame with these.
    void BeginFrame();
    void EndFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
