/*
 * Gives each test its own engine, which reads from a temporary folder and advances only when the
 * test steps it, so time is simulated.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/TempDir.h"

namespace testsupport {

// An engine over a temporary data folder that a test fills with scene and template files.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(data_.path());
        // The fixed seed makes random draws repeat from run to run.
        services.random = std::make_unique<platform::RandomSource>(7);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
    }

    void WriteData(const std::string& relativePath, const std::string& text) {
        auto file = data_.path() / relativePath;
        // Opening a file for writing does not create its folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine_->Step(dt);
    }

    platform::Engine& engine() { return *engine_; }

    // Declared before the engine so that it is destroyed after it, and the folder outlives its
    // user.
    TempDir data_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testsupport
