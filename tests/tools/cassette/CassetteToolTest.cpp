// The cassette dialog through the built DLL.
#include <algorithm>
#include <cmath>

#include "support/GeometryChecks.h"
#include "support/GuiTest.h"
#include "tools/cassette/BlankPicture.h"

namespace kelo {

namespace {

const std::string kProfiles = R"(C:\Kelo\ini\AI\TCassette\Profiles.ini)",
                  kConfig = R"(C:\Kelo\ini\AI\TCassette\Config.ini)";

struct CassetteTool : GuiTest {
    void Run(const std::function<void(const Window&)>& script) {
        RunTool(24, [&] { script(WaitForWindow("TCassette2018Fm")); });
    }

    // Builds the custom method round what the drawing holds, with a first pass of 30 and a second of 20, and presses
    // OK. Returns the messages; what OK placed stays in the drawing.
    std::vector<std::string> PlaceCustomShape() {
        std::vector<std::string> messages;
        Run([&](const Window& dialog) {
            dialog.Control("Auto creation").SetChecked(true);
            dialog.Control("Method").Select(15);
            dialog.Control("PV").Type("30");
            dialog.Control("ZV").Type("20");
            dialog.Control("PH").Type("250");
            dialog.Press("Get from document");
            messages = DismissMessages();
            dialog.Press("OK");
            std::ranges::copy(DismissMessages(), std::back_inserter(messages));
            if (dialog.Visible()) dialog.Close();
        });
        return messages;
    }

    // The anchors of every path that the outline's blank placed, in millimetres.
    std::vector<std::vector<Point>> CustomBlankOf(const ItemPtr& outline) {
        Drawing() = {};
        Drawing().Add(outline);
        EXPECT_EQ(PlaceCustomShape(), std::vector<std::string>{});
        std::vector<std::vector<Point>> blank;
        for (const ItemPtr& item : Drawing().NewItems()) {
            for (const ItemPtr& path : PathsOf(item)) blank.push_back(path->AnchorsMm());
        }
        return blank;
    }
};

TNodeSimpleArr NodesOf(const std::vector<Point>& anchors) {
    TNodeSimpleArr nodes;
    for (const Point anchor : anchors) nodes.push_back({anchor.X, anchor.Y});
    return nodes;
}

}  // namespace

TEST_F(CassetteTool, PlacesTheStoredPresetInItsColoursAndCancelPlacesNothing) {
    PutFile(kProfiles,
            "[Other]\nMethod=0\necUnits=0\n[Shop]\nMethod=1\nPW=508\nPH=300,5\nPL=20\nZT=0\nAddLegend=1\necUnits=2\n");
    PutFile(kConfig, "[Main]\nSelected=9\n");
    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("PW").Text(), "20.0000");
        dialog.Control("preset_CB").Select("Other");
        EXPECT_EQ(dialog.Control("PW").Text(), "508.00");
        dialog.Control("preset_CB").Select("Shop");
        dialog.Control("PR").Type("1");
        dialog.Press("Cancel");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    EXPECT_EQ(ReadSetting(kProfiles, "Shop", "PR"), "25.4");
    EXPECT_EQ(ReadSetting(kConfig, "Main", "Selected"), "1");

    Run([](const Window& dialog) { dialog.Press("OK"); });
    const auto placed = Drawing().NewItems();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NEAR(placed[0]->BoundsMm().Width(), 50 + 20 + 508 + 25.4 + 50, 1e-9);
    EXPECT_NEAR(placed[0]->BoundsMm().Height(), 50 + 50 + 300.5 + 50, 1e-9);
    for (size_t i = 0; const TColor color : {kBlack, kRed, kLime}) {
        for (const ItemPtr& path : PathsOf(placed[i++])) EXPECT_EQ(path->Stroke.value().Shown(), color);
    }
}

// An index below the list selects no method: OK builds nothing and stays open, and the preset keeps that choice.
TEST_F(CassetteTool, APresetBelowTheFirstMethodSelectsNothingAndBuildsNothing) {
    PutFile(kProfiles, "[Shop]\nMethod=-3\nDOE=-2\nWMethod=-1\n");
    Run([](const Window& dialog) {
        for (const char* list : {"Method", "DOE", "WMethod"}) EXPECT_EQ(dialog.Control(list).ItemIndex(), -1) << list;
        // The height serves every method but the triangle; the four first passes only some.
        EXPECT_TRUE(dialog.Control("PH").Enabled());
        EXPECT_FALSE(dialog.Control("PL").Enabled());
        dialog.Press("OK");
        EXPECT_EQ(DismissMessages(), std::vector<std::string>{});
        EXPECT_TRUE(dialog.Visible());
        dialog.Press("Cancel");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    EXPECT_EQ(ReadSetting(kProfiles, "Shop", "Method"), "-1");
    EXPECT_EQ(ReadSetting(kProfiles, "Shop", "DOE"), "-1");
}

TEST_F(CassetteTool, AFirstRunKeepsItsValuesAsNewAndTheUnitBeside) {
    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("preset_CB").Items(), std::vector<std::string>{"New"});
        // The photograph of a folded cassette, which the platform decodes.
        const Picture photo = dialog.Control("SizeGB").Control("Picture").Capture();
        const TColor face = photo.At(photo.Width / 2, photo.Height / 2);
        EXPECT_GT(BlueOf(face) - RedOf(face), 30);

        const Window preview = dialog.Control("PreviewImage"), units = dialog.Control("ecUnits");
        const Picture inMillimetres = preview.Capture();
        units.Select("inch");
        EXPECT_EQ(dialog.Control("PW").Text(), "39.3701");  // 1000 / 25.4
        EXPECT_EQ(dialog.Control("DZA").Text(), "90.00");   // an angle
        EXPECT_FALSE(preview.Capture() == inMillimetres);   // the size caption
        EXPECT_EQ(ReadSetting(kConfig, "Main", "enUnits"), "2");
        units.Select("mm");
        EXPECT_TRUE(preview.Capture() == inMillimetres);
        dialog.Press("Cancel");
    });
    EXPECT_EQ(ReadSetting(kProfiles, "New", "PW"), "1000");
    EXPECT_EQ(ReadSetting(kProfiles, "New", "ecUnits"), "0");
    EXPECT_EQ(ReadSetting(kConfig, "Main", "Selected"), "0");
    EXPECT_EQ(ReadSetting(kConfig, "Main", "AutoCreate"), "0");
}

TEST_F(CassetteTool, WithoutAutoCreationAMethodShowsItsSample) {
    Run([](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage"), method = dialog.Control("Method");
        method.Select("Facade triangle");
        const Picture sample = preview.Capture();
        dialog.Control("PW").Type("2500");
        method.Select("Grid");
        method.Select("Facade triangle");
        EXPECT_TRUE(preview.Capture() == sample);

        dialog.Press("Apply");
        const Picture entered = preview.Capture();
        EXPECT_FALSE(entered == sample);
        dialog.Press("Auto creation");
        method.Select("Grid");
        method.Select("Facade triangle");
        EXPECT_TRUE(preview.Capture() == entered);
        dialog.Control("PW").Focus();
        dialog.Key(VK_ESCAPE);
        WaitUntil([&] { return !dialog; }, "the dialog closes on Escape");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
}

TEST_F(CassetteTool, EachMethodShowsAndEnablesWhatItUses) {
    // One character per method: x where the tab or control is there to be used.
    const std::pair<const char*, const char*> tabs[] = {
        {"Facade mount", "........xx.xxx.."},    {"Ears", "......x........."},  {"Mounts", "xxxxxx.........."},
        {"Additional face", "............xxx."}, {"Locks", ".xxxxxxxx..x.x.."}, {"Custom", "...............x"}};
    const std::pair<const char*, const char*> shown[] = {
        {"PW2widthGB", "............xx.."}, {"PW2StyleGB", ".............x.."}, {"PWTcornerGB", "..............x."},
        {"Panel70", "........x....x.."},    {"Panel74", ".........x......"},    {"PassAngleGB", ".xx............."},
        {"D1Locks", "..xxx..xx..x...."},    {"D2Locks", ".x...x.........."},    {"HolesGB", ".xxxxxxxx....x.."},
        {"PSetButton", "xx...xxxxxxxxxx."}, {"ZSetButton", "xxxxxxxxxxxxxxx."}};
    const std::pair<const char*, const char*> enabled[] = {{"PH", "xxxxxxxxxx.xxxxx"},  {"PL", "xx...xxxxxxxxxx."},
                                                           {"PT", "xx...xxxxx.xxxx."},  {"ZR", "xxxxxxxx..x....."},
                                                           {"ZT", "xxxxxxxxxx.xxxx."},  {"ZB", "xxxxxxxxxxxxxxx."},
                                                           {"DZA", ".x...x.xx....x.."}, {"DOD", ".xxxxxxxx....x.."},
                                                           {"NTM", "xxxxxxxxxxx....."}, {"NTY", "........x......."}};
    Run([&](const Window& dialog) {
        for (int method = 15; method >= 0; --method) {
            SCOPED_TRACE(method);
            dialog.Control("Method").Select(method);
            std::vector<std::string> expectedTabs;
            for (const auto& [tab, methods] : tabs) {
                if (methods[method] == 'x') expectedTabs.push_back(tab);
            }
            EXPECT_EQ(dialog.Control("PageControl1").Items(), expectedTabs);
            for (const auto& [name, methods] : shown) {
                const bool visible = GetWindowLongW(dialog.Control(name).Handle(), GWL_STYLE) & WS_VISIBLE;
                EXPECT_EQ(visible, methods[method] == 'x') << name;
            }
            for (const auto& [name, methods] : enabled)
                EXPECT_EQ(dialog.Control(name).Enabled(), methods[method] == 'x') << name;
        }

        dialog.Control("Method").Select("Classic");
        dialog.ChooseTab("Locks");
        dialog.Press("Second pass locks");
        EXPECT_FALSE(dialog.Control("DOE").Enabled());
        EXPECT_TRUE(dialog.Control("DLocksGap").Enabled());
    });
}

TEST_F(CassetteTool, OnlyApplyReportsFixedLipsAndARefusedBlankKeepsTheDialogOpen) {
    Run([](const Window& dialog) {
        dialog.Control("ZV").Type("600");
        dialog.Press("ZSetButton");
        dialog.Press("Auto creation");
        dialog.Control("Method").Select("Classic");
        dialog.Press("Apply");
        EXPECT_EQ(DismissMessage(), "Second pass was fixed because of size of face.");

        dialog.Control("ZV").Type("50");
        dialog.Press("ZSetButton");
        dialog.Control("Method").Select("Facade T-corner");
        dialog.Control("PWTL").Type("10");
        dialog.Press("OK");
        EXPECT_EQ(DismissMessage(), "Cannot create with this parameters.");
        EXPECT_TRUE(dialog.Visible());
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    EXPECT_EQ(ReadSetting(kConfig, "Main", "AutoCreate"), "1");
}

// A face lower than two side flanges cannot be folded: the contour would cross itself, so it is neither shown nor
// placed.
TEST_F(CassetteTool, AContourThatWouldCrossItselfIsRefusedAndTheLastBlankStaysInView) {
    Run([](const Window& dialog) {
        dialog.Control("Method").Select("Facade with overlap (hole on edge)");
        dialog.Press("Apply");
        DismissMessages();
        WaitUntilIdle();
        const Window preview = dialog.Control("PreviewImage");
        const Picture shown = preview.Capture();

        dialog.Control("PH").Type("60");
        dialog.Control("PL").Type("35");
        for (const char* button : {"Apply", "OK"}) {
            dialog.Press(button);
            const std::vector<std::string> messages = DismissMessages();
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), "Cannot create with this parameters.") << button;
            WaitUntilIdle();
            EXPECT_TRUE(preview.Capture() == shown) << button;
        }
        EXPECT_TRUE(dialog.Visible());
        dialog.Close();
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
}

// Ears on a side without flange or lip have no height. With the controls' defaults the top edge of the placed contour
// is cut once along the side flanges and the face, 100 + 1000 + 100 mm, and the bottom one along the lip and its two
// ears, 50 + 1000 + 50 mm.
TEST_F(CassetteTool, EarsWithoutHeightLeaveEachEdgeOfTheBlankCutOnce) {
    PutFile(kProfiles, "[Shop]\nMethod=6\nPT=0\nZT=0\nUshi_LT=1\nUshi_RT=1\nUshi_LB=1\nUshi_RB=1\n");
    PutFile(kConfig, "[Main]\nSelected=0\n");
    Run([](const Window& dialog) { dialog.Press("OK"); });
    const auto placed = Drawing().NewItems();
    ASSERT_FALSE(placed.empty());
    const std::vector<Point> contour = placed[0]->AnchorsMm();
    const auto [lowest, highest] = std::ranges::minmax(contour, {}, &Point::Y);
    for (const auto& [edge, length] : {std::pair{highest.Y, 1200.0}, {lowest.Y, 1100.0}}) {
        SCOPED_TRACE(edge);
        std::vector<std::pair<double, double>> runs;  // from low x to high x
        for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
            const Point a = contour[i], b = contour[i + 1];
            if (std::abs(a.Y - edge) < 1e-6 && std::abs(b.Y - edge) < 1e-6 && a.X != b.X) {
                runs.emplace_back(std::min(a.X, b.X), std::max(a.X, b.X));
            }
        }
        double cut = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            cut += runs[i].second - runs[i].first;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_LE(std::min(runs[i].second, runs[j].second) - std::max(runs[i].first, runs[j].first), 1e-6);
            }
        }
        EXPECT_NEAR(cut, length, 1e-6);
    }
}

// Passes of 50 and a step of 20 leave the top tabs' tips 30 mm out from the face's corners, short of where their knobs'
// bases would end, 36.25 mm out: both top corners go without a lock, with a word, and each tab is cut straight from the
// face's corner to its tip. The bottom corners keep their locks.
TEST_F(CassetteTool, TopTabsSteppedShortOfTheirKnobsAreCutWithoutLocks) {
    PutFile(kProfiles, "[Shop]\nMethod=8\nPW=300\nPH=400\nNTY=20\nD1Locks=1\nDLocksGap=0\n");
    PutFile(kConfig, "[Main]\nSelected=0\n");
    Run([](const Window& dialog) {
        dialog.Press("OK");
        EXPECT_EQ(DismissMessages(), std::vector<std::string>{"Cannot create locks with this parameters."});
    });
    const auto placed = Drawing().NewItems();
    ASSERT_FALSE(placed.empty());
    TNodeSimpleArr contour;
    for (const Point anchor : placed[0]->AnchorsMm()) contour.push_back({anchor.X, anchor.Y});
    const auto has = [&contour](const TNodeSimpleArr& run) {
        const auto same = [](TNodeSimple a, TNodeSimple b) { return PointDistance(a, b) < 1e-6; };
        return !std::ranges::search(contour, run, same).empty();
    };
    EXPECT_TRUE(has({{0, 450}, {50, 500}, {20, 530}, {50, 530}, {50, 550}}));
    EXPECT_TRUE(has({{350, 550}, {350, 530}, {380, 530}, {350, 500}, {400, 450}}));
    EXPECT_FALSE(has({{50, 100}, {0, 150}}));
}

TEST_F(CassetteTool, TheClientAreaIs900By667) {
    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.ClientSize().cx, 900);
        EXPECT_EQ(dialog.ClientSize().cy, 667);
        dialog.Close();
    });
}

// The leaves' labels stand whole inside the picture's frame, with room to spare for a wider font.
TEST_F(CassetteTool, TheLeavesPictureHoldsItsLabelsWhole) {
    for (const int scale : {100, 150}) {
        SCOPED_TRACE(scale);
        UnloadPlugin();
        SetFormScale(scale);
        Run([scale](const Window& dialog) {
            dialog.Control("Method").Select("Facade T-corner");
            WaitUntilIdle();
            const Picture shown = dialog.Control("PWTcornerGB").Control("Picture").Capture();
            int frameLeft = shown.Width, frameRight = -1, inkLeft = shown.Width, inkRight = -1;
            for (int y = 0; y < shown.Height; ++y) {
                for (int x = 0; x < shown.Width; ++x) {
                    const auto widen = [x](int& left, int& right) {
                        left = std::min(left, x), right = std::max(right, x);
                    };
                    if (shown.At(x, y) == kSilver) widen(frameLeft, frameRight);
                    if (shown.At(x, y) == cassette::kPointerColor) widen(inkLeft, inkRight);
                }
            }
            const int room = 8 * scale / 100;
            EXPECT_GE(inkLeft - frameLeft, room);
            EXPECT_GE(frameRight - inkRight, room);
            dialog.Close();
        });
    }
}

TEST_F(CassetteTool, ACustomEdgeIsPickedOnThePreviewAndGivenAJoint) {
    Drawing().Add(MakePolygon({{0, 0}, {0, 400}, {400, 400}, {400, 0}}));
    Run([](const Window& dialog) {
        dialog.Control("Method").Select(15);
        dialog.Press("Get from document");
        const Window edges = dialog.Control("CustomEdgeCB"), preview = dialog.Control("PreviewImage");
        EXPECT_EQ(edges.ItemCount(), 5);
        // Another method forgets the outline.
        dialog.Control("Method").Select(0);
        dialog.Control("Method").Select(15);
        EXPECT_EQ(edges.Items(), std::vector<std::string>{"..."});
        dialog.Press("Get from document");
        preview.Click(preview.ClientSize().cx / 2, 40);
        EXPECT_EQ(edges.Text(), "2");
        dialog.Control("CustomEdgeEnd").Select("Next side joint");
        edges.Select("3");
        EXPECT_EQ(dialog.Control("CustomEdgeStart").Text(), "Next side joint");
        dialog.Press("OK");
    });
    // The top flange runs on past the top right corner by the first pass.
    const auto contour = Drawing().NewItems().at(1)->AnchorsMm();
    EXPECT_TRUE(std::ranges::any_of(contour, [](Point p) { return std::hypot(p.X - 450, p.Y - 500) < 1e-6; }));
}

// A window whose flanges are deeper than half its height: the bottom and top flanges would cross where the corner slits
// meet, so the blank is refused at every build, the last one that fitted stays in view, and it is placed only once
// the flanges have room.
TEST_F(CassetteTool, FlangesThatCrossAcrossAWindowAreRefusedAndPlacedOnlyOnceTheyFit) {
    Drawing().Add(MakeCompound({MakeRectangle(0, 0, 500, 360), MakeRectangle(100, 100, 300, 160)}));
    Run([](const Window& dialog) {
        const std::vector<std::string> refused{"Cannot create with this parameters."};
        dialog.Press("Auto creation");
        dialog.Control("Method").Select(15);
        dialog.Control("ZV").Type("12");
        dialog.Control("PV").Type("100");
        dialog.Press("Get from document");
        EXPECT_EQ(DismissMessages(), refused);
        dialog.Press("OK");
        EXPECT_EQ(DismissMessages(), refused);
        EXPECT_TRUE(dialog.Visible());

        dialog.Control("PV").Type("50");
        dialog.Press("Apply");
        EXPECT_EQ(DismissMessages(), std::vector<std::string>{});
        WaitUntilIdle();
        const Window preview = dialog.Control("PreviewImage");
        const Picture shown = preview.Capture();
        dialog.Control("PV").Type("70");
        for (const char* button : {"Apply", "OK"}) {
            dialog.Press(button);
            EXPECT_EQ(DismissMessages(), refused) << button;
            WaitUntilIdle();
            EXPECT_TRUE(preview.Capture() == shown) << button;
        }
        EXPECT_TRUE(dialog.Visible());
        dialog.Control("PV").Type("50");
        dialog.Press("OK");
    });
    const auto placed = Drawing().NewItems();
    ASSERT_EQ(placed.size(), 5u);
    TNodeSimpleArr window;
    for (const Point corner : placed[3]->AnchorsMm()) window.push_back({corner.X, corner.Y});
    EXPECT_EQ(ProperCrossings(window), TNodeSimpleArr{});
    // The window's bevels run in from its corners as deep as both passes.
    for (const TNodeSimple bevelEnd : {TNodeSimple{162, 162}, TNodeSimple{162, 198}}) {
        EXPECT_TRUE(std::ranges::any_of(window, [bevelEnd](TNodeSimple p) { return Near(p, bevelEnd); })) << bevelEnd;
    }
}

TEST_F(CassetteTool, ARefusedOutlineIsNotPlaced) {
    Drawing().Add(MakePolyline({{0, 0}, {400, 0}, {0, 10}}));
    Run([](const Window& dialog) {
        dialog.Control("Method").Select(15);
        dialog.Press("Get from document");
        EXPECT_EQ(DismissMessage(), "Select one curve with line segments.");
        dialog.Press("OK");
        EXPECT_TRUE(dialog.Visible());
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
}

// Some converters give every node twice, or a hair apart: the blank is that of the clean outline, and a square's
// contour is cut once along each of its lines.
TEST_F(CassetteTool, NodesOnTopOfEachOtherAreOneNode) {
    const std::vector<Point> square{{0, 0}, {50, 0}, {50, 50}, {0, 50}},
        letterL{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 90}, {0, 90}};
    std::vector<Point> doubled, nearlyDoubled;
    for (const Point corner : square) doubled.insert(doubled.end(), {corner, corner});
    for (const Point corner : letterL) nearlyDoubled.insert(nearlyDoubled.end(), {corner, {corner.X + 4e-4, corner.Y}});
    nearlyDoubled.push_back({3e-4, 0});

    const auto clean = CustomBlankOf(MakePolygon(square));
    ASSERT_EQ(Drawing().NewItems().size(), 3u);
    const TNodeSimpleArr contour = NodesOf(Drawing().NewItems()[1]->AnchorsMm());
    EXPECT_EQ(CustomBlankOf(MakePolygon(doubled)), clean);
    EXPECT_EQ(contour.size(), 17u);
    EXPECT_TRUE(IsSimple(contour));
    // The face, four first passes, and four lips whose mitres meet: triangles 50 wide that rise 20 over 20 / sin 45.
    EXPECT_NEAR(std::abs(PolygonArea(contour)), 50 * 50 + 4 * (50 * 30 + 25 * 25 * std::sqrt(0.5)), 1e-6);

    EXPECT_EQ(CustomBlankOf(MakePolygon(nearlyDoubled)), CustomBlankOf(MakePolygon(letterL)));
}

// An outline that has no area, or whose size its coordinates cannot hold, gives no blank.
TEST_F(CassetteTool, AnOutlineWithoutAreaIsRefusedAndNothingIsPlaced) {
    const std::vector<std::string> withoutArea{"The outline has no area."},
        tooFar{"The outline lies too far from the origin."};
    const struct {
        const char* Name;
        ItemPtr Outline;
        const std::vector<std::string>& Refusal;
    } cases[] = {
        {"four equal points", MakePolygon({{10, 10}, {10, 10}, {10, 10}, {10, 10}}), withoutArea},
        {"a closed path of one point", MakePolygon({{10, 10}}), withoutArea},
        {"an open path of equal points", MakePolyline({{10, 10}, {10, 10}, {10, 10}}), withoutArea},
        {"a square of side 1e-320", MakeRectangle(0, 0, 1e-320, 1e-320), withoutArea},
        {"a closed path along a line", MakePolygon({{0, 0}, {50, 0}, {100, 0}}), withoutArea},
        {"a square at 1e30", MakeRectangle(1e30, 1e30, 50, 50), tooFar},
        {"a square at 1e13", MakeRectangle(1e13, 0, 50, 50), tooFar},
    };
    for (const auto& [name, outline, refusal] : cases) {
        SCOPED_TRACE(name);
        Drawing() = {};
        Drawing().Add(outline);
        EXPECT_EQ(PlaceCustomShape(), refusal);
        EXPECT_TRUE(Drawing().NewItems().empty());
    }
}

}  // namespace kelo
