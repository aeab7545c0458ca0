// thistledown-levels: makes, measures, checks and pictures the game's levels.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content_rules.h"
#include "generator.h"
#include "level_writer.h"
#include "pictures.h"
#include "schedule.h"
#include "shape.h"
#include "tuning.h"

namespace {

namespace fs = std::filesystem;
using namespace levels;

// Set at build time, so the default paths point into the source tree whatever the working
// directory is.
const fs::path SOURCE{THISTLEDOWN_SOURCE_DIR};

// Replaces the file's old content. Binary mode keeps a line end as one byte on every platform. The
// folder has to exist, since opening a stream creates a file but no folder.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    out << text;
}

int RunGenerate(std::uint64_t seed, int count, const fs::path& out, const fs::path& layouts, const fs::path& hand) {
    const std::vector<Shape> shapes = ReadShapes(layouts);
    const table::LevelFile handFile = table::LoadLevelFile(hand);
    // Progress goes to the error stream, so standard output carries only the closing summary.
    const GenerateOptions options{
        .seed = seed, .count = count, .log = [](const std::string& line) { std::cerr << line << '\n'; }};
    const std::vector<table::LevelFile> files = Generate(shapes, handFile.levels, options);
    fs::create_directories(out);
    // The position in `files` decides the file name: index 0 is location 1, so the order
    // `Generate` returns must be the order of the locations.
    for (std::size_t i = 0; i < files.size(); ++i) {
        WriteLevelFile(out / table::LevelFileName(static_cast<int>(i) + 1), files[i]);
    }
    std::cout << fmt::format("wrote {} locations to {}\n", files.size(), out.string());
    return 0;
}

// Measures every level with the same seed and number of deals, prints a line for each and then
// totals. Levels laid by hand are printed, plotted and counted in the star totals, but they stay
// out of the band count and the search for the lowest rate.
int RunRates(int deals, std::uint64_t seed, const fs::path& folder, const fs::path& plot) {
    const table::LevelBook book = table::LoadLevels(folder);
    std::vector<RatePoint> points;
    int tuned = 0;
    int inBand = 0;
    // Starts at the highest possible rate and is lowered only by a strictly smaller one, so of
    // equal levels the first is named. If no tuned level falls below 100 %, the level number stays
    // 0.
    double lowest = 100;
    // Wins over all levels by the stars they earn.
    long long allWins = 0;
    long long starWins[4] = {0, 0, 0, 0};
    int lowestLevel = 0;
    for (std::size_t i = 0; i < book.Levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const Measure m = MeasureLevel(book.Levels[i], book.packs, number, seed, deals);
        const Band band = BandFor(number);
        const bool isTuned = !LaidByHand(number);
        // Both ends belong to the band: with 70 to 95, a rate of exactly 70 is inside.
        const bool inside = m.Rate() >= band.low && m.Rate() <= band.high;
        // Indexed by the stars earned, each win counted once under its highest star. With
        // thresholds 100, 200 and 300, a score of 250 adds to `stars[2]` and one of 90 to
        // `stars[0]`. The comparison has to run from the third star down, or a high score would
        // stop at the first.
        int stars[4] = {0, 0, 0, 0};
        for (const int score : m.winScores) {
            const table::LevelObject& l = book.Levels[i];
            ++stars[score >= l.progress3Star ? 3 : score >= l.progress2Star ? 2 : score >= l.progress1Star ? 1 : 0];
        }
        // At least 1, so that a level without a win prints 0 % instead of dividing by zero. Being
        // a double, it also keeps the shares below from being cut to whole numbers.
        const double wins = std::max(1, m.wins);
        allWins += m.wins;
        for (int k = 0; k < 4; ++k)
            starWins[k] += stars[k];
        std::cout << fmt::format(
            "level {:3}  win {:5.1f} %  difficulty {}  band {}-{} %  {:6}  {:8}  stars 1+ {:5.1f} % "
            "2+ {:5.1f} % 3 {:5.1f} %\n",
            number, m.Rate(), Difficulty(number), band.low, band.high,
            !isTuned ? "-"
            : inside ? "in"
                     : "OUT",
            isTuned ? "tuned" : "as laid", 100 * (m.wins - stars[0]) / wins, 100 * (stars[2] + stars[3]) / wins,
            100 * stars[3] / wins);
        points.push_back({.level = number, .rate = m.Rate(), .difficulty = Difficulty(number), .tuned = isTuned});
        if (!isTuned) continue;
        ++tuned;
        inBand += inside ? 1 : 0;
        if (m.Rate() < lowest) {
            lowest = m.Rate();
            lowestLevel = number;
        }
    }
    std::cout << fmt::format(
        "tuned levels {}, in their band {} ({:.1f} %), lowest {:.1f} % on level {}; {} deals each, seed {}\n", tuned,
        inBand, tuned == 0 ? 0.0 : 100.0 * inBand / tuned, lowest, lowestLevel, deals, seed);
    const double total = static_cast<double>(std::max(1LL, allWins));
    std::cout << fmt::format("of all wins, {:.1f} % earn no star, {:.1f} % two or more, {:.1f} % three\n",
                             100.0 * static_cast<double>(starWins[0]) / total,
                             100.0 * static_cast<double>(starWins[2] + starWins[3]) / total,
                             100.0 * static_cast<double>(starWins[3]) / total);
    if (!plot.empty()) {
        WriteText(plot, RatePlot(points, fmt::format("Win rate of the simulated player, {} new deals a level", deals)));
    }
    return 0;
}

// The exit code is 1 as soon as there is one fault, so a script can stop on it; the faults
// themselves go to standard output.
int RunCheck(const fs::path& folder) {
    const table::LevelBook book = table::LoadLevels(folder);
    const std::vector<std::string> faults = BookFaults(book);
    for (const std::string& f : faults)
        std::cout << f << '\n';
    std::cout << fmt::format("{} levels checked, {} faults\n", book.Levels.size(), faults.size());
    return faults.empty() ? 0 : 1;
}

int RunSheet(const fs::path& folder, const fs::path& out, bool png) {
    const table::LevelBook book = table::LoadLevels(folder);
    fs::create_directories(out);
    for (int location = 1; location <= LOCATIONS; ++location) {
        // Counts from 0, while levels are numbered from 1. With 120 levels, location 3 starts at
        // index 100 and ends before 120, and location 4 would start at 150, which ends the loop.
        const auto first = static_cast<std::size_t>((location - 1) * LEVELS_PER_LOCATION);
        if (first >= book.Levels.size()) break;
        const auto last = std::min(first + LEVELS_PER_LOCATION, book.Levels.size());
        const std::vector<table::LevelObject> levels(book.Levels.begin() + static_cast<std::ptrdiff_t>(first),
                                                     book.Levels.begin() + static_cast<std::ptrdiff_t>(last));
        const fs::path svg = out / fmt::format("location_{:02}.svg", location);
        WriteText(svg, ContactSheet(levels, static_cast<int>(first) + 1, fmt::format("Location {}", location)));
        // The SVG has to be written and closed by now, because the converter reads it from disk.
        // It is a separate program that must be on the path; a result other than 0 ends the whole
        // run, leaving the sheets made so far.
        if (png) {
            const std::string command =
                fmt::format("rsvg-convert -o '{}' '{}'", (out / fmt::format("location_{:02}.png", location)).string(),
                            svg.string());
            if (std::system(command.c_str()) != 0) throw std::runtime_error("rsvg-convert failed");
        }
    }
    std::cout << fmt::format("contact sheets in {}\n", out.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes, measures, checks and pictures the levels of Thistledown"};
    // Exactly one subcommand has to be given, so at most one of the branches after parsing
    // applies.
    app.require_subcommand(1);
    // The options write straight into these variables, and several subcommands share them: `seed`
    // serves `generate` and `rates`, `out` serves `generate` and `sheet`. A default given here
    // therefore holds for each subcommand that binds the variable.
    std::uint64_t seed = 1;
    int deals = 1000;
    fs::path levelsDir = SOURCE / "content/levels";
    fs::path layouts = SOURCE / "tools/levels/layouts";
    fs::path hand = SOURCE / "tools/levels/hand/first_levels.json";
    fs::path out;
    fs::path plot;
    bool png = false;

    CLI::App* generate = app.add_subcommand("generate", "write 01.json to 10.json from the shapes and a seed");
    generate->add_option("--seed", seed, "the seed; the same seed gives the same files")->required();
    // The default text is only for the help output. `out` itself stays empty when the option is
    // missing, and the call below then puts the files under the source tree.
    generate->add_option("--out", out, "where the files go")->default_str("content/levels");
    generate->add_option("--layouts", layouts, "the shapes");
    generate->add_option("--hand", hand, "levels 1 to 4, laid by hand");
    int count = LEVEL_COUNT;
    generate->add_option("--count", count, "make only the first levels, to try a change");

    CLI::App* rates = app.add_subcommand("rates", "print each level's win rate over new deals");
    rates->add_option("--deals", deals, "deals a level");
    rates->add_option("--seed", seed, "the seed of the deals; use one the levels were not tuned on")->required();
    rates->add_option("--levels", levelsDir, "the level files");
    rates->add_option("--plot", plot, "also draw the curve as an SVG");

    CLI::App* check = app.add_subcommand("check", "check the levels against the content rules and the tutorial");
    check->add_option("--levels", levelsDir, "the level files");

    CLI::App* sheet = app.add_subcommand("sheet", "draw a contact sheet of each location's layouts");
    sheet->add_option("--levels", levelsDir, "the level files");
    sheet->add_option("--out", out, "where the sheets go")->required();
    sheet->add_flag("--png", png, "also bake each sheet to PNG");

    // Returns from `main` by itself on a bad command line or a call for help, so the code below
    // runs only with parsed options.
    CLI11_PARSE(app, argc, argv);
    // Anything thrown while reading, making or writing ends here as one line on the error stream
    // and exit code 1, the same code `check` gives for faults.
    try {
        if (generate->parsed())
            return RunGenerate(seed, count, out.empty() ? SOURCE / "content/levels" : out, layouts, hand);
        if (rates->parsed()) return RunRates(deals, seed, levelsDir, plot);
        if (check->parsed()) return RunCheck(levelsDir);
        if (sheet->parsed()) return RunSheet(levelsDir, out, png);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
