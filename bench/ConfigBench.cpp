// Loading the 22 configuration tables through their row types, beside parsing the same bytes with
// the JSON library alone: the ratio is the cost of the conversions and indexes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "platform/Log.h"

namespace {

// Every table's text, read once so that only the parsing is measured.
const std::map<std::string, std::string>& Tables() {
    static const std::map<std::string, std::string> tables = [] {
        std::map<std::string, std::string> texts;
        for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SALON_DEFAULT_DATA_DIR) / "Datas")) {
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            texts["Datas/" + entry.path().stem().string()] = text.str();
        }
        return texts;
    }();
    return tables;
}

void LoadAllTables(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    const auto& tables = Tables();
    auto loader = [&tables](const std::string& path) -> std::optional<std::string> {
        auto it = tables.find(path);
        return it == tables.end() ? std::nullopt : std::optional(it->second);
    };
    for (auto _ : state) {
        Vexel::DataManager data(loader);
        benchmark::DoNotOptimize(&data);
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

void ParseAllTablesAsJson(benchmark::State& state) {
    const auto& tables = Tables();
    for (auto _ : state) {
        for (auto& [path, text] : tables) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(ParseAllTablesAsJson)->Unit(benchmark::kMillisecond);

}  // namespace
