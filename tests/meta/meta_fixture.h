#pragma once
// The map and the locations screen over the player-state store after an offline start-up: both screens with
// their headers, built much as the scene builds them but with small templates for the windows they open, a level
// screen object that only records that it was shown, and a daily task that records its calls.
#include <string>
#include <vector>

#include "core/layout/fones_keeper.h"
#include "core/menu/shell_fixture.h"
#include "core/roles/daily_task.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/header/screen_header.h"
#include "meta/locations/locations.h"
#include "meta/locations/set_map.h"
#include "meta/map/map.h"
#include "meta/map/step.h"

namespace meta::testing {

class FakeDailyTask : public core::DailyTask {
  public:
    void OnStart() override {}
    bool IsDRCompleat() const override { return false; }
    void DRPopUpShow() override { ++shown; }
    int shown = 0;
};

class MetaTest : public core::testing::ShellTest {
  public:
    engine::Label& AddLabel(engine::Object& parent, std::string name);

  protected:
    MetaTest();

    /// Stars for levels 1 to `count`.
    void Win(int count, int stars = 3);
    /// Shows the map of `location` and lets its steps take their states.
    void ShowMap(int location);
    engine::Object& StepOf(int level);
    std::string SpriteOf(std::string_view name);
    std::string Text(std::string_view name);
    bool Open(std::string_view window) { return scene().Find(std::string(window) + "(Clone)") != nullptr; }

    engine::Ref<Map> map;
    engine::Ref<ScreenHeader> mapHeader;
    engine::Ref<Locations> locations;
    engine::Ref<ScreenHeader> locationsHeader;
    engine::Ref<FakeDailyTask> tasks;
    engine::Ref<engine::Object> level, start;
};

}  // namespace meta::testing
