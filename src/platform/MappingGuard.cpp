/*
 * Turns a SIGBUS inside a registered shared mapping into a switch to private zero pages instead of
 * a crash. Each MappingGuard claims one of eight fixed slots holding its page-rounded range and a
 * lost flag. The first guard built installs the process-wide handler and keeps the previous one.
 * Slots are atomics because the handler reads them without the mutex that writers hold.
 */
#include "platform/MappingGuard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace sorvan::platform {

namespace {

// Lock-free, so the signal handler may read it.
struct GuardSlot {
  std::atomic<std::uintptr_t> base{0};
  std::atomic<std::size_t> size{0};
  std::atomic<bool> lost{false};
};

std::array<GuardSlot, 8> slots;
std::mutex slotsMutex;
struct sigaction previousAction {};

std::size_t pageRounded(std::size_t size) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // A fault can hit anywhere in the last page, so the range is rounded up to whole pages: with
  // 4096-byte pages, 5000 becomes 8192.
  return (size + page - 1) / page * page;
}

void passOn(int signal, siginfo_t* info, void* context) {
  if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
    previousAction.sa_sigaction(signal, info, context);
  } else if (previousAction.sa_handler != SIG_IGN && previousAction.sa_handler != SIG_DFL) {
    previousAction.sa_handler(signal);
  } else {
    // The faulting access is retried and now meets the default action.
    ::sigaction(SIGBUS, &previousAction, nullptr);
  }
}

void onBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (GuardSlot& slot : slots) {
    const std::uintptr_t base = slot.base.load();
    const std::size_t size = slot.size.load();
    // Unsigned subtraction makes one test cover the end of the range: address - base >= size means
    // past it.
    if (base == 0 || address < base || address - base >= size) continue;
    // MAP_FIXED replaces the pages in place at the same address, so pointers into the block stay
    // valid and read zeros from then on.
    void* zeros = ::mmap(reinterpret_cast<void*>(base), size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED) break;  // the access would fault again: give up as usual
    slot.lost.store(true);
    static constexpr char kMessage[] =
        "Remote control is off: the shared block was shrunk by another process\n";
    // write is used because it may be called from a signal handler, unlike stream output.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    return;
  }
  passOn(signal, info, context);
}

void installHandler() {
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

MappingGuard::MappingGuard(void* base, std::size_t size) : slot_(-1) {
  static std::once_flag installed;
  std::call_once(installed, installHandler);
  const std::lock_guard lock(slotsMutex);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].base.load() != 0) continue;
    slots[i].lost.store(false);
    // Size is stored before base: the handler skips slots whose base is 0, so it never pairs a new
    // base with a stale size.
    slots[i].size.store(pageRounded(size));
    slots[i].base.store(reinterpret_cast<std::uintptr_t>(base));
    slot_ = static_cast<int>(i);
    return;
  }
  throw std::length_error("too many guarded mappings");
}

MappingGuard::~MappingGuard() {
  const std::lock_guard lock(slotsMutex);
  // Clearing base frees the slot for the next guard and stops the handler from matching this
  // range.
  slots[slot_].base.store(0);
}

bool MappingGuard::lost() const {
  return slots[slot_].lost.load();
}

}  // namespace sorvan::platform
