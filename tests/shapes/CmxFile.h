// Writes small CMX files, for the reader's tests and as the fuzzer's seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelo {

// Builds a CMX file as a string of bytes. The helpers return single table entries and commands,
// which the caller joins into Pages, Colors, Pens and Outlines, and Bytes lays them out with their
// offsets. Version2 and Wide shape the result of the helpers as well as the header, so set both
// before making any piece and leave them alone afterwards.
class CmxFile {
public:
    struct Point {
        int X, Y, Type;
    };
    static constexpr int kMove = 0, kLine = 64, kCurve = 128, kControl = 192;

    // Where the first command of the first page lies.
    static constexpr int kFirstCommand = 116;

    bool Version2 = true, Wide = true;
    // Colours, pens and outlines are referred to by their place, counted from 1: Outline(2, 2) in
    // Sample takes the second colour and the second pen.
    std::vector<std::string> Pages, Colors, Pens, Outlines;

    // Copies the value as it lies in memory, low byte first on Windows. The explicit length keeps
    // zero bytes.
    template <typename Value>
    static std::string Raw(Value value) {
        return {reinterpret_cast<const char*>(&value), sizeof value};
    }
    static std::string Byte(int value) { return Raw(static_cast<std::uint8_t>(value)); }
    static std::string Word(std::int64_t value) { return Raw(static_cast<std::uint16_t>(value)); }
    static std::string Dword(std::int64_t value) { return Raw(static_cast<std::uint32_t>(value)); }
    static std::string Zeros(int count) { return std::string(count, '\0'); }

    // Negative values keep their low bits: -1000 is written as 64536 in the narrow form.
    std::string Coord(int value) const { return Wide ? Dword(value) : Word(value); }
    std::string Tag(int id, const std::string& body) const {
        // The size includes the id and itself, 3 bytes in all, so a body of 2 bytes gives 5. It
        // has 16 bits, which limits the body to 65532 bytes. Version 1 writes the bare body.
        return Version2 ? Byte(id) + Word(body.size() + 3) + body : body;
    }
    std::string EndTag() const { return Version2 ? Byte(255) : ""; }

    // Table entries

    std::string Color(int model, const std::vector<int>& data) const {
        std::string bytes;
        for (const int value : data) bytes += Byte(value);
        return Tag(1, Byte(model) + Byte(0)) + Tag(2, bytes) + Tag(3, "") + EndTag();
    }
    std::string Pen(int width, double scale) const {
        return Tag(1, Coord(width) + Zeros(6) + Matrix(scale, 1, 0, 0)) + EndTag();
    }
    std::string Outline(int color, int pen) const {
        return Tag(1, Zeros(4) + Word(color) + Zeros(2) + Word(pen) + Zeros(2)) + EndTag();
    }

    // Commands. An index of -1 leaves the fill or the outline out.

    std::string Command(int code, const std::string& body) const {
        // The length covers the whole command: 4 bytes for itself and the code, then the body and
        // the end tag.
        return Word(body.size() + EndTag().size() + 4) + Word(code) + body + EndTag();
    }
    std::string Attributes(int fill = -1, int outline = -1) const {
        // The first byte tells which parts follow: 1 for a fill, 2 for an outline, 3 for both.
        return Tag(1, Byte((fill >= 0) + 2 * (outline >= 0)) +
                          (fill >= 0 ? Tag(1, Word(1) + Tag(1, Word(fill) + Word(0))) : "") +
                          (outline >= 0 ? Tag(1, Word(outline)) : ""));
    }
    // The points must lie within `size` of the origin.
    std::string PolyCurve(const std::string& attributes, const std::vector<Point>& points, int size) const {
        std::string list = Word(points.size());
        // All coordinates come first and all types after them, not point by point.
        for (const Point& point : points) list += Coord(point.X) + Coord(point.Y);
        for (const Point& point : points) list += Byte(point.Type);
        return Command(67, attributes + Tag(2, list) + Tag(3, Coord(-size) + Coord(size) + Coord(size) + Coord(-size)));
    }
    std::string Square(int size, int fill = -1, int outline = -1) const {
        return PolyCurve(Attributes(fill, outline),
                         {{0, 0, kMove}, {size, 0, kLine}, {size, size, kLine}, {0, size, kLine}, {0, 0, kLine + 8}},
                         size);
    }
    std::string Rectangle(const std::string& attributes, int left, int top, int right, int bottom) const {
        std::string box;
        // Version 2 takes 4 bytes for a side even when the other coordinates are narrow.
        for (const int side : {left, top, right, bottom}) box += Version2 ? Dword(side) : Coord(side);
        return Command(68, attributes + Tag(2, Zeros(Wide ? 24 : 16) + box));
    }
    std::string Transform(double scaleX, double scaleY, double shiftX, double shiftY) const {
        return Command(94, Tag(1, Matrix(scaleX, scaleY, shiftX, shiftY)));
    }
    // The target is counted from the start of the file.
    std::string Jump(std::int64_t target) const { return Command(111, Tag(1, Dword(target))); }

    // Each offset is the length of the file just before its part is appended, so the order of the
    // statements matters. The header has 108 bytes, and the page's name and size add 8, which
    // makes kFirstCommand 116; a longer header would change both that and the position patched
    // below.
    std::string Bytes() const {
        std::string file = "RIFF" + Dword(0) + "CMX1" + Zeros(60) + Word(Wide ? '4' : '2') +
                           Dword(Version2 ? '2' : '1') + Dword('0') + Word(Wide ? 35 : 64) + Zeros(24);
        std::vector<std::string> pageIndex;
        for (const std::string& page : Pages) {
            pageIndex.push_back((Version2 ? Word(16) : "") + Dword(file.size()) + Zeros(12));
            file += "page" + Dword(page.size()) + page;
        }
        std::string master = Word(200) + Dword(1);  // of a type that does not exist
        for (const auto& [type, entries] : {std::pair(2, pageIndex), {21, Colors}, {19, Pens}, {15, Outlines}}) {
            // An empty table gets offset 0, though its empty list is still written.
            master += Word(type) + Dword(entries.empty() ? 0 : file.size());
            file += "list" + Dword(0) + Word(entries.size());
            for (const std::string& entry : entries) file += entry;
        }
        // The place of the closing section is known only now. Four bytes replace four, so the
        // offsets already stored stay right.
        file.replace(104, 4, Dword(file.size()));
        // The 5 counts the entry of the unknown type and the four tables.
        return file + Zeros(12) + Word(5) + master;
    }

    // One of everything: a red square outlined in blue, a moved curve with a second subpath, and a rectangle.
    static CmxFile Sample(bool version2, bool wide) {
        CmxFile file{version2, wide, {}, {}, {}, {}};
        file.Colors = {file.Color(2, {0, 100, 100, 0}), file.Color(5, {0, 0, 255})};
        file.Pens = {file.Pen(10, 1), file.Pen(10, 2.5)};
        file.Outlines = {file.Outline(2, 2)};
        const std::vector<Point> arch{{0, 0, kMove},    {0, 500, kControl}, {900, 500, kControl},
                                      {900, 0, kCurve}, {10, 10, kMove},    {20, 10, kLine}};
        // Skips the two zero bytes behind it. Jump(0) serves only to measure the command, whose
        // length does not depend on the target: 12 bytes in version 2, so the target is 116 + 12 +
        // 2 = 130.
        const std::string jump = file.Jump(kFirstCommand + file.Jump(0).size() + 2) + Zeros(2);
        file.Pages = {jump + file.Square(1000, 1, 1) + file.Command(9, "other") + file.Transform(2, -1, 10000.9, 0) +
                          file.PolyCurve(file.Attributes(), arch, 1000) + file.Command(95, "") + file.Square(500) +
                          file.Transform(3, 3, 0, 0),
                      file.Rectangle(file.Attributes(2, 1), 0, 500, 1000, 0)};
        return file;
    }

private:
    // An identity matrix is written as its kind alone, in 2 bytes; others add six doubles, for 50
    // bytes. Pen(10, 1) and Pen(10, 2.5) in Sample cover both forms.
    static std::string Matrix(double scaleX, double scaleY, double shiftX, double shiftY) {
        if (scaleX == 1 && scaleY == 1 && shiftX == 0 && shiftY == 0) return Word(1);
        return Word(2) + Raw(scaleX) + Raw(0.5) + Raw(0.5) + Raw(scaleY) + Raw(shiftX) + Raw(shiftY);
    }
};

}  // namespace kelo
