/*
 * Checks the naming of timestamped recovery copies, which old copies get removed, and the wording
 * of the restore question.
 */
#include <gtest/gtest.h>

#include "core/catalogue/RecoveryNames.h"

using namespace sorvan::catalogue;

TEST(RecoveryNames, CopiesSortByDateAndOnlyTheirOwnNamesCount) {
  // Fields are zero-padded, so the names sort by date: 9:05:07 becomes 090507.
  EXPECT_EQ(recoveryCopyName({2026, 12, 2, 9, 5, 7}), "recovery-2026-12-02-090507.cfg");
  EXPECT_TRUE(isRecoveryCopyName("recovery-2026-12-02-090507.cfg"));
  // These are rejected: no date, a four-digit time, a wrong separator, a trailing character,
  // another file's name and a non-digit.
  for (const char* other :
       {"recovery.cfg", "recovery-2026-12-02-0905.cfg", "recovery-2026x12-02-090507.cfg",
        "recovery-2026-12-02-090507.cfg~", "LastSorvan.cfg", "recovery-2026-12-02-09050a.cfg"}) {
    EXPECT_FALSE(isRecoveryCopyName(other)) << other;
  }
}

TEST(RecoveryNames, KeepsTheFiveNewestCopies) {
  std::vector<std::string> names = {"notes.txt", "recovery.cfg"};
  for (int day = 1; day <= 7; ++day) names.push_back(recoveryCopyName({2026, 1, day, 0, 0, 0}));
  // Seven copies exceed the five that are kept. The two oldest are listed for removal, newest
  // first, and names that are not copies are ignored.
  EXPECT_EQ(recoveryCopiesToRemove(names),
            (std::vector<std::string>{"recovery-2026-01-02-000000.cfg",
                                      "recovery-2026-01-01-000000.cfg"}));
  // This leaves three copies, under the limit.
  names.resize(5);
  EXPECT_TRUE(recoveryCopiesToRemove(names).empty());
}

TEST(RecoveryNames, TheQuestionNamesTheDateAndTime) {
  EXPECT_EQ(recoveryQuestion({2026, 12, 12, 21, 30, 5}),
            "Sorvan did not close normally on 2026-12-12 21:30:05. Restore the catalogue as "
            "it was then?");
}
