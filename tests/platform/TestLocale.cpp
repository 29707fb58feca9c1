// The whole suite once more under a locale of the environment's choosing (VELMO_TEST_LOCALE, as
// the build's German locale): every file the game writes must come out byte for byte as in the
// C locale, its numbers included. The game's own catalogues stay out, so that the English texts
// the tests expect stand.
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "platform/Translate.h"

namespace {

class CTestLocale : public ::testing::Environment {
  public:
    void SetUp() override {
        const char* locale = std::getenv("VELMO_TEST_LOCALE");
        if (!locale) return;
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << "no locale " << locale;
        bindtextdomain(velmo::TEXT_DOMAIN, "/nonexistent");
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new CTestLocale);

}  // namespace
