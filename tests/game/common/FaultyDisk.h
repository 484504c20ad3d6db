#pragma once
// A disk that fails on demand, for the save's stores: an SQLite file system layered over the
// default one that counts every write, truncation and sync of the files under a path prefix and,
// once armed, fails the n-th of them and every later one (a full disk stays full) with the given
// code until the fault is lifted. Files outside the prefix (the stored settings, other stores) pass
// through untouched.
//   game_test::FaultyDisk::Use(savePath);       // before the store is opened
//   game_test::FaultyDisk::Count();             // from 0
//   game_test::FaultyDisk::FailFrom(3, SQLITE_FULL);
//   ... the game saves ...
//   game_test::FaultyDisk::Lift();
// Syncs of the files under the prefix are counted but not passed on: a test needs no durability,
// and a sweep of many runs stays fast. The layer is made the default file system the first time it
// is used and stays so (passing everything through when no prefix is set), so connections opened
// through it never outlive it.
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <string_view>

namespace game_test {

class FaultyDisk {
public:
    // Files whose name starts with `prefix` (empty: none), opened from now on, go through the layer.
    static void Use(const std::string& prefix) {
        Install();
        S().prefix = prefix;
        Count();
        S().counting = false;
    }
    // Counts their writes from 0, none failing.
    static void Count() {
        State& s = S();
        s.counting = true;
        s.count = 0;
        s.failFrom = 0;
        s.failed = 0;
    }
    static void StopCounting() {
        S().counting = false;
        S().failFrom = 0;
    }
    // The n-th write or sync from the last Watch (1-based) and all later ones fail; 0 lifts.
    static void FailFrom(int n, int code = SQLITE_FULL) {
        S().failFrom = n;
        S().code = code;
    }
    static void Lift() { S().failFrom = 0; }
    static int Writes() { return S().count; }  // writes, truncations and syncs counted
    static int Refused() { return S().failed; }

private:
    struct State {
        std::string prefix;
        bool counting = false;
        int count = 0;
        int failFrom = 0;
        int code = SQLITE_FULL;
        int failed = 0;
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs layer{};
    };
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool watched;
    };
    static State& S() {
        static State state;
        return state;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // Whether this write goes through; counted either way.
    static int Check(sqlite3_file* f, bool sync) {
        State& s = S();
        if (!reinterpret_cast<File*>(f)->watched || !s.counting) return SQLITE_OK;
        ++s.count;
        if (s.failFrom == 0 || s.count < s.failFrom) return SQLITE_OK;
        ++s.failed;
        if (s.code == SQLITE_FULL) return SQLITE_FULL;
        return sync ? SQLITE_IOERR_FSYNC : SQLITE_IOERR_WRITE;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), b, n, at); }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        const int rc = Check(f, false);
        return rc != SQLITE_OK ? rc : Real(f)->pMethods->xWrite(Real(f), b, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        const int rc = Check(f, false);
        return rc != SQLITE_OK ? (rc == SQLITE_FULL ? rc : SQLITE_IOERR_TRUNCATE) : Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (reinterpret_cast<File*>(f)->watched) return Check(f, true);
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

    static const sqlite3_io_methods* Methods() {
        static const sqlite3_io_methods methods = {3,      Close,    Read,     Write,    Truncate,    Sync,
                                                   FileSize, Lock,   Unlock,   CheckReservedLock, FileControl,
                                                   SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                                   ShmUnmap, Fetch,  Unfetch};
        return &methods;
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        State& s = S();
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
        file->watched = !s.prefix.empty() && name != nullptr && std::string_view(name).starts_with(s.prefix);
        const int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
        // The real file's methods decide: SQLite closes a file whose methods are set, even after a
        // failed open.
        file->base.pMethods = file->real->pMethods != nullptr ? Methods() : nullptr;
        return rc;
    }

    static void Install() {
        State& s = S();
        if (s.real != nullptr) return;
        s.real = sqlite3_vfs_find(nullptr);
        s.layer = *s.real;
        s.layer.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.layer.zName = "faulty-disk";
        s.layer.pNext = nullptr;
        s.layer.xOpen = Open;
        sqlite3_vfs_register(&s.layer, 1);
    }
};

}  // namespace game_test
