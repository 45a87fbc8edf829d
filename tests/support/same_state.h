#pragma once

#include <gtest/gtest.h>

#include "state_differences.h"

namespace pamuroko::testing {

// EXPECT_TRUE(sameState(actual, expected)) names the fields that differ.
inline ::testing::AssertionResult sameState(const Form1State& actual, const Form1State& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the states differ in\n" << differences(actual, expected);
}

}  // namespace pamuroko::testing
