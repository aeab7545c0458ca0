#pragma once
/// A promotion record: one of the up to two promotions that the game server runs at a time, with the factor it
/// applies to each shop item.
#include <array>
#include <string>
#include <string_view>

#include "core/player/photo_image.h"

namespace core {

enum class TypeAction { Normal = 0, Beginner = 1 };

/// Promotion codes as the shop and the promotion badge use them.
struct ActionCode {
    static constexpr std::string_view None = "0";
    static constexpr std::string_view MoreGold = "105";
    static constexpr std::string_view CheaperFirstTwo = "104";
    static constexpr std::string_view StarGold = "103";
    static constexpr std::string_view CheaperAll = "102";
};

struct ActionData {
    static constexpr int ITEM_COUNT = 12;

    TypeAction type = TypeAction::Normal;
    std::string Code;
    std::string Message;
    std::string Image;
    float Koef = 0;
    /// Factor per shop item; 1 leaves the item unchanged.
    std::array<float, ITEM_COUNT> Koefs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    PhotoRef Img;
};

}  // namespace core
