/*
 * Checks how entered cassette sizes are turned into the ones a blank is built from: lips scaled to
 * the face, sizes picked by method, and options that switch each other off. The tests go through
 * Read, which passes a message handler to ReadParameters; the last one builds a whole blank per
 * method instead.
 */
#include <array>
#include <set>

#include "Blank.h"

namespace kelo::cassette {
namespace {

CassetteParams Read(const CassetteParams& entered, bool showFixMessage = false, Messages* reported = nullptr) {
    return ReadParameters(entered, showFixMessage, [reported](const Messages& sentences) {
        // Without a place to store them, any message fails the test, and the assertion returns
        // before the null pointer is written through.
        ASSERT_NE(reported, nullptr) << sentences[0];
        *reported = sentences;
    });
}

TEST(CassetteParameters, LipsThatOverlapAreScaledAndSaidOnlyWhenAsked) {
    CassetteParams entered;
    entered.ZL = entered.ZR = 600;
    entered.ZT = 1500, entered.ZB = 500;
    const CassetteParams p = Read(entered);
    EXPECT_EQ((std::array{p.ZL, p.ZR, p.ZT, p.ZB}), (std::array<double, 4>{500, 500, 750, 250}));

    // Each pair of lips shrinks in proportion to fit 1000: 600 + 600 becomes 500 + 500, and 1500 +
    // 500 becomes 750 + 250.
    for (const int method : {kClassic, kFacadeWithMounts2}) {
        entered.Method = method;
        Messages reported;
        Read(entered, true, &reported);
        EXPECT_EQ(reported, Messages{"Second pass was fixed because of size of face."});
    }
    entered.Method = kCustomShape;
    EXPECT_EQ(Read(entered, true).ZL, 500);
}

TEST(CassetteParameters, TheMethodDecidesWhichSizesCount) {
    const std::set common{2, 3, 4, 15}, withoutSideLips{8, 9, 11, 12, 13}, twoFaces{12, 13};
    for (int method = 0; method < kMethodCount; ++method) {
        CassetteParams entered;
        entered.Method = method;
        entered.PV = 70, entered.PL = 20, entered.PW2 = 300;
        const CassetteParams p = Read(entered);
        // Methods in `common` take PV on both sides, 2 * 70; the others take PL, 20, plus 50
        // opposite. Method 12 thus totals 1000 + 70 + 0 + 300 = 1370.
        const double passes = common.contains(method) ? 140 : 70, lips = withoutSideLips.contains(method) ? 0 : 100;
        EXPECT_EQ(p.TotalW, 1000 + passes + lips + (twoFaces.contains(method) ? 300 : 0)) << method;
        EXPECT_EQ(p.TotalH, common.contains(method) ? 1240 : 1200) << method;
    }
}

TEST(CassetteParameters, LocksAndPassAnglesForceASquareGroove) {
    CassetteParams entered = Small(kClassic);
    entered.DZA = 85;
    // tan(85° / 2) = 0.9163; a square groove gives tan(45°) = 1.
    EXPECT_NEAR(Read(entered).DZAHalfTan, 0.9163, 1e-4);
    entered.D2Locks = true;
    EXPECT_EQ(Read(entered).DZAHalfTan, 1);

    entered.PassAngleLeftCB = true;
    entered.DOE = kOneHole, entered.WMethod = kUpperWallMounts;
    const CassetteParams p = Read(entered);
    EXPECT_FALSE(p.D2Locks || p.DOE != kNoHoles || p.WMethod != kNoWallMounts);
    EXPECT_DOUBLE_EQ(p.PassAngleLeft, kPi / 4);

    // D2Locks is still set in `entered`, and this method keeps it despite the pass angle.
    entered.Method = kClassic3Tools;
    EXPECT_TRUE(Read(entered).D2Locks);
}

TEST(CassetteParameters, EverySampleBuildsWithoutAMessageWhateverWasEntered) {
    for (int method = 0; method < kMethodCount; ++method) {
        CassetteParams p;
        p.PW = p.PH = 1;
        p.D1Locks = p.NLY4E = p.PassAngleLeftCB = true;
        SetSampleParameters(p, method);
        TCustomShape custom = CustomOf({LetterL()});
        // A refused build becomes an empty result, which then fails the shape count.
        const TKeloShapes result = BuildCassette(p, custom, [method](const Messages& sentences) {
                                       ADD_FAILURE() << MethodName(method) << ": " << sentences[0];
                                   }).value_or(TKeloShapes{});
        EXPECT_GE(result.ShapeCount(), 2) << MethodName(method);
    }
}

}  // namespace
}  // namespace kelo::cassette
