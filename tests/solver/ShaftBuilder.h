// Test helpers: a fresh model and short ways to build a shaft element by element.
#pragma once

#include "model/Objects.h"

#include <gtest/gtest.h>

namespace kordel::test {

/// Every test starts from an empty model with step 1 mm and E = 2.1e5 N/mm^2.
class FreshModel : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAll();
        Shag = 1.0L;
        ModulUpr = 2.1e5L;
    }
    void TearDown() override { ClearAll(); }

    static void segment(long double l, long double d1, long double d2) {
        Tcilinders::Add(0, l, d1, d2, 0.0L);
    }
    static void cylinder(long double l, long double d) { segment(l, d, d); }
    static void supports(long double za, long double zb) {
        Topor::Add(za);
        Topor::Add(zb);
    }
    static void force(std::uint8_t plane, long double value, long double z) {
        Tforces::Add(plane, value, z);
    }
    static void moment(std::uint8_t plane, long double value, long double z) {
        Tmi::Add(plane, value, z);
    }
    static const TshemPoint& point(std::int64_t i) { return (*Shem)[static_cast<std::size_t>(i)]; }
};

}  // namespace kordel::test
