#pragma once
/// The log stream: every line of every type goes to each registered handler (the console, the remote log, tests).
#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

const char* LogTypeName(LogType type);

class Log {
  public:
    using Handler = std::function<void(LogType type, std::string_view text)>;

    static void Write(LogType type, std::string_view text);
    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    static void Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Returns an id for RemoveHandler. Handlers run in the order they were added.
    static int AddHandler(Handler handler);
    static void RemoveHandler(int id);
    /// Drops every handler.
    static void ResetHandlers();
};

}  // namespace engine
