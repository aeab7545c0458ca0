#pragma once
/// The names of the bus events that end server work, raised by the server client and by the offline branches of
/// the player-state store.
#include <array>
#include <string_view>

namespace core {

struct ServerResultEvent {
    static constexpr std::string_view SelectData_done = "SelectData_done";
    static constexpr std::string_view GoldData_done = "GoldData_done";
    static constexpr std::string_view GoldData_wheel_success = "GoldData_wheel_success";
    static constexpr std::string_view GoldData_undo_success = "GoldData_undo_success";
    static constexpr std::string_view GoldData_wheel_error = "GoldData_wheel_error";
    static constexpr std::string_view UseData_success = "UseData_success";
    static constexpr std::string_view UseData_error = "UseData_error";
    static constexpr std::string_view GiveData_success = "GiveData_success";
    static constexpr std::string_view GiveData_error = "GiveData_error";
    static constexpr std::string_view WheelData_success = "WheelData_success";
    static constexpr std::string_view WheelData_error = "WheelData_error";
    static constexpr std::string_view BoosterHint = "BoosterHint";
    static constexpr std::string_view SkipHintsOnClick = "SkipHintsOnClick";

    /// After each of these, screens and buttons that show gold and counts redraw them.
    static constexpr std::array<std::string_view, 7> REDRAWS{
        GoldData_done,          UseData_success,       WheelData_success, GiveData_success,
        GoldData_wheel_success, GoldData_undo_success, SelectData_done};
};

}  // namespace core
