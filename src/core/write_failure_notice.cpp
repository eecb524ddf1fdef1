/*
 * Turns the outcome of each write into at most one message per run of failures, shown at once or
 * kept until the interface can show it.
 */
#include "core/write_failure_notice.h"

#include <fmt/core.h>

#include "core/game_tools.h"
#include "engine/storage/disk.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

std::string_view Cause(const Failure& failure) {
  switch (Disk::RefusalOf(failure)) {
    case Disk::Refusal::NoRoom:
      return "存储空间不足";
    case Disk::Refusal::NotAllowed:
      return "没有写入权限";
    case Disk::Refusal::Other:
      break;
  }
  return "存储出错";
}

}  // namespace

void WriteFailureNotice::Note(const Result<>& write) {
  if (write) {
    isFailing_ = false;
    // A success also discards a message not yet told, since it no longer holds.
    untold_.clear();
    return;
  }
  // Marks the failure and returns if the previous write had failed too.
  if (std::exchange(isFailing_, true)) return;
  untold_ = fmt::format("{}，{}未能保存\n{}", GameTools::GetTranslation(Cause(write.Error())),
                        GameTools::GetTranslation(whatIsLost_), GameTools::GetTranslation("之后会自动再试"));
  if (UiManager::Instance) Ui().ShowTips(TakeUntold());
}

}  // namespace velmarin
