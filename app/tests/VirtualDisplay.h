#pragma once
#include <gtest/gtest.h>

#include <sys/types.h>

namespace apptest {

// An X server of our own (Xvfb) for the whole test program, so window tests run where there is
// no display (CI) and never open windows on a developer's screen. Sets DISPLAY for the process
// and the programs it starts.
class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    pid_t server_ = -1;
};

}  // namespace apptest
