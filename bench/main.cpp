// thistledown-bench: the game's speed and memory, one benchmark a run, each printing one line of JSON and a
// short summary. It exits with 0 when every figure meets its limit, 2 when one falls short.
#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "bench/benches.h"
#include "bench/startup_child.h"

namespace {

// Kept apart from 1, which stands for a wrong command line or an error, so that a script can tell
// a slow game from a failed run.
constexpr int SHORT_EXIT = 2;

struct Bench {
    std::string_view name;
    bench::Report (*run)(const bench::Arguments&);
    std::string_view does;
};

// Both the choice of benchmark and the usage text read this table, so a new row serves both.
constexpr Bench BENCHES[] = {
    {"startup", bench::Startup, "first painted frame against a bare SDL window's, and the time to the start menu"},
    {"memory", bench::Memory, "peak resident memory through levels played by a bot, and its growth later on"},
    {"idle", bench::Idle, "processor share of a dealt table that nobody plays, in the real window loop"},
    {"frame", bench::Frame, "frame time with drawing on the fullest table; the deal and the windows opening"},
    {"headless", bench::Headless, "game seconds per real second without drawing"},
};

void Usage() {
    std::cout << "usage: thistledown-bench BENCH [--smoke] [options]\n";
    for (const Bench& bench : BENCHES)
        std::cout << fmt::format("  {:<10} {}\n", bench.name, bench.does);
    std::cout << "--smoke runs each briefly, to check that it runs; its figures mean nothing.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help") {
        Usage();
        // Asking for help succeeds, but naming no benchmark is an error, though both print the
        // same text.
        return words.empty() ? 1 : 0;
    }
    try {
        // Looked for ahead of the table and absent from the usage text; it takes the words after
        // its own name, and its result becomes the exit status.
        if (words[0] == bench::STARTUP_CHILD) return bench::RunStartupChild({words.begin() + 1, words.end()});
        const bench::Arguments arguments(std::filesystem::absolute(argv[0]).string(), {words.begin() + 1, words.end()});
        for (const Bench& bench : BENCHES)
            if (words[0] == bench.name) {
                // The report is complete before anything is printed, so a benchmark that throws
                // leaves standard output empty.
                const bench::Report report = bench.run(arguments);
                report.Print(std::cout);
                // A smoke run exits with 0 whatever its figures, because so short a run cannot be
                // held to the limits.
                return report.met() || arguments.Flag("smoke") ? 0 : SHORT_EXIT;
            }
        Usage();
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "thistledown-bench: " << error.what() << '\n';
        return 1;
    }
}
