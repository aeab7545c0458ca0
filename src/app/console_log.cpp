/*
 * The constructor registers a handler with the log and keeps its number, by which the destructor
 * removes it; the environment variable is read once, at construction.
 */
#include "app/console_log.h"

#include <cstdlib>
#include <iostream>

#include "engine/log.h"

namespace app {

ConsoleLog::ConsoleLog() {
    const bool verbose = std::getenv("THISTLEDOWN_VERBOSE") != nullptr;
    handler_ = engine::Log::AddHandler([verbose](engine::LogType type, std::string_view text) {
        if (verbose || type != engine::LogType::Log) std::cerr << engine::LogTypeName(type) << ": " << text << '\n';
    });
}

ConsoleLog::~ConsoleLog() {
    engine::Log::RemoveHandler(handler_);
}

}  // namespace app
