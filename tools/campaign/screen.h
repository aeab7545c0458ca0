#pragma once
/// One look at the screen through the driver's `scene` answer: which objects are shown, and which of them a tap
/// would reach.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campaign {

struct ShownObject {
    std::string path;
    std::string name;
    std::string text;
    bool tappable = false;
};

class Screen {
  public:
    explicit Screen(const nlohmann::json& answer);

    bool Has(std::string_view name) const;
    /// The path of a shown object that takes a tap, named `name` and lying under `under` when that is given.
    std::optional<std::string> Tappable(std::string_view name, std::string_view under = {}) const;
    /// The path of the first shown object named `name`.
    std::optional<std::string> PathOf(std::string_view name) const;
    /// The objects a tap reaches, with their texts: what a person would see of a screen the bot cannot read.
    std::string Describe() const;
    const std::vector<ShownObject>& objects() const { return objects_; }

  private:
    std::vector<ShownObject> objects_;
};

}  // namespace campaign
