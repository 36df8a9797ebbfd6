#include "shapes/DocumentWriter.h"

#include <algorithm>

#include "host/HostConnection.h"
#include "host/HostItems.h"

namespace kelo {
namespace {

constexpr int kCornerPointType = 2;

using Paths = std::span<const TKeloOnePath>;

// Stroked: curves as they are, in the path's colour. Chords: straight lines, in the host's default paint.
enum class Style { Stroked, Chords };

// Node `index` of a path that has segments.
HostPoint NodeOf(const TKeloOnePath& path, int index, Style style) {
    const TKeloOneSegment* before = index > 0 ? &path.Segment(index - 1) : nullptr;
    const TKeloOneSegment* after = index < path.SegmentCount() ? &path.Segment(index) : nullptr;
    const TNodeSimple anchor = after ? after->StartNode : path.EndNode();
    TNodeSimple left = anchor, right = anchor;
    if (style == Style::Chords) {
        if (before) left = before->EndNode;
    } else {
        if (before && !before->IsLine()) left = before->EndControlNode;
        if (after && !after->IsLine()) right = after->StartControlNode;
    }
    return {anchor / UnitFactor, left / UnitFactor, right / UnitFactor};
}

bool HasSegments(const TKeloOnePath& path) {
    return path.SegmentCount() > 0;
}

void RequireFinite(Paths paths, Style style) {
    for (const TKeloOnePath& path : paths) {
        for (int index = 0; HasSegments(path) && index <= path.SegmentCount(); ++index) {
            const auto [anchor, left, right] = NodeOf(path, index, style);
            if (!IsFinite(anchor) || !IsFinite(left) || !IsFinite(right)) {
                throw NotFiniteError();
            }
        }
    }
}

void WriteCorner(const AutomationObject& point, const HostPoint& node) {
    point.Put("PointType", kCornerPointType);
    point.Put("Anchor", ToPair(node.Anchor));
    point.Put("LeftDirection", ToPair(node.Left));
    // The host may round the anchor, and a line's handle has to lie exactly on it.
    const AutomationValue storedAnchor = point.Get("Anchor");
    point.Put("RightDirection", node.Right == node.Anchor ? storedAnchor : ToPair(node.Right));
}

// The item is never marked closed: a closed path ends on a copy of its first point.
void FillItem(const AutomationObject& item, const TKeloOnePath& path, Style style) {
    if (style == Style::Stroked)
        SetOutlineOnly(item, path.Color.Outline == kNoColor ? path.Color.Shown() : path.Color.Outline);
    const AutomationObject points = PathPointsOf(item);
    for (int index = 0; index <= path.SegmentCount(); ++index) {
        (style == Style::Stroked ? WriteCorner : WritePoint)(AddPathPoint(points), NodeOf(path, index, style));
    }
}

// One run of a writer, which asks for the layer once, and only if there is something to write.
class Writer {
public:
    explicit Writer(Style style) : FStyle(style) {}

    // The new path item or, for several paths, the new compound path. Empty when no path has segments.
    AutomationObject Write(Paths paths) {
        if (std::ranges::none_of(paths, HasSegments)) return {};
        if (!FLayer) FLayer = CurrentLayer();
        if (paths.size() == 1) {
            const AutomationObject item = AddPathItem(FLayer);
            FillItem(item, paths[0], FStyle);
            return item;
        }
        const AutomationObject container = AddCompoundPath(FLayer), members = PathItemsOf(container);
        for (const TKeloOnePath& path : paths) {
            if (HasSegments(path)) FillItem(AddCompoundMember(members), path, FStyle);
        }
        return container;
    }

private:
    Style FStyle;
    AutomationObject FLayer;
};

HostItem WriteOneItem(Paths paths, Style style) {
    try {
        RequireFinite(paths, style);
        const AutomationObject item = Writer(style).Write(paths);
        return item ? std::make_shared<const AutomationObject>(item) : nullptr;
    } catch (const std::exception& error) {
        ShowHostError(error);
        return nullptr;
    }
}

// Of a curve's item, only a compound path is handed back.
HostItem WriteCurve(const TKeloOneCurve& curve, Style style) {
    const HostItem item = WriteOneItem(curve.Paths(), style);
    return curve.PathCount() > 1 ? item : nullptr;
}

}  // namespace

bool PlaceShapes(const TKeloShapes& shapes) {
    try {
        for (const TKeloOneShape& shape : shapes.Shapes()) RequireFinite(shape.Curve.Paths(), Style::Stroked);
        Writer writer(Style::Stroked);
        for (const TKeloOneShape& shape : shapes.Shapes()) writer.Write(shape.Curve.Paths());
        return true;
    } catch (const std::exception& error) {
        ShowHostError(error);
        return false;
    }
}

HostItem TKeloShapes::CreateShapeInDocument() const {
    PlaceShapes(*this);
    return nullptr;
}

HostItem TKeloOneShape::CreateShapeInDocument() const {
    return WriteCurve(Curve, Style::Stroked);
}

HostItem TKeloOneCurve::CreateIDrawShape() const {
    return WriteCurve(*this, Style::Chords);
}

HostItem TKeloOnePath::CreateShapeInDocument() const {
    return WriteOneItem({this, 1}, Style::Chords);
}

}  // namespace kelo
