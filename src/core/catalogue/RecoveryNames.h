#pragma once
// The names and texts of crash recovery: the file a run keeps its working catalogue in, the
// copies kept aside when the user declines a restore, and the question asked at start.

#include <string>
#include <string_view>
#include <vector>

namespace sorvan::catalogue {

inline constexpr const char* kRecoveryFileName = "recovery.cfg";
inline constexpr int kRecoveryCopiesKept = 5;

// A calendar date and time as the local clock shows it.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// "recovery-2026-12-12-213005.cfg": names that sort in date order.
std::string recoveryCopyName(const LocalTime& when);

// True for a name recoveryCopyName makes (other files in the folder are never touched).
bool isRecoveryCopyName(std::string_view name);

// Of the copies among `names`, the ones beyond the `kept` newest, to be removed.
std::vector<std::string> recoveryCopiesToRemove(std::vector<std::string> names,
                                                int kept = kRecoveryCopiesKept);

// "Sorvan did not close normally on 2026-12-12 21:30:05. Restore the catalogue as it was
// then?"
std::string recoveryQuestion(const LocalTime& when);

}  // namespace sorvan::catalogue
