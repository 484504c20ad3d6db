// Record files as the record store finds them on the device: plain or encrypted texts and JSON
// object files, whatever their bytes, load or are refused without any failure escaping.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/io/FileSystem.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"
#include "playerdata/CFileIO.h"

namespace {

// The test values of data/config/cipher.json.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

void Prepare() {
    static const bool done = [] {
        engine::Application::SetPersistentDataPath(fuzz::WorkFolder());
        engine::Application::SetResourcesPath(fuzz::WorkFolder() + "/resources");
        NetCrypto::Configure(kKey, *CipherConfig::ParseHex("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    Prepare();
    const std::size_t pick = fuzz::Pick(data, size, 4);
    const std::string name = "FuzzRecord";
    const std::string path = CFileIOText::TargetPath(std::string(), name);
    if (!engine::FileSystem::WriteAllText(path, std::string(fuzz::Text(data, size)))) fuzz::Finding("cannot write the input");
    switch (pick) {
        case 0: (void)CFileIO<std::string>(false, true, false).LoadFileData(name, std::string()); break;
        case 1: (void)CFileIO<std::string>(true, true, false).LoadFileData(name, kKey); break;
        case 2: (void)CFileIO<std::map<std::string, std::vector<int>>>(false, true, false).LoadObjectData(name); break;
        default: (void)CFileIO<std::map<int, float>>(false, true, false).LoadObjectData(name); break;
    }
    engine::FileSystem::Delete(path);
    return 0;
}
