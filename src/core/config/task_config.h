// A list of tasks in the order they are set: the assets "TaskConfig" and "DailyTaskConfig".
#pragma once

#include <string>
#include <vector>

namespace velmarin {

struct Task {
  int id = 0;
  std::string title;
  std::string des;

  static void Fields(auto& self, auto&& field) {
    field("id", self.id);
    field("title", self.title);
    field("des", self.des);
  }
};

struct TaskConfig {
  std::vector<Task> tasks;

  static void Fields(auto& self, auto&& field) { field("tasks", self.tasks); }
};

}  // namespace velmarin
