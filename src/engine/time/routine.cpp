/*
 * Keeps a list of jobs, each a coroutine or one delayed call, and wakes them through a heap of
 * alarms for each clock. Step collects the due alarms of a clock and hands their jobs to Execute,
 * which runs a job and then either sets its next alarm or discards it. An alarm may outlive its
 * job and is then skipped. A job whose owner is gone is dropped when its alarm rings.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/per_run.h"

namespace velmarin {

class ScheduledJob : public Trackable {
 public:
  Identity owner;
  Routine routine;
  Action call;
  const Wait* wait = nullptr;
  std::size_t index = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

namespace {

// Frame times are sums of inexact steps: without this, sixty steps of 1/60 s would fall short of a second.
constexpr double kTolerance = 1e-6;

struct Alarm {
  double time;
  // Breaks ties, so that alarms for the same time ring in the order in which they were set.
  std::uint64_t order;
  // The frame in which it was set. RingAlarms puts an alarm of the current frame back, so that
  // even a wait of 0 seconds lasts until the next one.
  int frame;
  Ref<ScheduledJob> job;

  bool operator>(const Alarm& other) const {
    return std::tie(time, order) > std::tie(other.time, other.order);
  }
};

struct Schedule {
  std::vector<std::unique_ptr<ScheduledJob>> jobs;
  std::array<std::vector<Alarm>, 2> alarms;  // One heap for each clock, soonest first.
  std::vector<Alarm> due;
  std::uint64_t nextOrder = 0;
};

Schedule& schedule = PerRun<Schedule>();

ScheduledJob& NewJob(const Trackable& owner) {
  ScheduledJob& job = *schedule.jobs.emplace_back(std::make_unique<ScheduledJob>());
  job.owner = owner.Id();
  job.index = schedule.jobs.size() - 1;
  return job;
}

void Discard(ScheduledJob& job) {
  // The list is put right first, as the destructors of a routine's locals may start or stop other jobs.
  job.isStopped = true;
  std::swap(schedule.jobs[job.index], schedule.jobs.back());
  // The last job fills the gap: discarding index 1 of 4 moves job 3 there, so its index must
  // become 1.
  schedule.jobs[job.index]->index = job.index;
  const std::unique_ptr<ScheduledJob> discarded = std::move(schedule.jobs.back());
  schedule.jobs.pop_back();
}

void Push(std::vector<Alarm>& heap, const Alarm& alarm) {
  heap.push_back(alarm);
  std::push_heap(heap.begin(), heap.end(), std::greater());
}

void SetAlarm(ScheduledJob& job, Clock clock, double seconds) {
  Push(schedule.alarms[static_cast<int>(clock)],
       {Time::Of(clock) + seconds, schedule.nextOrder++, Time::FrameCount(), job});
}

void Execute(ScheduledJob& job) {
  job.isExecuting = true;
  if (job.call) {
    // Set before the call, so that a Stop from inside it returns early and the discarding is left
    // to the end of this function.
    job.isStopped = true;
    job.call();
  } else if (!job.wait || !job.wait->condition || job.wait->condition()) {
    job.wait = job.routine.Resume();
  }
  job.isExecuting = false;
  if (job.isStopped || !job.wait) {
    Discard(job);
  } else {
    // A condition that failed leaves the old wait in place, so Until, with its 0 seconds, is
    // tested again next frame.
    SetAlarm(job, job.wait->clock, job.wait->seconds);
  }
}

void RingAlarms(Clock clock) {
  std::vector<Alarm>& heap = schedule.alarms[static_cast<int>(clock)];
  // Due alarms leave the heap before any job runs, as jobs push new alarms onto it and those put
  // back would be met again at once.
  schedule.due.clear();
  while (!heap.empty() && heap.front().time <= Time::Of(clock) + kTolerance) {
    std::pop_heap(heap.begin(), heap.end(), std::greater());
    schedule.due.push_back(heap.back());
    heap.pop_back();
  }
  for (const Alarm& alarm : schedule.due) {
    if (!alarm.job) continue;
    if (!alarm.job->owner.Exists()) {
      Discard(*alarm.job);
    } else if (alarm.frame == Time::FrameCount()) {
      Push(heap, alarm);
    } else {
      Execute(*alarm.job);
    }
  }
}

}  // namespace

bool Job::IsRunning() const { return job_ && !job_->isStopped && job_->owner.Exists(); }

void Job::Stop() {
  if (!job_ || job_->isStopped) return;
  job_->isStopped = true;
  // Destroying a coroutine's frame while it runs is undefined, so an executing job is just marked
  // and Execute discards it.
  if (!job_->isExecuting) Discard(*job_);
}

Job Scheduler::Run(const Trackable& owner, Routine routine) {
  ScheduledJob& job = NewJob(owner);
  job.routine = std::move(routine);
  // Made before Execute, which discards the job if the routine ends in its first step; `job` may
  // dangle after that.
  const Job handle(job);
  Execute(job);
  return handle;
}

Job Scheduler::CallAfter(const Trackable& owner, Clock clock, double seconds, Action call) {
  ScheduledJob& job = NewJob(owner);
  job.call = std::move(call);
  SetAlarm(job, clock, seconds);
  return Job(job);
}

void Scheduler::Step() {
  RingAlarms(Clock::Real);
  RingAlarms(Clock::Game);
}

void Scheduler::Clear() {
  while (!schedule.jobs.empty()) Discard(*schedule.jobs.back());
}

}  // namespace velmarin
