/*
 * Puts a store of texts and integers, kept in an SQLite file, through restarts, kills, damaged
 * files, full disks and missing rights. A second store on an open folder is refused, so a scope or
 * a temporary closes one store before the next reads what it left. Steps that kill the process or
 * give up its rights run in the child process of EXPECT_EXIT, and the parent then inspects the
 * disk.
 */
#include "engine/host/key_value_store.h"

#include <csignal>
#include <fstream>
#include <iterator>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, this process can write to no file.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again in the destructor.
        const rlimit nothing{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes first: with the old handler back, a write over the limit could end the
        // process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // Runs before the constructor's body, so the signal is already ignored when the limit drops to
    // zero. A write then fails with an error instead of ending the process.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

class KeyValueStoreTest : public testing::Test {
protected:
    void SaveCoins(int coins) {
        KeyValueStore store(folder);
        store.SetInt("coins", coins);
        store.Flush();
    }

    Log::Capture log;
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "a save?";
    const fs::path file = folder / "preferences.db";
};

TEST_F(KeyValueStoreTest, KeepsTextsAndIntegersApartAcrossARestart) {
    // The length is given because a null byte follows the first five characters, where a plain
    // literal would end. The quote would close an SQL string if pasted into a statement.
    const std::string awkward("it's \0'); --", 12);
    {
        KeyValueStore store(folder);
        EXPECT_TRUE(store.IsNew());
        store.SetString("CaféCourts", awkward);
        store.SetString("digits", "12");
        store.SetInt("count", -3);
        store.Flush();
    }
    const KeyValueStore store(folder);
    EXPECT_FALSE(store.IsNew());
    EXPECT_EQ(store.GetString("CaféCourts"), awkward);
    EXPECT_EQ(store.GetInt("count"), -3);
    // Digits kept as text are not converted: the lookup falls back to 7.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_FALSE(store.Has("absent"));
}

TEST_F(KeyValueStoreTest, AFileWithJustTheTableIsASave) {
    fs::create_directories(folder);
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES ('coins', 5)");
    const KeyValueStore store(folder);
    EXPECT_FALSE(store.IsNew());
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// Frame 1 ends with both values at 1. In frame 2, paid is already flushed as 2 when the kill
// comes, but EndFrame is not reached, so both must read 1: a flush inside a frame does not commit
// it.
TEST_F(KeyValueStoreTest, AKillLeavesWholeFramesOnly) {
    const auto dieInTheSecondFrame = [this] {
        KeyValueStore store(folder);
        for (const int frame : {1, 2}) {
            store.BeginFrame();
            store.SetInt("paid", frame);
            store.Flush();
            if (frame == 2) raise(SIGKILL);
            store.SetInt("received", frame);
            store.Flush();
            store.EndFrame();
        }
    };
    EXPECT_EXIT(dieInTheSecondFrame(), testing::KilledBySignal(SIGKILL), "");
    const KeyValueStore store(folder);
    EXPECT_EQ(store.GetInt("paid"), 1);
    EXPECT_EQ(store.GetInt("received"), 1);
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsKeptUnderItsOwnName) {
    SaveCoins(5);
    const std::string sound = Contents(file);
    std::string withoutTables = sound;
    withoutTables[104] = 0;  // How many entries the list of tables has.
    // The last two cases need a file longer than 4096 bytes, as the unsigned subtraction would
    // wrap below that. One overwrites all after the first 4096 bytes, the other cuts off the final
    // 4096.
    const std::string damaged[] = {withoutTables, "not a database, but somebody's notes",
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xee'),
                                   sound.substr(0, sound.size() - 4096)};
    int number = 0;
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_TRUE(KeyValueStore(folder).IsNew());
        // The number rises here, so the first file must have moved to preferences.damaged-1.db.
        // Warnings add up over the loop, one for each damaged file.
        EXPECT_TRUE(Contents(folder / ("preferences.damaged-" + std::to_string(++number) + ".db")) == bytes) << number;
        EXPECT_EQ(log.warnings.size(), number);
        SaveCoins(number);
        EXPECT_EQ(KeyValueStore(folder).GetInt("coins"), number);
    }
}

TEST_F(KeyValueStoreTest, ASaveThatCannotBeOpenedForAnyReasonButDamageRefusesTheStartAndStaysAsItIs) {
    // A single entry in the folder shows that nothing was set aside or created next to the save.
    const auto expectRefusedAndLeft = [this](const char* what, auto isAsItWas) {
        EXPECT_THROW(KeyValueStore{folder}, StartError) << what;
        EXPECT_TRUE(isAsItWas()) << what;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << what;
    };
    fs::create_directories(file / "notes");
    expectRefusedAndLeft("a folder", [this] { return fs::is_directory(file / "notes"); });
    fs::remove_all(file);
    fs::create_symlink(file.filename(), file);
    expectRefusedAndLeft("a link to itself", [this] { return fs::is_symlink(file); });
    fs::remove(file);

    SaveCoins(5);
    const std::string sound = Contents(file);
    using enum fs::perms;
    fs::permissions(temporary.Path(), group_exec | others_exec, fs::perm_options::add);
    fs::permissions(folder, owner_all | group_exec | others_exec);
    fs::permissions(file, none);
    const auto openWithoutRights = [this] {
        constexpr uid_t Nobody = 65534;
        // Root ignores file permissions, so the child becomes an ordinary user first. If that
        // fails it exits with 0, which fails the test.
        if (geteuid() == 0 && setuid(Nobody) != 0) _exit(0);
        try {
            const KeyValueStore store(folder);
        } catch (const StartError& error) {
            fmt::print(stderr, "{}", error.what());
            _exit(1);
        }
        _exit(0);
    };
    EXPECT_EXIT(openWithoutRights(), ExitedWithCode(1), "cannot be opened \\(Permission denied\\)");
    fs::permissions(file, owner_read | owner_write);
    EXPECT_EQ(Contents(file), sound);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(KeyValueStoreTest, ASecondGameIsRefused) {
    const KeyValueStore first(folder);
    EXPECT_THROW(KeyValueStore{folder}, StartError);
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndSavedToWhenItGivesWay) {
    SaveCoins(5);
    {
        KeyValueStore store(folder);
        {
            const FullDisk full;
            for (const int coins : {6, 7}) {
                store.SetInt("coins", coins);
                store.Flush();
            }
        }
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cannot save")));
        // Nothing is set or flushed after the limit is lifted, so the store itself has to remember
        // the unsaved 7 and write it.
        for (int frame = 0; frame < 600; ++frame) {
            store.BeginFrame();
            store.EndFrame();
        }
    }
    {
        // The disk is full from opening to closing, so 8 is lost, but the 7 must stay in place.
        const FullDisk full;
        SaveCoins(8);
    }
    EXPECT_EQ(KeyValueStore(folder).GetInt("coins"), 7);
}

TEST_F(KeyValueStoreTest, AReadOnlyFolderIsStillRead) {
    SaveCoins(5);
    using enum fs::perms;
    fs::permissions(temporary.Path(), group_exec | others_exec, fs::perm_options::add);
    fs::permissions(file, owner_read | group_read | others_read);
    fs::permissions(folder, owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
    const auto playWithoutRights = [this] {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && setuid(Nobody) != 0) _exit(0);
        KeyValueStore store(folder);
        store.SetInt("coins", store.GetInt("coins") + 1);
        store.Flush();
        // The exit code carries two results: one warning was given, and 5 + 1 = 6 can be read from
        // memory though the file keeps its 5.
        _exit(log.warnings.size() == 1 ? store.GetInt("coins") : 0);
    };
    EXPECT_EXIT(playWithoutRights(), ExitedWithCode(6), "");
    fs::permissions(folder, owner_all);
    EXPECT_EQ(KeyValueStore(folder).GetInt("coins"), 5);
}

}  // namespace
