/*
 * Writes each event as one JSON object on a line of its own. The record methods format the line
 * and `Append` writes it, opening and closing the file each time.
 */
#include "sdk/local/event_journal.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

std::string Quoted(std::string_view text) {
    // Dumping adds the quotes and escapes line breaks, so a text cannot split its line.
    return nlohmann::json(text).dump();
}

}  // namespace

void EventJournal::RecordPublisherEvent(std::string_view event, int level, const std::optional<std::string>& text) {
    Append(fmt::format(R"({{"backend": "publisher", "event": {}, "level": {}, "text": {}}})", Quoted(event), level,
                       text ? Quoted(*text) : "null"));
}

void EventJournal::RecordSocialEvent(std::string_view event) {
    Append(fmt::format(R"({{"backend": "social", "event": {}}})", Quoted(event)));
}

void EventJournal::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // A missing file sets `error` and skips this. At 999,950 bytes a line of 50 moves the file
    // aside.
    if (!error && size + line.size() >= MostBytes) {
        std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".old.jsonl"), error);
    }
    if (std::ofstream(_path, std::ios::app) << line << '\n' << std::flush) return;
    if (!std::exchange(_hasReportedFailure, true)) Log::Warning("Events cannot be written to " + _path.string());
}
