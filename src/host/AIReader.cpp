#include "host/AIReader.h"

#include <algorithm>
#include <array>

#include "geometry/Flatten.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo {
namespace {

constexpr std::string_view kBinaryHeader = "\xC5\xD0\xD3\xC6", kTextHeader = "%!PS-Adobe-";
constexpr double kMillimetresPerPoint = 0.352777777777;  // Twelve places, so just below UnitFactor.
constexpr int kLayerOperands = 10;
constexpr std::size_t kProgressSpan = 70;

bool IsOneOf(std::string_view token, std::initializer_list<std::string_view> operators) {
    return std::ranges::find(operators, token) != operators.end();
}

// A line's tokens from the last to the first, since an operator follows its operands. Two blanks in a row end it.
class AILine {
public:
    explicit AILine(std::string_view text) : FRest(Trim(ReplaceAll(text, ",", "."))) {}

    // The next token that is not a number; empty at the end.
    std::string NextOperator() {
        while (Number()) Drop();
        const std::string token(Token());
        if (!token.empty()) Drop();
        return token;
    }

    // Reads the operands of the last operator. A token that is not a number stays, and gives false.
    bool ReadAINumbers(int count) {
        while (count > 0) {
            const std::optional<double> number = Number();
            if (!number) return false;
            FOperands[--count] = *number;
            Drop();
        }
        return true;
    }

    // In the order of the file.
    double Operand(int index) const { return FOperands[index]; }
    GridPoint Point(int index) const { return {OnGrid(Operand(2 * index)), OnGrid(Operand(2 * index + 1))}; }

private:
    static std::int64_t OnGrid(double points) { return Trunc64(points * kGridPerMillimetre * kMillimetresPerPoint); }

    std::string_view Token() const { return std::string_view(FRest).substr(FRest.rfind(' ') + 1); }
    std::optional<double> Number() const { return ParseFloat(Token(), '.'); }
    void Drop() { FRest.resize(FRest.size() - std::min(FRest.size(), Token().size() + 1)); }

    std::string FRest;
    std::array<double, kLayerOperands> FOperands{};
};

class AIParser {
public:
    explicit AIParser(TShapeData& data) : FData(data) {}

    void ParseAILine(std::string_view text) {
        FHeaderSeen |= text.starts_with(kBinaryHeader) || (text.starts_with(kTextHeader) && text != kTextHeader);
        if (!FHeaderSeen) return;
        if (text.starts_with('%')) return HandleComment(text);
        if (FInSetup || FInProlog) return;

        // Colours, patterns and line widths are not collected: their operators pass like any other unknown one.
        AILine line(text);
        for (std::string token; !(token = line.NextOperator()).empty();) {
            HandleLayerOperator(line, token);
            HandleNesting(token);
            HandlePathOperator(line, token);
        }
    }

private:
    void HandleComment(std::string_view text) {
        if (text == "%%BeginSetup") FInSetup = true;
        if (text == "%%EndSetup") FInSetup = false;
        if (text == "%%BeginProlog") FInProlog = true;
        if (text == "%%EndProlog") FInProlog = false;
    }

    void HandleLayerOperator(AILine& line, std::string_view token) {
        if (token == "Lb" && line.ReadAINumbers(kLayerOperands)) FLayerVisible = line.Operand(0) == 1;
    }

    void HandleNesting(std::string_view token) {
        if (IsOneOf(token, {"*u", "u"}) && FGroupDepth == 0) FNewItemPending = true;
        if (token == "*u") FInCompound = true;
        if (token == "*U") FInCompound = false;
        if (token == "u") ++FGroupDepth;
        if (token == "U" && FGroupDepth > 0) --FGroupDepth;
    }

    void HandlePathOperator(AILine& line, std::string_view token) {
        if (!FPoints.empty()) {
            if (AddSegment(line, token) || token == "@c") return;
            // Guides and clipping paths are dropped. Any other operator ends the path as painting it does.
            if (!IsOneOf(token, {"*", "&", "@", "clp"})) FinishAIPath();
            FPoints.clear();
        }
        if (IsOneOf(token, {"m", "mo"}) && line.ReadAINumbers(2)) FPoints.push_back(line.Point(0));
    }

    bool AddSegment(AILine& line, std::string_view token) {
        const GridPoint current = FPoints.back();
        if (IsOneOf(token, {"l", "L", "ln"}) && line.ReadAINumbers(2)) {
            FPoints.insert(FPoints.end(), {current, line.Point(0), line.Point(0)});
        } else if (IsOneOf(token, {"c", "C", "cv"}) && line.ReadAINumbers(6)) {
            FPoints.insert(FPoints.end(), {line.Point(0), line.Point(1), line.Point(2)});
        } else if (IsOneOf(token, {"v", "V"}) && line.ReadAINumbers(4)) {
            FPoints.insert(FPoints.end(), {current, line.Point(0), line.Point(1)});
        } else if (IsOneOf(token, {"y", "Y"}) && line.ReadAINumbers(4)) {
            FPoints.insert(FPoints.end(), {line.Point(0), line.Point(1), line.Point(1)});
        } else {
            return false;
        }
        return true;
    }

    void FinishAIPath() {
        // A path that is not kept leaves the new item pending, or its neighbours would join the item before.
        if (!FLayerVisible || FPoints.size() < 2) return;
        const bool continuesItem = (FGroupDepth > 0 || FInCompound) && !FNewItemPending;
        if (!continuesItem || FData.Shape.empty()) FData.Shape.emplace_back();
        FNewItemPending = false;
        StoreAIPath(FData.Shape.back().Sbp.emplace_back());
    }

    void StoreAIPath(TSbpData& subpath) const {
        subpath.Closed = FPoints.front() == FPoints.back();
        const std::size_t last = FPoints.size() - 1;
        for (std::size_t anchor = 0; anchor <= last; anchor += 3) {
            subpath.Bezier.push_back(BezierNode(FromGrid(FPoints[anchor]), FromGrid(FPoints[anchor - (anchor > 0)]),
                                                FromGrid(FPoints[anchor + (anchor < last)])));
        }
    }

    TShapeData& FData;
    std::vector<GridPoint> FPoints;  // of the current path: anchor, handle, handle, anchor, ...; none between paths
    bool FHeaderSeen = false, FInSetup = false, FInProlog = false;
    bool FLayerVisible = true, FInCompound = false, FNewItemPending = false;
    std::size_t FGroupDepth = 0;
};

}  // namespace

void ReadAI(std::string_view bytes, TShapeData& data, const std::function<void(int)>& progress) {
    AIParser parser(data);
    int reported = 0;
    // Any control byte ends a line. A last line without one has been cut off, and is not read.
    for (std::size_t start = 0, end = 0; end < bytes.size(); ++end) {
        if (static_cast<unsigned char>(bytes[end]) >= ' ') continue;
        parser.ParseAILine(bytes.substr(start, end - start));
        start = end + 1;
        const int percent = static_cast<int>(start * kProgressSpan / bytes.size());
        if (progress && percent != reported) progress(reported = percent);
    }
}

}  // namespace kelo
