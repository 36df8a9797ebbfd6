/*
 * Turns script sections into shapes, with option names in their rows replaced by calculated
 * values. The meanings of the options are worked out once when a builder is made; the sections are
 * then read in order, so a colour holds for the paths and circles after it until the next colour.
 * The table runs the same build once for each usable row with that row's values, and a layout
 * places the copies, then centres them all. Limits on distance and on the number of segments stop
 * a script that would draw too much.
 */
#include "tools/paths/scripts/ScriptBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <variant>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/paths/scripts/Calculator.h"
#include "tools/paths/scripts/ScriptLimits.h"

namespace kelo::scripts {

namespace {

constexpr double kCopyGap = 100, kLongestLine = 30000;
// About 300 MB: a slip in a table's count must not take all of the host's memory.
constexpr std::int64_t kMostSegments = 1'000'000;

// Evaluates fields in which the names of options stand for their values.
class FieldReader {
public:
    // A value may use the options after its own, and the first option of a name wins: hence from the last one up.
    explicit FieldReader(const Options& options) {
        // With A = B*2 listed before B = 3, B is read first and becomes (3), so A becomes (6). In
        // the opposite order A would find no meaning for B, and the unknown name would count as 0.
        // Overwriting on the way up lets the first of two equal names win.
        for (auto last = options.rbegin(); last != options.rend(); ++last) {
            const TOption& option = *last;
            Meaning meaning;
            try {
                meaning = Bracketed(Trim(option.Value).empty() ? 0 : Evaluate(option.Value));
            } catch (const ECalc& error) {
                meaning = error;
            }
            // A nameless option must stay out, since Evaluate also looks up the empty pieces
            // between neighbouring operators.
            if (!option.Name.empty()) FMeanings.insert_or_assign(LowerCase(option.Name), meaning);
        }
    }

    // Each to 15 digits, so that 0.1 + 0.2 closes a path that began at 0.3.
    std::vector<double> SplitAndEvaluate(const std::string& row) const {
        std::vector<double> values;
        for (const std::string& field : SplitFields(row, ',')) {
            // Text that cannot be read back becomes HUGE_VAL, which Finite turns into an error.
            values.push_back(Finite(ParseFloat(FloatToStr(Evaluate(field), '.'), '.').value_or(HUGE_VAL)));
        }
        return values;
    }

private:
    // A faulty value is an error only where it is used.
    using Meaning = std::variant<std::string, ECalc>;

    // The parentheses keep a negative value whole: x^2 with x = -2 becomes (-2)^2 = 4 and not -2^2
    // = -4. The digits are the shortest that read back as the same double, and 32 characters hold
    // any of them.
    static std::string Bracketed(double value) {
        char digits[32];
        return '(' + std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr) + ')';
    }

    double Evaluate(const std::string& field) const {
        const std::string bare = ReplaceAll(ReplaceAll(Trim(field), " ", ""), "\t", "");
        std::string expression;
        // Looks up what stands between operators and puts the operators back: "w*(h+1)" is split
        // into w, an empty piece, h and 1. A number such as 1e-3 is cut at its sign and joined
        // again unchanged. The last round has no operator left and moves start past the end, which
        // ends the loop.
        for (size_t start = 0, end; start <= bare.size(); start = end + 1) {
            end = std::min(bare.find_first_of(kOperatorCharacters, start), bare.size());
            expression += Substituted(bare.substr(start, end - start)) + bare.substr(end, 1);
        }
        return NewCalculator(expression).Evaluate();
    }

    std::string Substituted(const std::string& token) const {
        const auto entry = FMeanings.find(LowerCase(token));
        if (entry == FMeanings.end()) return token;
        // Here the stored fault of an option surfaces, in the first field that names it.
        if (const auto* const error = std::get_if<ECalc>(&entry->second)) throw *error;
        return std::get<std::string>(entry->second);
    }

    std::unordered_map<std::string, Meaning> FMeanings;
};

// Reads one section at a time. Lengths are multiplied by the unit length before any limit is
// checked, so the limits apply to the scaled values.
class Builder {
public:
    Builder(const Options& options, double unitLength) : FFields(options), FUnitLength(unitLength) {}

    TKeloOnePath Path(const Section& section) const {
        constexpr size_t kLineFields = 2, kCurveFields = 6;
        TKeloOnePath path;
        std::optional<TNodeSimple> current;
        for (size_t row = 0; row < section.Rows.size(); ++row) {
            const std::vector<double> values = FFields.SplitAndEvaluate(section.Rows[row]);
            // One field more marks the row as relative.
            const bool relative = values.size() % 2 == 1;
            // Three values are a relative line and seven a relative curve; the value of the extra
            // field does not matter. Rows of other sizes are passed over and leave the current
            // point where it is.
            const size_t fields = values.size() - relative;
            if (fields != kLineFields && fields != kCurveFields) continue;
            // All points of a relative row count from the current point, not from one another.
            // After (5, 5) the row "10,0,1" ends at (15, 5) when the unit length is 1. A relative
            // first row counts from the origin.
            const TNodeSimple origin = relative ? current.value_or(TNodeSimple{}) : TNodeSimple{};
            // A point counts once a segment is drawn from or to it.
            const auto point = [&](size_t first) {
                return WithinReach(origin + Point(values, first), {}, section.RowLines[row]);
            };
            const TNodeSimple end = origin + Point(values, fields - 2);
            if (current) {
                // The first row merely sets the start, so its point has not been checked yet. It
                // is reported with the line of the row that draws from it.
                WithinReach(*current, {}, section.RowLines[row]);
                path.AddSegment(fields == kLineFields ? LineSegment(*current, point(fields - 2))
                                                      : CurveSegment(*current, point(0), point(2), point(4)));
            }
            current = end;
        }
        return path;
    }

    TKeloOnePath Circle(const Section& section) const {
        TKeloOnePath path;
        if (const std::optional<Row> row = LastTriple(section)) {
            const double radius = ScriptValue(row->Values[2]);
            // The centre plus the radius must stay within reach. The radius may be negative, so
            // its size is used for the check, while the path gets it with its sign.
            path.CreatePathCircle(WithinReach(Point(row->Values, 0), {std::abs(radius), std::abs(radius)}, row->Line),
                                  radius);
        }
        return path;
    }

    std::optional<TShapeColor> Color(const Section& section) const {
        const std::optional<Row> row = LastTriple(section);
        if (!row) return std::nullopt;
        // A fraction counts as 0 and is not rounded. These two numbers are not lengths and stay
        // unscaled, unlike the third.
        const auto whole = [](double value) { return value == Trunc(value) ? Trunc(value) : 0; };
        return TShapeColor{whole(row->Values[0]), whole(row->Values[1]), ScriptValue(row->Values[2])};
    }

private:
    double ScriptValue(double value) const { return Finite(value * FUnitLength); }

    TNodeSimple Point(const std::vector<double>& values, size_t first) const {
        return {ScriptValue(values[first]), ScriptValue(values[first + 1])};
    }

    // What lies farther out is past any sheet, and too large for the preview to draw.
    static TNodeSimple WithinReach(TNodeSimple point, TNodeSimple reach, size_t line) {
        const double farthest = std::max(std::abs(point.X) + reach.X, std::abs(point.Y) + reach.Y);
        // Written as a negation so that a NaN, for which every comparison is false, is refused as
        // well.
        if (!(farthest <= kFarthestPoint)) {
            throw EScriptLimit(LineName(line) + " draws too far from the origin: " + FloatToStr(farthest, '.') +
                               " mm, more than " + FloatToStr(kFarthestPoint, '.') + " mm.");
        }
        return point;
    }

    struct Row {
        size_t Line;
        std::vector<double> Values;
    };

    // The last row with three values wins, but all rows are evaluated, so a fault in an earlier
    // one still throws. The line goes along for messages.
    std::optional<Row> LastTriple(const Section& section) const {
        std::optional<Row> last;
        for (size_t row = 0; row < section.Rows.size(); ++row) {
            if (std::vector<double> values = FFields.SplitAndEvaluate(section.Rows[row]); values.size() == 3)
                last = Row{section.RowLines[row], std::move(values)};
        }
        return last;
    }

    FieldReader FFields;
    double FUnitLength;
};

// Places copies from left to right, and begins a new line above when one is full.
class TableLayout {
public:
    void Add(const TKeloShapes& copy, int count) {
        std::int64_t segments = 0;
        // Shapes built from a script have one path each, so path 0 holds all segments.
        for (const TKeloOneShape& shape : copy.Shapes()) segments += shape.Curve.Path(0).SegmentCount();
        if (segments == 0) return;
        // Each shape weighs one segment more than it has: 10 copies of 2 shapes with 4 segments
        // each add (8 + 2) * 10 = 100. The sum runs over all table rows and is checked before a
        // copy is placed.
        FSegments += (segments + copy.ShapeCount()) * count;
        if (FSegments > kMostSegments) throw EScriptLimit("The table asks for too many copies");
        for (int i = 0; i < count; ++i) AddOne(copy);
    }

    TKeloShapes Centred() && {
        const TNodeSimple middle{FBox.Right / 2, FBox.Top / 2};
        for (TKeloOneShape& shape : FShapes.Shapes()) shape.Move(-middle);
        FShapes.CalculateBoundBox();
        return std::move(FShapes);
    }

private:
    void AddOne(const TKeloShapes& copy) {
        TRectDbl box = kEmptyBox;
        for (const TKeloOneShape& shape : copy.Shapes()) {
            TKeloOneShape& placed = FShapes.AddShape(shape, false);
            // Puts the lower left corner of the copy's box at the offset, wherever the script drew
            // it.
            placed.Move(TableOffset - TNodeSimple{copy.BoundBox().Left, copy.BoundBox().Bottom});
            box.Include(placed.BoundBox());
        }
        FBox.Include(box);
        // The layout begins at the origin and is centred on it at the end.
        if (const double farthest = std::max(FBox.Right, FBox.Top) / 2; !(farthest <= kFarthestPoint)) {
            throw EScriptLimit("The table's copies reach too far from the origin: " + FloatToStr(farthest, '.') +
                               " mm, more than " + FloatToStr(kFarthestPoint, '.') + " mm.");
        }
        TableOffset.X = box.Right + kCopyGap;
        // The next copy's left edge decides: a copy that ends at 29950 puts it at 30050, so that
        // copy starts at 0, one gap above the highest so far. A single copy may therefore reach
        // past the limit.
        if (TableOffset.X > kLongestLine) TableOffset = {0, FBox.Top + kCopyGap};
    }

    TKeloShapes FShapes;
    TRectDbl FBox = kEmptyBox;
    TNodeSimple TableOffset;
    std::int64_t FSegments = 0;
};

}  // namespace

void BuildShapesFromScript(const Lines& script, const Options& options, double unitLength, TKeloShapes& shapes) {
    const Builder builder(options, unitLength);
    TShapeColor color{kNoColor, kBlack, 1};
    for (const Section& section : SplitSections(script)) {
        // A colour section without a usable row keeps the colour in force.
        if (section.Tag == kColorSetTag) color = builder.Color(section).value_or(color);
        if (section.Tag != kPathTag && section.Tag != kCircleTag) continue;
        TKeloOnePath path = section.Tag == kPathTag ? builder.Path(section) : builder.Circle(section);
        path.Color = color;
        // A section left open is evaluated all the same, so its faults are thrown, but it adds no
        // shape.
        if (section.Closed) shapes.AddShapeFromPath(path);
    }
}

// Values of 10 and 5 give the fields 10, 5 and 1: one more than there are options, as
// BuildTableLayout requires.
std::string DefaultTableRow(const Options& options) {
    std::string row;
    for (const TOption& option : options) row += option.Value + '\t';
    return row + '1';
}

TKeloShapes BuildTableLayout(const Lines& script, Options options, double unitLength, const Lines& table) {
    TableLayout layout;
    for (const std::string& row : table) {
        // A decimal comma in a value would otherwise split a script field in two once the value is
        // in use.
        const std::vector<std::string> fields = SplitFields(ReplaceAll(row, ",", "."), '\t');
        const int count = fields.size() == options.size() + 1 ? ParseInt(fields.back()).value_or(0) : 0;
        if (count < 1) continue;
        // Replaces all option values, so nothing of the row before remains.
        for (size_t i = 0; i < options.size(); ++i) options[i].Value = fields[i];
        TKeloShapes copy;
        BuildShapesFromScript(script, options, unitLength, copy);
        layout.Add(copy, count);
    }
    return std::move(layout).Centred();
}

}  // namespace kelo::scripts
