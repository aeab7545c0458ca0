// thistledown-screenshots: walks the tour of every screen and window and writes DIR/<language>/<size>/<name>.png,
// listing on the way what a player would see go wrong (a missing picture, clip or term, a text that does not fit).
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/playtest/screen_check.h"
#include "tools/playtest/tour.h"

namespace fs = std::filesystem;

namespace {

// Empty items are dropped, so "a,,b" gives a and b, and an empty list gives no items. Spaces are
// kept: "English, Russian" yields " Russian" with its leading space.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::istringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Takes a screenshot of every screen and window of Thistledown in each language"};
    fs::path out;
    std::string sizes = "360x640,1080x1920,1600x900";
    std::string languages = "English,Russian,German";
    std::string only;
    app.add_option("--out", out, "the folder for <language>/<size>/<name>.png")->required();
    app.add_option("--sizes", sizes, "window sizes in pixels, width x height, separated by commas");
    app.add_option("--languages", languages, "languages by their text files' names, separated by commas");
    app.add_option("--only", only, "names of stops to shoot, separated by commas; all when empty");
    bool objects = false;
    app.add_flag("--objects", objects, "also write <language>/<name>.json, the scene's objects at each stop");
    CLI11_PARSE(app, argc, argv);

    // Sizes stay as text such as "360x640": the same string names the folder and goes into the
    // shot command.
    const auto sizeList = SplitList(sizes);
    const auto onlyList = SplitList(only);
    // The process id keeps two runs at the same time apart; Walk empties a leg's data folder under
    // this path before it starts the game.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("thistledown-screenshots-{}", ::getpid());
    int shots = 0;
    std::vector<std::string> problems;
    try {
        for (const std::string& language : SplitList(languages)) {
            const auto texts = playtest::LanguageTexts(language);
            for (const playtest::Leg& leg : playtest::Tour()) {
                const auto visit = [&](playtest::Driver& driver, const playtest::Stop& stop) {
                    // Comes before the --only filter, so what was logged at a stop that is not
                    // shot is still reported and still counts towards the exit code.
                    for (auto& fault : playtest::LoggedFaults(driver))
                        problems.push_back(fmt::format("{} {}: {}", language, stop.name, fault));
                    // Only the checks and pictures are skipped. The walk itself goes on through
                    // each stop, because a stop's route starts from where the one before it ended.
                    if (!onlyList.empty() && std::find(onlyList.begin(), onlyList.end(), stop.name) == onlyList.end())
                        return;
                    // Runs once per stop, outside the loop over sizes, so a fault is listed once
                    // and not once for each size.
                    for (auto& fault : playtest::CheckScreen(driver, texts))
                        problems.push_back(fmt::format("{} {}: {}", language, stop.name, fault));
                    if (objects) {
                        fs::create_directories(out / language);
                        std::ofstream(out / language / (stop.name + ".json")) << driver.Run("scene").dump(1);
                    }
                    for (const std::string& size : sizeList) {
                        const fs::path folder = out / language / size;
                        fs::create_directories(folder);
                        const fs::path file = folder / (stop.name + ".png");
                        const auto answer = driver.Run(fmt::format("shot {} {}", file.string(), size));
                        if (answer["ok"] == true)
                            ++shots;
                        else
                            problems.push_back(fmt::format("{} {}: {}", language, stop.name, answer.dump()));
                    }
                };
                // A failed step ends only its own leg; the next one starts the game afresh in
                // another data folder, so its pictures are still taken.
                for (auto& failure : playtest::Walk(leg, language, scratch, visit))
                    problems.push_back(std::move(failure));
            }
        }
    } catch (const std::exception& error) {
        // Walk turns exceptions from a step into failures, but calls visit outside that guard, so
        // one thrown there, as when a folder can't be created, ends the whole run here.
        std::cerr << "thistledown-screenshots: " << error.what() << '\n';
        fs::remove_all(scratch);
        return 1;
    }
    fs::remove_all(scratch);
    for (const auto& problem : problems)
        std::cout << problem << '\n';
    std::cout << fmt::format("{} screenshots in {}, {} problems\n", shots, out.string(), problems.size());
    // 2 means that the tour ran to its end but listed problems, while 1 means that an exception
    // cut it short.
    return problems.empty() ? 0 : 2;
}
