/*
 * Compares the string helpers with fixed expected text: reading a leading number, filling a
 * format, and describing JSON values as a property list. Each test stands alone and shares no
 * state with the others, so a case can be added to one table without touching the rest. The last
 * test builds its expected text in code, because the value it describes is too deep to write out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/NSString.h"

TEST(NSString, FloatValueReadsTheLeadingNumber) {
    // Reading stops at the first character that cannot continue the number, so "7.1.2" gives 7.1
    // and "-1.5x" gives -1.5. A leading space and an exponent are accepted. "inf" and "0x10" must
    // give 0, whereas strtof would read them as infinity and 16.
    const std::pair<const char*, float> cases[] = {
        {"7.1.2", 7.1f}, {"10.3.1", 10.3f}, {"7.0", 7.0f}, {"6.1", 6.1f}, {"7", 7.0f},
        {" 8.4", 8.4f},  {"-1.5x", -1.5f},  {"abc", 0.0f}, {"", 0.0f},    {".", 0.0f},
        {"1e2", 100.0f}, {"inf", 0.0f},     {"0x10", 0.0f}};
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(floatValue(text), value) << text;
}

TEST(NSString, IntValueReadsTheLeadingIntegerWithinThirtyTwoBits) {
    // Values outside the int range are held at its ends instead of wrapping. The minimum is
    // written as -2147483647 - 1 because 2147483648 does not fit an int before the minus sign is
    // applied.
    const std::pair<const char*, int> cases[] = {
        {"80px", 80}, {" -12", -12}, {"+7", 7}, {"1.9", 1}, {"abc", 0}, {"", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(intValue(text), value) << text;
}

TEST(NSString, FormatsObjectsAndNull) {
    EXPECT_EQ(stringWithFormat("%@, %@", std::string("2.1"), std::string("15")), "2.1, 15");
    // A null pointer and a JSON null both print as (null), and %% uses up no argument.
    EXPECT_EQ(stringWithFormat("info%@ %@%%", nullptr, nlohmann::json(3)), "info(null) 3%");
    EXPECT_EQ(stringWithFormat("%@", nlohmann::json()), "(null)");
}

TEST(NSString, FormatsNumbersInTheirDecimalText) {
    // A whole double loses its fraction (116.0 gives 116), and true prints as 1.
    const std::pair<nlohmann::json, const char*> cases[] = {
        {120, "120"},           {-8, "-8"},           {39.915, "39.915"},     {116.0, "116"},
        {-0.5, "-0.5"},         {0.1, "0.1"},         {116.404, "116.404"},   {true, "1"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(stringWithFormat("lat=%@", number), std::string("lat=") + text) << number;
}

TEST(NSString, DescribesNestedListsAndDictionariesInThePropertyListForm) {
    const auto value = nlohmann::json::parse(
        R"({"b": [1, "two words", null, {}, [], {"k": [true, 2.5, "a\"b"]}], "a": "x", "c d": {"e": "é/f_g.h", "f": "-"}})");
    // Keys come out sorted, so a stands before b although the text gives b first. Inside a
    // container null is <null>, not (null). Text with a space, a quote or a lone hyphen is quoted,
    // while letters beyond ASCII, slash, underscore and dot stay bare.
    EXPECT_EQ(NSDescription(value),
              "{\n"
              "    a = x;\n"
              "    b = (\n"
              "        1,\n"
              "        \"two words\",\n"
              "        <null>,\n"
              "        {\n"
              "        },\n"
              "        (\n"
              "        ),\n"
              "        {\n"
              "            k = (\n"
              "                1,\n"
              "                2.5,\n"
              "                \"a\\\"b\"\n"
              "            );\n"
              "        }\n"
              "    );\n"
              "    \"c d\" = {\n"
              "        e = \xC3\xA9/f_g.h;\n"
              "        f = \"-\";\n"
              "    };\n"
              "}");
    EXPECT_EQ(NSDescription(nlohmann::json::array()), "(\n)");
}

// Two thousand levels deep: one line per opening and closing, each indented to its own level.
TEST(NSString, DescribesAValueTwoThousandLevelsDeepLineByLine) {
    constexpr std::size_t kLevels = 2000;
    const auto value = nlohmann::json::parse(std::string(kLevels, '[') + "\"x y\"" + std::string(kLevels, ']'));
    const std::string text = NSDescription(value);
    std::vector<std::string> expected;
    for (std::size_t level = 0; level < kLevels; ++level) expected.push_back(std::string(level * 4, ' ') + "(");
    expected.push_back(std::string(kLevels * 4, ' ') + "\"x y\"");
    // The test comes before the decrement, so the body sees levels 1999 down to 0 although the
    // counter is unsigned.
    for (std::size_t level = kLevels; level-- > 0;) expected.push_back(std::string(level * 4, ' ') + ")");
    std::string joined;
    for (const auto& line : expected) joined += (joined.empty() ? "" : "\n") + line;
    EXPECT_EQ(text.size(), joined.size());
    // EXPECT_TRUE keeps a mismatch from printing both texts, each about sixteen million characters
    // long.
    EXPECT_TRUE(text == joined);
}
