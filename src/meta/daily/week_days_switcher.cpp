/*
 * Draws a weekday tab and, on a click, makes its day the controller's DAY, redraws the tabs and
 * has the controller switch.
 */
#include "meta/daily/week_days_switcher.h"

#include "engine/scene.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/daily/dr_controller.h"

namespace meta {
namespace {

constexpr engine::Color OTHER_DAY_INK = engine::Color::Rgb(0x684436);

}  // namespace

DRController* WeekDaysSwitcher::drController() const {
    return scene().FindOfType<DRController>();
}

void WeekDaysSwitcher::OnEnable() {
    if (engine::Label* text = label.TryGet()) text->text = TaskOf(Day).name;
    const DRController* task = drController();
    // Without a controller the tab is drawn as another day.
    Draw(task && task->DAY == Day);
}

void WeekDaysSwitcher::OnClick() {
    DRController* task = drController();
    if (!task) return;
    task->DAY = Day;
    // The clicked tab is redrawn in the same pass, so the former current tab loses its look as
    // this one gains it.
    for (WeekDaysSwitcher* tab : scene().FindAllOfType<WeekDaysSwitcher>())
        tab->Draw(tab->Day == Day);
    task->SwitchWeekDay(true);
}

void WeekDaysSwitcher::Draw(bool current) {
    if (engine::Label* text = label.TryGet()) text->color = current ? engine::WHITE : OTHER_DAY_INK;
    if (engine::Button* button = btn.TryGet()) {
        // The button's normal sprite and the drawn one are set together so that they agree.
        button->normalSprite = current ? currentSprite : normalSprite;
        if (auto* sprite = button->object().Get<engine::Sprite>()) sprite->name = button->normalSprite;
    }
}

}  // namespace meta
