// Collects by walking the selection: item by item, path by path, point by point.
#include <random>

#include "host/Collection.h"
#include "host/HostConnection.h"
#include "host/HostItems.h"
#include "platform/System.h"

namespace kelo {
namespace {

// Draws run from 0 to 999, so a draw of 250 moves a coordinate by 250 / 100000 = 0.0025 mm.
constexpr int kJitterSteps = 1000;
constexpr double kJitterStepsPerMillimetre = 100000;

HostItem Keep(const AutomationObject& object) {
    return std::make_shared<const AutomationObject>(object);
}

// For what an item need not tell.
template <class Read>
void IfAnswered(const Read& read) {
    // Only AutomationError is swallowed, and what had been set by then stays. NotFiniteError
    // passes through, so a bad coordinate still ends the whole collection.
    try {
        read();
    } catch (const AutomationError&) {
    }
}

void ReadPage(const AutomationObject& document, TShapeData& data) {
    const AutomationObject pages = document.Get("dIm1"_id).ToObject();
    // The answer is raised by one to address the default member, so 0 picks position 1.
    const int current = pages.Call("gEo2"_id).ToInt();
    const AutomationArray sides = pages.Get(kDefaultMember, current + 1).ToObject().Get("bAl1"_id).ToArray();
    const TRectDbl page{sides.at(0).ToDouble(), sides.at(1).ToDouble(), sides.at(2).ToDouble(), sides.at(3).ToDouble()};
    data.PageSizeX = page.Width() * UnitFactor;
    data.PageSizeY = page.Height() * UnitFactor;
    data.PageOriginX = page.Left * UnitFactor;
    data.PageOriginY = page.Bottom * UnitFactor;
}

// Gives the item's box as a closed subpath of four straight sides. Left 10, top 50, right 30 and
// bottom 20 become (10, 20), (30, 20), (30, 50), (10, 50) and again (10, 20), since closed
// subpaths repeat their first node, as in ReadSubpath.
void StoreItemAsRectangle(const AutomationObject& item, TSbpData& subpath) {
    const auto [left, top, right, bottom] = ReadItemBounds(item);
    subpath.Closed = subpath.IsOutside = true;
    for (const TNodeSimple corner :
         TNodeSimpleArr{{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}) {
        subpath.Bezier.push_back(BezierNode(corner, corner, corner));
    }
}

// Builds one record at a time in FItem, to which the reading methods add however deep the groups
// nest. Both references must outlive the walk.
class SelectionWalk {
public:
    SelectionWalk(TShapeData& data, const CollectOptions& options) : FData(data), FOptions(options) {}

    TOneShapeData ReadSelectedItem(const AutomationObject& selected) {
        const PageItem item = Identify(selected);
        FItem = {};
        FItem.Enabled = true;
        FItem.OriginalShape = Keep(item.Object);
        IfAnswered([&] { FItem.Name = item.Object.Get("Name").ToString(); });
        // ReadPathItem sets a path's colour itself. For a group this is only a start: each path or
        // compound path read inside overwrites it, so the last one decides.
        if (item.Kind != ItemKind::Path) FItem.Color = GetItemColor(item.Object);
        IfAnswered([&] { ReadItemBox(item.Object); });
        ReadItem(item);
        for (TSbpData& subpath : FItem.Sbp) BuildSegments(subpath);
        return std::move(FItem);
    }

private:
    void ReadItemBox(const AutomationObject& item) {
        FItem.BoundBox = TBoundRect::From(ReadItemBounds(item));
        FData.BoundBox.Include(FItem.BoundBox);
    }

    // True when the item consists of paths alone.
    bool ReadItem(const PageItem& item) {
        // Members add their own entries first. With 2 parts before a group of 3 paths, the list
        // grows to 5, is cut back to 2 and ends at 3 with the group itself. A group holding
        // anything but paths returns early, and its members' entries stay.
        const std::size_t earlierParts = FItem.PathParts.size();
        switch (item.Kind) {
            case ItemKind::Path: ReadPathItem(item.Object); break;
            case ItemKind::CompoundPath: ReadCompoundPathItem(item.Object); break;
            case ItemKind::Group:
                if (!ReadGroupItem(item.Object)) return false;
                break;
            case ItemKind::Other: ReadNotCurveItem(item.Object); return false;
            case ItemKind::Unknown: return false;
        }
        FItem.PathParts.resize(earlierParts);  // A group stands for its members.
        FItem.PathParts.push_back(Keep(item.Object));
        return true;
    }

    void ReadPathItem(const AutomationObject& path) {
        FItem.Color = GetItemColor(path);
        ReadSubpath(path);
    }

    void ReadCompoundPathItem(const AutomationObject& item) {
        const AutomationObject members = PathItemsOf(item);
        for (int position = 1, count = members.Count(); position <= count; ++position) {
            const AutomationObject path = PathItemAt(members, position);
            // The first member gives the compound path its colour; the others add only their
            // subpaths.
            position == 1 ? ReadPathItem(path) : ReadSubpath(path);
        }
    }

    bool ReadGroupItem(const AutomationObject& group) {
        const AutomationObject members = PageItemsOf(group);
        bool pathsAlone = true;
        for (int position = 1, count = members.Count(); position <= count; ++position) {
            // The &= does not short-circuit, so the members after one that is not a path are still
            // read.
            pathsAlone &= ReadItem(Identify(members.Item(position)));
        }
        return pathsAlone;
    }

    void ReadNotCurveItem(const AutomationObject& item) {
        ++FData.NotCurves;
        TSbpData& subpath = FItem.Sbp.emplace_back();
        if (FOptions.CollectGeometry) StoreItemAsRectangle(item, subpath);
    }

    void ReadSubpath(const AutomationObject& path) {
        TSbpData& subpath = FItem.Sbp.emplace_back();
        if (FOptions.CollectLengths) subpath.Length = path.Get("Length").ToDouble() * UnitFactor;
        // Without geometry the subpath keeps its length at most, and the host is spared the calls
        // for each point.
        if (!FOptions.CollectGeometry) return;
        subpath.Closed = path.Get("Closed").ToBool();
        subpath.Evenodd = path.Get("Evenodd").ToBool();
        subpath.IsCurve = true;
        subpath.OriginalPath = Keep(path);
        const AutomationObject points = PathPointsOf(path);
        for (int position = 1, count = points.Count(); position <= count; ++position) {
            subpath.Bezier.push_back(ReadNode(PathPointAt(points, position)));
        }
        // Gives the closing side a segment of its own: a triangle has 4 nodes and 3 segments. The
        // copy carries the first node's jitter, whereas a second reading would draw new offsets
        // and leave the ends apart.
        if (subpath.Closed && !subpath.Bezier.empty()) subpath.Bezier.push_back(subpath.Bezier.front());
    }

    TBezierNodeData ReadNode(const AutomationObject& point) {
        // Draws anew for each axis at each call, so jitter moves a handle independently of its
        // anchor.
        const auto inMillimetres = [this](TNodeSimple points) {
            return points * UnitFactor + TNodeSimple{CoordinateJitter(), CoordinateJitter()};
        };
        const auto [anchor, left, right] = ReadPoint(point);
        TBezierNodeData node = BezierNode(inMillimetres(anchor), inMillimetres(left), inMillimetres(right));
        node.Type_ = point.Get("PointType").ToInt();
        node.Selected = point.Get("Selected").ToInt();
        return node;
    }

    double CoordinateJitter() {
        if (!FOptions.CollectJitter) return 0;
        return std::uniform_int_distribution(0, kJitterSteps - 1)(FRandom) / kJitterStepsPerMillimetre;
    }

    TShapeData& FData;
    const CollectOptions& FOptions;
    TOneShapeData FItem;
    std::minstd_rand FRandom{TickCount()};
};

}  // namespace

void CollectViaAutomation(TShapeData& data, const CollectOptions& options, const CollectProgress& progress) {
    const AutomationObject document = ActiveDocument();
    data.FileName = document.Get("aiFS"_id).ToString();
    ReadPage(document, data);

    const AutomationArray selection = document.Get("sele"_id).ToArray();
    data.BoundBox = kEmptyBoundRect;
    SelectionWalk walk(data, options);
    // Filled apart from the shared records, so a failure halfway through hands over no items.
    std::vector<TOneShapeData> items;
    for (const AutomationValue& selected : selection) {
        // Counts the items already done: 4 items report 0, 25, 50 and 75. An empty selection never
        // enters the loop, so nothing is divided by zero.
        progress(static_cast<int>(items.size() * 100 / selection.size()));
        items.push_back(walk.ReadSelectedItem(selected.ToObject()));
    }
    data.Shape = std::move(items);
}

}  // namespace kelo
