// The pacer on a fake clock: frames that take no time, late frames,
// skipping with carried debt, and the tick counter wrapping.
#include "sys/fps.h"

#include <gtest/gtest.h>

#include <vector>

#include "fakeclock.h"

namespace {

// Runs frames that each take the given time before controlFPS; returns the
// tick at which each controlFPS returned and the skip flag it set.
struct Frame {
    unsigned end;
    int skip;
};

std::vector<Frame> run(const std::vector<unsigned>& work) {
    std::vector<Frame> out;
    for (unsigned w : work) {
        fakeclock::now += w;
        controlFPS();
        out.push_back({fakeclock::now, skipFrame});
    }
    return out;
}

TEST(Pacer, IdleFramesRun17_17_16) {
    fakeclock::install(1000);
    initFPS();
    auto f = run({0, 0, 0, 0, 0, 0});
    std::vector<unsigned> ends;
    for (auto& x : f) ends.push_back(x.end);
    EXPECT_EQ(ends, (std::vector<unsigned>{1017, 1034, 1050, 1067, 1084, 1100}));
    for (auto& x : f) EXPECT_EQ(x.skip, 0);
}

TEST(Pacer, LateFrameSkipsTwoCarriesDebtThenWaitsTheRest) {
    fakeclock::install(0);
    initFPS();
    auto f = run({40, 0, 0});
    EXPECT_EQ(f[0].skip, 1);   // 40 ms at position 0: 23 ms of debt
    EXPECT_EQ(f[0].end, 40u);
    EXPECT_EQ(f[1].skip, 1);   // 23 > 17: skipped too, 6 ms remain
    EXPECT_EQ(f[1].end, 40u);
    EXPECT_EQ(f[2].skip, 0);   // 6 + 40 of the group's 50: 4 ms are left to wait
    EXPECT_EQ(f[2].end, 44u);
}

TEST(Pacer, ThirdFrameIsDrawnHoweverLate) {
    fakeclock::install(0);
    initFPS();
    auto f = run({100, 100, 100, 0});
    EXPECT_EQ(f[0].skip, 1);
    EXPECT_EQ(f[1].skip, 1);
    EXPECT_EQ(f[2].skip, 0);   // drawn, the debt dropped
    EXPECT_EQ(fpsSum, 0);
    EXPECT_EQ(f[3].skip, 0);
    EXPECT_EQ(f[3].end, f[2].end + 17);
}

TEST(Pacer, TimeBeforeTheFirstFrameCounts) {
    fakeclock::install(0);
    initFPS();
    fakeclock::now += 10;
    auto f = run({0});
    EXPECT_EQ(f[0].end, 17u);
}

TEST(Pacer, WrappedTickCountsAsOnePeriod) {
    fakeclock::install(0xfffffff0u);
    initFPS();
    fakeclock::now = 5;   // wrapped during the frame
    controlFPS();
    EXPECT_EQ(skipFrame, 0);
    EXPECT_EQ(fpsSum, 0);
    EXPECT_EQ(cntFrames, 1);
}

TEST(Pacer, SleepsMostOfTheWaitButReturnsAtTheSameTick) {
    fakeclock::install(0);
    initFPS();
    run({3});
    ASSERT_FALSE(fakeclock::delays.empty());
    EXPECT_EQ(fakeclock::delays[0], 12u);   // all but a margin of the 14 ms left
    EXPECT_EQ(fakeclock::now, 17u);
}

}  // namespace
