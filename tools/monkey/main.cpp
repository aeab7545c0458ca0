// thistledown-monkey: plays the headless game from a seed with random taps, keys, device changes, restarts and a
// faulty network, checking after every step that nothing crashed and no saved result was lost. Exits non-zero with
// the seed, the step and the last commands, so that a failure can be replayed.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <filesystem>
#include <iostream>

#include "tools/monkey/monkey.h"

int main(int argc, char** argv) {
    monkey::MonkeyOptions options;
    std::string data;
    bool noFaults = false;
    CLI::App cli{"Plays the headless game at random from a seed and checks it after every step."};
    cli.add_option("--seed", options.seed, "the seed of the run")->required();
    cli.add_option("--steps", options.steps, "how many steps to take")->check(CLI::NonNegativeNumber);
    cli.add_option("--data", data, "the data folder; default a fresh one, removed after a passed run");
    cli.add_flag("--no-faults", noFaults, "a network that never fails");
    cli.add_flag("--trace", options.trace, "print each command and what is shown after it");
    CLI11_PARSE(cli, argc, argv);
    options.faults = !noFaults;
    options.executable = std::filesystem::absolute(argv[0]);
    const bool fresh = data.empty();
    options.data = fresh ? std::filesystem::temp_directory_path() /
                               fmt::format("thistledown-monkey-{}-{}", options.seed, ::getpid())
                         : std::filesystem::path(data);
    if (fresh) std::filesystem::remove_all(options.data);

    const monkey::MonkeyReport report = monkey::Monkey(options).Run();
    const auto& f = report.faults;
    fmt::print(
        "seed {} steps {} restarts {} replies {} (dropped before {}, after {}, delayed {}, cut {}, garbled {})\n",
        options.seed, report.steps, report.restarts, f.Total(), f.droppedBefore, f.droppedAfter, f.delayed, f.truncated,
        f.garbled);
    for (const auto& [screen, steps] : report.screens)
        fmt::print("  on the {}: {} steps\n", screen, steps);
    if (report.passed) {
        if (fresh) std::filesystem::remove_all(options.data);
        return 0;
    }
    fmt::print(stderr, "FAILED seed {} at {}: {}\ndata folder: {}\nlast commands:\n", options.seed,
               report.failedStep > 0 ? fmt::format("step {}", report.failedStep) : std::string("the final check"),
               report.failure, options.data.string());
    for (const auto& command : report.lastCommands)
        fmt::print(stderr, "  {}\n", command);
    fmt::print(stderr, "replay: thistledown-monkey --seed {} --steps {}\n", options.seed, options.steps);
    return 1;
}
