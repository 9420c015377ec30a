#pragma once

#include <vector>

#include "net/json.h"

namespace game {

/// In the order of precedence in the list.
enum class TaskState { Taken, InProgress, Ready };

struct Task {
    JsonView entry;  ///< Of the model's achievement list.
    int progress = 0;
    int goal = 0;
    TaskState state = TaskState::InProgress;
};

/// Tab 0 has the daily tasks and tab 1 the achievements. Ready ones come first and taken ones last.
std::vector<Task> tasksOfTab(int tab, JsonView achievements, JsonView progressById);

}  // namespace game
