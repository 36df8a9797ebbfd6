/*
 * Walks the layers depth first and collects lines of text: a container puts an opening and a
 * closing line round its children, and a path gives its colours, its segments and a paint
 * operator.
 */
#include "standin/LegacyWriter.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo::standin {
namespace {

using Lines = std::vector<std::string>;

// The trailing space lets operands be joined as they are, with the operator right behind.
std::string Operand(double number) {
    return FloatToStr(number, '.') + ' ';
}

std::string Operands(Point point) {
    return Operand(point.X) + Operand(point.Y);
}

std::string Operands(const Paint& paint) {
    const TColor color = paint.Shown();
    return Operand(RedOf(color) / 255.0) + Operand(GreenOf(color) / 255.0) + Operand(BlueOf(color) / 255.0);
}

// A handle that lies on its anchor is not written. The operator is in lower case when it leads to a smooth point.
std::string SegmentLine(const PathPoint& from, const PathPoint& to) {
    // From an anchor (0, 0) with its right handle at (1, 2) to a corner point (5, 5) without a
    // left handle, the result is the operands 1 2 5 5 and a Y.
    const bool first = from.Right != from.Anchor, second = to.Left != to.Anchor;
    const std::string letter = first ? (second ? "C" : "Y") : (second ? "V" : "L");
    return (first ? Operands(from.Right) : "") + (second ? Operands(to.Left) : "") + Operands(to.Anchor) +
           (to.Type == kSmoothPoint ? LowerCase(letter) : letter);
}

void WritePath(const Item& path, Lines& lines) {
    if (path.Points.empty()) return;
    if (path.Fill) lines.push_back(Operands(*path.Fill) + "Xa");
    if (path.Stroke) lines.push_back(Operands(*path.Stroke) + "XA");
    lines.push_back(Operands(path.Points[0].Anchor) + "m");
    // A closed path takes one more round: with 4 points, i reaches 4, and 4 % 4 leads from the
    // last point back to the first.
    for (std::size_t i = 1; i < path.Points.size() + path.Closed; ++i) {
        lines.push_back(SegmentLine(path.Points[i - 1], path.Points[i % path.Points.size()]));
    }
    // The lower case closes the path as it is painted: filled, stroked and closed gives b.
    const std::string paint = path.Fill ? (path.Stroke ? "B" : "F") : (path.Stroke ? "S" : "N");
    lines.push_back(path.Closed ? LowerCase(paint) : paint);
}

void WriteItem(const Item& item, Lines& lines) {
    const auto enclose = [&](const char* begin, const char* end) {
        lines.push_back(begin);
        for (const ItemPtr& child : item.Children) WriteItem(*child, lines);
        lines.push_back(end);
    };
    switch (item.Type) {
        case ItemType::Layer: return enclose("1 1 1 1 0 0 0 79 128 255 Lb", "LB");
        case ItemType::Group: return enclose("u", "U");
        case ItemType::Compound: return enclose("*u", "*U");
        default: return WritePath(item, lines);
    }
}

}  // namespace

std::string LegacyText(const Document& document) {
    // The prolog and the setup hold paths that are not part of the drawing.
    Lines lines{"%!PS-Adobe-3.0", "%%BeginProlog", "0 0 m", "1 1 L", "S",         "%%EndProlog",
                "%%BeginSetup",   "0 0 m",         "2 2 L", "f",     "%%EndSetup"};
    for (const ItemPtr& layer : document.Layers) WriteItem(*layer, lines);
    lines.push_back("%%EOF");
    return JoinLines(lines);
}

}  // namespace kelo::standin
