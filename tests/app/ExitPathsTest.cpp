// Every way the executable ends, by an error or not, ends in order: the message, the status, and
// nothing after it (no heap corruption at exit, no sanitizer report). Under the sanitizer build the
// executable itself runs under AddressSanitizer, so a scene torn down after the objects it calls
// is caught here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "e2e/E2eSandbox.h"
#include "game/common/StoredTexts.h"

namespace {

namespace fs = std::filesystem;

// A first start's save, then one value in it made unreadable as the game stores it.
void SaveWithValue(const E2eSandbox& box, const std::string& key, const std::string& text) {
    E2eSandbox::RunResult first = box.Run(box.HeadlessArgs(24));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    game_test::PutStoredTexts(box.SavePath(), {{key, text}});
}

struct ExitCase {
    const char* name;
    std::function<void(const E2eSandbox&)> prepare;
    std::function<std::vector<std::string>(const E2eSandbox&)> args;
    int status;
    const char* message;  // in the error output
    bool summary = false;  // a run that got through its frames prints its summary line
};

std::vector<std::string> Plain(const E2eSandbox& box) { return box.HeadlessArgs(24); }

TEST(ExitPaths, EveryEndIsOrderly) {
    const std::vector<ExitCase> cases = {
        {"a run to its last frame", nullptr, Plain, 0, "", true},
        {"a save that is no save file stops start-up",
         [](const E2eSandbox& box) {
             fs::create_directories(box.Path("data"));
             std::ofstream(box.SavePath()) << "not a save file at all, only text";
         },
         Plain, 1, "is damaged or not a save file"},
        {"no table file stops start-up", [](const E2eSandbox& box) { fs::create_directories(box.Path("empty")); },
         [](const E2eSandbox& box) {
             std::vector<std::string> args = box.HeadlessArgs(24);
             args.insert(args.end(), {"--resources", box.Path("empty")});
             return args;
         },
         1, "ostra79: "},
        {"a damaged value in the save is its default, the run goes on",
         [](const E2eSandbox& box) { SaveWithValue(box, "GOLD", "12x"); }, Plain, 0, "", true},
        {"a screenshot that cannot be written", nullptr,
         [](const E2eSandbox& box) {
             std::vector<std::string> args = box.HeadlessArgs(4);
             args.insert(args.end(), {"--screenshot", box.Path("no-such-folder/shot.png")});
             return args;
         },
         1, "screenshot", true},
        {"an input script that is not there", nullptr,
         [](const E2eSandbox& box) {
             std::vector<std::string> args = box.HeadlessArgs(4);
             args.insert(args.end(), {"--input", box.Path("missing.txt")});
             return args;
         },
         1, "input script"},
        {"a data folder that is a file", [](const E2eSandbox& box) { std::ofstream(box.Path("data")) << "x"; }, Plain, 1,
         "cannot use data folder"},
        {"a bad command line", nullptr, [](const E2eSandbox&) { return std::vector<std::string>{"--frames"}; }, 2, ""},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        E2eSandbox box("exit");
        if (c.prepare) c.prepare(box);
        if (::testing::Test::HasFatalFailure()) return;
        E2eSandbox::RunResult r = box.Run(c.args(box));
        EXPECT_EQ(r.exitCode, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "corrupted", "double free"})
            EXPECT_EQ(r.err.find(report), std::string::npos) << r.err;
        EXPECT_EQ(!r.out.empty(), c.summary) << r.out;
    }
}

}  // namespace
