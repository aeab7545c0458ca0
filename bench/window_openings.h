#pragma once
/// The windows and screens whose opening the frame benchmark times, one line each: where it is opened from, the
/// commands that bring its opener into reach, the command that opens it and the object that then shows. A new
/// window, or the map, is one more line in window_openings.cpp.
#include <string>
#include <vector>

namespace bench {

enum class OpenedFrom { StartMenu, Table };

struct WindowOpening {
    std::string name;
    OpenedFrom from;
    std::vector<std::string> before;
    std::string open;
    std::string shows;
    /// The opening leaves where it opened from for good (the map leaves the start menu): it is timed once, after
    /// the others from there.
    bool leaves = false;
};

const std::vector<WindowOpening>& WindowOpenings();

}  // namespace bench
