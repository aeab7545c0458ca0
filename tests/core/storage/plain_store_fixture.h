#pragma once
// A plain preferences store in memory, installed as the device's, with the static registries emptied before and
// after each test; Restart() empties them as the app's end does, keeping the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/static_reset.h"
#include "platform/memory_store.h"
#include "platform/services.h"

namespace core::testing {

class PlainStoreTest : public ::testing::Test {
  protected:
    PlainStoreTest() {
        services_.preferences = &store;
        engine::StaticReset::RunAll();
        logId_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
            if (type != engine::LogType::Log) problems.emplace_back(text);
        });
    }
    ~PlainStoreTest() override {
        engine::Log::RemoveHandler(logId_);
        engine::StaticReset::RunAll();
    }

    void Restart() { engine::StaticReset::RunAll(); }

    platform::MemoryStore store;
    /// Warnings and errors logged during the test.
    std::vector<std::string> problems;

  private:
    platform::Services services_;
    platform::Services::Install install_{services_};
    int logId_ = 0;
};

}  // namespace core::testing
