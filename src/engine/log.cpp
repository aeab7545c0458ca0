#include "engine/log.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registered {
    int id;
    Log::Handler handler;
};

std::vector<Registered>& Handlers() {
    static std::vector<Registered> handlers;
    return handlers;
}

int nextId = 1;
bool writing = false;

}  // namespace

const char* LogTypeName(LogType type) {
    static constexpr const char* NAMES[] = {"log", "warning", "error", "exception"};
    return NAMES[static_cast<int>(type)];
}

void Log::Write(LogType type, std::string_view text) {
    // A handler that logs would otherwise recurse without end.
    if (writing) return;
    writing = true;
    const auto handlers = Handlers();
    for (const auto& registered : handlers) {
        try {
            registered.handler(type, text);
        } catch (...) {
            // A failing handler must not silence the others or the caller.
        }
    }
    writing = false;
}

int Log::AddHandler(Handler handler) {
    Handlers().push_back({nextId, std::move(handler)});
    return nextId++;
}

void Log::RemoveHandler(int id) {
    std::erase_if(Handlers(), [id](const Registered& r) { return r.id == id; });
}

void Log::ResetHandlers() {
    Handlers().clear();
}

}  // namespace engine
