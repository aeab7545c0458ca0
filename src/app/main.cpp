// The game in a desktop window.
#include <iostream>

#include "app/console_log.h"
#include "app/content_root.h"
#include "app/window_loop.h"
#include "platform/desktop/running_program.h"

int main(int argc, char** argv) {
    try {
        // With false the headless options are not registered, so --seed, for example, is a parse
        // error and exits with 1.
        const app::Options options = app::ParseOptions(argc, argv, false);
        const app::ConsoleLog console;
        app::RunWindow(options, app::ContentRoot(platform::desktop::RunningProgram(argv[0])));
        return 0;
    } catch (const app::HelpRequested& help) {
        // HelpRequested does not derive from std::exception, so without its own handler it would
        // escape main.
        std::cout << help.text;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "thistledown: " << error.what() << '\n';
        return 1;
    }
}
