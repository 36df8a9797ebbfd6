// Reads the host's selection into the shape model: one shape for each selected item.
#include <algorithm>

#include "host/HostConnection.h"
#include "host/HostItems.h"
#include "shapes/ShapesClass.h"
#include "ui/Translation.h"

namespace kelo {
namespace {

constexpr char kCaption[] = "Kelo";
constexpr double kLonePointSize = 0.1;  // of the square that stands for an open path of one point
constexpr double kStubSize = 0.01;      // of what stands for an item that tells nothing

// A shape is outlined in the colour of the last path read for it, even if that path is then dropped.
TColor LastPathColor = kBlack;

// Clockwise from the bottom left.
void AddBoxOutline(TKeloOnePath& path, const TRectDbl& box) {
    const TNodeSimple corners[] = {
        {box.Left, box.Bottom}, {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}};
    // The remainder takes the last side back to the first corner: for i = 3 it is (3 + 1) % 4 = 0.
    for (int i = 0; i < 4; ++i) path.AddSegment(LineSegment(corners[i], corners[(i + 1) % 4]));
    path.FClosed = true;
    // Y grows upward, so Top - Bottom is the height. The square for a lone point gets (0.1 + 0.1)
    // * 2 = 0.4.
    path.LengthFromCDR = ((box.Right - box.Left) + (box.Top - box.Bottom)) * 2;
    path.SetLength(path.LengthFromCDR);
}

// Groups come back here for each of their members, so nested groups end up as one flat list of
// paths in the same curve. An item of any other kind is represented by the outline of its bounds.
void AddItem(TKeloOneCurve& curve, const PageItem& item, bool ignoreClipped) {
    switch (item.Kind) {
        case ItemKind::CompoundPath: return curve.CreateCurveFromCompoundPath(item.Object);
        case ItemKind::Group: return curve.CreateCurveFromGroup(item.Object, ignoreClipped);
        case ItemKind::Path: return curve.CreateCurveFromPath(item.Object);
        case ItemKind::Other:
        case ItemKind::Unknown: return curve.CreateCurveFromDummy(item.Object);
    }
}

// Keeps the place of an item whose paths cannot be had.
void MakeStub(TKeloOnePath& path, const AutomationObject& item) {
    try {
        // A line without length at the item's centre. It still is a segment, so the shape passes
        // IsComplete.
        const TNodeSimple center = ReadItemBounds(item).Center();
        path.CreatePathFromTwoPoints(center, center);
    } catch (const AutomationError&) {
        path.CreatePathFromTwoPoints({0, 0}, {kStubSize, kStubSize});
    }
}

// A path read from an item without points has no segments and fails here.
bool IsComplete(const TKeloOneShape& shape) {
    return shape.Curve.HasPath() &&
           std::ranges::all_of(shape.Curve.Paths(), [](const TKeloOnePath& path) { return path.SegmentCount() > 0; });
}

void ShowReadFailure(const std::string& step) {
    ShowMessageBox(TranslateString("Bad shapes or parameters! Can not process.") + '\r' +
                       TranslateString("Try to create new document and paste your shapes in it.") + "\rDebug: " + step,
                   MessageIcon::Error, kCaption);
}

}  // namespace

void TKeloOnePath::CreatePathFromSbp(const AutomationObject& sbp, bool onlyBounds) {
    // Set before the points are read, so the colour is known even if reading them fails.
    LastPathColor = GetItemColor(sbp);
    ColorSet(kNoColor, LastPathColor, 1);
    FSegment.clear();
    FPathApproximatedWasMade = false;
    FClosed = sbp.Get("Closed").ToBool();
    FLength = LengthFromCDR = sbp.Get("Length").ToDouble() * UnitFactor;

    const AutomationObject points = PathPointsOf(sbp);
    const int count = points.Count();
    // With `onlyBounds` the path keeps its colour, closed flag and length but gets no segments.
    if (count < 1 || onlyBounds) return;
    Type_ = PathTypeOpen;
    // A single point gives no segment on an open path, so a small square takes its place. A closed
    // one goes on below and gets a segment from the point to itself.
    if (count == 1 && !FClosed) {
        const auto [x, y] = ReadItemPosition(sbp);
        // The item's position is its top left corner, so the square extends to the right and down.
        return AddBoxOutline(*this, {.Left = x, .Top = y, .Right = x + kLonePointSize, .Bottom = y - kLonePointSize});
    }

    // A closed path of 4 points has 4 segments, an open one 3.
    const int segments = FClosed ? count : count - 1;
    FSegment.reserve(segments);
    const HostPoint first = ReadPoint(PathPointAt(points, 1));
    HostPoint from = first;
    for (int next = 2; next <= segments + 1; ++next) {
        // The host counts points from 1. In a closed path of 4 points, `next` reaches 5 and stands
        // for the first point, which is reused without asking the host again.
        const HostPoint to = next > count ? first : ReadPoint(PathPointAt(points, next));
        // A segment leaves a point by its right handle and arrives at the next by its left one.
        CreateFromSegment(FSegment.emplace_back(), {from.Anchor, from.Right, to.Left, to.Anchor});
        from = to;
    }
}

void TKeloOnePath::CreateDummyPath(const AutomationObject& shape) {
    // Read before anything is changed, so if this throws the path is as it was.
    const TRectDbl box = ReadItemBounds(shape);
    FSegment.clear();
    FPathApproximatedWasMade = false;
    Type_ = PathTypeOpen;
    AddBoxOutline(*this, box);
}

void TKeloOneCurve::CreateCurveFromPath(const AutomationObject& shape) {
    // The path is appended before it is filled, so a failed read leaves a partial one behind;
    // CreateCurveFromShape then clears them.
    Append({}).CreatePathFromSbp(shape, false);
}

void TKeloOneCurve::CreateCurveFromDummy(const AutomationObject& shape) {
    Append({}).CreateDummyPath(shape);
}

void TKeloOneCurve::CreateCurveFromCompoundPath(const AutomationObject& shape) {
    const AutomationObject members = PathItemsOf(shape);
    for (int position = 1, count = members.Count(); position <= count; ++position) {
        CreateCurveFromPath(PathItemAt(members, position));
    }
}

void TKeloOneCurve::CreateCurveFromGroup(const AutomationObject& shape, bool ignoreClipped) {
    // With both true, only the first member of the group is read. AddItem hands the flag on, so
    // this holds for nested groups too.
    const bool firstOnly = shape.Get("Clipped").ToBool() && ignoreClipped;
    const AutomationObject members = PageItemsOf(shape);
    for (int position = 1, count = firstOnly ? 1 : members.Count(); position <= count; ++position) {
        AddItem(*this, Identify(members.Item(position)), ignoreClipped);
    }
}

// Leaves the curve with at least one path whenever it returns: if reading gives none or ends in an
// AutomationError, a stub is added. Other exceptions go to the caller.
void TKeloOneCurve::CreateCurveFromShape(const AutomationObject& shape, bool /*onlyBounds*/, bool ignoreClipped) {
    *this = {};
    Color = {kNoColor, kNoColor, 1};
    // Stays in place when the host cannot give the bounds.
    FCurveBoundBox = {.Left = 0, .Top = kStubSize, .Right = kStubSize, .Bottom = 0};
    AutomationObject item = shape;
    try {
        // Replaced before the bounds are read, so the steps below use the identified object even
        // if the bounds fail.
        item = Identify(item).Object;
        FCurveBoundBox = ReadItemBounds(item);
    } catch (const AutomationError&) {
        // Approximating will give the box of the paths.
    }
    try {
        if (const PageItem known = Identify(item); known.Kind != ItemKind::Unknown)
            AddItem(*this, known, ignoreClipped);
    } catch (const AutomationError&) {
        // Paths read before the failure are dropped, so a shape is either read in full or is a
        // stub.
        FPath.clear();
    }
    if (FPath.empty()) MakeStub(Append({}), item);
}

// Clipped groups are read with all their members here, since `ignoreClipped` is false.
TKeloOneShape& TKeloShapes::AddShapeFromCDR(const HostItem& item, bool reCalculateBoundBox) {
    TKeloOneShape shape;
    shape.OriginalPointer = item;
    shape.Curve.CreateCurveFromShape(item ? *item : AutomationObject(), OnlyBounds, false);
    shape.Color = shape.Curve.Color;
    return AppendApproximated(std::move(shape), reCalculateBoundBox);
}

// False means that nothing was selected or reading failed, and the user has been told. On a failed
// read no shapes are kept.
bool TKeloShapes::CollectDataFromSelection(bool /*leaveConvertedToCurves*/, bool ignoreClipped) {
    if (!GetHostState().HasSelection) {
        ShowError("Select shapes.", kCaption);
        return false;
    }
    ActiveDocument().Call("actv"_id);
    const AutomationArray selection = ActiveDocument().Get("sele"_id).ToArray();
    FSettled = {};
    // Sized once before reading, so shape i belongs to selected item i and the references taken in
    // the loop stay valid.
    FShapesList.assign(selection.size(), {});

    // Names the stage in progress, for the message if an exception ends the loop.
    const char* step = "";
    try {
        for (std::size_t i = 0; i < selection.size(); ++i) {
            TKeloOneShape& shape = FShapesList[i];
            step = "CheckPosition";
            const AutomationObject item = selection[i].ToObject();
            item.Get("Position");  // What has no position is no page item.
            step = "CreateCurveFromMySelection";
            // Otherwise an item in which no path is read would take the colour of the item before
            // it.
            LastPathColor = kBlack;
            shape.OriginalPointer = std::make_shared<const AutomationObject>(item);
            shape.Curve.CreateCurveFromShape(item, OnlyBounds, ignoreClipped);
            step = "AssignColor";
            // Has to follow the reading, which is what sets LastPathColor.
            shape.ColorSet(kNoColor, LastPathColor, 1);
            shape.ApproximateShape();
            // Taken after approximating, which supplies the box when the host gave no bounds.
            shape.OriginalPointerPosition = shape.Curve.BoundBox().Center();
        }
        step = "CalculateBoundBox";
        CalculateBoundBox();
    } catch (const NotFiniteError& error) {
        // Caught ahead of the general handler so that its own text reaches the user.
        FShapesList.clear();
        ShowSelectionError(error.what());
        return false;
    } catch (const std::exception&) {
        FShapesList.clear();
        ShowReadFailure(std::string("CollectDataFromSelection") + step);
        return false;
    }
    // One shape with an empty path is enough to empty the whole list. The result is still true, so
    // this case shows only in the list.
    if (!std::ranges::all_of(FShapesList, IsComplete)) FShapesList.clear();
    return true;
}

}  // namespace kelo
