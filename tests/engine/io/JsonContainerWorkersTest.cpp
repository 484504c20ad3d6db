// The table file's container parsed in pieces on the workers: the same document as one parse on
// the calling thread (members, order, number kinds, a repeated key), and for a text that is not
// valid the same error, whatever the worker count.
#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/JobScheduler.h"
#include "engine/io/JsonContainer.h"

using namespace engine;

namespace {

// Arrays long enough to be cut into several pieces, next to small members of every kind.
std::string BigDocument() {
    nlohmann::json doc = nlohmann::json::object();
    for (int table = 0; table < 3; ++table) {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < 300 * (table + 1); ++i) {
            rows.push_back({{"Key", i},
                            {"Value",
                             {{"NAME", "row \"" + std::to_string(i) + "\" \\ \u00e9"},
                              {"RATE", i * 0.25},
                              {"WHOLE", 2.0},
                              {"NEG", -i},
                              {"LIST", {i, "x,]}", nullptr, true}}}}});
        }
        doc["Ostra79.Table" + std::to_string(table)] = std::move(rows);
    }
    doc["Empty"] = nlohmann::json::array();
    doc["Object"] = {{"a", {1, 2}}, {"b", {{"c", "d"}}}};
    doc["Number"] = 7.5;
    doc["Text"] = "plain";
    // Pretty-printed, so the pieces carry whitespace, and a key escaped.
    std::string text = doc.dump(1);
    text.insert(1, "\"Te\\u0078t\": [\"first\"],");  // "Text" again, first: the later value wins
    return text;
}

// The document as every worker count reads it, as text (a dump tells 2 from 2.0).
std::string Dump(const JsonContainer& c) {
    nlohmann::json all = nlohmann::json::object();
    for (const std::string& key : c.Keys()) all[key] = c.LoadJson(key);
    return all.dump();
}

std::string Parsed(const std::string& text, int workers) {
    JobScheduler jobs;
    jobs.SetWorkerCount(workers);
    return Dump(JsonContainer::FromText(text, "doc.json", &jobs));
}

std::string ErrorOf(const std::string& text, JobScheduler* jobs) {
    try {
        JsonContainer::FromText(text, "bad.json", jobs);
    } catch (const IoError& e) {
        return std::string(e.what()) + " #" + std::to_string(static_cast<int>(e.kind()));
    }
    return "no error";
}

}  // namespace

TEST(JsonContainerOnWorkers, TheSameDocumentOnEveryWorkerCount) {
    const std::string text = BigDocument();
    const std::string expected = Dump(JsonContainer::FromText(text, "doc.json"));
    ASSERT_NE(expected.find("\"Text\":\"plain\""), std::string::npos);
    for (int workers : {1, 2, 8}) EXPECT_EQ(Parsed(text, workers), expected) << workers << " workers";
}

TEST(JsonContainerOnWorkers, AnInvalidTextGivesTheErrorOfOneParse) {
    const std::string big = BigDocument();
    const std::string cases[] = {
        big.substr(0, big.size() / 2),                        // cut off inside a long array
        big + "x",                                             // something after the object
        "[" + big + "]",                                       // not an object at the top
        "\xEF\xBB\xBF" + big,                                  // a byte-order mark before it
        big.substr(0, big.size() - 2) + ",}",                  // a comma before the end
        std::string(big).replace(big.find("2.0"), 3, "2e999"),  // a number beyond the double range
        std::string(big).replace(big.find("0.25"), 4, "0.2,,"),  // an empty member
        std::string(big).replace(big.find("\\\\"), 2, "\\q"),    // a string escape that is none
        R"({"a": [1, 2], "a" 3})",
        R"({"a": [1 2]})",
        "{}",
    };
    for (int workers : {1, 2, 8}) {
        JobScheduler jobs;
        jobs.SetWorkerCount(workers);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(ErrorOf(cases[i], &jobs), ErrorOf(cases[i], nullptr)) << workers << " workers, case " << i;
        }
    }
}
