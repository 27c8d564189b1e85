#pragma once

#include "content/translationcatalogue.h"

#include <gtest/gtest.h>

// Texts as an English user sees them: the English catalogue installed, so plural messages
// read "1 minute left".
class EnglishTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(catalogue.use(QStringLiteral("en"))); }

    orvane::app::TranslationCatalogue catalogue;
};
