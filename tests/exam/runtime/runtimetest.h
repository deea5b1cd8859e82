#pragma once
// The fixture of the runtime objects' tests: sounds on the fake media backend, the effects'
// pauses recorded instead of waited, and a shown exam window host.

#include "fakemediabackend.h"
#include "runtimetesthost.h"
#include "sleeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setSleeper([this](int ms) { sleeps.push_back(ms); });
        host = std::make_unique<RuntimeTestHost>();
        host->show();
    }

    void TearDown() override
    {
        host.reset();
        platform::setSleeper({});
    }

    // A block of the kind: "<" kind ">" + props + "</" kind ">".
    static std::string block(const std::string& kind, const std::string& props)
    {
        return "<" + kind + ">" + props + "</" + kind + ">";
    }

    FakeMediaBackend media;
    std::vector<int> sleeps;
    std::unique_ptr<RuntimeTestHost> host;
};
