/*
 * Checks the path from script text to shapes and back. A script is a list of lines; its options
 * are parsed first and then handed, with the unit's length in millimetres, to the builder, which
 * fills a set of shapes. Other tests rewrite scripts, lay out tables of copies and generate
 * scripts from shapes, often feeding the result in again to see that nothing is lost. The last
 * group covers the limits on size, nesting and distance, where a refusal is an EScriptLimit whose
 * whole text is compared.
 */
#include "platform/Text.h"
#include "support/GeometryChecks.h"
#include "tools/paths/scripts/Calculator.h"
#include "tools/paths/scripts/ScriptBuilder.h"
#include "tools/paths/scripts/ScriptLimits.h"
#include "ui/Units.h"

namespace kelo::scripts {

namespace {

// Lines separated by bars.
Lines Script(std::string_view text) {
    // Two bars in a row, or one at the start, give an empty line, which several tests rely on.
    return Split(text, '|');
}

// Takes the options from the script itself. Tests that need other options, or the shapes left
// after an error, call the builder directly.
TKeloShapes Built(const Lines& script, double unitLength = 1) {
    TKeloShapes shapes;
    BuildShapesFromScript(script, ParseScriptOptions(script), unitLength, shapes);
    return shapes;
}

const TKeloOnePath& PathOf(const TKeloShapes& shapes, int shape) {
    return shapes.Shape(shape).Curve.Path(0);
}

// Evaluates a field by drawing with it: it becomes the X of a line's end, which is then read back.
// The field must therefore hold no comma, and its value must stay within the drawing limit of
// 100000 mm.
double ValueOf(const std::string& field, const Options& options) {
    TKeloShapes shapes;
    BuildShapesFromScript({"<path>", "0,0", field + ",0", "<end>"}, options, 1, shapes);
    return PathOf(shapes, 0).EndNode().X;
}

TKeloShapes TableOf(const Lines& table) {
    return BuildTableLayout(ExampleScript(), ParseScriptOptions(ExampleScript()), 1, table);
}

// The text of the refusal for size, or nothing when the work goes through.
std::string RefusalOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const EScriptLimit& error) {
        return error.what();
    }
    return "";
}

Lines Repeated(const std::string& line, size_t count) {
    return Lines(count, line);
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each option takes three lines and has no caption, so 1000 of them stay far below the limit on
// lines.
Lines OptionsOf(size_t count, const std::string& value) {
    Lines script;
    for (size_t i = 0; i < count; ++i)
        script.insert(script.end(), {"<option>", "name=o" + std::to_string(i), "value=" + value});
    return script;
}

}  // namespace

TEST(Script, TheExampleIsASquareInTheChosenUnit) {
    EXPECT_EQ(DisplayName(ExampleScript()), "TEST SCRIPT");
    const TKeloShapes shapes = Built(ExampleScript(), UnitLength(3));
    ASSERT_EQ(shapes.ShapeCount(), 1);
    EXPECT_TRUE(AllNear(NodesOf(PathOf(shapes, 0)), {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}}));
    EXPECT_EQ(PathOf(shapes, 0).Color, (TShapeColor{kNoColor, kBlack, 10}));
}

TEST(Script, RowsDrawByTheirNumberOfFields) {
    const TKeloShapes shapes =
        Built(Script("9,9|<path>|10,10|5,0,1|1|1,2,3,4|0,5,1|1,0,2,0,\"3\",3,r|<colorset>|255,0.5,2|<PATH>|$|"
                     "<circle>|0,0,5|10,10,2|1,1|<path>|1,1,2,2,0.3,0|1,1|0.1+0.2,0|<circle>|<path>|0,0|1,1"));
    ASSERT_EQ(shapes.ShapeCount(), 4);
    // The row 9,9 stands before any section and draws nothing, as do the rows of one and four
    // fields. A third or seventh field makes a row relative: 5,0,1 leads from (10, 10) to (15,
    // 10), and the curve's end 3,3 from (15, 15) to (18, 18).
    EXPECT_TRUE(AllNear(NodesOf(PathOf(shapes, 0)), {{10, 10}, {15, 10}, {15, 15}, {18, 18}}));
    EXPECT_EQ(PathOf(shapes, 0).Segment(2).EndControlNode, (TNodeSimple{17, 15}));
    // The colour set comes after this path and so applies only to the shapes that follow it.
    EXPECT_EQ(PathOf(shapes, 0).Color.Fill, kNoColor);
    // Of the circle's two complete rows the later one counts: centre (10, 10) and radius 2 give 8
    // to 12. The circle section without rows draws nothing.
    EXPECT_TRUE(Near(shapes.Shape(1).BoundBox(), BoxBetween({8, 8}, {12, 12})));
    // 255 is red because a TColor keeps red in its lowest byte.
    EXPECT_EQ(shapes.Shape(1).Color, (TShapeColor{kRed, kBlack, 2}));
    // A path's first row only sets the start, even with six fields: here the curve's end, (0.3,
    // 0). Three rows thus make two segments.
    EXPECT_EQ(PathOf(shapes, 2).SegmentCount(), 2);
    // 0.1+0.2 is not exactly 0.3 in floating point, so closing has to allow a small difference.
    EXPECT_TRUE(PathOf(shapes, 2).Closed());
    // The script's last line is not drawn. Without a closing row such as <end>, this path keeps
    // its start and gets no segment.
    EXPECT_EQ(PathOf(shapes, 3).SegmentCount(), 0);
}

TEST(Script, AnErrorKeepsTheShapesBeforeIt) {
    TKeloShapes shapes;
    // The row "1,2," has an empty third field, which cannot be evaluated. The circle is already in
    // the caller's set by then and stays there; the unfinished path is not added.
    EXPECT_THROW(BuildShapesFromScript(Script("<circle>|0,0,1|<path>|1,2,|<end>"), {}, 1, shapes), ECalc);
    EXPECT_EQ(shapes.ShapeCount(), 1);
}

TEST(Script, AnOptionStandsAsOneValue) {
    const Options options{{"w", "", "20"},     {"Width", "", "50"}, {"s", "", "10+5"},     {"twice", "", "2*низ_1"},
                          {"низ_1", "", "-3"}, {"none", "", ""},    {"broken", "", "1/0"}, {"w", "", "99"}};
    // An option goes in as a finished value: s*2 is 15*2 = 30, not 10+5*2 = 20, and НИЗ_1^2 is
    // (-3)^2 = 9. Names match whole and in either case, so "size" is not read as s. Of two options
    // named w the first counts, 50-20 = 30, and an empty value is 0.
    const std::pair<const char*, double> cases[] = {{"width - W", 30}, {"s*2", 30},   {"size", 0},  {"(s)mod(4)", 3},
                                                    {"НИЗ_1^2", 9},    {"twice", -6}, {"5-none", 5}};
    for (const auto& [field, value] : cases) EXPECT_EQ(ValueOf(field, options), value) << field;
    // A faulty value matters only when it is used: the cases above ran with the same options.
    EXPECT_THROW(ValueOf("broken", options), ECalc);

    Options doubling;
    for (int i = 0; i < 40; ++i) {
        // Each option adds the next one to itself, so v0 is v39 doubled 39 times: 2^39 / 2^23 =
        // 2^16 = 65536. Working out every mention separately would take 2^39 evaluations, so this
        // ends in reasonable time only if each value is computed once. The divisor keeps the
        // result within the drawing limit.
        const std::string next = "v" + std::to_string(i + 1);
        doubling.push_back({"v" + std::to_string(i), "", i < 39 ? next + "+" + next : "1/2^23"});
    }
    EXPECT_EQ(ValueOf("v0", doubling), 65536.0);
}

TEST(Script, OptionsSplitAtTheFirstEqualsInheritMissingKeysAndNeedAFollowingSection) {
    // "name = no" is not taken as a name because of the space before the equals sign. The second
    // option inherits the value 1.5 and the third both name and caption. The option c is dropped,
    // since no section follows it.
    EXPECT_EQ(ParseScriptOptions(Script("<option>|name=a|caption=\"x=y\"|value=1,5|<option>|name = no|name=b|"
                                        "caption=Hole (d=6)|<option>|value=2|<option>|name=c")),
              (Options{{"a", "x=y", "1.5"}, {"b", "Hole (d=6)", "1.5"}, {"b", "Hole (d=6)", "2"}}));
}

TEST(Script, RewritingKeepsEveryOptionOnceAndChangesNothingTheSecondTime) {
    const Lines script = Script(
        "<information>|name=Old|<option>|name=a|caption=\"x=y\"|value=1| <path> "
        "|0,0||a,b|<option>|name=b|value=2|<end>");
    const Lines once = RewriteScript(script, ParseScriptOptions(script));
    // The second option's inherited caption is now written out, so that it no longer depends on
    // the option before it.
    EXPECT_EQ(once, Script("<information>|  name=Old|<option>|  name=a|  caption=\"x=y\"|  value=1|<option>|  name=b|"
                           "  caption=\"x=y\"|  value=2|<path>|  0,0|  |  a,b|<end>"));
    EXPECT_EQ(RewriteScript(once, ParseScriptOptions(once)), once);

    // This draft has neither values nor geometry and comes back row by row, without even being
    // indented.
    const Lines draft = Script("notes|<option>|name=a|<end>");
    EXPECT_EQ(RewriteScript(draft, ParseScriptOptions(draft)), draft);
}

TEST(Script, RewritingKeepsTheRowsThatItDoesNotWrite) {
    const struct {
        const char* What;
        const char *Script, *Rewritten;
    } cases[] = {
        {"the name after a blank line", "|<information>|name=Bracket|<option>|name=d|value=6|<circle>|0,0,d|<end>",
         "<information>|  name=Bracket|<option>|  name=d|  caption=|  value=6|<circle>|  0,0,d|<end>"},
        {"the name after another key", "<information>|author=me| name=Bracket |<circle>|0,0,1|<end>",
         "<information>|  name=Bracket|author=me|<circle>|  0,0,1|<end>"},
        {"no name", "<information>|author=me|<circle>|0,0,1|<end>", "<information>|author=me|<circle>|  0,0,1|<end>"},
        {"texts with an equals sign",
         "<information>|name=a=b|<option>|name=d|caption=Hole (d=6)|value=6|<option>|name=e|value=1=2|<path>|0,0|<end>",
         "<information>|  name=a=b|<option>|  name=d|  caption=Hole (d=6)|  value=6|<option>|  name=e|"
         "  caption=\"Hole (d=6)\"|  value=1=2|<path>|  0,0|<end>"},
        {"rows of an option that it does not read",
         "<option>|name=d|# the drill| min = 1|caption|value=6|<circle>|0,0,d|<option>|name=e|step=2|<end>",
         "<information>|<option>|  name=d|  caption=|  value=6|# the drill| min = 1|caption|"
         "<option>|  name=e|  caption=|  value=6|step=2|<circle>|  0,0,d|<end>"},
        {"the name after the geometry", "<circle>|0,0,1|<information>|name=Late|<end>",
         "<information>|<circle>|  0,0,1|  <information>|  name=Late|<end>"},
        {"geometry first", "<circle>|0,0,r|<option>|name=r|value=1|<end>",
         "<information>|<option>|  name=r|  caption=|  value=1|<circle>|  0,0,r|<end>"},
        {"rows before any section and sections that nothing reads",
         "by Anna||<end>|<notes>|for the 2 mm sheet|<information>|name=N|<PATH>|0,0|<colorset>|0,0,1|<end>",
         "<information>|  name=N|by Anna|<notes>|for the 2 mm sheet|<PATH>|0,0|<colorset>|  0,0,1|<end>"},
    };
    // Besides the exact text, each case must keep its options and its name, and a second rewriting
    // must change nothing. Otherwise a script would drift a little further with every save.
    for (const auto& [what, text, rewritten] : cases) {
        const Lines script = Script(text), once = RewriteScript(script, ParseScriptOptions(script));
        EXPECT_EQ(once, Script(rewritten)) << what;
        EXPECT_EQ(ParseScriptOptions(once), ParseScriptOptions(script)) << what;
        EXPECT_EQ(DisplayName(once), DisplayName(script)) << what;
        EXPECT_EQ(RewriteScript(once, ParseScriptOptions(once)), once) << what;
    }

    const Lines script = Script("<option>|name=e|value=1=2|<path>|0,0|<end>");
    // The options passed in win over those in the text. The old value 1=2 is replaced whole and
    // leaves no stray row behind.
    EXPECT_EQ(RewriteScript(script, {{"e", "", "3"}}),
              Script("<information>|<option>|  name=e|  caption=|  value=3|<path>|  0,0|<end>"));
}

TEST(Script, TheNameIsTheInformationsNameRowWhereverItStands) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"<information>|name=Plate|<end>", "Plate"},
        {"<information>|author=Jo|<option>|name=s|value=1|<path>|0,0|<end>", std::nullopt},
        {"<information>|author=Jo| name= Plate |<end>", " Plate"},
        {"|<information>|# by Jo||name=a=b|name=second", "a=b"},
        {"<information>|name=\"x=y\"", "x=y"},
        {"<option>|name=s|<information>|Name=A|name = B|name|<circle>|name=C|<information>|name=D|<end>", "D"},
        {"by Jo|name=Early|<information>|name=Late", "Early"},
        {"<INFORMATION>|name=A|<notes>|name=B", std::nullopt},
    };
    // The key is exactly "name" directly before the equals sign, so "Name=A" and "name = B" do not
    // count, and of several matching rows the first is taken. Rows before any section count as
    // well, hence "Early". Blanks around the row are trimmed, but the one after the equals sign
    // stays, hence " Plate".
    for (const auto& [text, name] : cases) EXPECT_EQ(DisplayName(Script(text)), name) << text;
}

TEST(Script, ListedValuesAndEditsOfTheTextBothSurvive) {
    const Options read{{"a", "Size", "1"}, {"b", "Size", "2"}, {"c", "", "3"}};
    const Options inText{{"new", "", "7"}, {"a", "Size", "1"}, {"b", "Size", "2"}, {"c", "", "30"}};
    // A listed value goes into the text only if it differs from what was read. For c the list
    // still says 3, so the 30 typed in the text stays, while a and b take their new values. The
    // option "new", unknown to the list, is kept.
    EXPECT_EQ(WithListedValues(inText, read, {"10", "50,5", "3"}),
              (Options{{"new", "", "7"}, {"a", "Size", "10"}, {"b", "Size", "50.5"}, {"c", "", "30"}}));
}

TEST(Script, ATableLaysOutItsCopiesAroundTheOrigin) {
    // Each row holds a value and a number of copies. Only the first and last rows are usable; the
    // others lack a count, have 0 or x for it, or have a field too many.
    const TKeloShapes row = TableOf({"100\t2", "7", "7\t0", "7\tx", "7\t1\t1", "49,5+0.5\t 1 "});
    ASSERT_EQ(row.ShapeCount(), 3);
    // Widths of 100, 100 and 50 with two gaps of 100 make 450, so the row runs from -225 to 225.
    // The smaller copy stands on the same bottom line, -50.
    EXPECT_TRUE(Near(row.Shape(0).BoundBox(), BoxBetween({-225, -50}, {-125, 50})));
    EXPECT_TRUE(Near(row.Shape(2).BoundBox(), BoxBetween({175, -50}, {225, 0})));

    const TKeloShapes wrapped = TableOf({"9901\t4"});
    // Three copies fill the first line: 3*9901 + 2*100 = 29903, half of which is 14951.5. The
    // fourth starts a new line above it, 100 mm higher, so it begins at 50.
    EXPECT_TRUE(Near(wrapped.Shape(3).BoundBox(), BoxBetween({-14951.5, 50}, {-5050.5, 9951})));

    // The count has to be refused before any copies are made, or the test would run out of memory
    // or time.
    EXPECT_THROW(TableOf({"1\t2000000000"}), ECalc);
}

TEST(Script, AGeneratedScriptRedrawsTheShapesInEveryUnit) {
    // The circle's centre at one third has no finite decimal form, so writing it to the script has
    // to round.
    TKeloShapes source = SetOf({HostLetterP(), HostShape({HostCircle({-12.5, 1 / 3.0}, 40)})});
    source.Shape(1).ColorSetWithPaths(kNoColor, Rgb(1, 2, 3), 1);
    EXPECT_EQ(FormatScriptValue(12.5, UnitLength(2)), "0.4921");
    for (int unit = 0; unit < 4; ++unit) {
        const Options options{{"s", "Size", "5"}};
        const Lines script = ScriptFromShapes(source, "", options, UnitLength(unit));
        EXPECT_EQ(ParseScriptOptions(script), options);
        const TKeloShapes drawn = Built(script, UnitLength(unit));
        // Every path returns as a shape of its own, so the paths of both source shapes are counted
        // through with one index below.
        ASSERT_EQ(drawn.ShapeCount(), 3);
        int next = 0;
        for (const TKeloOneShape& shape : source.Shapes()) {
            for (const TKeloOnePath& path : shape.Curve.Paths()) {
                const TKeloOnePath& copy = PathOf(drawn, next++);
                ASSERT_EQ(copy.SegmentCount(), path.SegmentCount());
                EXPECT_EQ(copy.Color.Outline, path.Color.Outline);
                EXPECT_EQ(copy.Color.Fill, path.Color.Fill);
                for (int node = 0; node < path.ArrayOfNodesCount(); ++node) {
                    // Nodes whose index is not a multiple of 3 are control nodes. On a straight
                    // segment they do not affect the drawing and may differ.
                    if (node % 3 && path.Segment(node / 3).IsLine()) continue;
                    // Values are written with four decimals, so each coordinate is off by at most
                    // 0.00005 units. Across both axes that is about 0.0000707, times the unit's
                    // length in millimetres.
                    EXPECT_TRUE(Near(copy.ArrayOfNodes(node), path.ArrayOfNodes(node), 0.000071 * UnitLength(unit)));
                }
            }
        }
    }
}

}  // namespace kelo::scripts

namespace kelo::scripts {

TEST(ScriptLimits, RefuseWhatIsTooLargeAndNameItsLine) {
    // One level more than the 100 that are allowed.
    const std::string nested = std::string(101, '(') + "1" + std::string(101, ')');
    const struct {
        const char* What;
        Lines Script;
        std::string Refusal;
    } cases[] = {
        {"as many lines as may be", Joined({{"<path>"}, Repeated("1,2", 49'998), {"<end>"}}), ""},
        {"a line more", Joined({{"<path>"}, Repeated("1,2", 49'999), {"<end>"}}),
         "The script is too long: 50001 lines, more than 50000."},
        {"a line as long as may be", {"<path>", "0,0", std::string(999, '1') + "0", "<end>"}, ""},
        {"a character more",
         {"<path>", "0,0", std::string(1'001, '1'), "<end>"},
         "Line 3 of the script is too long: 1001 characters, more than 1000."},
        {"letters of two bytes count once",
         {"<notes>",
          [] {
              std::string text;
              // One letter of two bytes in UTF-8. The line has 2000 bytes but 1000 characters, and
              // so just fits the limit for a line.
              for (int i = 0; i < 1'000; ++i) text += "\xD0\xB6";
              return text;
          }(),
          "<end>"},
         ""},
        {"a megabyte and more", Joined({{"<notes>"}, Repeated(std::string(998, 'a'), 1'000), {"<end>"}}),
         "The script is too large: 1000016 bytes, more than 1000000."},
        {"nested as deep as may be",
         {"<path>", std::string(100, '(') + "0" + std::string(100, ')') + ",0", "<end>"},
         ""},
        {"nested deeper in a path",
         {"<path>", "0,0", "1," + nested, "<end>"},
         "Line 3 of the script nests parentheses more than 100 deep."},
        {"nested deeper in a value",
         {"<option>", "name=a", "caption=A", "value=" + nested, "<end>"},
         "Line 4 of the script nests parentheses more than 100 deep."},
        {"nested deeper where nothing is evaluated", {"<option>", "caption=" + nested, "<notes>", nested, "<end>"}, ""},
        {"as many options as may be", Joined({OptionsOf(1'000, "1"), {"<end>"}}), ""},
        {"an option more", Joined({OptionsOf(1'001, "1"), {"<end>"}}),
         "The script has too many options: 1001, more than 1000."},
        {"values too long for the table", Joined({OptionsOf(20, std::string(500, '1')), {"<end>"}}),
         "The values of the options are too long for the table: 10021 characters together, more than 10000."},
    };
    // Most limits are tried at the last accepted size and just beyond it. The size in bytes
    // includes two for each line's end: 1000 lines of 998 + 2, plus 9 for <notes> and 7 for <end>,
    // make 1000016.
    for (const auto& [what, script, refusal] : cases) {
        EXPECT_EQ(RefusalOf([&] { RequireWorkableScript(script); }), refusal) << what;
    }
    // This check needs only the number of bytes, not the text.
    EXPECT_EQ(RefusalOf([] { RequireScriptBytes(10'000'000); }),
              "The script is too large: 10000000 bytes, more than 1000000.");
}

TEST(ScriptLimits, NothingIsDrawnPastAHundredMetresFromTheOrigin) {
    const auto refusal = [](const char* text, const Options& options = {}, double unitLength = 1) {
        return RefusalOf([&] {
            TKeloShapes shapes;
            BuildShapesFromScript(Script(text), options, unitLength, shapes);
        });
    };
    const struct {
        const char* Script;
        std::string Refusal;
    } cases[] = {
        {"<circle>|0,0,1e30|<end>",
         "Line 2 of the script draws too far from the origin: 1E30 mm, more than 100000 mm."},
        {"<circle>|99999,0,1|<end>", ""},
        {"<circle>|0,-99999,-1.5|<end>",
         "Line 2 of the script draws too far from the origin: 100000.5 mm, more than 100000 mm."},
        {"<path>|0,0|60000,0,1|60000,0,1|<end>",
         "Line 4 of the script draws too far from the origin: 120000 mm, more than 100000 mm."},
        {"<path>|0,0|1,2e5,1,1,1,1|<end>",
         "Line 3 of the script draws too far from the origin: 200000 mm, more than 100000 mm."},
        {"<path>|-1e5,1e5|1e5,-1e5|<end>", ""},
        // A point from which nothing is drawn.
        {"<path>|1e6,0|<end>", ""},
    };
    // Distance is measured along each axis, so the corner (-1e5, 1e5) is allowed. A circle counts
    // with the size of its radius, 99999 + 1.5 = 100000.5, relative rows add up, 60000 + 60000 =
    // 120000, and a control point counts even when the curve ends near the origin.
    for (const auto& [text, expected] : cases) EXPECT_EQ(refusal(text), expected) << text;

    const Options typed{{"r", "Radius", "1e8"}};
    EXPECT_EQ(refusal("<circle>|0,0,r|<end>", typed),
              "Line 2 of the script draws too far from the origin: 100000000 mm, more than 100000 mm.");
    EXPECT_EQ(refusal("<path>|0,0|100,0|<end>", {}, UnitLength(1)), "");
    // The limit is in millimetres whatever the unit: here one unit is 1000 mm, so 100.001 units
    // are 100001 mm.
    EXPECT_EQ(refusal("<path>|0,0|100.001,0|<end>", {}, UnitLength(1)),
              "Line 3 of the script draws too far from the origin: 100001 mm, more than 100000 mm.");

    // Squares of 40 m: one to a line, 100 mm apart, and centred at the end.
    EXPECT_EQ(RefusalOf([] { TableOf({"40000\t4"}); }), "");
    EXPECT_EQ(RefusalOf([] { TableOf({"40000\t5"}); }),
              "The table's copies reach too far from the origin: 100200 mm, more than 100000 mm.");
}

TEST(ScriptLimits, AScriptFromTheSelectionIsMeasuredBeforeItIsWritten) {
    const auto script = [](int segments) {
        TNodeSimpleArr nodes;
        // The points run in rows of 100, by remainder and whole division, so coordinates stay
        // small and only the number of lines can be refused.
        for (int i = 0; i <= segments; ++i) nodes.push_back({i % 100 * 1.0, i / 100 * 1.0});
        return ScriptFromShapes(SetOf({HostShape({HostPolyline(nodes)})}), "", {{"s", "Size", "5"}}, 1);
    };
    // Each segment takes one line and the rest of the script 11, so 49989 segments give exactly
    // 50000 lines.
    EXPECT_EQ(script(49'989).size(), 50'000u);
    EXPECT_EQ(RefusalOf([&] { script(49'990); }), "The script is too long: 50001 lines, more than 50000.");
}

}  // namespace kelo::scripts
