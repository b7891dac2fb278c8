#include "platform/NamedEvent.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/remote/ChannelNames.h"

namespace sorvan::platform {

namespace {

// Named semaphores live in /dev/shm as "sem." followed by the name without its '/'.
bool ownedByThisUser(const std::string& name) {
  struct stat status {};
  const std::string path = "/dev/shm/sem." + name.substr(1);
  return ::stat(path.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

}  // namespace

NamedEvent::NamedEvent() : name_("/" + std::string(remote::kEventName)) {}

void NamedEvent::signalCompletion() {
  if (name_.size() < 2 || !ownedByThisUser(name_)) return;
  sem_t* event = ::sem_open(name_.c_str(), 0);
  if (event == SEM_FAILED) return;
  ::sem_post(event);
  ::sem_close(event);
}

}  // namespace sorvan::platform
