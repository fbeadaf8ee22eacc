#include "rules/family_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/recording_family_host.h"

namespace {

TEST(FamilyHost, TheDefaultHostDoesNothingAndAnswersNothingThere) {
  rules::FamilyHost& host = rules::familyHost();
  EXPECT_FALSE(host.executeMove(1, "Fila01"));
  EXPECT_FALSE(host.isGameWon());
  EXPECT_EQ(host.storedPositionCount(), 0);
  EXPECT_EQ(host.storedLine(1, 2, 0), "");
  rules::CardRect rect{1, 2, 3, 4};
  EXPECT_FALSE(host.cardRect(7, rect));
  EXPECT_EQ(host.journalCodeCount(1, 4), 0);
}

TEST(FamilyHost, ScopedHostIsInstalledAndPutBack) {
  rules::FamilyHost* before = &rules::familyHost();
  testsupport::RecordingFamilyHost outer;
  {
    rules::ScopedFamilyHost installOuter(outer);
    EXPECT_EQ(&rules::familyHost(), &outer);
    testsupport::RecordingFamilyHost inner;
    {
      rules::ScopedFamilyHost installInner(inner);
      EXPECT_EQ(&rules::familyHost(), &inner);
    }
    EXPECT_EQ(&rules::familyHost(), &outer);
  }
  EXPECT_EQ(&rules::familyHost(), before);
}

TEST(FamilyHost, InputBlockIsLiftedOnEveryWayOut) {
  testsupport::RecordingFamilyHost host;
  try {
    rules::InputBlock block(host);
    throw std::runtime_error("removal failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(host.calls, (std::vector<std::string>{"blockInput 1", "blockInput 0"}));
}

}  // namespace
