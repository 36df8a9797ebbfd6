/*
 * Keeps a drawing as a tree of shared items, and builds, measures and lists its parts. Coordinates
 * are stored in points, while the functions that make items take millimetres and convert on the
 * way in. Append and Detach change a parent's child list and the child's weak link back together,
 * so that both directions agree. Measuring works on straight pieces: Flattened cuts the curves up,
 * and Length and IncludeItem use its result. The document's lists are gathered afresh from the
 * layers on each call, so a list kept by a caller does not follow later changes.
 */
#include "standin/Document.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "standin/PathData.h"

namespace kelo::standin {
namespace {

// A curve becomes 64 chords: 63 points between its anchors, then the end anchor. Lengths and
// bounds taken from them can fall slightly short of the true curve.
constexpr int kStepsPerCurve = 64;

// A cubic Bézier curve, controlled by the right handle of the first point and the left handle of
// the second. At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
Point OnCurve(const PathPoint& from, const PathPoint& to, double t) {
    const double rest = 1 - t;
    const auto blend = [&](double Point::*axis) {
        return rest * rest * (rest * from.Anchor.*axis + 3 * t * from.Right.*axis) +
               t * t * (3 * rest * to.Left.*axis + t * to.Anchor.*axis);
    };
    return {blend(&Point::X), blend(&Point::Y)};
}

// An empty total means that nothing has been met yet. Starting from Box{} instead would pull the
// origin into the result.
void Include(std::optional<Box>& total, const Box& box) {
    total = total ? Union(*total, box) : box;
}

void IncludeItem(std::optional<Box>& total, const Item& item) {
    if (item.Type != ItemType::Path && !item.IsContainer()) Include(total, item.Frame);
    for (const Point point : item.Flattened()) Include(total, {point.X, point.Y, point.X, point.Y});
    for (const ItemPtr& child : item.Children) IncludeItem(total, *child);
}

// The caller needs a pointer of its own here. With a reference into the parent's Children, the
// erase would shift the list under it, which is why Append and Delete take their item by value.
void Detach(const ItemPtr& item) {
    if (const ItemPtr parent = item->Parent.lock()) std::erase(parent->Children, item);
    item->Parent.reset();
}

// The whole subtree is marked because an automation object looks just at the flag of its own
// subject, which may lie deep inside a deleted group.
void MarkDeleted(Item& item) {
    item.Deleted = true;
    for (const ItemPtr& child : item.Children) MarkDeleted(*child);
}

ItemPtr MakeContainer(ItemType type, const std::vector<ItemPtr>& children) {
    auto container = std::make_shared<Item>();
    container->Type = type;
    // Append takes each child out of its old parent, so the list passed in must not be that
    // parent's own Children. A child listed twice ends up here once, at its last place.
    for (const ItemPtr& child : children) Append(container, child);
    return container;
}

ItemPtr FinishOutline(const PathBuilder& builder) {
    return Painted(builder.Finish({kPointsPerMm, 0, 0, kPointsPerMm, 0, 0}), {}, RgbPaint(0, 0, 0));
}

std::vector<ItemPtr> Having(bool Item::*flag, std::vector<ItemPtr> items) {
    std::erase_if(items, [&](const ItemPtr& item) { return !(*item.*flag); });
    return items;
}

}  // namespace

Box Union(const Box& a, const Box& b) {
    return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right), std::max(a.Top, b.Top)};
}

TColor Paint::Shown() const {
    if (Kind == Model::Spot) return kGray;
    const auto channel = [&](int i) {
        // For CMYK, ink and black both darken. Cyan 0 with black 20 gives 255 * 1 * 0.8 = 204 for
        // red; cyan 100 gives 0 whatever the black.
        const double value = Kind == Model::Rgb ? Channels[i] : 255 * (1 - Channels[i] / 100) * (1 - Channels[3] / 100);
        return std::clamp(Round(value), 0, 255);
    };
    return Rgb(channel(0), channel(1), channel(2));
}

Paint RgbPaint(double red, double green, double blue) {
    return {Paint::Model::Rgb, {red, green, blue, 0}};
}

Paint CmykPaint(double cyan, double magenta, double yellow, double black) {
    return {Paint::Model::Cmyk, {cyan, magenta, yellow, black}};
}

bool Item::IsContainer() const {
    return Type == ItemType::Compound || Type == ItemType::Group || Type == ItemType::Layer;
}

Box Item::Bounds() const {
    std::optional<Box> total;
    IncludeItem(total, *this);
    return total.value_or(Box{});
}

Box Item::BoundsMm() const {
    const Box box = Bounds();
    return {box.Left / kPointsPerMm, box.Bottom / kPointsPerMm, box.Right / kPointsPerMm, box.Top / kPointsPerMm};
}

double Item::Length() const {
    const std::vector<Point> line = Flattened();
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += std::hypot(line[i].X - line[i - 1].X, line[i].Y - line[i - 1].Y);
    }
    return length;
}

std::vector<Point> Item::Flattened() const {
    if (Points.empty()) return {};
    std::vector<Point> line{Points[0].Anchor};
    // Closed adds one round, for the piece from the last point back to the first. A closed square
    // runs i = 1 to 4 and gives five points, the first one repeated; an open path of four corners
    // gives four.
    for (std::size_t i = 1; i < Points.size() + Closed; ++i) {
        const PathPoint &from = Points[i - 1], &to = Points[i % Points.size()];
        if (IsCurve(from, to)) {
            for (int step = 1; step < kStepsPerCurve; ++step)
                line.push_back(OnCurve(from, to, 1.0 * step / kStepsPerCurve));
        }
        line.push_back(to.Anchor);
    }
    return line;
}

std::vector<Point> Item::AnchorsMm() const {
    std::vector<Point> anchors;
    for (const PathPoint& point : Points) anchors.push_back(ToMm(point.Anchor));
    return anchors;
}

void Append(const ItemPtr& parent, ItemPtr child) {
    Detach(child);
    child->Parent = parent;
    parent->Children.push_back(std::move(child));
}

void Delete(ItemPtr item) {
    Detach(item);
    MarkDeleted(*item);
}

std::vector<ItemPtr> PathsOf(const ItemPtr& item) {
    if (item->Type == ItemType::Path) return {item};
    std::vector<ItemPtr> paths;
    for (const ItemPtr& child : item->Children) std::ranges::move(PathsOf(child), std::back_inserter(paths));
    return paths;
}

ItemPtr MakePolyline(const std::vector<Point>& corners) {
    auto path = std::make_shared<Item>();
    for (const Point corner : corners) path->Points.push_back({FromMm(corner), FromMm(corner), FromMm(corner)});
    return Painted(path, {}, RgbPaint(0, 0, 0));
}

ItemPtr MakePolygon(const std::vector<Point>& corners) {
    ItemPtr path = MakePolyline(corners);
    path->Closed = true;
    return path;
}

ItemPtr MakeRectangle(double left, double bottom, double width, double height) {
    return MakePolygon(
        {{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}});
}

ItemPtr MakeCircle(Point centre, double radius) {
    PathBuilder builder;
    builder.AddEllipse(centre, {radius, radius});
    return FinishOutline(builder);
}

ItemPtr MakePath(std::string_view svgPathData) {
    PathBuilder builder;
    builder.AddPathData(svgPathData);
    return FinishOutline(builder);
}

ItemPtr MakeCompound(const std::vector<ItemPtr>& paths) {
    return MakeContainer(ItemType::Compound, paths);
}

ItemPtr MakeGroup(const std::vector<ItemPtr>& members) {
    return MakeContainer(ItemType::Group, members);
}

ItemPtr MakeFrame(ItemType type, double left, double bottom, double width, double height) {
    auto item = std::make_shared<Item>();
    item->Type = type;
    const Point low = FromMm({left, bottom}), high = FromMm({left + width, bottom + height});
    item->Frame = {low.X, low.Y, high.X, high.Y};
    return item;
}

ItemPtr Painted(ItemPtr item, std::optional<Paint> fill, std::optional<Paint> stroke) {
    for (const ItemPtr& path : PathsOf(item)) {
        // An empty optional takes the present paint away. A container's own Fill and Stroke stay
        // as they are.
        path->Fill = fill;
        path->Stroke = stroke;
    }
    return item;
}

void Document::AddLayer() {
    CurrentLayer = Layers.emplace_back(MakeContainer(ItemType::Layer, {}));
}

ItemPtr Document::Add(ItemPtr item) {
    item->Selected = true;
    Append(CurrentLayer, item);
    return item;
}

void Document::SelectAll(bool selected) {
    for (const ItemPtr& item : Items()) item->Selected = selected;
}

std::vector<ItemPtr> Document::Items() const {
    std::vector<ItemPtr> items;
    // Takes direct children, so a group counts as one item here, while Paths goes down into it.
    for (const ItemPtr& layer : Layers) std::ranges::copy(layer->Children, std::back_inserter(items));
    return items;
}

std::vector<ItemPtr> Document::Selection() const {
    return Having(&Item::Selected, Items());
}

std::vector<ItemPtr> Document::NewItems() const {
    return Having(&Item::IsNew, Items());
}

std::vector<ItemPtr> Document::Paths() const {
    std::vector<ItemPtr> paths;
    for (const ItemPtr& layer : Layers) std::ranges::move(PathsOf(layer), std::back_inserter(paths));
    return paths;
}

std::vector<ItemPtr> Document::NewPaths() const {
    return Having(&Item::IsNew, Paths());
}

Box Document::Extent() const {
    // Starting from the page means that the total has a value even when the layers are empty.
    std::optional<Box> total = Page;
    for (const ItemPtr& layer : Layers) IncludeItem(total, *layer);
    return *total;
}

}  // namespace kelo::standin
