/*
 * Passes once the test program compiles and links with both headers.
 */
#include <gtest/gtest.h>

#include "app.h"
#include "fakes.h"

TEST(Smoke, Builds) { SUCCEED(); }
