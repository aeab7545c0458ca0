// thistledown-playtest: the game without a display, one command a line on standard input, one line of JSON
// on standard output for each.
#include <iostream>
#include <string>

#include "platform/desktop/running_program.h"
#include "tools/playtest/driver.h"

int main(int argc, char** argv) {
    try {
        const app::Options options = app::ParseOptions(argc, argv, true);
        playtest::Driver driver(options, platform::desktop::RunningProgram(argv[0]));
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty()) continue;
            std::cout << driver.RunLine(line) << std::endl;
        }
        return 0;
    } catch (const app::HelpRequested& help) {
        std::cout << help.text;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "thistledown-playtest: " << error.what() << '\n';
        return 1;
    }
}
