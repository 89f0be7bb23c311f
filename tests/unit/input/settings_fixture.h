// Settings at their start values, and loadConfig over a heap copy of
// exactly the given bytes, so that a read past them is a read past the
// allocation (the address sanitizer build reports it).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "input/settings.h"
#include "settings_reset.h"

inline void loadText(const std::string& text) {
    std::unique_ptr<unsigned char[]> data(new unsigned char[text.size() ? text.size() : 1]);
    memcpy(data.get(), text.data(), text.size());
    loadConfig(data.get(), (long)text.size());
}

struct SettingsTest : testing::Test {
    void SetUp() override { resetSettings(); }
};
