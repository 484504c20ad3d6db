// Runs the real executable headless and checks what a script or a player sees of it.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/E2eSandbox.h"

namespace {

namespace fs = std::filesystem;

using RunResult = E2eSandbox::RunResult;

// Standard output is reserved for the summary, so a script can parse the whole of it as one JSON
// object.
TEST(Headless, ThreeFramesPrintOneJsonLine) {
    E2eSandbox box("e2e");
    RunResult r = box.Run({"--headless", "--frames", "3", "--seed", "7", "--data-dir", box.Path("data")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    // The first newline must also be the last byte: for 200 bytes of output, find has to give 199.
    // A log line printed ahead of the summary would put a newline earlier and fail here.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "exactly one line: " << r.out;
    nlohmann::json line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line["frames"], 3);
    for (const char* field : {"ui", "stage", "stageTime", "kills", "level", "gold", "missedPresses"})
        EXPECT_TRUE(line.contains(field)) << field;
    // An ASSERT, since get<std::string>() on the next line throws when the value is not a string.
    ASSERT_TRUE(line["worldHash"].is_string()) << r.out;
    EXPECT_EQ(line["worldHash"].get<std::string>().size(), 16u);
    EXPECT_TRUE(fs::is_directory(box.Path("data")));
}

// The game starts as a player sees it: the entity scene loads, the account check reads the (new)
// save, and the lobby is up with the first stage chosen; a second start on that save does the same.
TEST(Headless, StartUpReachesTheLobby) {
    E2eSandbox box("e2e");
    for (int run = 0; run < 2; ++run) {
        RunResult r = box.Run({"--headless", "--frames", "90", "--seed", "3", "--data-dir", box.Path("data")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        nlohmann::json line = nlohmann::json::parse(r.out);
        EXPECT_EQ(line["ui"], "Lobby") << r.out;
        EXPECT_EQ(line["stage"], 1) << r.out;
        EXPECT_EQ(line["gold"], 0) << r.out;
        // A status of 0 does not rule out a logged error, so the error output is searched as well.
        EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::exists(box.Path("data/SaveFile.db")));
}

TEST(Headless, ScreenshotIsAPng) {
    E2eSandbox box("e2e");
    // Options are given here as --name=value, while most other tests pass name and value as two
    // arguments, so both spellings are exercised.
    RunResult r = box.Run({"--headless", "--frames=2", "--dt=0.125", "--data-dir", box.Path("data"), "--screenshot",
                           box.Path("shot.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string png = E2eSandbox::Read(box.Path("shot.png"));
    ASSERT_GE(png.size(), 8u);
    // The eight bytes are the signature every PNG file begins with. The \x89 escape ends before
    // the P, which is no hex digit, and the explicit length 8 makes the string exactly as long as
    // the substring it is compared with.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST(Headless, InputScriptIsReplayedOrRejected) {
    E2eSandbox box("e2e");
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the executable opens it. The leading # line checks that a comment is
        // accepted.
        std::ofstream(box.Path("ok.txt")) << "# taps\n0.05 tap 540 1650\n0.10 key back\n";
        RunResult r = box.Run({"--headless", "--frames", "10", "--data-dir", box.Path("data"), "--input", box.Path("ok.txt")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    {
        std::ofstream(box.Path("bad.txt")) << "0.5 tap 540 1650\n1.0 jump 3\n";
        RunResult r = box.Run({"--headless", "--frames", "10", "--data-dir", box.Path("data"), "--input", box.Path("bad.txt")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// What --input names is read whole only when it is a plain file of a script's size: a device, a
// folder or a FIFO ends the run with a message at once.
TEST(Headless, InputThatIsNoScriptFileEndsTheRunWithAMessage) {
    E2eSandbox box("e2e");
    fs::create_directory(box.Path("folder"));
    // Nothing ever writes to this FIFO, so a run that simply opened it for reading would block
    // forever instead of failing the test.
    ASSERT_EQ(mkfifo(box.Path("fifo").c_str(), 0644), 0);
    // 5u << 20 is 5242880 bytes. They are all '#', a single comment line, so it is the size that
    // gets the file refused and not an event in it.
    std::ofstream(box.Path("huge.txt")) << std::string(5u << 20, '#');
    // Each path is paired with a word its message must contain, so a refusal for the wrong reason
    // fails too. /dev/zero has no end, and reading it whole would never finish.
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "device"}, {box.Path("folder"), "folder"}, {box.Path("fifo"), "pipe"},
        {box.Path("huge.txt"), "limit"}, {box.Path("absent.txt"), "No such file"}};
    for (const auto& [input, why] : cases) {
        RunResult r = box.Run({"--headless", "--frames", "2", "--data-dir", box.Path("data"), "--input", input});
        EXPECT_EQ(r.exitCode, 1) << input;
        EXPECT_NE(r.err.find("input script"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Headless, ScriptPositionsMustBeFiniteAndBadWordsAreQuotedSafely) {
    E2eSandbox box("e2e");
    // 1e99 is finite as a double but beyond the range of a float. The third script has its bad
    // line second, to check the line count. In the fourth the escape byte must come back as the
    // four visible characters \x1B, and the last expected text has no closing quote because the
    // 5000-letter word is cut.
    const std::pair<std::string, const char*> cases[] = {
        {"0.5 tap nan 100\n", "line 1: usage: <time> tap <x> <y>"},
        {"0.5 down 0 1e99 100\n", "line 1: usage: <time> down <id> <x> <y>"},
        {"0.1 key back\n0.5 move 0 5 -inf\n", "line 2: usage: <time> move <id> <x> <y>"},
        {"1.0 ju\x1b[2Jmp 3\n", "line 1: unknown event 'ju\\x1B[2Jmp'"},
        {"1.0 " + std::string(5000, 'z') + "\n", "line 1: unknown event 'zzzz"},
    };
    for (const auto& [script, message] : cases) {
        std::ofstream(box.Path("script.txt"), std::ios::trunc) << script;
        RunResult r = box.Run({"--headless", "--frames", "2", "--data-dir", box.Path("data"), "--input", box.Path("script.txt")});
        EXPECT_EQ(r.exitCode, 1) << script;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "a control character reached the terminal";
        EXPECT_LT(r.err.size(), 300u) << "an offending word is cut short";
    }
}

// A screenshot is written whole as a plain file or not at all: a full device, a device node, a FIFO,
// a link or a folder at the path is a message and a failure status, and stays as it was.
TEST(Headless, ScreenshotThatCannotBeWrittenIsAFailure) {
    E2eSandbox box("e2e");
    // Every write to /dev/full fails with "no space left". The link gives that device a name
    // inside the sandbox, where the loop can inspect it afterwards.
    fs::create_symlink("/dev/full", box.Path("full.png"));
    // The target does not exist, so a write that followed the link would create elsewhere.png,
    // which the last check looks for.
    fs::create_symlink(box.Path("elsewhere.png"), box.Path("link.png"));
    fs::create_directory(box.Path("folder.png"));
    ASSERT_EQ(mkfifo(box.Path("fifo.png").c_str(), 0644), 0);
    std::vector<std::string> names = {"full.png", "link.png", "folder.png", "fifo.png"};
    // Making a device node usually needs privileges, so this case joins the list only where mknod
    // succeeds.
    if (mknod(box.Path("device.png").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0) names.push_back("device.png");
    for (const std::string& name : names) {
        RunResult r = box.Run({"--headless", "--frames", "1", "--data-dir", box.Path("data"), "--screenshot", box.Path(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_NE(r.err.find("screenshot: cannot replace"), std::string::npos) << r.err;
        struct stat st {};
        // lstat looks at the entry itself. stat would follow the links, judging full.png by its
        // device and failing on link.png, whose target is absent.
        ASSERT_EQ(lstat(box.Path(name).c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << name << " was replaced";
    }
    EXPECT_FALSE(fs::exists(box.Path("elsewhere.png"))) << "a link is not written through";
}

TEST(Headless, BadCommandLineIsRefusedClearly) {
    E2eSandbox box("e2e");
    // Workers 0 and 65 lie just outside the two ends of the range 1 to 64. The seed 99999999999 is
    // a whole number but exceeds 4294967295, the largest 32-bit value.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames expects a positive whole number"},
        {{"--frames", "3x"}, "--frames expects a positive whole number"},
        {{"--dt", "-1"}, "--dt expects seconds"},
        {{"--dt", "abc"}, "--dt expects seconds"},
        {{"--seed", "-4"}, "--seed expects a whole number"},
        {{"--seed", "99999999999"}, "--seed expects a whole number"},
        {{"--workers", "0"}, "--workers expects a whole number from 1 to 64"},
        {{"--workers", "65"}, "--workers expects a whole number from 1 to 64"},
        // The general number reader forgives a space or a plus sign; an option does not. (Headless
        // and short, so a run that wrongly starts ends by itself.)
        {{"--headless", "--frames", " 5"}, "--frames expects a positive whole number"},
        {{"--headless", "--frames", "5 "}, "--frames expects a positive whole number"},
        {{"--headless", "--frames=+5"}, "--frames expects a positive whole number"},
        {{"--headless", "--frames", "1", "--seed", " 5"}, "--seed expects a whole number"},
        {{"--headless", "--frames", "1", "--seed", "5 "}, "--seed expects a whole number"},
        {{"--headless", "--frames", "1", "--seed", "+5"}, "--seed expects a whole number"},
        {{"--headless", "--frames", "1", "--workers", " 5"}, "--workers expects a whole number from 1 to 64"},
        {{"--headless", "--frames", "1", "--workers=5 "}, "--workers expects a whole number from 1 to 64"},
        {{"--headless", "--frames", "1", "--workers", "+5"}, "--workers expects a whole number from 1 to 64"},
        {{"--colour"}, "unknown option '--colour'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir="}, "--data-dir needs a non-empty value"},
    };
    for (const auto& [args, message] : cases) {
        RunResult r = box.Run(args);
        // Status 2 marks a command line that was refused, as against 1 for a run that failed; the
        // usage text goes to the error output, leaving standard output empty.
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
    // This command line is well formed and only the folder is absent, so the status is 1 and the
    // message names the folder.
    RunResult missing = box.Run({"--headless", "--frames", "1", "--data-dir", box.Path("d"), "--resources", box.Path("nowhere")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
}

// Without its entity templates the game cannot start: the run says why and fails instead of
// running its frames out with no lobby and a success status.
TEST(Headless, MissingOrBrokenEntityTemplatesEndTheRunWithAFailure) {
    // A null text leaves the file out altogether. The second text is cut off in mid-array, and the
    // third is valid JSON that lacks the templates.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"templates\": ["},
        {"no templates", "{}"},
    };
    for (const auto& [what, text] : cases) {
        // A new sandbox for each case keeps the save and the altered resources of one case out of
        // the next.
        E2eSandbox box("e2e");
        // The test damages a full copy, so the built resources stay intact for other tests and the
        // templates file is the one difference.
        fs::copy(std::string(OSTRA_BINARY_DIR) + "/resources", box.Path("res"), fs::copy_options::recursive);
        const std::string file = box.Path("res/config/entity_templates.json");
        fs::remove(file);
        if (text != nullptr) std::ofstream(file) << text;
        // 120 frames are more than the 90 in which a healthy start reaches the lobby, so a missing
        // lobby cannot be put down to a short run.
        RunResult r = box.Run({"--headless", "--frames", "120", "--seed", "3", "--data-dir", box.Path("data"),
                               "--resources", box.Path("res")});
        EXPECT_EQ(r.exitCode, 1) << what << ": " << r.err;
        EXPECT_NE(r.err.find("ostra79: start-up stopped: the entity scene could not be baked"), std::string::npos)
            << what << ": " << r.err;
        EXPECT_NE(r.err.find("entity_templates.json"), std::string::npos) << what << ": " << r.err;
        // With exceptions turned off, bad JSON gives a discarded value, which is_object() reports
        // as a test failure. Unlike a rejected input script, a stopped start-up still prints its
        // summary.
        const nlohmann::json line = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_TRUE(line.is_object()) << what << ": " << r.out;
        EXPECT_NE(line["ui"], "Lobby") << what;
        EXPECT_LT(line["frames"].get<int>(), 120) << what << ": the run stops when start-up does";
    }
}

}  // namespace
