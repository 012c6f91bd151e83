#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

/// `analytics.jsonl` in the data folder: a line for each event. When it is full it becomes `analytics.old.jsonl`.
class EventJournal final : public Tracked {
public:
    static constexpr std::uintmax_t MostBytes = 1'000'000;

    explicit EventJournal(const std::filesystem::path& folder) : _path(folder / "analytics.jsonl") {}

    void RecordPublisherEvent(std::string_view event, int level, const std::optional<std::string>& text);
    void RecordSocialEvent(std::string_view event);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    void Append(const std::string& line);

    std::filesystem::path _path;
    bool _hasReportedFailure = false;
};
