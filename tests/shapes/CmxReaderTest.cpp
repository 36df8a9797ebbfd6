/*
 * Builds small CMX files in memory with CmxFile, reads them with ReadCmx and compares the shapes
 * that come out, in millimetres. Most tests write page commands and pass them through ReadPage;
 * others spoil the bytes of a sample. Shapes holds what was read and FailedStep tells whether the
 * reading broke off, so a damaged file can give both. In the wide form 10000 units make 1 mm.
 */
#include "shapes/CmxReader.h"

#include "shapes/CmxFile.h"
#include "support/GeometryChecks.h"

namespace kelo {
namespace {

// The file is taken by value, so one CmxFile can serve several pages without being changed.
CmxContent ReadPage(CmxFile file, const std::string& commands) {
    file.Pages = {commands};
    return ReadCmx(file.Bytes());
}

TNodeSimpleArr FirstPath(const CmxContent& content, int shape) {
    return NodesOf(content.Shapes.Shape(shape).Curve.Path(0));
}

TNodeSimpleArr SquareNodes(double size) {
    return {{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}};
}

CmxFile Version1() {
    return CmxFile::Sample(false, true);
}

}  // namespace

TEST(CmxReader, ReadsBothVersionsInBothWidths) {
    for (const auto& [version2, wide] : {std::pair(true, true), {true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "version 2: " << version2 << ", wide: " << wide);
        const CmxContent content = ReadCmx(CmxFile::Sample(version2, wide).Bytes());
        EXPECT_FALSE(content.FailedStep);
        ASSERT_EQ(content.Shapes.ShapeCount(), 4);
        // The same 1000 units are 0.1 mm in the wide form and 25.4 mm in the narrow one, a factor
        // of 254 that applies to the pen width too.
        const double thousand = wide ? 0.1 : 25.4, penWidth = wide ? 25 : 25 * 254;

        EXPECT_TRUE(AllNear(FirstPath(content, 0), SquareNodes(thousand)));
        EXPECT_TRUE(content.Shapes.Shape(0).Curve.Path(0).Segment(2).IsLine());
        EXPECT_EQ(content.Shapes.Shape(0).Color, (TShapeColor{kRed, kBlue, penWidth}));

        const TKeloOneShape& arch = content.Shapes.Shape(1);
        ASSERT_EQ(arch.Curve.PathCount(), 2);
        EXPECT_TRUE(AllNear(FirstPath(content, 1), {{1, 0}, {1 + 1.8 * thousand, 0}}));
        EXPECT_TRUE(Near(arch.Curve.Path(0).Segment(0).StartControlNode, {1, -0.5 * thousand}));
        EXPECT_EQ(arch.Color, TKeloOneShape().Color);
        EXPECT_TRUE(AllNear(FirstPath(content, 2), SquareNodes(thousand / 2))) << "the transformation is restored";

        // Version 2 always gives a rectangle's box in 32 bits.
        const double width = version2 ? 0.1 : thousand;
        EXPECT_TRUE(AllNear(FirstPath(content, 3), {{0, 0}, {0, width / 2}, {width, width / 2}, {width, 0}, {0, 0}}));
        EXPECT_EQ(content.Shapes.Shape(3).Color, (TShapeColor{kBlue, kBlue, penWidth}));
    }
}

TEST(CmxReader, ConvertsEveryColourModel) {
    // In model 2 a value of 50 gives 255 * 50 / 100 = 127.5, cut to 127, and 200 ends at 0 instead
    // of going negative. In model 4 each of the first three is taken from 255, so 55 gives 200.
    const struct {
        int Model;
        std::vector<int> Data;
        TColor Fill;
    } cases[] = {{2, {50, 0, 200, 0}, Rgb(127, 255, 0)},
                 {7, {9, 9, 9, 9}, 1},  // black is given as 1
                 {3, {0, 255, 255, 0}, kRed},
                 {8, {1}, 1},
                 {4, {255, 0, 55, 9}, Rgb(0, 255, 200)},
                 {9, {128}, kGray},
                 {2, {0, 0, 0, 50}, Rgb(127, 127, 127)}};
    for (const bool version2 : {false, true}) {
        CmxFile file = CmxFile::Sample(version2, true);
        file.Colors.clear();
        std::string page;
        for (const auto& c : cases) {
            file.Colors.push_back(file.Tag(7, "") + file.Color(c.Model, c.Data));
            // Colours are numbered from 1, so the size after the push is the number of the newest
            // one.
            page += file.Square(100, static_cast<int>(file.Colors.size()));
        }
        const TKeloShapes shapes = ReadPage(file, page + file.Square(100, 99, 99)).Shapes;
        ASSERT_EQ(shapes.ShapeCount(), 8);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(shapes.Shape(i).Color.Fill, cases[i].Fill) << i;
        EXPECT_EQ(shapes.Shape(7).Color, TKeloOneShape().Color);
    }
}

TEST(CmxReader, FindsTheGeometryBehindVersion1Attributes) {
    const CmxFile file = Version1();
    // Text of arbitrary length sits among the attributes, so the geometry cannot be reached by
    // adding up known sizes.
    const std::string fountainAndOutline = file.Byte(3) + file.Word(2) + "unknown length" + file.Word(1);
    const std::vector<CmxFile::Point> line{{0, 0, CmxFile::kMove}, {100000, 0, CmxFile::kLine}};
    const std::string padded = file.Command(67, file.PolyCurve(fountainAndOutline, line, 100000).substr(4) + '\0');
    // Geometry must agree with its record: a point at 100000 contradicts a box of 500, and four
    // extra bytes contradict a rectangle's length. Both commands are passed over without counting
    // as damage.
    const std::string outsideItsBox = file.PolyCurve(file.Attributes(), line, 500);
    const std::string tooLong = file.Rectangle(file.Attributes() + "more", 0, 1, 1, 0);
    const CmxContent content =
        ReadPage(file, padded + outsideItsBox + tooLong + file.Rectangle(fountainAndOutline, 0, 10000, 20000, 0));

    EXPECT_FALSE(content.FailedStep);
    ASSERT_EQ(content.Shapes.ShapeCount(), 2);
    EXPECT_TRUE(AllNear(FirstPath(content, 0), {{0, 0}, {10, 0}}));
    EXPECT_TRUE(Near(FirstPath(content, 1).at(2), {2, 1}));
    for (const TKeloOneShape& shape : content.Shapes.Shapes())
        EXPECT_EQ(shape.Color, (TShapeColor{kNoColor, kBlue, 25}));
}

TEST(CmxReader, ReadsACommandWithALongSize) {
    const CmxFile file;
    const std::string square = file.Square(100000);
    // A size of -1 announces a 32-bit size behind it. A command of n bytes loses its 2-byte size
    // and gains 2 + 4, hence n + 4.
    const CmxContent content =
        ReadPage(file, file.Word(-1) + file.Dword(square.size() + 4) + square.substr(2) + square);
    ASSERT_EQ(content.Shapes.ShapeCount(), 2);
    EXPECT_TRUE(AllNear(FirstPath(content, 0), SquareNodes(10)));
}

TEST(CmxReader, PassesOverOtherFilesInSilence) {
    const std::string sound = CmxFile::Sample(true, true).Bytes();
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), "RIFX" + sound.substr(4), std::string(sound).replace(8, 3, "CDX"),
          std::string(sound).replace(104, 4, CmxFile::Dword(0))}) {
        const CmxContent content = ReadCmx(bytes);
        EXPECT_FALSE(content.FailedStep);
        EXPECT_EQ(content.Shapes.ShapeCount(), 0);
    }
}

TEST(CmxReader, DamageEndsTheReadingAndKeepsWhatWasRead) {
    const CmxFile file;
    const std::pair<const char*, std::string> cases[] = {
        {"a jump that loops", file.Jump(CmxFile::kFirstCommand)},
        {"a jump beyond the file", file.Jump(0xFFFFFFF0)},
        {"size 0", file.Word(0) + file.Word(9)},
        {"a size beyond the file", file.Word(-1) + file.Dword(0xFFFFFFFF) + file.Word(9)},
        {"a count beyond the file", file.Command(67, file.Attributes() + file.Tag(2, file.Word(65535)))},
        {"a count beyond the record", file.Command(67, file.Attributes() + file.Tag(2, file.Word(3)))},
        {"a tag of size 0", file.Command(67, file.Byte(1) + file.Word(0) + file.Byte(0))}};
    for (const auto& [damage, command] : cases) {
        // The square in front must survive and the one behind must stay unread. For the looping
        // jump, the count of 1 also shows that the first square is not read twice.
        const CmxContent content = ReadPage(file, file.Square(100) + command + file.Square(100));
        EXPECT_EQ(content.FailedStep, "Check file format") << damage;
        EXPECT_EQ(content.Shapes.ShapeCount(), 1) << damage;
    }

    const std::string sound = Version1().Bytes();
    // The letters that mark the format end at byte 8 + 3 = 11. A shorter piece cannot be told from
    // another kind of file, so the cuts start there.
    for (std::size_t size = 11; size < sound.size(); ++size) EXPECT_TRUE(ReadCmx(sound.substr(0, size)).FailedStep);
}

TEST(CmxReader, PagesThatRepeatEachOtherCannotFillTheMemory) {
    CmxFile file;
    // Each later page jumps into page 0, which would give 200 * 200 = 40000 shapes. No page loops
    // by itself, so the limit has to hold across pages.
    file.Pages.assign(200, file.Jump(CmxFile::kFirstCommand));
    file.Pages[0].clear();
    for (int i = 0; i < 200; ++i) file.Pages[0] += file.Square(100);
    const CmxContent content = ReadCmx(file.Bytes());
    EXPECT_TRUE(content.FailedStep);
    EXPECT_LT(content.Shapes.ShapeCount(), 200 * 20);
}

TEST(CmxReader, OddPointsStayHarmless) {
    const CmxFile file;
    const std::string withoutControls =
        file.PolyCurve(file.Attributes(), {{0, 0, CmxFile::kMove}, {10000, 0, CmxFile::kCurve}}, 10000);
    // The third square measures 10 * 1e5 = 1e6, so the matrix with NAN and INFINITY leaves no
    // trace in the one after it.
    CmxContent content = ReadPage(file, withoutControls + file.Transform(1e300, NAN, INFINITY, 0) + file.Square(100) +
                                            file.Transform(1e5, 1e5, 0, 0) + file.Square(100000));
    ASSERT_EQ(content.Shapes.ShapeCount(), 3);
    EXPECT_TRUE(content.Shapes.Shape(0).Curve.Path(0).Segment(0).IsLine());
    EXPECT_TRUE(AllFinite(content.Shapes));
    EXPECT_TRUE(AllNear(FirstPath(content, 2), SquareNodes(1e6)));
}

}  // namespace kelo
