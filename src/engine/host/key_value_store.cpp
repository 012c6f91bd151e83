/*
 * Keeps all values in memory and writes the changed ones to an SQLite file. The constructor locks
 * the folder, reads the file and then opens it for writing. After that, Set marks changed keys in
 * unsaved, and Commit writes them in one transaction. Flush commits at once outside a frame;
 * inside one it leaves flushAsked for EndFrame. A failed commit closes the database but keeps
 * unsaved, so a later one connects again and writes the same keys.
 */
#include "engine/host/key_value_store.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr int FramesBetweenRetries = 120;

[[noreturn]] void RefuseFolderInUse(const fs::path& folder) {
    throw StartError(fmt::format("the save in {} is in use by another running game", folder.string()));
}

/// Keeps other games out of a folder. Unlike SQLite's own lock, it also holds where nothing can be written.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code reportedWhenSaving;
        // A folder that cannot be made does not stop the start: Connect tries again, and Commit
        // catches what that throws.
        fs::create_directories(folder, reportedWhenSaving);
        // O_CLOEXEC keeps a child program from inheriting the descriptor, and the lock with it.
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Only EWOULDBLOCK means that someone else holds the lock; after any other failure the
        // start goes on.
        if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when the constructor throws, so the descriptor has to be
            // closed here.
            close(_descriptor);
            RefuseFolderInUse(folder);
        }
    }
    ~FolderLock() {
        if (_descriptor >= 0) close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

/// Whether SQLite finds fault with what the file holds: damage, no database, or a table that cannot be the save.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is what a preferences table without the expected columns gives.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
           code == SQLITE_MISMATCH;
}

/// The system's words for why the file cannot be read, which say more than SQLite's; empty when it can be.
std::string WhyUnreadable(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    char byte = 0;
    // A file can open and still fail to read, hence the one byte. An empty file gives 0 and counts
    // as readable.
    const bool readable = descriptor >= 0 && read(descriptor, &byte, 1) >= 0;
    // Taken before close, which may change errno.
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
    return readable ? std::string() : error.message();
}

// SQLite normally copies the write-ahead log into the main file when its last connection closes.
// The setting is a negative one, so "on" is passed as 0.
void SetCheckpointOnClose(SQLite::Database& database, bool on) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

// Each byte of the path is escaped, so a ? or # in it cannot end it early: "a?" becomes
// "file:%61%3F", and only then comes the query.
std::string UriOf(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const unsigned char letter : file.string()) uri += fmt::format("%{:02X}", letter);
    return fmt::format("{}?{}", uri, query);
}

void CheckIntegrity(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        // Thrown with SQLITE_CORRUPT so that IsDamage recognises it.
        throw SQLite::Exception("its integrity check failed", SQLITE_CORRUPT);
    }
}

Values ReadValues(SQLite::Database& database) {
    Values values;
    SQLite::Statement rows(database, "SELECT key, value FROM preferences WHERE value IS NOT NULL");
    while (rows.executeStep()) {
        const SQLite::Column column = rows.getColumn(1);
        Value& value = values[rows.getColumn(0).getString()];
        if (column.isInteger()) {
            // Integers beyond the range of int are clamped: 3000000000 is read as 2147483647.
            value = static_cast<int>(std::clamp<std::int64_t>(column.getInt64(), INT_MIN, INT_MAX));
        } else {
            value = column.getString();
        }
    }
    return values;
}

}  // namespace

struct KeyValueStore::Impl {
    explicit Impl(const fs::path& dataFolder) : folder(dataFolder), file(folder / "preferences.db"), lock(folder) {}

    // On return, either the values are loaded, or there was no save and isNew stays true, or
    // damage tells Connect to move the file aside. Every other outcome is a StartError.
    void Load() {
        std::error_code unreachable;
        const fs::file_status status = fs::status(file, unreachable);
        // Tested before the error code, which a missing file can set as well.
        if (status.type() == fs::file_type::not_found) return;
        if (unreachable) RefuseUnopened(unreachable.message());
        if (fs::is_directory(status)) RefuseUnopened("it is a folder");
        if (!fs::is_regular_file(status)) RefuseUnopened("it is no ordinary file");
        // Where the disk takes no writes the save is still read: with its log if that can be had, or else without.
        std::string reason;
        for (const char* access : {"mode=rw", "mode=ro&vfs=unix-none", "immutable=1"}) {
            try {
                return LoadWith(access);
            } catch (const SQLite::Exception& error) {
                // Someone else's lock must end the loop, because the next ways of opening take no
                // locks and would read past it.
                if (error.getErrorCode() == SQLITE_BUSY) RefuseFolderInUse(folder);
                if (IsDamage(error)) {
                    damage = error.what();
                    return;
                }
                // The first reason is kept, as it comes from the ordinary way of opening.
                if (reason.empty()) reason = error.what();
            }
        }
        // The save may well be sound, and only the disk or its rights in the way: a fresh start would bury it.
        const std::string unreadable = WhyUnreadable(file);
        RefuseUnopened(unreadable.empty() ? reason : unreadable);
    }

    [[noreturn]] void RefuseUnopened(const std::string& reason) const {
        throw StartError(
            fmt::format("the save {} cannot be opened ({}), so it is left as it is", file.string(), reason));
    }

    void LoadWith(const char* access) {
        SQLite::Database source(UriOf(file, access), SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
        // Looking at a damaged file must not change it.
        SetCheckpointOnClose(source, false);
        // Set before the first read, so that SQLite keeps the index of the log in its own memory
        // and needs no -shm file.
        source.exec("PRAGMA locking_mode = EXCLUSIVE");
        // First, since damage can make a save look like an empty file.
        CheckIntegrity(source);
        // A database without the table counts as new; Connect will add the table.
        if (!source.tableExists("preferences")) return;
        values = ReadValues(source);
        isNew = false;
    }

    void MoveDamagedFileAside() {
        const fs::path aside = NextFreePath(folder / "preferences.damaged", ".db");
        // The main file goes last. If a rename throws, damage is still set, and the next Connect
        // moves what is left.
        for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
            const fs::path part = file.string() + suffix;
            if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
        }
        Log::Warning(fmt::format("The save is damaged ({}); it was moved to {}", damage, aside.string()));
        damage.clear();
        // The next file starts empty, so every value in memory has to be written, not just the
        // changed ones.
        for (const auto& [key, value] : values) unsaved.insert(key);
    }

    void Connect() {
        if (!damage.empty()) MoveDamagedFileAside();
        fs::create_directories(folder);
        // Assigned before the statements below run; if they throw, Fail closes it again, and the
        // next Commit starts from Connect.
        database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database->exec(
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    }

    void WriteUnsaved() {
        SQLite::Transaction transaction(*database);
        SQLite::Statement write(*database, "INSERT OR REPLACE INTO preferences(key, value) VALUES (?, ?)");
        for (const std::string& key : unsaved) {
            write.bind(1, key);
            // Keys are never removed from values, so at() finds each unsaved one.
            std::visit([&write](const auto& value) { write.bind(2, value); }, values.at(key));
            write.exec();
            // A statement must be reset before it can be bound again.
            write.reset();
        }
        transaction.commit();
        // Reached only after the commit. If anything throws earlier, the transaction rolls back
        // and the keys stay marked.
        unsaved.clear();
    }

    void Commit() {
        // Cleared before trying, so a failed flush is repeated by the countdown in EndFrame and
        // not on every frame.
        flushAsked = false;
        try {
            if (!database) Connect();
            if (!unsaved.empty()) WriteUnsaved();
            if (failing) Log::Info("The game is being saved again");
            failing = false;
        } catch (const SQLite::Exception& error) {
            // Damage met while writing makes the next Connect move the file aside and fill a new
            // one from memory.
            if (IsDamage(error)) damage = error.what();
            Fail(error.what());
        } catch (const fs::filesystem_error& error) {
            Fail(error.code().message());
        }
    }

    void Fail(const std::string& reason) {
        // Closing without a checkpoint leaves the main file as it was, with the log beside it.
        if (database) SetCheckpointOnClose(*database, false);
        database.reset();
        if (!failing) Log::Warning(fmt::format("Cannot save to {} ({}); playing on", file.string(), reason));
        failing = true;
        framesUntilRetry = FramesBetweenRetries;
    }

    void Set(std::string_view key, Value value) {
        // A new entry starts as the integer 0, so added has to be looked at too: setting 0 under a
        // new key is still a change.
        const auto [entry, added] = values.try_emplace(std::string(key));
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        unsaved.insert(entry->first);
    }

    // A value of the other type counts as missing: GetInt on a key that holds a text gives the
    // fallback, although Has is true.
    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    fs::path folder, file;
    // Declared before database, so the folder is given up only after the database has been closed.
    FolderLock lock;
    std::unique_ptr<SQLite::Database> database;
    Values values;
    std::set<std::string> unsaved;
    /// Why the file must be moved aside before anything is written; empty while it is sound.
    std::string damage;
    bool isNew = true;
    bool inFrame = false;
    bool flushAsked = false;
    bool failing = false;
    int framesUntilRetry = 0;
};

KeyValueStore::KeyValueStore(const fs::path& folder) : _impl(std::make_unique<Impl>(folder)) {
    _impl->Load();
    // Even with nothing to write, this opens the file for writing and moves a damaged one aside.
    // It has to follow Load, since Connect creates the very file that Load looks for.
    _impl->Commit();
}

// Defined here, where Impl is complete. Values set but not flushed are not written.
KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::Current() {
    return Application::Current().Store();
}

bool KeyValueStore::Has(std::string_view key) const {
    return _impl->values.contains(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = _impl->Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const int* number = _impl->Find<int>(key);
    return number ? *number : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    _impl->Set(key, std::move(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    _impl->Set(key, value);
}

void KeyValueStore::Flush() {
    _impl->flushAsked = true;
    if (!_impl->inFrame) _impl->Commit();
}

bool KeyValueStore::IsNew() const {
    return _impl->isNew;
}

void KeyValueStore::BeginFrame() {
    _impl->inFrame = true;
}

void KeyValueStore::EndFrame() {
    _impl->inFrame = false;
    // The countdown runs only while saving fails and no flush is asked for; a flush tries again at
    // once.
    if (_impl->flushAsked || (_impl->failing && --_impl->framesUntilRetry <= 0)) _impl->Commit();
}
