// Writes the seed inputs of every fuzz target, made by the game's own code from data/ and from the
// texts the unit tests use, so the seeds follow the data and the formats as they change:
//   fuzz_seeds <repository data folder> <output folder>     -> <output>/<target>/seed-*
// Each target's first input byte picks its case where it has several; the seeds carry that byte.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "LoadedTables.h"
#include "SheetLoader.h"
#include "engine/io/FileSystem.h"
#include "engine/io/SaveFile.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"
#include "tables/AllTables.h"
#include "tables/TableFile.h"

namespace {

namespace fs = std::filesystem;

// The test values of data/config/cipher.json, as the record and cipher targets configure them.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
const std::string kIvHex = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

class SeedWriter {
public:
    explicit SeedWriter(fs::path root) : root_(std::move(root)) {}

    void Write(const std::string& target, const std::string& name, const std::string& bytes) {
        const fs::path folder = root_ / target;
        fs::create_directories(folder);
        std::ofstream out(folder / ("seed-" + name), std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) failed_ = true;
        ++count_;
    }
    // A seed of a target whose first byte picks the case.
    void Write(const std::string& target, const std::string& name, char pick, const std::string& bytes) {
        Write(target, name, std::string(1, pick) + bytes);
    }
    bool Failed() const { return failed_; }
    int Count() const { return count_; }

private:
    fs::path root_;
    bool failed_ = false;
    int count_ = 0;
};

std::string ReadText(const fs::path& path) {
    std::optional<std::string> text = engine::FileSystem::ReadAllText(path.string());
    return text.value_or(std::string());
}

// Each sheet of data/sheets behind the byte that picks its table; the table file of those sheets,
// cut to a few rows of each table so the fuzzer mutates a short text.
bool SheetsAndTableFile(const fs::path& data, SeedWriter& seeds) {
    int index = 0;
    Ostra79::AllTableTypes::ForEach([&]<class T>() {
        const std::string name = tablegen::SheetNameOf<T>();
        seeds.Write("fuzz_sheet", name, static_cast<char>(index++), ReadText(data / "sheets" / name));
    });
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    if (!tablegen::SheetLoader::LoadDirectory((data / "sheets").string(), loaded, diagnostics)) {
        std::fprintf(stderr, "fuzz_seeds: the sheets of %s do not load\n", (data / "sheets").string().c_str());
        return false;
    }
    nlohmann::json file = Ostra79::TableFile::ToJson(loaded.Tables);
    for (auto& [key, entry] : file.items())
        if (entry.is_array() && entry.size() > 3) entry.erase(entry.begin() + 3, entry.end());
    const std::string shortFile = file.dump(1);
    Ostra79::TableSet check;
    std::string error;
    if (!Ostra79::TableFile::LoadFromText(shortFile, check, error)) {
        std::fprintf(stderr, "fuzz_seeds: the shortened table file does not load: %s\n", error.c_str());
        return false;
    }
    seeds.Write("fuzz_table_file", "short-tables.json", shortFile);
    seeds.Write("fuzz_table_file", "no-tables.json", "{}");
    return true;
}

void JsonTexts(const fs::path& data, SeedWriter& seeds) {
    for (const char* name : {"cipher.json", "entity_templates.json"})
        seeds.Write("fuzz_json_container", name, ReadText(data / "config" / name));
    seeds.Write("fuzz_json_container", "numbers.json", R"({"big": 2.18e22, "list": [1, 3e9], "fine": 7.0, "n": -1})");
    seeds.Write("fuzz_json_container", "maps.json",
                R"({"m": {"a": 1, "b": 2}, "p": [[1, "one"], [2, "two"]], "v": {"3": [1, -2, 32767]}, "t": true})");
}

void InputScripts(SeedWriter& seeds) {
    seeds.Write("fuzz_input_script", "taps.txt", "# taps\n0.05 tap 540 1650\n0.10 key back\n");
    seeds.Write("fuzz_input_script", "drag.txt",
                "0.1 down 0 100 200\n0.2 move 0 150.5 260\n0.3 up 0 150.5 260\n0.4 key escape\n");
}

std::string FileBytes(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::FileSystem::ReadAllBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A store as the game writes it, alone and with values still in its write-ahead log (the form a
// store has after a crash): the second behind its length in two bytes.
bool SaveStores(SeedWriter& seeds) {
    const fs::path folder = fs::temp_directory_path() / ("ostra79-seeds-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "save.db").string();
    {
        engine::SaveFile save(path);
        save.Save("GOLD", 1200);
        save.Save("SOUND_VOLUME", 0.75f);
        save.Save("NICKNAME", std::string("player"));
        save.Save("TUTORIAL_DONE", true);
        save.SaveJson("OWNED", nlohmann::json::parse(R"([[1, "9/2013005/True/5/S/Armor/Bio"], [2, ""]])"));
        save.SaveJson("FLAGS", nlohmann::json::parse("[true, false, true]"));
    }
    const std::string db = FileBytes(path);
    seeds.Write("fuzz_save_store", "store.db", '\0', db);
    sqlite3* handle = nullptr;
    bool logged = sqlite3_open(path.c_str(), &handle) == SQLITE_OK;
    if (logged) {
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        logged = sqlite3_exec(handle, "INSERT INTO kv VALUES('GEM', '30'), ('STAGE', '\"4/Hard/True/185.25/False/True/False\"')",
                              nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(handle);
    const std::string wal = FileBytes(path + "-wal");
    const bool fits = db.size() <= 0xFFFF;
    if (logged && fits && !wal.empty()) {
        std::string both;
        both += static_cast<char>(db.size() >> 8);
        both += static_cast<char>(db.size() & 0xFF);
        seeds.Write("fuzz_save_store", "store-with-log.db", '\1', both + db + wal);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!logged || !fits || wal.empty()) std::fprintf(stderr, "fuzz_seeds: no store with a write-ahead log was made\n");
    return !db.empty() && logged && fits && !wal.empty();
}

void RecordTexts(SeedWriter& seeds) {
    const std::pair<char, const char*> texts[] = {
        {0, "4/Hard/True/185.25/False/True/False"},
        {1, "9/2013005/True/5/S/Armor/Bio"},
        {2, "5005|12/25/2026 13:05:09|3600|False"},
        {3, "3/305/12.5/187.25/-12.75/0/40.1/-1/2/-1,2,MAP_T1_2,90|0,2,MAP_T1_5,270/7/33.3/812.5/250/1200/3/14/"
            "2/1/0/101002/103001/0/0/202001/0/0/0/4/-3/2/4.75/1/"},
        {4, "102/KillZombie/300/20/Gold/4/Ing/0/"},
        {4, "7/DailyMissionClear/5/0/PosionL/1/Complete/5/"},
        {5, "100,False/200,True/300,False/400,False/500,True/"},
        {6, "12/-3/0.5/1e-7/True/false/2147483647|-2147483648|3.4028235e38"},
    };
    int n = 0;
    for (const auto& [pick, text] : texts) seeds.Write("fuzz_record_text", "record-" + std::to_string(n++), pick, text);
}

void RecordFilesAndCipher(SeedWriter& seeds) {
    NetCrypto::Configure(kKey, *CipherConfig::ParseHex(kIvHex));
    const std::string record = "102/KillZombie/300/20/Gold/4/Ing/0/";
    const std::optional<std::string> sealed = NetCrypto::EncryptString(record);
    const std::optional<std::string> sealedText = NetCrypto::EncryptString(std::string("한글 テキスト ✓"));
    seeds.Write("fuzz_record_file", "plain", '\0', record + "\n");
    if (sealed) seeds.Write("fuzz_record_file", "encrypted", '\1', *sealed);
    seeds.Write("fuzz_record_file", "lists.json", '\2', R"({"a": [1, 2, 3], "b": []})");
    seeds.Write("fuzz_record_file", "pairs.json", '\3', R"([[1, 0.5], [2, -3.25]])");

    if (sealed) seeds.Write("fuzz_cipher", "encrypted", '\0', *sealed);
    if (sealedText) seeds.Write("fuzz_cipher", "encrypted-utf8", '\0', *sealedText);
    seeds.Write("fuzz_cipher", "base64", '\1', "OvIrvoTiSldzgWu8lNf4+ROIsR7GEyYoRg4qNGZEZXk=");
    seeds.Write("fuzz_cipher", "checksum", '\2', "\x10" "0123456789abcdef");
}

// A save as the player data's target takes it, one "key<TAB>stored text" a line: a lobby with
// currencies, equipment, a stage record and a notice, and one with damaged values.
void PlayerSaves(SeedWriter& seeds) {
    seeds.Write("fuzz_player_save", "lobby-with-equipment",
                "UID\t-1\nLANGUAGE\t0\nFIRST_LOGIN_DAY\t69\nGOLD\t1200\nGEM\t35\nCHIP\t4\nUNLOCKED_STAGE\t3\n"
                "SELECT_PLAYER\t1\nSELECT_PET\t-1\nEQ_WEAPON\t1\nUNLOCKED_PLAYER\t[true,false,false,false,false,false]\n"
                "UNLOCKED_PET\t[false,false,false,false,false,false,false,false,false,false,false,false]\n"
                "EQ_LIST_1\t\"1/1001001/True/1/C/Head/Leather\"\nEQ_LIST_2\t\"2/2001001/False/1/B/Armor/Leather\"\n"
                "STAGE_RECORD_1_n\t\"1/Normal/True/312.5/True/False/False\"\nW_LEVEL_Pistol\t3\nW_GRADE_Pistol\t2\n"
                "RECV_FREE\t{\"1001\":\"03/10/2026 09:00:00\"}\n"
                "NOTICE_STR\t\"[{\\\"lang\\\":0,\\\"msg\\\":\\\"hi\\\"}]\"\n");
    seeds.Write("fuzz_player_save", "damaged-values",
                "GOLD\t12x\nGEM\t\"35\"\nEQ_LIST_1\t\"1/1001001/Tru\nUNLOCKED_PLAYER\t[1,2,3]\n");
}

// Server replies: the first byte picks the reply type (the commands in their order, then the
// migration's validation, the update check, the notice and an account's sections).
void ServerReplies(SeedWriter& seeds) {
    constexpr int kCommands = 36;
    for (int pick = 0; pick < kCommands; ++pick)
        seeds.Write("fuzz_server_reply", "command-" + std::to_string(pick), static_cast<char>(pick),
                    R"({"ResultCode":1000,"Message":"","Uid":12345})");
    seeds.Write("fuzz_server_reply", "validation", static_cast<char>(kCommands), R"({"IsValid":true})");
    seeds.Write("fuzz_server_reply", "update-check", static_cast<char>(kCommands + 1),
                R"({"latest_build":120,"minimum_build":100})");
    seeds.Write("fuzz_server_reply", "notice", static_cast<char>(kCommands + 2),
                R"([{"lang":1,"msg":"kr"},{"lang":0,"msg":"Line one\\nLine two"}])");
    seeds.Write("fuzz_server_reply", "account", static_cast<char>(kCommands + 3),
                "\n{\"IsValid\":true}\n{\"Gold\":100,\"Gem\":5}\n{}\n[]\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <data folder> <output folder>\n");
        return 2;
    }
    const fs::path data = argv[1];
    SeedWriter seeds(argv[2]);
    bool ok = SheetsAndTableFile(data, seeds);
    JsonTexts(data, seeds);
    InputScripts(seeds);
    ok = SaveStores(seeds) && ok;
    RecordTexts(seeds);
    RecordFilesAndCipher(seeds);
    PlayerSaves(seeds);
    ServerReplies(seeds);
    if (seeds.Failed()) std::fprintf(stderr, "fuzz_seeds: cannot write under %s\n", argv[2]);
    std::printf("fuzz_seeds: %d seeds under %s\n", seeds.Count(), argv[2]);
    return ok && !seeds.Failed() ? 0 : 1;
}
