// The save store opening a file it finds at its path: any bytes open as a store or are refused with
// an IoError, and an opened store reads, writes and deletes without any other failure. The first
// byte picks whether the rest is the database alone or a database and its write-ahead log (the
// next two bytes give the database's length).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/FileSystem.h"
#include "engine/io/SaveFile.h"

namespace {

template <class T>
void TryLoad(const engine::SaveFile& save, const std::string& key) {
    try {
        (void)save.TryLoad<T>(key);
    } catch (const engine::IoError&) {
    }
}

void Exercise(engine::SaveFile& save) {
    std::vector<std::string> keys = save.Keys();
    if (keys.size() > 64) keys.resize(64);
    for (const std::string& key : keys) {
        TryLoad<nlohmann::json>(save, key);
        TryLoad<int>(save, key);
        TryLoad<std::int64_t>(save, key);
        TryLoad<float>(save, key);
        TryLoad<bool>(save, key);
        TryLoad<std::string>(save, key);
        TryLoad<std::vector<bool>>(save, key);
        TryLoad<std::map<int, std::string>>(save, key);
    }
    save.Save("fuzz", 1);
    if (save.Load<int>("fuzz") != 1) fuzz::Finding("a saved value does not read back");
    save.DeleteKey("fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string path = fuzz::WorkFolder() + "/save.db";
    engine::SaveFile::DeleteFile(path);
    const bool withLog = fuzz::Pick(data, size, 2) == 1;
    std::string db(fuzz::Text(data, size));
    std::string wal;
    if (withLog && size >= 2) {
        const std::size_t split = std::min<std::size_t>(size - 2, static_cast<std::size_t>(data[0]) << 8 | data[1]);
        db.assign(reinterpret_cast<const char*>(data) + 2, split);
        wal.assign(reinterpret_cast<const char*>(data) + 2 + split, size - 2 - split);
    }
    if (!engine::FileSystem::WriteAllText(path, db)) fuzz::Finding("cannot write the input");
    if (!wal.empty() && !engine::FileSystem::WriteAllText(path + "-wal", wal)) fuzz::Finding("cannot write the input");
    try {
        engine::SaveFile save(path);
        Exercise(save);
    } catch (const engine::IoError&) {
    }
    engine::SaveFile::DeleteFile(path);
    return 0;
}
