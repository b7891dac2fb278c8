/*
 * Runs events in repeated calls, checking for a stop before each call, until kPreciseWaitLead
 * before the deadline. After one more stop check, it waits precisely until the deadline.
 */
#include "core/script/DeadlineWait.h"

namespace sorvan::script {

bool waitUntilDeadline(SteadyClock::time_point deadline, const DeadlineWaitParts& parts) {
  const SteadyClock::time_point eventsEnd = deadline - kPreciseWaitLead;
  while (parts.now() < eventsEnd) {
    if (parts.stopRequested()) return false;
    parts.runEventsUntil(eventsEnd);
  }
  if (parts.stopRequested()) return false;
  parts.waitPreciselyUntil(deadline);
  return true;
}

}  // namespace sorvan::script
