#include "host/CollectorForm.h"
#include "platform/Files.h"
#include "support/GuiTest.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;

constexpr char kTemporaryFile[] = R"(C:\Kelo\temp\temp.ai)";

struct Collector : GuiTest {
    Collector() {
        ForceDirectoriesPath(FolderOf(kTemporaryFile));
        SetCollectOptions(false, false, true, false, false);
    }

    static Texts Collect(int mode = kCollectViaAutomation) {
        return MessagesOf([&] { CollectShapes(mode); });
    }
};

void ExpectBox(const TBoundRect& box, const TBoundRect& expected) {
    for (const auto side : {&TBoundRect::Left, &TBoundRect::Right, &TBoundRect::Bottom, &TBoundRect::Top}) {
        EXPECT_NEAR(box.*side, expected.*side, 1e-9);
    }
}

TEST_F(Collector, ReadsThePageAndEveryKindOfItem) {
    Drawing().FileName = R"(D:\Jobs\sign for the shop.ai)";
    Drawing().Page = {72, -144, 216, 72};
    const ItemPtr plate = Drawing().Add(Painted(MakeRectangle(10, 20, 30, 40), CmykPaint(0, 0, 0, 0), {}));
    plate->Name = "Plate";
    plate->Evenodd = true;
    const ItemPtr ring = MakeCompound({Painted(MakeCircle({0, 0}, 9), {}, RgbPaint(255, 0, 0)), MakeCircle({0, 0}, 5)});
    Drawing().Add(MakeGroup({MakeGroup({ring}), MakeFrame(ItemType::Text, 1, 2, 4, 6)}));
    Drawing().Add(MakeFrame(ItemType{13}, 0, 0, 1, 1));
    Drawing().Add(MakeCompound({MakePolyline({{3, 4}}), MakePolygon({})}));
    SetCollectOptions(false, true, true, false, false);
    EXPECT_EQ(Collect(), Texts{});

    EXPECT_EQ(ShapeData.FileName, Drawing().FileName);
    ExpectBox({ShapeData.PageOriginX, ShapeData.PageSizeX, ShapeData.PageOriginY, ShapeData.PageSizeY},
              {25.4, 50.8, -50.8, 76.2});
    ExpectBox(ShapeData.BoundBox, {-9, 40, -9, 60});
    EXPECT_EQ(ShapeData.NotCurves, 1);
    ASSERT_EQ(ShapeData.count(), 4);

    const TOneShapeData& first = ShapeData.Shape[0];
    EXPECT_EQ(std::tuple(first.Name, first.Color, first.Enabled), std::tuple("Plate", kWhite, true));
    ExpectBox(first.BoundBox, {10, 40, 20, 60});
    const TSbpData& outline = first.Sbp.at(0);
    EXPECT_TRUE(outline.Closed && outline.Evenodd && outline.IsCurve && outline.OriginalPath);
    EXPECT_EQ(std::tuple(outline.BezierCount(), outline.BezierORDEREDCount(), outline.SegmentCount()),
              std::tuple(5, 13, 4));
    EXPECT_EQ(outline.Bezier[4], outline.Bezier[0]);
    EXPECT_EQ(std::pair(outline.Bezier[1].Type_, outline.Bezier[1].Selected), std::pair(kCornerPoint, 1));
    EXPECT_NEAR(outline.Length, 140, 1e-9);

    const TOneShapeData& group = ShapeData.Shape[1];
    EXPECT_EQ(group.Color, kRed);
    ASSERT_EQ(group.SbpCount(), 3);
    const TSbpData& text = group.Sbp[2];
    EXPECT_TRUE(text.Closed && !text.IsCurve && !text.OriginalPath);
    ASSERT_EQ(text.BezierCount(), 5);
    ExpectBox({text.Bezier[0].X, text.Bezier[1].X, text.Bezier[1].Y, text.Bezier[2].Y}, {1, 5, 2, 8});

    EXPECT_EQ(ShapeData.Shape[2].SbpCount(), 0);
    EXPECT_EQ(ShapeData.Shape[3].Sbp.at(0).BezierCount(), 2);
    EXPECT_EQ(ShapeData.Shape[3].Sbp.at(1).BezierCount(), 0);

    PrepareShapeData(5, 0.001);
    EXPECT_TRUE(PointInShape(1, 0, 0, 7));
    EXPECT_FALSE(PointInShape(1, 1, 0, 7));
}

TEST_F(Collector, OptionsDecideWhatIsReadAndSaid) {
    for (const int mode : {kCollectViaAutomation, kCollectViaFile}) {
        SetCollectOptions(false, false, true, false, false);
        EXPECT_EQ(Collect(mode), Texts{"Select objects!"});
        SetCollectOptions(true, false, true, false, false);
        EXPECT_EQ(Collect(mode), Texts{});
    }
    Drawing().Add(MakePolyline(std::vector<Point>(50)));
    Collect(3);
    EXPECT_EQ(ShapeData.count(), 0);

    SetCollectOptions(false, false, false, false, false);
    Collect();
    EXPECT_EQ(ShapeData.Shape.at(0).Sbp.at(0).BezierCount(), 0);

    SetCollectOptions(false, false, true, false, true);
    Collect();
    int ownJitter = 0;
    for (const TBezierNodeData& node : ShapeData.Shape.at(0).Sbp.at(0).Bezier) {
        for (const double offset : {node.X, node.Y, node.plx, node.ply, node.prx, node.pry}) {
            EXPECT_TRUE(offset >= 0 && offset <= 0.00999) << offset;
        }
        ownJitter += node.X != node.Y && node.X != node.plx;
    }
    EXPECT_GT(ownJitter, 40);
}

TEST_F(Collector, OnlyNameColourAndBoxMayBeRefused) {
    Drawing().Add(MakeFrame(ItemType{13}, 0, 0, 1, 1));
    Drawing().Add(MakeRectangle(0, 0, 1, 1));
    const std::pair<const char*, int> cases[] = {{"Name", 2},  {"Anchor", 0}, {"Stroked", 2},
                                                 {"Pages", 0}, {"Width", 2},  {"PageItemType", 0}};
    for (const auto& [member, items] : cases) {
        StandIn.FailMember(member);
        EXPECT_EQ(Collect(), Texts{});
        EXPECT_EQ(ShapeData.count(), items) << member;
    }
}

TEST_F(Collector, APointCostsAtMostSixCalls) {
    const ItemPtr path = Drawing().Add(MakePolygon({{0, 0}}));
    const auto callsFor = [&](int points) {
        path->Points.resize(points);
        StandIn->Calls = 0;
        Collect();
        EXPECT_EQ(ShapeData.Shape.at(0).Sbp.at(0).BezierCount(), points + 1);
        return StandIn->Calls;
    };
    callsFor(1);  // Connects, and looks the names up.
    const int few = callsFor(10), many = callsFor(1010);
    EXPECT_LE(many - few, 6 * 1000);
}

TEST_F(Collector, TheFileGivesTheSameSegmentsAsTheWalk) {
    Drawing() = OpenSvg(SamplePath("lettering.svg"));
    std::ranges::for_each(Drawing().Items(), [](const ItemPtr& item) { item->Selected = !PathsOf(item).empty(); });
    Drawing().Add(MakeGroup({MakeCircle({-50, 5}, 7), MakePath("M0 0C0 0 5 9 10 0C12 -4 20 0 20 0L30 5M1 1h2v2z")}));
    Drawing().Add(MakeRectangle(0, 0, 5, 5))->Selected = false;
    const std::vector<ItemPtr> items = Drawing().Items();
    Collect();
    const TShapeData walked = ShapeData;
    EXPECT_EQ(Collect(kCollectViaFile), Texts{});

    EXPECT_EQ(Drawing().Items(), items);
    ASSERT_EQ(ShapeData.count(), walked.count());
    for (int item = 0; item < walked.count(); ++item) {
        ASSERT_EQ(ShapeData.Shape[item].SbpCount(), walked.Shape[item].SbpCount());
        for (int index = 0; index < walked.Shape[item].SbpCount(); ++index) {
            const TSbpData& expected = walked.Shape[item].Sbp[index];
            TSbpData read = ShapeData.Shape[item].Sbp[index];
            BuildSegments(read);
            EXPECT_EQ(read.Closed, expected.Closed);
            ASSERT_EQ(read.BezierORDEREDCount(), expected.BezierORDEREDCount());
            for (int i = 0; i < read.BezierORDEREDCount(); ++i) {
                EXPECT_NEAR(read.BezierORDERED[i].X, expected.BezierORDERED[i].X, 0.0001001);
                EXPECT_NEAR(read.BezierORDERED[i].Y, expected.BezierORDERED[i].Y, 0.0001001);
            }
        }
    }
}

TEST_F(Collector, AFailedSaveLeavesNeitherADocumentNorAnOldResult) {
    const std::vector<ItemPtr> items{Drawing().Add(MakeRectangle(0, 0, 5, 5))};
    for (const char* member : {"Copy", "Paste", "Compatibility", "SaveAs"}) {
        StandIn->Refuses = nullptr;
        Collect(kCollectViaFile);
        EXPECT_EQ(ShapeData.count(), 1);
        StandIn.FailMember(member);
        EXPECT_EQ(Collect(kCollectViaFile), Texts{});
        EXPECT_EQ(ShapeData.count(), 0) << member;
        EXPECT_EQ(Drawing().Items(), items) << member;
        EXPECT_FALSE(FileExists(kTemporaryFile)) << member;
    }

    StandIn->Refuses = [](std::string_view member) {
        if (member == "Close") RemoveFile(kTemporaryFile);
        return false;
    };
    EXPECT_EQ(Collect(kCollectViaFile), Texts{"Ошибка открытия файла"});
}

}  // namespace
}  // namespace kelo
