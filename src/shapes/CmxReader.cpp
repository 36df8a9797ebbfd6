/*
 * Turns the bytes of a CMX metafile into shapes. ReadCmx checks the signature and hands the bytes
 * to a Reader, which takes the header, the master index, the tables and then the pages, command by
 * command. A single input position is shared by the reading methods, so each must leave it where
 * the next one expects it. Colours and pens have to be loaded before outlines, which look them up
 * while they are read. Damage is reported by throwing, and ReadCmx turns that into a failed step
 * beside the shapes found so far.
 */
#include "shapes/CmxReader.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/Numbers.h"
#include "shapes/CmxInput.h"

namespace kelo::cmx {
namespace {

constexpr Offset kVersionField = 74, kUnitField = 82, kIndexField = 104;
// The version is a character, but ReadFile compares it as a 32-bit value, so the three bytes after
// the '1' must be zero. Anything else is read as version 2.
constexpr int kVersionOne = '1', kUnitInch = 64;
// Brings 16-bit coordinates to the unit of the 32-bit ones: 1000 mils become 254000 units, and at
// 0.0001 mm each that is 25.4 mm.
constexpr int kUnitsPerMil = 254;
constexpr double kMillimetresPerUnit = 0.0001;

enum Section { kPageIndex = 2, kOutlineTable = 15, kPenTable = 19, kColorTable = 21, kLastSection = 128 };
enum CommandCode { kPolyCurve = 67, kRectangle = 68, kSetTransform = 94, kRestoreTransform = 95, kJump = 111 };
enum ColorModel { kCmykPercent = 2, kCmyk255 = 3, kCmy = 4, kRgb = 5, kBlackAndWhite = 8, kGrey = 9 };
constexpr std::array kUnconvertedFourByteModels{1, 6, 7, 10, 11};
enum AttributeMask { kHasFill = 1, kHasOutline = 2, kHasOtherBlocks = 4 | 16 };
enum FillType { kNoFill = 0, kUniformFill = 1 };
// The kind sits in the top two bits of a point's type byte; the lower bits are ignored. Both bits
// set (192) matches none of the three kinds, so AddSubpath draws nothing for such a point itself,
// though a following curve may use it as a control.
enum PointKind { kMoveTo = 0, kLineTo = 64, kCurveTo = 128, kKindBits = 192 };
constexpr int kColorBaseTag = 1;
constexpr int kIdentityMatrix = 1;

struct TCMXColorToLoad {
    TColor Color;
    int PenWidth;
};

struct TNd {
    TNodeSimple Point;  // in file units
    int Type_ = 0;
};

// Rotation and skew are not applied.
struct Transformation {
    TNodeSimple Scale{1, 1}, Shift;

    // Shift and scaled coordinate lose their fractions separately, before the sum: a shift of 10.7
    // and a scaled 4.5 give 14, where truncating the sum would give 15.
    TNodeSimple Apply(TNodeSimple point) const {
        const auto whole = [](double value) { return static_cast<double>(Trunc64(value)); };
        return {whole(Shift.X) + whole(point.X * Scale.X), whole(Shift.Y) + whole(point.Y * Scale.Y)};
    }
};

// The tables count from 1.
template <typename Entry>
std::optional<Entry> Lookup(const std::vector<Entry>& table, int index) {
    // Index 0 and indexes past the end give nothing, and the caller picks its own fallback.
    if (index < 1 || index > std::ssize(table)) return std::nullopt;
    return table[index - 1];
}

// Appends the subpath that starts at the first of `points`.
void AddSubpath(TKeloOneCurve& curve, std::span<const TNd> points) {
    // One start node, then three nodes per segment, which is the 3n + 1 layout that
    // AddPathFromNodesArray insists on. A move with nothing after it leaves a single node, and no
    // path is added.
    TNodeSimpleArr chain{points[0].Point};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int kind = points[i].Type_ & kKindBits;
        const TNodeSimple point = points[i].Point;
        if (kind == kMoveTo) break;
        // A curve's end point comes after its two controls. With fewer than two points before it
        // there is nothing to take as controls, so it is drawn as a line.
        if (kind == kCurveTo && i >= 2) {
            chain.insert(chain.end(), {points[i - 2].Point, points[i - 1].Point, point});
        } else if (kind == kLineTo || kind == kCurveTo) {
            // Controls that equal their end nodes are how AddChainLink recognises a line.
            chain.insert(chain.end(), {chain.back(), point, point});
        }
    }
    curve.AddPathFromNodesArray(chain, kMillimetresPerUnit);
}

class Reader {
public:
    // Neither the bytes nor the shapes are copied, so both must outlive the reader.
    Reader(std::string_view bytes, TKeloShapes& shapes) : FInput(bytes), FShapes(shapes) {}

    void ReadFile() {
        FVersion2 = FInput.Seek(kVersionField).Dword() != kVersionOne;
        FWide = FInput.Seek(kUnitField).Word() != kUnitInch;
        const Offset index = FInput.Seek(kIndexField).Dword();
        // No index means no shapes, but also no failure. An index without a page section, in
        // contrast, counts as damage below.
        if (index == 0) return;
        ReadMasterIndex(index);
        if (FMasterIndex[kPageIndex] == 0) throw Damaged{};
        const auto pageOffsets = ReadTable(kPageIndex, &Reader::ReadPageOffset);
        // Order matters: ReadOutline stores the colour and width themselves, not their indexes.
        // Read before these two tables, it would find nothing and fall back to black and width 0.
        FColours = ReadTable(kColorTable, &Reader::ReadColor);
        FPenWidths = ReadTable(kPenTable, &Reader::ReadPen);
        FOutlines = ReadTable(kOutlineTable, &Reader::ReadOutline);
        for (const Offset page : pageOffsets) ReadPage(page);
    }

private:
    // Version 1 has no tags: there these do nothing.
    std::optional<Tag> OpenTag() { return FVersion2 ? std::optional(Tag(FInput)) : std::nullopt; }
    // Goes to the tag's end from wherever reading stopped, so fields that the reader does not know
    // are passed over.
    void CloseTag(const std::optional<Tag>& tag) {
        if (tag) tag->SkipRest(FInput);
    }
    void CloseEntry(const std::optional<Tag>& tag) {
        CloseTag(tag);
        if (FVersion2) SkipTrailingTags(FInput);
    }

    int CoordSize() const { return FWide ? 4 : 2; }
    int ReadCoord() { return FWide ? FInput.Int32() : FInput.Int16() * kUnitsPerMil; }
    // Braces fix the order of the two reads, X before Y; as plain function arguments they could be
    // swapped.
    TNodeSimple ReadPoint() { return {1.0 * ReadCoord(), 1.0 * ReadCoord()}; }
    TNodeSimple ReadWidePoint() { return {1.0 * FInput.Int32(), 1.0 * FInput.Int32()}; }

    Transformation ReadMatrix() {
        // Six doubles are consumed, but elements 1 and 2, the rotation and skew, are dropped.
        std::array<double, 6> matrix;
        for (double& element : matrix) element = FInput.Double();
        return {{matrix[0], matrix[3]}, {matrix[4], matrix[5]}};
    }

    // Tables

    void ReadMasterIndex(Offset index) {
        for (int count = FInput.Seek(index + 12).Word(); count > 0; --count) {
            const int type = FInput.Word();
            const Offset offset = FInput.Dword();
            // The check keeps a type from the file inside the array. When a type occurs twice, the
            // later offset wins.
            if (type >= 1 && type <= kLastSection) FMasterIndex[type] = offset;
        }
    }

    // An absent section gives an empty table, in which Lookup finds nothing. The count comes from
    // the file, so no memory is reserved for it: a count that is too high ends in Damaged once the
    // input runs out.
    template <typename Entry>
    std::vector<Entry> ReadTable(Section section, Entry (Reader::*readEntry)()) {
        std::vector<Entry> table;
        if (FMasterIndex[section] == 0) return table;
        // After the section's name and size.
        for (int count = FInput.Seek(FMasterIndex[section] + 8).Word(); count > 0; --count) {
            table.push_back((this->*readEntry)());
        }
        return table;
    }

    Offset ReadPageOffset() {
        // Version 2 puts the entry's size in front; version 1 has 16 bytes. The offset takes 4 of
        // them, so 12 are skipped there.
        const int entrySize = FVersion2 ? FInput.Word() : 16;
        const Offset page = FInput.Dword();
        FInput.Skip(entrySize - 4);
        return page;
    }

    TColor ReadColor() {
        // If the first tag is not the base tag, it is skipped and the next one is opened in its
        // place. The base tag is not closed: its two bytes are read, and the data tag follows
        // directly.
        if (const auto first = OpenTag(); first && first->Id != kColorBaseTag) {
            CloseTag(first);
            OpenTag();
        }
        const int model = FInput.Byte();
        FInput.Skip(1);  // palette
        const auto data = OpenTag();
        const TColor color = ReadColorData(model);
        CloseEntry(data);
        return color;
    }

    // Version 1 has no tag to realign the input afterwards, so each known model must consume
    // exactly its own bytes, even where the result is just black.
    TColor ReadColorData(int model) {
        switch (model) {
            case kCmykPercent: return ReadCmyk(100);
            case kCmyk255: return ReadCmyk(255);
            // Each ink is the complement of its channel, so a byte of 0 becomes 255; the mask
            // drops the unused fourth byte.
            case kCmy: return ~FInput.Int32() & kWhite;
            case kRgb: {
                const std::array channels{FInput.Byte(), FInput.Byte(), FInput.Byte()};
                return Rgb(channels[0], channels[1], channels[2]);
            }
            case kGrey: {
                const int grey = FInput.Byte();
                return Rgb(grey, grey, grey);
            }
            case kBlackAndWhite: FInput.Skip(1); return kBlack;
        }
        if (std::ranges::count(kUnconvertedFourByteModels, model)) FInput.Skip(4);
        return kBlack;
    }

    TColor ReadCmyk(double full) {
        std::array<double, 4> unused;  // of each ink
        // Ink values above `full` are clamped to nothing unused. With `full` 100, cyan 20 and
        // black 50, the red channel is 80 / 100 * 50 / 100 * 255 = 102.
        for (double& share : unused) share = std::max(full - FInput.Byte(), 0.0);
        const auto channel = [&](int ink) { return Trunc(unused[ink] / full * unused.back() / full * 255); };
        return Rgb(channel(0), channel(1), channel(2));
    }

    int ReadPen() {
        const auto tag = OpenTag();
        int width = ReadCoord();
        FInput.Skip(6);  // aspect and angle
        // Any value but the identity marker means that a matrix follows, and it must be read to
        // reach the next entry. The pen takes just its horizontal scale.
        if (FInput.Word() != kIdentityMatrix) width = Trunc(width * ReadMatrix().Scale.X);
        CloseEntry(tag);
        return width;
    }

    TCMXColorToLoad ReadOutline() {
        const auto tag = OpenTag();
        FInput.Skip(4);  // line style and screen
        const TColor color = Lookup(FColours, FInput.Word()).value_or(kBlack);
        FInput.Skip(2);  // arrowheads
        const int penWidth = Lookup(FPenWidths, FInput.Word()).value_or(0);
        FInput.Skip(2);  // dot-dash
        CloseEntry(tag);
        return {color, penWidth};
    }

    // Pages

    void ReadPage(Offset page) {
        const Offset size = FInput.Seek(page + 4).Dword();
        // The size counts from behind its own field, so the end is measured after reading it.
        const Offset end = FInput.Position() + size;
        FTransform = {};
        std::set<Offset> visited;
        while (FInput.Position() < end) {
            // Jumps can lead backwards. Arriving at the same command twice would go on forever, so
            // it counts as damage.
            if (!visited.insert(FInput.Position()).second) throw Damaged{};
            ReadCommand();
        }
    }

    void ReadCommand() {
        const Offset start = FInput.Position();
        const int shortSize = FInput.Int16();
        // The size counts from the record's start, its own field included: a record at 1000 with
        // size 40 ends at 1040. A negative short size means that the real one follows in 32 bits.
        const Offset end = start + (shortSize < 0 ? FInput.Dword() : shortSize);
        const int code = std::abs(FInput.Int16());
        // An end inside the header just read would send the walk backwards or leave it standing
        // still.
        if (end < FInput.Position() || end > FInput.Size()) throw Damaged{};

        switch (code) {
            case kPolyCurve: ReadPolyCurve(end); break;
            case kRectangle: ReadRectangle(end); break;
            case kSetTransform:
                OpenTag();
                // A new transform replaces the current one instead of being combined with it, and
                // restoring goes back to the default, not to an earlier one.
                FTransform = FInput.Word() > kIdentityMatrix ? ReadMatrix() : Transformation{};
                break;
            case kRestoreTransform: FTransform = {}; break;
            case kJump:
                OpenTag();
                FInput.Seek(FInput.Dword());
                // The input already stands at the target, so the seek to this record's end must
                // not happen.
                return;
        }
        FInput.Seek(end);
    }

    // Records

    // Returns the fill's type. Version 1 gives no size for the rest of a fill that is not uniform.
    int ReadFill(TShapeColor& color) {
        const auto tag = OpenTag();
        const int type = FInput.Word();
        if (type == kUniformFill) {
            OpenTag();
            const int index = FInput.Word();
            FInput.Skip(2);  // screen
            // Index 0 passes the test and gives black, while an index past the table leaves the
            // fill as it was. The stored value is at least 1, so a colour of 0 becomes 1.
            if (index <= std::ssize(FColours)) color.Fill = std::max(Lookup(FColours, index).value_or(kBlack), 1);
        }
        CloseTag(tag);
        return type;
    }

    void ReadOutlineIndex(TShapeColor& color) {
        if (const auto outline = Lookup(FOutlines, FInput.Word())) {
            color.Outline = outline->Color;
            color.Width = outline->PenWidth;
        }
    }

    // Version 2: leaves the input at the record's geometry.
    void ReadTaggedAttributes(TShapeColor& color) {
        const auto attributes = OpenTag();
        const int mask = FInput.Byte();
        if (mask & kHasFill) ReadFill(color);
        if (mask & kHasOutline) {
            OpenTag();
            ReadOutlineIndex(color);
        }
        CloseTag(attributes);
        // Consumes the header of the geometry's own tag; the caller goes on with its first field.
        OpenTag();
    }

    // Version 1 does not say where a poly-curve's attributes end. Its point count is the first word that accounts for
    // the rest of the record, give or take a byte of padding, and whose points lie in the box that follows them.
    std::optional<Offset> FindPointCount(Offset from, Offset end) {
        for (Offset candidate = from; candidate + 2 <= end; ++candidate) {
            const int count = FInput.Seek(candidate).Word();
            // With 16-bit coordinates a point takes 4 bytes plus 1 for its type, and the box takes
            // 8. A count of 4 thus needs 2 + 20 + 8 = 30 bytes up to the record's end.
            const Offset boxStart = candidate + 2 + count * (2 * CoordSize() + 1);
            const Offset boxEnd = boxStart + 4 * CoordSize();
            if (std::abs(boxEnd - end) > 1 || boxEnd > FInput.Size()) continue;

            FInput.Seek(boxStart);
            const TNodeSimple corner = ReadPoint();
            const TRectDbl box = BoxBetween(corner, ReadPoint());
            FInput.Seek(candidate + 2);
            int inside = 0;
            while (inside < count && box.Contains(ReadPoint())) ++inside;
            // A count of 0 has no point to test and is accepted on its size alone.
            if (inside == count) return candidate;
        }
        return std::nullopt;
    }

    // Version 1: leaves the input at the point count, if there is one.
    bool ReadPolyCurveAttributes(TShapeColor& color, Offset end) {
        const int mask = FInput.Byte();
        const Offset afterMask = FInput.Position();
        if (mask & kHasFill) ReadFill(color);
        // The search starts right behind the mask, not behind the fill, because ReadFill may have
        // stopped in the middle of a fill without a size.
        const auto pointCount = FindPointCount(afterMask, end);
        if (!pointCount) return false;
        // The outline index is the last word before the point count, provided that no other block
        // lies between: mask 3 leaves 2 and qualifies, mask 7 leaves 6 and does not.
        if ((mask & ~kHasFill) == kHasOutline) {
            FInput.Seek(*pointCount - 2);
            ReadOutlineIndex(color);
        }
        FInput.Seek(*pointCount);
        return true;
    }

    void ReadPolyCurve(Offset end) {
        TKeloOneShape shape;
        if (FVersion2) {
            ReadTaggedAttributes(shape.Color);
        } else if (!ReadPolyCurveAttributes(shape.Color, end)) {
            return;
        }

        std::vector<TNd> points;
        for (int count = FInput.Word(); count > 0; --count) points.push_back({FTransform.Apply(ReadPoint())});
        // The type bytes come in one run after all the coordinates, hence the second loop.
        for (TNd& point : points) point.Type_ = FInput.Byte();
        if (FInput.Position() > end) throw Damaged{};

        bool hasSubpath = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if ((points[i].Type_ & kKindBits) != kMoveTo) continue;
            // Passes everything from this move onwards; AddSubpath stops at the next move. The
            // subpaths share one shape, so that inner ones can become its holes.
            AddSubpath(shape.Curve, std::span(points).subspan(i));
            hasSubpath = true;
        }
        if (hasSubpath) FShapes.AddShape(shape, false);
    }

    // Version 1. `geometry` is where the record's end says that the attributes stop; true when the input is left there.
    bool ReadRectangleAttributes(TShapeColor& color, Offset geometry) {
        const int mask = FInput.Byte();
        const bool unsizedFill = (mask & kHasFill) && ReadFill(color) > kUniformFill;
        const bool unsizedBlocks = mask & kHasOtherBlocks;
        if ((mask & kHasOutline) && !(unsizedFill && unsizedBlocks)) {
            // After an unsized fill the outline index is sought in the two bytes before the
            // geometry, but not before what has already been read.
            if (unsizedFill) FInput.Seek(std::max(FInput.Position(), geometry - 2));
            ReadOutlineIndex(color);
        }
        const Offset gap = geometry - FInput.Position();
        // One byte either way is put down to padding. A wider gap is accepted only if an unsized
        // fill or other blocks can account for it.
        if (gap < -1 || (gap > 1 && !unsizedFill && !unsizedBlocks)) return false;
        FInput.Seek(geometry);
        return true;
    }

    void ReadRectangle(Offset end) {
        // Four coordinates and two 32-bit values come before the box.
        const int beforeBox = 4 * CoordSize() + 8;
        TKeloOneShape shape;
        bool boxOfCoords = false;
        if (FVersion2) {
            ReadTaggedAttributes(shape.Color);
        } else {
            // With 16-bit coordinates 16 bytes precede the box and 8 hold it, so the geometry
            // starts 24 bytes before the end.
            boxOfCoords = ReadRectangleAttributes(shape.Color, end - beforeBox - 4 * CoordSize());
        }

        FInput.Skip(beforeBox);
        const auto readCorner = [&] { return FTransform.Apply(boxOfCoords ? ReadPoint() : ReadWidePoint()); };
        const auto [left, top] = readCorner();
        const auto [right, bottom] = readCorner();
        const Offset unread = end - FInput.Position();
        // Checks the guess about the layout: corners read at the wrong width would not finish at
        // the record's end, and the rectangle is then dropped.
        if (unread < 0 || unread > 1) return;
        shape.Curve.AddPolyLineFromNodesArray(
            {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}}, kMillimetresPerUnit);
        FShapes.AddShape(shape, false);
    }

    Input FInput;
    TKeloShapes& FShapes;
    bool FVersion2 = false, FWide = false;
    // Indexed by section type, with 0 for a section that the file does not have.
    std::array<Offset, kLastSection + 1> FMasterIndex{};
    std::vector<TColor> FColours;
    std::vector<int> FPenWidths;
    std::vector<TCMXColorToLoad> FOutlines;
    Transformation FTransform;
};

}  // namespace
}  // namespace kelo::cmx

namespace kelo {

CmxContent ReadCmx(std::string_view bytes) {
    CmxContent content;
    // The length test comes first because substr throws when it starts past the end.
    if (bytes.size() < 11 || !bytes.starts_with("RIFF") || bytes.substr(8, 3) != "CMX") return content;
    try {
        cmx::Reader(bytes, content.Shapes).ReadFile();
    } catch (const cmx::Damaged&) {
        content.FailedStep = "Check file format";
    }
    return content;
}

}  // namespace kelo
