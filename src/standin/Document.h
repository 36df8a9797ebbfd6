// The stand-in's drawing: layers of page items, in the host's units (points, y upwards), and a short way to make them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace kelo::standin {

constexpr double kPointsPerMm = 72 / 25.4;

struct Point {
    double X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};

constexpr Point FromMm(Point point) {
    return {point.X * kPointsPerMm, point.Y * kPointsPerMm};
}
constexpr Point ToMm(Point point) {
    return {point.X / kPointsPerMm, point.Y / kPointsPerMm};
}

struct Box {
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    double Width() const { return Right - Left; }
    double Height() const { return Top - Bottom; }
};
Box Union(const Box& a, const Box& b);

constexpr int kSmoothPoint = 1, kCornerPoint = 2;

struct PathPoint {
    Point Anchor, Left, Right;
    int Type = kCornerPoint;
    bool operator==(const PathPoint&) const = default;
};

struct Paint {
    enum class Model { Rgb, Cmyk, Spot };  // A spot colour tells none of its channels.
    Model Kind = Model::Rgb;
    std::array<double, 4> Channels{};  // 0 to 255 for RGB, 0 to 100 for CMYK.

    TColor Shown() const;
    bool operator==(const Paint&) const = default;
};
Paint RgbPaint(double red, double green, double blue);
Paint CmykPaint(double cyan, double magenta, double yellow, double black);

// The host's numbers for its kinds of page item. An item may carry any other number too.
enum class ItemType { Layer = -1, Compound = 1, Group = 3, Path = 5, Image = 8, Text = 10 };

struct Item;
using ItemPtr = std::shared_ptr<Item>;

struct Item {
    ItemType Type = ItemType::Path;
    std::string Name;
    bool Selected = false;  // Counts for the items directly in a layer.
    bool IsNew = false;     // Made through automation.
    bool Deleted = false;

    // A path.
    std::vector<PathPoint> Points;
    bool Closed = false;
    bool Evenodd = false;
    std::optional<Paint> Fill, Stroke;

    // A compound path, a group or a layer.
    std::vector<ItemPtr> Children;
    std::weak_ptr<Item> Parent;
    bool Clipped = false;

    // Anything else.
    Box Frame;
    std::string Content;  // The text, or where the image comes from.

    bool IsContainer() const;
    Box Bounds() const;
    Box BoundsMm() const;
    double Length() const;
    std::vector<Point> Flattened() const;
    std::vector<Point> AnchorsMm() const;
};

// Takes the child out of its present parent first.
void Append(const ItemPtr& parent, ItemPtr child);
void Delete(ItemPtr item);

// The item itself if it is a path, else every path inside it.
std::vector<ItemPtr> PathsOf(const ItemPtr& item);

// A black outline; `Add` puts it into a document. These functions take millimetres, y upwards.
ItemPtr MakePolyline(const std::vector<Point>& corners);
ItemPtr MakePolygon(const std::vector<Point>& corners);
ItemPtr MakeRectangle(double left, double bottom, double width, double height);  // Counter-clockwise.
ItemPtr MakeCircle(Point centre, double radius);                                 // Counter-clockwise.
ItemPtr MakePath(std::string_view svgPathData);  // Several subpaths give a compound path.
ItemPtr MakeCompound(const std::vector<ItemPtr>& paths);
ItemPtr MakeGroup(const std::vector<ItemPtr>& members);
ItemPtr MakeFrame(ItemType type, double left, double bottom, double width, double height);

// Gives every path of the item these paints, and returns the item.
ItemPtr Painted(ItemPtr item, std::optional<Paint> fill, std::optional<Paint> stroke);

struct Document {
    Document() { AddLayer(); }

    std::string FileName;
    Box Page{0, 0, 210 * kPointsPerMm, 297 * kPointsPerMm};
    std::vector<ItemPtr> Layers;
    ItemPtr CurrentLayer;

    void AddLayer();            // The new layer becomes the current one.
    ItemPtr Add(ItemPtr item);  // To the current layer, selected.
    void SelectAll(bool selected = true);

    // Of all layers, from the bottom up.
    std::vector<ItemPtr> Items() const;
    std::vector<ItemPtr> Selection() const;
    std::vector<ItemPtr> NewItems() const;
    std::vector<ItemPtr> Paths() const;
    std::vector<ItemPtr> NewPaths() const;

    Box Extent() const;  // The page and everything that is drawn.
};

}  // namespace kelo::standin
