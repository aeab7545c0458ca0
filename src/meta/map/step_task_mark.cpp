/*
 * Settles the mark's visibility once, in Start, so the parent step must carry its level number as
 * name by then.
 */
#include "meta/map/step_task_mark.h"

#include <string>

#include "core/roles/daily_task.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace meta {

void StepTaskMark::Start() {
    const engine::Object* step = object().parent();
    const auto* task = scene().FindOfType<core::DailyTask>();
    object().SetActive(step && task && step->name() == std::to_string(task->drStartShowLevel));
}

}  // namespace meta
