#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace orvane::testing {

// The whole of a file in tests/data, as the stores would read it.
inline std::string dataFile(const std::string &name) {
    std::ifstream in(std::string(ORVANE_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace orvane::testing
