#include <gtest/gtest.h>

#include "Foundation/NSString.h"

TEST(NSString, FloatValueReadsTheLeadingNumber) {
    const std::pair<const char*, float> cases[] = {
        {"7.1.2", 7.1f}, {"10.3.1", 10.3f}, {"7.0", 7.0f}, {"6.1", 6.1f}, {"7", 7.0f},
        {" 8.4", 8.4f},  {"-1.5x", -1.5f},  {"abc", 0.0f}, {"", 0.0f},    {".", 0.0f},
        {"1e2", 100.0f}, {"inf", 0.0f},     {"0x10", 0.0f}};
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(floatValue(text), value) << text;
}

TEST(NSString, IntValueReadsTheLeadingIntegerWithinThirtyTwoBits) {
    const std::pair<const char*, int> cases[] = {
        {"80px", 80}, {" -12", -12}, {"+7", 7}, {"1.9", 1}, {"abc", 0}, {"", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(intValue(text), value) << text;
}

TEST(NSString, FormatsObjectsAndNull) {
    EXPECT_EQ(stringWithFormat("%@, %@", std::string("2.1"), std::string("15")), "2.1, 15");
    EXPECT_EQ(stringWithFormat("info%@ %@%%", nullptr, nlohmann::json(3)), "info(null) 3%");
    EXPECT_EQ(stringWithFormat("%@", nlohmann::json()), "(null)");
}

TEST(NSString, FormatsNumbersInTheirDecimalText) {
    const std::pair<nlohmann::json, const char*> cases[] = {
        {120, "120"},           {-8, "-8"},           {39.915, "39.915"},     {116.0, "116"},
        {-0.5, "-0.5"},         {0.1, "0.1"},         {116.404, "116.404"},   {true, "1"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(stringWithFormat("lat=%@", number), std::string("lat=") + text) << number;
}
