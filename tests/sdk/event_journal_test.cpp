/*
 * Checks that a full journal is moved aside and a new one begun.
 */
#include "sdk/local/event_journal.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

TEST(EventJournal, RollsOverWhenFull) {
    const TemporaryFolder folder;
    EventJournal journal(folder.Path());
    // Leaves 60 bytes: the first line takes 39 of them, and the second, 41 long, no longer fits in
    // the remaining 21.
    std::ofstream(journal.Path()) << std::string(EventJournal::MostBytes - 60, ' ');

    journal.RecordSocialEvent("Fits");
    journal.RecordSocialEvent("Spills");

    std::ifstream file(journal.Path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "{\"backend\": \"social\", \"event\": \"Spills\"}\n");
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "analytics.old.jsonl"), EventJournal::MostBytes);
}
