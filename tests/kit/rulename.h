#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace orvane::test {

// A table row's test name: its rule in camel case, "a block is reused" -> "ABlockIsReused".
template <class Case> std::string ruleName(const ::testing::TestParamInfo<Case> &info) {
    std::string out;
    bool upper = true;
    for (const char *c = info.param.rule; *c; ++c) {
        const auto ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch)) {
            out += upper ? static_cast<char>(std::toupper(ch)) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

} // namespace orvane::test
