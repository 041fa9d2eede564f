#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/ParseDecimal.h"
#include "engine/json/Json.h"

namespace {

// 2^-1075, exactly halfway between 0 and the smallest subnormal double.
constexpr std::string_view kHalfOfSmallestSubnormal =
    "2."
    "470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181808179961898982823477228"
    "588654633283551779698981993873980053909390631503565951557022639229085839244910518443593180284993653615250031937045"
    "767824921936562366986365848075700158576926990370631192827955855133292783433840935197801553124659726357957462276646"
    "527282722005637400648549997709659947045402082816622623785739345073633900796776193057750674017632467360096895134053"
    "553745851666113422376667860416215968046191446729184030053005753084904876539171138659164623952491262365388187963623"
    "937328042389101867234849766823508986338858792562830275599565752445550725518931369083625477918694866799496832404970"
    "5821028513185451396213837722826145437693412532098591327667236328125e-324";

std::string Bits(std::optional<double> value) {
    return value ? fmt::format("{:a} ({:016x})", *value, std::bit_cast<std::uint64_t>(*value)) : "refused";
}

std::string Bits(std::optional<float> value) {
    return value ? fmt::format("{:a} ({:08x})", *value, std::bit_cast<std::uint32_t>(*value)) : "refused";
}

struct DoubleCase {
    std::string text;
    std::optional<double> expected;
};

// Each value has its reason: the ones a parser that sums digits into a double,
// or stops at 17 or 19 digits, gets wrong are marked "naive".
const DoubleCase kDoubleCases[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"0.1", 0x1.999999999999ap-4},
    {"0.3", 0x1.3333333333333p-2},
    {"1.15", 0x1.2666666666666p+0},
    {"00012.500", 12.5},
    {".5", 0.5},
    {"5.", 5.0},
    {"-2.5E+1", -25.0},
    {"1e23", 0x1.52d02c7e14af6p+76},  // naive: 10^23 rounds on the way
    {"8.3e22", 0x1.193706357272ep+76},
    // Halfway between two doubles: ties go to the even mantissa.
    {"9007199254740993", 0x1p+53},
    {"9007199254740995", 0x1.0000000000002p+53},
    // naive: a digit far past the 17th lifts it above halfway.
    {"9007199254740993.0000000000000000000000000001", 0x1.0000000000001p+53},
    {"0.1000000000000000055511151231257827021181583404541015625", 0x1.999999999999ap-4},
    {"3.14159265358979323846264338327950288419716939937510582097494459", 0x1.921fb54442d18p+1},
    {"123456789012345678901234567890", 0x1.8ee90ff6c373ep+96},
    {"0.000000000000000000000000000000000000000000001e+45", 1.0},
    // The subnormal border and the subnormals.
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"2.2250738585072012e-308", 0x1p-1022},
    {"1e-320", 0x0.00000000007e8p-1022},
    {"4.9406564584124654e-324", 0x0.0000000000001p-1022},
    {"5e-324", 0x0.0000000000001p-1022},
    {"2.4703282292062327e-324", 0.0},
    {"2.4703282292062328e-324", 0x0.0000000000001p-1022},
    {std::string(kHalfOfSmallestSubnormal), 0.0},
    // naive: the one digit past the exact halfway point is beyond 760 others.
    {std::string(kHalfOfSmallestSubnormal.substr(0, kHalfOfSmallestSubnormal.size() - 5)) + "1e-324",
     0x0.0000000000001p-1022},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e-99999999999999999999", 0.0},
    // The top of the range.
    {"1e308", 0x1.1ccf385ebc8ap+1023},
    {"1.7976931348623157e308", 0x1.fffffffffffffp+1023},
    {"1.7976931348623158e308", 0x1.fffffffffffffp+1023},
    {"1.7976931348623159e308", std::nullopt},
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"1e99999999999999999999", std::nullopt},
    // Not a plain decimal.
    {"", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+1", std::nullopt},
    {"--1", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1,5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"e5", std::nullopt},
    {"0x10", std::nullopt},
    {"0x1p3", std::nullopt},
    {"1f", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"Infinity", std::nullopt},
};

TEST(ParseDouble, GivesTheCorrectlyRoundedDoubleOrRefuses) {
    for (const auto& c : kDoubleCases) {
        EXPECT_EQ(Bits(eng::ParseDouble(c.text)), Bits(c.expected)) << c.text.substr(0, 60);
    }
}

// The JSON reader and the parse agree on fractions and exponents, so a number
// reads the same from a config file as from the command line. (The JSON reader
// keeps whole numbers as integers: "-0" is 0 there.)
TEST(ParseDouble, AgreesWithTheJsonReaderOnEveryNumberBothAccept) {
    for (const auto& c : kDoubleCases) {
        const auto parsed = eng::ParseDouble(c.text);
        const auto json = eng::json::Parse(c.text);
        if (!parsed || !json || !json->is_number_float()) continue;
        EXPECT_EQ(Bits(std::optional<double>(json->get<double>())), Bits(parsed)) << c.text.substr(0, 60);
    }
}

struct FloatCase {
    std::string text;
    std::optional<float> expected;
};

const FloatCase kFloatCases[] = {
    {"0.1", 0x1.99999ap-4f},
    {"1e23", 0x1.52d02cp+76f},
    {"1.000000059604644775390625", 1.0f},  // halfway: to even
    {"1.00000005960464477539062499", 1.0f},
    {"1.00000017881393432617187500", 0x1.000004p+0f},  // halfway: to even
    // Through a double first this is exactly halfway and goes to even (1.0).
    {"1.00000005960464477539062500001", 0x1.000002p+0f},
    {"3.4028235e38", 0x1.fffffep+127f},
    {"3.4028236e38", std::nullopt},
    {"1e39", std::nullopt},
    {"1.4e-45", 0x1p-149f},
    {"7e-46", 0.0f},
    {"0.016666668", 0x1.111112p-6f},
    {"1/60", std::nullopt},
};

TEST(ParseFloat, GivesTheCorrectlyRoundedFloatNotARoundedDouble) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(Bits(eng::ParseFloat(c.text)), Bits(c.expected)) << c.text;
    }
}

TEST(FloatToJsonNumber, WritesTheShortestDecimalOfTheFloat) {
    EXPECT_EQ(eng::json::FloatToJsonNumber(0.1f), 0.1);
    EXPECT_EQ(eng::json::FloatToJsonNumber(-1e-45f), -1e-45);
}

}  // namespace
