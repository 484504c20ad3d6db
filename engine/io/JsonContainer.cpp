#include "engine/io/JsonContainer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ecs/JobScheduler.h"
#include "engine/io/FileSystem.h"
#include "engine/io/JsonOutline.h"

namespace engine {
namespace {

// Pieces of about this much text: worth a runner's while, and small enough that the biggest member
// does not hold up the rest.
constexpr std::size_t kPieceBytes = 16 * 1024;
// Roughly what parsing a byte costs, so the one parse of a file can fork on its first run.
constexpr double kParseNsPerByte = 20.0;

// Consecutive elements of one member (or its whole value, when it is no array).
struct Piece {
    std::size_t Member = 0;
    std::size_t First = 0;
    std::size_t Last = 0;
};

std::vector<Piece> PiecesOf(const JsonOutline& outline) {
    std::vector<Piece> pieces;
    const auto& members = outline.Members();
    for (std::size_t m = 0; m < members.size(); ++m) {
        const JsonOutline::Member& member = members[m];
        if (!member.IsArray) {
            pieces.push_back({m, 0, 0});
            continue;
        }
        std::size_t first = 0;
        std::size_t bytes = 0;
        for (std::size_t e = 0; e < member.Elements.size(); ++e) {
            bytes += member.Elements[e].size();
            if (bytes >= kPieceBytes) {
                pieces.push_back({m, first, e + 1});
                first = e + 1;
                bytes = 0;
            }
        }
        if (first < member.Elements.size()) pieces.push_back({m, first, member.Elements.size()});
    }
    return pieces;
}

// Without exceptions: a failed piece only sends the caller to the whole parse for its message.
bool ParseOne(std::string_view text, nlohmann::json& out) {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    return !out.is_discarded();
}

// An array's elements are parsed as one array of the run of them: one parse of the run costs far
// less than a parse of each element.
bool ParsePiece(const JsonOutline& outline, const Piece& piece, std::vector<nlohmann::json>& out) {
    const JsonOutline::Member& member = outline.Members()[piece.Member];
    if (!member.IsArray) {
        out.resize(1);
        return ParseOne(member.Value, out[0]);
    }
    const std::string_view first = member.Elements[piece.First];
    const std::string_view last = member.Elements[piece.Last - 1];
    std::string run;
    run.reserve(static_cast<std::size_t>(last.data() + last.size() - first.data()) + 2);
    run += '[';
    run.append(first.data(), last.data() + last.size());
    run += ']';
    nlohmann::json parsed;
    if (!ParseOne(run, parsed) || parsed.size() != piece.Last - piece.First) return false;
    out = std::move(parsed.get_ref<nlohmann::json::array_t&>());
    return true;
}

// The document from its parsed pieces, members in the text's order (a repeated key keeps its last
// value, as a whole parse does).
std::optional<nlohmann::json> Assemble(const JsonOutline& outline, const std::vector<Piece>& pieces,
                                       std::vector<std::vector<nlohmann::json>>& parsed) {
    nlohmann::json root = nlohmann::json::object();
    std::size_t p = 0;
    for (std::size_t m = 0; m < outline.Members().size(); ++m) {
        const JsonOutline::Member& member = outline.Members()[m];
        nlohmann::json key;
        if (!ParseOne(member.Key, key) || !key.is_string()) return std::nullopt;
        nlohmann::json value = nlohmann::json::array();
        if (member.IsArray) {
            auto& elements = value.get_ref<nlohmann::json::array_t&>();
            elements.reserve(member.Elements.size());
            for (; p < pieces.size() && pieces[p].Member == m; ++p) {
                for (nlohmann::json& element : parsed[p]) elements.push_back(std::move(element));
            }
        } else {
            value = std::move(parsed[p++][0]);
        }
        root[key.get_ref<const std::string&>()] = std::move(value);
    }
    return root;
}

// On one worker the text is one piece, parsed whole on the calling thread; the loop runs either way,
// so the scheduler numbers its jobs alike on every worker count. Nothing when the text is not valid.
std::optional<nlohmann::json> ParseOnWorkers(const std::string& text, JobScheduler& jobs) {
    const std::optional<JsonOutline> outline =
        jobs.WorkerCount() > 1 ? JsonOutline::Of(text) : std::optional<JsonOutline>{};
    const std::vector<Piece> pieces = outline ? PiecesOf(*outline) : std::vector<Piece>{};
    const int count = outline ? static_cast<int>(pieces.size()) : 1;
    std::vector<std::vector<nlohmann::json>> parsed(static_cast<std::size_t>(count));
    std::vector<char> ok(static_cast<std::size_t>(count), 0);
    jobs.ParallelFor(
        count,
        [&](int i) {
            auto& out = parsed[static_cast<std::size_t>(i)];
            if (!outline) {
                out.resize(1);
                ok[0] = ParseOne(text, out[0]);
                return;
            }
            ok[static_cast<std::size_t>(i)] = ParsePiece(*outline, pieces[static_cast<std::size_t>(i)], out);
        },
        kParseNsPerByte * static_cast<double>(text.size()) / std::max(count, 1));
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return std::nullopt;
    if (!outline) return std::move(parsed[0][0]);
    return Assemble(*outline, pieces, parsed);
}

nlohmann::json ParseWhole(const std::string& text, const std::string& sourceName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // also a number beyond the double range
        throw IoError(IoError::Kind::Corrupt, sourceName + ": not valid JSON (" + e.what() + ")");
    }
}

}  // namespace

JsonContainer JsonContainer::Open(const std::string& path, JobScheduler* jobs) {
    std::string error;
    auto text = FileSystem::ReadAllText(path, &error);
    if (!text) throw IoError(IoError::Kind::Unreadable, "JSON file missing or unreadable: " + error);
    return FromText(*text, path, jobs);
}

JsonContainer JsonContainer::FromText(const std::string& text, const std::string& sourceName, JobScheduler* jobs) {
    std::optional<nlohmann::json> parsed = jobs != nullptr ? ParseOnWorkers(text, *jobs) : std::nullopt;
    nlohmann::json root = parsed ? std::move(*parsed) : ParseWhole(text, sourceName);
    if (!root.is_object())
        throw IoError(IoError::Kind::Corrupt, sourceName + ": the top level must be an object of keys");
    return JsonContainer(std::move(root), sourceName);
}

bool JsonContainer::KeyExists(const std::string& key) const { return root_.contains(key); }

const nlohmann::json& JsonContainer::LoadJson(const std::string& key) const {
    auto it = root_.find(key);
    if (it == root_.end()) throw IoError(IoError::Kind::KeyNotFound, source_ + ": no key '" + key + "'");
    return *it;
}

nlohmann::json JsonContainer::Take(const std::string& key) {
    auto it = root_.find(key);
    if (it == root_.end()) throw IoError(IoError::Kind::KeyNotFound, source_ + ": no key '" + key + "'");
    return std::move(*it);
}

std::vector<std::string> JsonContainer::Keys() const {
    std::vector<std::string> keys;
    for (auto it = root_.begin(); it != root_.end(); ++it) keys.push_back(it.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
