// thistledown-killer: ends the headless game with SIGKILL at random moments of play, starts it again on the same
// data folder, and checks that no win whose window had opened, no stored result and no paid purchase was lost.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <filesystem>

#include "tools/monkey/killer.h"

namespace {

/// The headless game beside this program, in an installed tree or in the build tree.
std::filesystem::path FindPlaytest(const std::filesystem::path& self) {
    const auto folder = self.parent_path();
    for (const auto& candidate :
         {folder / "thistledown-playtest", folder.parent_path() / "playtest" / "thistledown-playtest"})
        if (std::filesystem::exists(candidate)) return candidate;
    return folder / "thistledown-playtest";
}

}  // namespace

int main(int argc, char** argv) {
    monkey::KillerOptions options;
    std::string data, playtest;
    CLI::App cli{"Kills the headless game at random moments of play and checks what survives."};
    cli.add_option("--seed", options.seed, "the seed of the run")->required();
    cli.add_option("--kills", options.kills, "how many times to kill it")->check(CLI::NonNegativeNumber);
    cli.add_option("--data", data, "the data folder; default a fresh one, removed after a passed run");
    cli.add_option("--playtest", playtest, "the headless game; default the one beside this program");
    CLI11_PARSE(cli, argc, argv);
    const bool fresh = data.empty();
    const auto work =
        std::filesystem::temp_directory_path() / fmt::format("thistledown-killer-{}-{}", options.seed, ::getpid());
    std::filesystem::remove_all(work);
    options.data = fresh ? work / "data" : std::filesystem::path(data);
    options.levels = work / "levels";
    options.playtest =
        playtest.empty() ? FindPlaytest(std::filesystem::absolute(argv[0])) : std::filesystem::path(playtest);
    monkey::Killer::WriteLevels(options.levels);

    const monkey::KillerReport report = monkey::Killer(options).Run();
    fmt::print(
        "seed {}: {} kills ({} after a win, {} in play, {} in the shop); wins with their window open {}, kept {}; "
        "wins cut before their window {} (of them {} during the score count), kept {}; levels skipped {}; payments "
        "{}, kills with a payment not yet finished {}, payments credited once {}; shop not reached {}\n",
        options.seed, report.kills, report.afterWin, report.midPlay, report.inShop, report.winsSeen, report.winsKept,
        report.winsCut, report.scoreCountShown, report.cutKept, report.skipped, report.paid, report.openAtKill,
        report.creditedOnce, report.shopMissed);
    for (const auto& failure : report.failures)
        fmt::print(stderr, "FAILED seed {}: {}\n", options.seed, failure);
    if (report.failures.empty()) {
        std::filesystem::remove_all(work);
        return 0;
    }
    fmt::print(stderr, "data folder: {}\n", options.data.string());
    return 1;
}
