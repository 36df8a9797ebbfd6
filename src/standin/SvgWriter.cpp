/*
 * Turns a document into SVG text measured in millimetres and writes it to disk. ToSvg sizes the
 * sheet and hands each item to WriteItem, which calls itself for the children of groups and
 * appends to one shared string. Lengths pass through Mm and points through Pair, which also
 * negates y, as SVG counts it downwards. SaveSvg fills a draft file and renames it once it has
 * closed without error.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "standin/PathData.h"
#include "standin/Svg.h"

namespace kelo::standin {
namespace {

std::string Mm(double points) {
    // Rounds to six decimals. Adding 0.0 turns a negative zero into a plain one, so -0.0000001 mm
    // gives 0 and not -0.
    return FloatToStr(std::round(points / kPointsPerMm * 1e6) / 1e6 + 0.0, '.');
}

std::string Pair(Point point) {
    return Mm(point.X) + ' ' + Mm(-point.Y);
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first. Done last, it would escape the new entities too, and "<" would end
    // as "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string Attribute(const std::string& name, std::string_view value) {
    return ' ' + name + "=\"" + Escaped(value) + '"';
}

std::string PaintText(const std::optional<Paint>& paint) {
    if (!paint) return "none";
    const TColor color = paint->Shown();
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

std::string PathDataOf(const Item& path) {
    if (path.Points.empty()) return {};
    std::string data = 'M' + Pair(path.Points[0].Anchor);
    // A closed path takes one more round, back to its start: with 3 points i reaches 3, and 3 % 3
    // is point 0.
    for (std::size_t i = 1; i < path.Points.size() + path.Closed; ++i) {
        const PathPoint &from = path.Points[i - 1], &to = path.Points[i % path.Points.size()];
        if (IsCurve(from, to)) {
            data += 'C' + Pair(from.Right) + ' ' + Pair(to.Left) + ' ' + Pair(to.Anchor);
        } else if (i < path.Points.size()) {
            // A straight closing side is left out, since the Z draws it; a curved one must be
            // spelt out.
            data += 'L' + Pair(to.Anchor);
        }
    }
    return path.Closed ? data + 'Z' : data;
}

// True for an empty list, so WriteItem still has to test for that before it reads paths[0].
bool SamePaints(const std::vector<ItemPtr>& paths) {
    for (const ItemPtr& path : paths) {
        if (path->Fill != paths[0]->Fill || path->Stroke != paths[0]->Stroke) return false;
    }
    return true;
}

void WriteItem(std::string& svg, const ItemPtr& item) {
    const std::string id = item->Name.empty() ? "" : Attribute("id", item->Name);
    const std::vector<ItemPtr> paths = PathsOf(item);
    const Box& frame = item->Frame;
    // One SVG path has one colour, and the colours tell the machine its tools: a mixed compound path becomes a group.
    if (item->Type == ItemType::Group || !SamePaints(paths)) {
        svg += "<g" + id + ">\n";
        for (const ItemPtr& child : item->Children) WriteItem(svg, child);
        svg += "</g>\n";
    } else if (!paths.empty()) {
        std::string data;
        // Pieces with points open with their own M, so they join without a separator.
        for (const ItemPtr& path : paths) data += PathDataOf(*path);
        svg += "<path" + id + Attribute("fill", PaintText(paths[0]->Fill)) +
               (paths[0]->Evenodd ? Attribute("fill-rule", "evenodd") : "") +
               Attribute("stroke", PaintText(paths[0]->Stroke)) + Attribute("d", data) + "/>\n";
    } else if (item->Type == ItemType::Text) {
        // SVG places text by its baseline, hence the frame's bottom; an image goes by its upper
        // left corner.
        svg += "<text" + id + Attribute("x", Mm(frame.Left)) + Attribute("y", Mm(-frame.Bottom)) +
               Attribute("font-size", Mm(frame.Height())) + Attribute("textLength", Mm(frame.Width())) + '>' +
               Escaped(item->Content) + "</text>\n";
    } else if (!item->IsContainer()) {
        svg += "<image" + id + Attribute("x", Mm(frame.Left)) + Attribute("y", Mm(-frame.Top)) +
               Attribute("width", Mm(frame.Width())) + Attribute("height", Mm(frame.Height())) +
               Attribute("href", item->Content) + "/>\n";
    }
}

}  // namespace

std::string ToSvg(const Document& document) {
    const Box sheet = document.Extent();
    const std::string width = Mm(sheet.Width()), height = Mm(sheet.Height());
    const double hairline = std::max(sheet.Width(), sheet.Height()) / 1500;
    std::string svg = "<svg" + Attribute("xmlns", "http://www.w3.org/2000/svg") + Attribute("width", width + "mm") +
                      Attribute("height", height + "mm") +
                      Attribute("viewBox", Pair({sheet.Left, sheet.Top}) + ' ' + width + ' ' + height) +
                      Attribute("stroke-width", Mm(hairline)) + ">\n";
    for (const ItemPtr& item : document.Items()) WriteItem(svg, item);
    return svg + "</svg>\n";
}

void SaveSvg(const Document& document, const std::string& fileName) {
    // Written beside the old file first, so that a failed save leaves that one whole.
    const std::filesystem::path target(ToUtf16(fileName)), draft(ToUtf16(fileName + ".tmp"));
    std::ofstream file(draft, std::ios::binary);
    file << ToSvg(document);
    // Closing flushes the last bytes, so a full disk shows in the stream before the rename
    // replaces the old file.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, target, error);
    if (file && !error) return;
    std::filesystem::remove(draft, error);
    throw std::runtime_error("Cannot write " + fileName);
}

}  // namespace kelo::standin
