/*
 * Runs the datacheck program on a small data folder and emoji folder and compares its exit code
 * and report with what the pictures deserve. The fixture holds the picture files as JSON values in
 * memory; a test spoils one of them, and Check() writes them all out, starts the program and
 * collects its output. Check() copies into folders that must not hold an earlier run's files, so a
 * second run needs them removed first. The tests are compiled when SALON_DATACHECK_BINARY is
 * defined.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

#ifdef SALON_DATACHECK_BINARY
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A data folder with the packaged tables and sounds whose pictures can all be drawn: a declared sprite with an art-table entry, one
// with a file of its own, a template naming a sprite under a folder entry and a skeleton with its
// entry; and an emoji set holding every emoji the table names.
class PictureCheckTest : public ::testing::Test {
protected:
    PictureCheckTest() {
        sprites_ = {{"Textures/Scene/Drops/Coin", {0.5, 0.5}},
                    {"Textures/Scene/Floor", {17, 25}},
                    {"Textures/Scene/BarberChair/2", {1, 1}}};
        art_ = Json::parse(R"({
            "pictures": {"Textures/Scene/Drops/Coin": {"emoji": "coin"},
                         "Textures/Scene/BarberChair/*": {"layers": [{"emoji": "chair"}, {"emoji": "barber-pole"}]}},
            "skeletons": {"guest": {"skins": {"default": {"emoji": "woman-{tone}"}}}}})");
        prefab_ = Json::parse(R"({"name": "Chair", "components": [
            {"type": "SpriteRenderer", "sprite": "Textures/Scene/BarberChair/2"}],
            "children": [{"name": "Sitter", "components": [{"type": "SkeletonAnimation", "skeleton": "guest"}]}]})");
        // The guest skeleton's "woman-{tone}" needs all five woman names. "woman-dark" stays last
        // because a case below removes it with pop_back().
        emoji_ = {"coin", "chair", "barber-pole", "woman-light", "woman-medium-light", "woman-medium",
                  "woman-medium-dark", "woman-dark"};
    }

    struct Run {
        // Is -1 when the program did not exit normally, for example when a signal ended it.
        int exitCode;
        std::string output;
    };

    // Writes the current state of the fixture to disk and runs the program on it. The error stream
    // is discarded, so the output holds just what the program prints to standard output.
    Run Check() {
        const fs::path data = folder_.path() / "data", art = folder_.path() / "art";
        // The packaged tables, sounds and skeletons, which the checker reads beside the pictures.
        fs::create_directories(data);
        for (const char* folder : {"Datas", "Sounds", "Skeletons"}) {
            // Without an overwrite option this copy throws on a file that already exists, which is
            // why the loop over the cases deletes the folders after each run.
            fs::copy(fs::path(SALON_TEST_DATA_DIR) / folder, data / folder, fs::copy_options::recursive);
        }
        fs::create_directories(data / "Textures/Scene");
        fs::create_directories(data / "Prefabs");
        fs::create_directories(art / "flat");
        std::ofstream(data / "Textures/sprites.json") << sprites_.dump();
        std::ofstream(data / "Textures/art.json") << art_.dump();
        std::ofstream(data / "Textures/Scene/Floor.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"/>)";
        std::ofstream(data / "Prefabs/Chair.json") << prefab_.dump();
        for (const std::string& name : emoji_) std::ofstream(art / "flat" / (name + ".svg")) << "<svg/>";
        const std::string command = std::string(SALON_DATACHECK_BINARY) + " --data '" + data.string() + "' --art '" +
                                    art.string() + "' 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer;
        // Reads to the end of the stream before pclose(), so the program can finish writing
        // however long its report is.
        for (size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), read);
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    testsupport::TempDir folder_;

public:
    // What the cases spoil.
    Json sprites_, art_, prefab_;
    // Public because the lambdas of the cases sit in a class derived from the fixture and reach
    // these through a reference to the fixture itself, which protected access would refuse.
    std::vector<std::string> emoji_;
};

// The whole output is compared, so an extra message beside the "ok" line would fail too.
TEST_F(PictureCheckTest, PicturesWithAFileOrAnEntryWhoseEmojiExistPass) {
    const Run run = Check();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "datacheck: ok\n");
}

// Each case breaks one thing and expects exit code 1 and its full line in the report. The line is
// searched for, so other lines may stand beside it.
TEST_F(PictureCheckTest, APictureThatCannotBeDrawnIsReportedByPathAndFile) {
    const struct {
        const char* what;
        std::function<void(PictureCheckTest&)> spoil;
        const char* line;
    } cases[] = {
        {"declared sprite with neither", [](PictureCheckTest& t) { t.sprites_["Textures/UI/Currency/Gold"] = {1, 1}; },
         "Textures/sprites.json row - field -: picture \"Textures/UI/Currency/Gold\" has neither a PNG or SVG file "
         "under the data folder nor an entry in Textures/art.json"},
        {"template sprite outside every entry",
         [](PictureCheckTest& t) { t.prefab_["components"][0]["sprite"] = "Textures/Scene/Spa/1"; },
         "Prefabs/Chair.json row - field -: picture \"Textures/Scene/Spa/1\" has neither a PNG or SVG file under "
         "the data folder nor an entry in Textures/art.json"},
        {"skeleton without an entry",
         [](PictureCheckTest& t) { t.prefab_["children"][0]["components"][0]["skeleton"] = "stylist"; },
         "Prefabs/Chair.json row - field -: skeleton \"stylist\" has no entry in Textures/art.json"},
        {"emoji missing from the set", [](PictureCheckTest& t) { t.emoji_.pop_back(); },
         "Textures/art.json row - field emoji: \"woman-dark\" is not in the emoji set fluentui-emoji-1.3.0"},
        {"faulty art table", [](PictureCheckTest& t) { t.art_["pictures"]["Textures/Scene/Drops/Coin"] = {{"tint", "#fff"}}; },
         "Textures/art.json row - field -: art table entry \"Textures/Scene/Drops/Coin\": emoji needs a name or a "
         "list of names"},
    };
    for (const auto& c : cases) {
        // Copies are taken before the case spoils the members and put back afterwards, so that
        // faults do not add up from case to case.
        const Json sprites = sprites_, art = art_, prefab = prefab_;
        const std::vector<std::string> emoji = emoji_;
        c.spoil(*this);
        const Run run = Check();
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.output.find(std::string(c.line) + "\n"), std::string::npos) << c.what << "\n" << run.output;
        sprites_ = sprites, art_ = art, prefab_ = prefab, emoji_ = emoji;
        fs::remove_all(folder_.path() / "data");
        fs::remove_all(folder_.path() / "art");
    }
}

}  // namespace
#endif
