#pragma once
/// The gold count bubble: a number on a gold pill that widens with the number.
#include <string>

#include "engine/object.h"
#include "engine/widgets/drawing/label.h"

namespace scene::theme {

struct Badge {
    engine::Object& object;
    /// The caller keeps its text up to date.
    engine::Label& number;
};

/// A child `name` of `parent`.
Badge AddBadge(engine::Object& parent, std::string name, std::string number);

/// Widens the badge's pill to its number.
class BadgeFit : public engine::Component {
  public:
    explicit BadgeFit(engine::Label& label) : label_(engine::RefTo(label)) {}

  protected:
    void LateUpdate() override;

  private:
    engine::Ref<engine::Label> label_;
};

}  // namespace scene::theme
