// Settings: the platform key-value store for the values the game keeps between launches.
//
// Values are 32-bit ints, floats and strings under string keys. A key is any UTF-8 text (empty, quotes,
// control characters, any length); keys and values are data only and never become paths. Each key holds
// one value of one type: a read that asks for another type gets the caller's default, exactly as for a
// missing key (getInt on a float key returns the default), and a write of another type replaces it.
// Keys or string values that are not valid UTF-8 cannot be written to the file; such a write is refused
// and reported.
//
// Writes are visible to reads at once. They reach the disk on save(), or on every write when auto-save
// is on; auto-save is off by default, since the game's persisted values call save() themselves.
//
// The store lives in one JSON file. save() is atomic: it writes a new temporary file in the same folder,
// flushes and fsyncs it, renames it over the old file and fsyncs the folder, so a crash or a failed save
// leaves the previous file whole. Floats come back bit for bit, NaN and infinities included. Saving a
// store with no change since its last successful save does not touch the disk.
//
// With setWriteInBackground(true) save() does not wait for the disk: it copies the values for a writer
// thread of the store and returns. The thread writes the latest copy atomically as above; requests that
// arrive while it writes are coalesced into one next write. flush() waits until everything requested is
// on disk. A background write that fails is reported, and returned, by the next save() or flush(), and
// the values count as unsaved again. The destructor flushes.
//
// On load a missing file is a first launch. A corrupt file (not JSON, nested deeper than the content
// loader's kMaxContentDepth, not of this format), or one larger than kMaxFileBytes, is moved aside to
// "<file>.corrupt-<n>" (never over an earlier one), reported, and the store starts empty. In a file that
// is otherwise sound, a value that does not fit its section (a string among the ints, an int beyond 32
// bits, a key in two sections) is dropped with one report line naming its key, and every other key is
// kept. A file that exists but cannot be read (no permission, a folder in its place) is reported and left
// where it is: the store runs on defaults and refuses every save, so it never overwrites what it could
// not read. A top-level section this version does not know (as a newer version may write) is kept as it
// was and written back by every save (deleteAll() clears only the values this version reads).
// Temporary files left by an interrupted save are removed.
//
// Problems are reported through the store's error reporter (the engine log, as errors, by default); failed
// saves also return the reason. A failed or refused save is reported once: later failures are not reported
// again until a save succeeds. The process-wide save failure listener hears of each failure that is
// reported, so the game can tell the player. A store is not thread-safe: use it from the main loop's
// thread (its writer thread never calls the reporter or touches the values the store reads).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct SaveResult {
    bool ok = true;
    std::string error;  // why the save failed; empty when ok
};

class Settings {
  public:
    using ErrorReporter = std::function<void(std::string)>;
    using SaveFailureListener = std::function<void(const std::string& reason)>;

    // A file bigger than this is not read: the largest content file fits many times over.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // A top-level section of the file that this version does not read, kept to be written back.
    struct KeptSection {
        std::string name;
        std::string json;  // the section's value as JSON text
    };

    // Opens the store kept in `file` and loads it. Load problems go to `reporter` (stderr when empty).
    explicit Settings(std::filesystem::path file, ErrorReporter reporter = {});
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The process-wide store. Made on first use from dataFolder() / "settings.json" unless one was set.
    static Settings& instance();
    // Makes `store` the process-wide one and hands back the previous one (null if none was made yet).
    // A null `store` means the next instance() opens the file in dataFolder() afresh.
    static std::unique_ptr<Settings> setInstance(std::unique_ptr<Settings> store);

    // Puts `store` in place as the process-wide store for its lifetime, then restores the previous one.
    class ScopedInstance {
      public:
        explicit ScopedInstance(std::unique_ptr<Settings> store);
        ~ScopedInstance();
        ScopedInstance(const ScopedInstance&) = delete;
        ScopedInstance& operator=(const ScopedInstance&) = delete;

      private:
        std::unique_ptr<Settings> previous_;
    };

    void setInt(std::string_view key, std::int32_t value);
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setFloat(std::string_view key, float value);
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    void setString(std::string_view key, std::string_view value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::size_t keyCount() const { return values_.size(); }

    // Writes the store to its file atomically. A failure is also reported; the old file stays as it was.
    // In the background mode it hands a copy to the writer thread instead (see above).
    SaveResult save();

    // Turning it on starts the writer thread; turning it off flushes and stops it.
    void setWriteInBackground(bool on);
    bool writesInBackground() const { return writer_ != nullptr; }
    // Saves and waits until the writes requested so far have ended. Without the background mode this is
    // save(). The result is that of the last write.
    SaveResult flush();

    const std::vector<KeptSection>& keptSections() const { return kept_; }

    void setAutoSave(bool on) { autoSave_ = on; }
    bool autoSave() const { return autoSave_; }

    // An empty reporter restores the default, which writes to the engine log.
    void setErrorReporter(ErrorReporter reporter);

    // Called, on the main thread, with the reason of each save failure that is reported (see above), for
    // every store. An empty listener removes it.
    static void setSaveFailureListener(SaveFailureListener listener);
    // Whether the last save failed or was refused (the values since are not on disk).
    bool saveFailing() const { return saveFailing_; }

    const std::filesystem::path& file() const { return file_; }

    // Test seam: called once the temporary file is written and synced, before the rename. Returning false
    // stops the save right there, as a crash would: the temporary file is left behind and the old file
    // is untouched.
    // In the background mode the writer thread calls it.
    void setBeforeRenameHook(std::function<bool()> hook);

    // Test seam: while one is alive, every store opened reads its file as failing with `error` (an errno
    // such as EACCES), as a file the process may not read does, whoever runs the test.
    class ScopedReadFault {
      public:
        explicit ScopedReadFault(int error);
        ~ScopedReadFault();
        ScopedReadFault(const ScopedReadFault&) = delete;
        ScopedReadFault& operator=(const ScopedReadFault&) = delete;

      private:
        int previous_;
    };

  private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Writer;

    void load();
    void removeStrayTemporaries() const;
    bool parse(const std::string& text, std::string& error);
    SaveResult refusedSave();
    void saveFailed(const std::string& reason);
    SaveResult requestSave();
    SaveResult takeWriterFailure();
    void stopWriter();
    void put(std::string_view key, Value value);
    void changed();
    void report(std::string message) const;

    std::filesystem::path file_;
    ErrorReporter reporter_;
    std::function<bool()> beforeRename_;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<KeptSection> kept_;
    std::unique_ptr<Writer> writer_;
    // Reused by every save, so saving a store of a settled size allocates nothing.
    std::string buffer_;
    std::string sectionBuffers_[3];
    // Why saves are refused (the file could not be read); empty when they are not.
    std::string refusal_;
    bool dirty_ = false;
    bool autoSave_ = false;
    bool saveFailing_ = false;
};

}  // namespace engine
