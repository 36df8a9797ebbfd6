/*
 * Wraps the host's automation calls so that other code deals in items of known kind, millimetre
 * boxes, packed colours and plain points. Identify asks an item for its type number, and the
 * accessors hand on objects already marked with their kind. Points travel as arrays of two through
 * ToPoint and ToPair, and each coordinate read passes Finite, which tells bad numbers from calls
 * that merely failed. Reading a position or box converts to millimetres; reading or writing a path
 * point does not.
 */
#include "host/HostItems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/HostConnection.h"
#include "platform/Numbers.h"

namespace kelo {
namespace {

constexpr std::string_view kRgbColorClass = "{F8D6BF8C-0228-4778-9633-725DC8C8BE6D}";
constexpr std::string_view kRgbColorInterface = "{95CD20B1-AD72-11D3-B086-0010A4F5C335}";

// The host's numbers for its types of page item.
constexpr int kCompoundPathType = 1, kGroupType = 3, kPathType = 5, kLastType = 12;

AutomationObject AsItem(const AutomationObject& item, int type) {
    return item.As("PageItem " + std::to_string(type));
}

AutomationObject AsPoint(const AutomationObject& point) {
    return point.As("PathPoint");
}

double Finite(double value) {
    if (!std::isfinite(value)) throw NotFiniteError();
    return value;
}

// Red takes the lowest byte: 255, 128 and 0 give 255 + 256 * 128 = 33023. Values above 255 are cut
// to 255, so they cannot spill into the next channel.
TColor Packed(double red, double green, double blue) {
    const auto whole = [](double channel) { return static_cast<std::uint32_t>(Trunc(std::min(channel, 255.0))); };
    return static_cast<TColor>(whole(red) + 256 * whole(green) + 65536 * whole(blue));
}

// Only the first channel shows which model a colour has, so that one name is looked up every time.
TColor ReadCmyk(const AutomationObject& color) {
    const AutomationObject known = color.As("CMYKColor");
    // Fails for a colour without this channel, which sends GetItemColor on to its next source.
    const double cyan = color.Get("Cyan").ToDouble() / 100;
    const double magenta = known.Get("Magenta").ToDouble() / 100;
    const double yellow = known.Get("Yellow").ToDouble() / 100;
    const double black = known.Get("Black").ToDouble() / 100;
    // Black darkens what the ink leaves. Cyan 50 and black 50 give 0.5 * 0.5 + 0.5 = 0.75, so red
    // is 0.25 * 255 = 63.75.
    const auto light = [&](double ink) { return (1 - (ink * (1 - black) + black)) * 255; };
    return Packed(light(cyan), light(magenta), light(yellow));
}

TColor ReadRgb(const AutomationObject& color) {
    const AutomationObject known = color.As("RGBColor");
    const double red = color.Get("Red").ToDouble();
    const double green = known.Get("Green").ToDouble();
    return Packed(red, green, known.Get("Blue").ToDouble());
}

}  // namespace

PageItem Identify(const AutomationObject& item) {
    const int type = item.Get("PageItemType").ToInt();
    switch (type) {
        case kCompoundPathType: return {AsItem(item, type), ItemKind::CompoundPath};
        case kGroupType: return {AsItem(item, type), ItemKind::Group};
        case kPathType: return {AsItem(item, type), ItemKind::Path};
    }
    // Types 1 to 12 that are none of the three above become Other, so 7 is Other and 13 is
    // Unknown. An Unknown item comes back as it was, not marked with a kind.
    if (type < 1 || type > kLastType) return {item, ItemKind::Unknown};
    return {AsItem(item, type), ItemKind::Other};
}

AutomationObject PathItemsOf(const AutomationObject& compoundPath) {
    return compoundPath.Get("PathItems").ToObject().As("PathItems");
}

AutomationObject PathItemAt(const AutomationObject& pathItems, int position) {
    // The member is not asked for its type; it is taken to be a path.
    return AsItem(pathItems.Item(position), kPathType);
}

AutomationObject PageItemsOf(const AutomationObject& group) {
    return group.Get("PageItems").ToObject().As("PageItems");
}

TNodeSimple ReadItemPosition(const AutomationObject& item) {
    return ToPoint(item.Get("Position")) * UnitFactor;
}

// Y grows upwards, so the bottom is the top less the height: a top of 50 mm and a height of 30 mm
// give 20 mm.
TRectDbl ReadItemBounds(const AutomationObject& item) {
    const TNodeSimple corner = ReadItemPosition(item);
    return {.Left = corner.X,
            .Top = corner.Y,
            .Right = corner.X + Finite(item.Get("Width").ToDouble()) * UnitFactor,
            .Bottom = corner.Y - Finite(item.Get("Height").ToDouble()) * UnitFactor};
}

TColor GetItemColor(const AutomationObject& item) {
    constexpr struct {
        const char *Painted, *Color;
        TColor (*Read)(const AutomationObject&);
    } kSources[] = {{"Filled", "FillColor", ReadCmyk},
                    {"Filled", "FillColor", ReadRgb},
                    {"Stroked", "StrokeColor", ReadRgb},
                    {"Stroked", "StrokeColor", ReadCmyk}};
    // Takes the first source that is both painted and readable. An unfilled item with a CMYK
    // stroke skips the two fills, fails as RGB and succeeds with the fourth.
    for (const auto& source : kSources) {
        try {
            if (item.Get(source.Painted).ToBool()) return source.Read(item.Get(source.Color).ToObject());
        } catch (const AutomationError&) {
            // A colour of another model, or an item that has no paint of its own.
        }
    }
    return kBlack;
}

AutomationObject PathPointsOf(const AutomationObject& path) {
    return path.Get("PathPoints").ToObject().As("PathPoints");
}

AutomationObject PathPointAt(const AutomationObject& pathPoints, int position) {
    return AsPoint(pathPoints.Item(position));
}

AutomationObject AddPathPoint(const AutomationObject& pathPoints) {
    return AsPoint(pathPoints.Call("Add").ToObject());
}

HostPoint ReadPoint(const AutomationObject& point) {
    return {ToPoint(point.Get("Anchor")), ToPoint(point.Get("LeftDirection")), ToPoint(point.Get("RightDirection"))};
}

// These are three separate calls, so when one throws, those before it have already gone to the
// host.
void WritePoint(const AutomationObject& point, const HostPoint& value) {
    point.Put("Anchor", ToPair(value.Anchor));
    point.Put("LeftDirection", ToPair(value.Left));
    point.Put("RightDirection", ToPair(value.Right));
}

TNodeSimple ToPoint(const AutomationValue& pair) {
    const AutomationArray coordinates = pair.ToArray();
    // Too short an array is an AutomationError, which optional reads may skip, whereas the
    // NotFiniteError from Finite gets past them. Values after the second are ignored.
    if (coordinates.size() < 2) throw AutomationError("The value is not a point");
    return {Finite(coordinates[0].ToDouble()), Finite(coordinates[1].ToDouble())};
}

AutomationValue ToPair(TNodeSimple point) {
    return AutomationArray{point.X, point.Y};
}

AutomationObject CurrentLayer() {
    return ActiveDocument().Get("aiCL"_id).ToObject();
}

AutomationObject AddPathItem(const AutomationObject& layer) {
    return AsItem(layer.Get("caPA"_id).ToObject().Call("caPc"_id).ToObject(), kPathType);
}

AutomationObject AddCompoundPath(const AutomationObject& layer) {
    return AsItem(layer.Get("caCP"_id).ToObject().Call("caCc"_id).ToObject(), kCompoundPathType);
}

AutomationObject AddCompoundMember(const AutomationObject& pathItems) {
    return AsItem(pathItems.Call("Add").ToObject(), kPathType);
}

void SetOutlineOnly(const AutomationObject& path, TColor color) {
    // Each call makes a new colour object and fills in its channels before it goes to the path.
    const AutomationObject stroke = AutomationObject::Create(kRgbColorClass, kRgbColorInterface);
    stroke.Put("RED "_id, static_cast<double>(RedOf(color)));
    stroke.Put("GREN"_id, static_cast<double>(GreenOf(color)));
    stroke.Put("BLUE"_id, static_cast<double>(BlueOf(color)));
    path.Put("Filled", false);
    path.Put("Stroked", true);
    path.Put("StrokeColor", stroke);
}

}  // namespace kelo
