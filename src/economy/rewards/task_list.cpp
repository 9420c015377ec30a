/*
 * Joins each task's definition with the player's progress, works out its state, and sorts a tab's
 * tasks by that state.
 */
#include "economy/rewards/task_list.h"

#include "core/achievements.h"
#include "core/model.h"

namespace game {
namespace {

Task taskOf(JsonView entry, JsonView progress) {
    const int count = progress["cur_num"].asInt();
    // Experience goals are levels, so the raw count is converted before it is compared with the
    // goal.
    const bool countsLevels = entry["type"].asInt() == static_cast<int>(AchievementType::Experience);
    Task task{entry, countsLevels ? XOLModel::getLevel(count) : count, entry["needNums"].asInt()};
    if (task.progress >= task.goal) task.state = progress["is_get"].asInt() == 0 ? TaskState::Ready : TaskState::Taken;
    return task;
}

}  // namespace

std::vector<Task> tasksOfTab(int tab, JsonView achievements, JsonView progressById) {
    std::vector<Task> tasks;
    for (const JsonView entry : achievements) {
        if (entry["tag"].asInt() == tab + 1) tasks.push_back(taskOf(entry, progressById[entry["id"].asString()]));
    }
    // Higher states are swapped forward, relying on the order of TaskState. Equal states may
    // change places: taken A, taken B, ready C becomes C, B, A.
    for (auto place = tasks.begin(); place != tasks.end(); ++place) {
        for (auto later = place + 1; later != tasks.end(); ++later) {
            if (later->state > place->state) std::iter_swap(place, later);
        }
    }
    return tasks;
}

}  // namespace game
