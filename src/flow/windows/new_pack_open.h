#pragma once
/// The new-location window, "NewPackOpen(Clone)", after Next on a location's last level: the next location's
/// picture, a Next button to that location's first open level, and every other button to the map.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"
#include "engine/widgets/layout/layout.h"
#include "table/level.h"

namespace flow {

class NewPackOpen : public engine::Component {
  public:
    static constexpr std::string_view WINDOW = "NewPackOpen";
    static constexpr std::string_view NEXT_BUTTON = "NextButton";
    static constexpr int LOCATION_LEVELS = 50;

    std::vector<engine::Ref<engine::Object>> location;
    engine::Template startWindow;
    engine::Ref<engine::Layout> table;
    engine::Ref<engine::Object> map;
    engine::Ref<table::Level> level;
    int currentPackNumber = 0;

    void NextLevel();
    void OpenMap();
    void StartWindow();

  protected:
    void Start() override;
};

}  // namespace flow
