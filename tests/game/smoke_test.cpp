#include <gtest/gtest.h>

#include "app.h"

TEST(Smoke, Builds) { SUCCEED(); }
