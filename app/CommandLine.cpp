/*
 * Turns the argument list into an AppOptions in one left-to-right pass that stops at the first bad
 * option. Each option that takes a value gets its text from ValueOf, and the counts and the seed
 * then go through WholeNumber before a range check of their own. Folders and file names are stored
 * as given; whether they exist is found out later, when the run starts.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/QuotedText.h"

namespace {

// The usage text and the --workers error spell this limit out as 64, so all three change together.
constexpr int kMaxWorkers = 64;

// Takes the text after '=' if there was one, else the next argument, moving the caller's `i` onto
// it so that the loop does not read it again as an option.
bool ValueOf(int argc, const char* const* argv, int& i, const std::string& name, const std::string& inlineValue,
             bool hasInline, std::string& value, std::string& error) {
    if (hasInline) {
        value = inlineValue;
    } else if (i + 1 < argc) {
        value = argv[++i];
    } else {
        error = name + " needs a value";
        return false;
    }
    // Catches both "--seed=" and an empty quoted argument.
    if (value.empty()) {
        error = name + " needs a non-empty value";
        return false;
    }
    return true;
}

// Digits only: the general number reader forgives spaces and a plus sign, which a count or a seed
// on a command line should not.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    // Refusing the minus sign here means a result is never negative, so callers may test the upper
    // bound alone.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Twenty nines pass the digit test but overflow 64 bits; from_chars reports that through `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

// The headless defaults named here, 600 frames and 1/60 s, are constants in GameApp.cpp and must
// be kept equal by hand.
const char* CommandLine::Usage() {
    return "usage: ostra79 [options]\n"
           "  --headless          run without a window (dummy video and audio)\n"
           "  --frames N          run N frames, then exit (headless default: 600)\n"
           "  --dt S              fixed frame time in seconds, 0 < S <= 1 (headless default: 1/60)\n"
           "  --seed N            seed of the engine random (0 .. 4294967295)\n"
           "  --workers N         job workers of the entity world, 1 .. 64 (default: the machine's cores)\n"
           "  --data-dir DIR      where saves and settings are kept\n"
           "  --resources DIR     where the generated resources (table file) are\n"
           "  --input FILE        replay a script of pointer and key events\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --help              show this text\n";
}

// Options are written as they are met: a repeated one keeps its last value, and after a false
// return `o` may be partly filled.
bool CommandLine::Parse(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string name = arg, inlineValue;
        bool hasInline = false;
        // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
            hasInline = true;
        }
        std::string value;
        // May advance `i`, so a branch calls it once at most.
        auto need = [&]() { return ValueOf(argc, argv, i, name, inlineValue, hasInline, value, error); };
        if (name == "--help" || name == "-h") {
            // Parsing goes on, so a bad option after --help still fails.
            o.help = true;
        } else if (name == "--headless") {
            if (hasInline) {
                error = "--headless takes no value";
                return false;
            }
            o.headless = true;
        } else if (name == "--frames") {
            if (!need()) return false;
            auto n = WholeNumber(value);
            // Zero is refused; the frame loop uses 0 for "no limit".
            if (!n || *n <= 0 || *n > std::numeric_limits<int>::max()) {
                error = "--frames expects a positive whole number, got " + engine::QuotedText::Quote(value);
                return false;
            }
            o.frames = static_cast<int>(*n);
        } else if (name == "--dt") {
            if (!need()) return false;
            auto s = engine::Format::ParseFloat(value);
            // NaN is false in both comparisons, so only isfinite stops it.
            if (!s || !std::isfinite(*s) || *s <= 0.0f || *s > 1.0f) {
                error = "--dt expects seconds with 0 < S <= 1, got " + engine::QuotedText::Quote(value);
                return false;
            }
            o.dt = *s;
        } else if (name == "--seed") {
            if (!need()) return false;
            auto s = WholeNumber(value);
            // Compared in 64 bits before the cast, which would turn 4294967296 into seed 0.
            if (!s || *s > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
                error = "--seed expects a whole number from 0 to 4294967295, got " + engine::QuotedText::Quote(value);
                return false;
            }
            o.seed = static_cast<std::uint32_t>(*s);
        } else if (name == "--workers") {
            if (!need()) return false;
            auto n = WholeNumber(value);
            if (!n || *n < 1 || *n > kMaxWorkers) {
                error = "--workers expects a whole number from 1 to 64, got " + engine::QuotedText::Quote(value);
                return false;
            }
            o.workers = static_cast<int>(*n);
        } else if (name == "--data-dir") {
            if (!need()) return false;
            o.dataDir = value;
        } else if (name == "--resources") {
            if (!need()) return false;
            o.resourcesDir = value;
        } else if (name == "--input") {
            if (!need()) return false;
            o.inputScript = value;
        } else if (name == "--screenshot") {
            if (!need()) return false;
            o.screenshot = value;
        } else {
            // Arguments without dashes end here too.
            error = "unknown option " + engine::QuotedText::Quote(arg);
            return false;
        }
    }
    return true;
}
