/*
 * Turns SVG text into a Document. ParseXml builds a tree of Element; ReadChildren walks it while
 * Context hands the transform, paints and font size down, and ReadOutline and ReadFrame make the
 * items. Coordinates stay in user units until PathBuilder's Finish applies the Context's
 * Transform, which ParseSvg starts with the scale to points and the flip of y. Elements that draw
 * nothing are left out, but malformed path data or transforms end the whole reading.
 */
#include "platform/Win32.h"
// After Windows' own header.
#include <shlwapi.h>
#include <wrl/client.h>
#include <xmllite.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "standin/PathData.h"
#include "standin/Svg.h"

namespace kelo::standin {
namespace {

using Microsoft::WRL::ComPtr;

// 96 pixels and 72 points both make an inch.
constexpr double kPointsPerPixel = 0.75;
// Bounds the recursion in ReadChildren and in Element's destructor. ParseXml stops once this many
// elements are open and reports the text as malformed.
constexpr std::size_t kMaxDepth = 200;

struct Element {
    std::string Name, Text;
    std::map<std::string, std::string> Attributes;  // With the declarations of `style`.
    std::vector<Element> Children;

    std::string operator[](const std::string& attribute) const {
        const auto found = Attributes.find(attribute);
        return found == Attributes.end() ? "" : found->second;
    }
};

ComPtr<IXmlReader> CreateReader(std::string_view text) {
    // MinGW has no import library for XmlLite.
    constexpr IID kReaderInterface{0x7279FC81, 0x709D, 0x4095, {0xB6, 0x3D, 0x69, 0xFE, 0x4B, 0x0D, 0x90, 0x30}};
    static const auto create = reinterpret_cast<decltype(&CreateXmlReader)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"xmllite.dll"), "CreateXmlReader")));
    ComPtr<IStream> stream;
    stream.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()), static_cast<UINT>(text.size())));
    ComPtr<IXmlReader> reader;
    if (!create || FAILED(create(kReaderInterface, reinterpret_cast<void**>(reader.GetAddressOf()), nullptr)) ||
        FAILED(reader->SetInput(stream.Get()))) {
        throw std::runtime_error("XmlLite is not available");
    }
    // Many drawings have a DOCTYPE. With no resolver set, nothing that it names is fetched.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Parse);
    return reader;
}

// The name comes without its prefix, so xlink:href and href both arrive as "href".
std::string NameAt(IXmlReader& reader) {
    const wchar_t* text = L"";
    reader.GetLocalName(&text, nullptr);
    return Narrow(text);
}

std::string ValueAt(IXmlReader& reader) {
    const wchar_t* text = L"";
    reader.GetValue(&text, nullptr);
    return Narrow(text ? text : L"");
}

Element ElementAt(IXmlReader& reader) {
    Element element;
    // Read before the loop below moves the reader on to the attributes.
    element.Name = NameAt(reader);
    while (reader.MoveToNextAttribute() == S_OK) element.Attributes[NameAt(reader)] = Trim(ValueAt(reader));
    for (const std::string& declaration : Split(element["style"], ';')) {
        const std::vector<std::string> parts = Split(declaration, ':');
        // Set after the attributes, so a style declaration overrides the attribute of the same
        // name. One with a second colon is dropped.
        if (parts.size() == 2) element.Attributes[Trim(parts[0])] = Trim(parts[1]);
    }
    return element;
}

Element ParseXml(std::string_view text) {
    const ComPtr<IXmlReader> reader = CreateReader(text);
    std::vector<Element> open;
    for (XmlNodeType type; open.size() < kMaxDepth && reader->Read(&type) == S_OK;) {
        // An empty element gets no end node, so it opens and closes in one pass. IsEmptyElement is
        // about the current node and has to be asked before ElementAt moves to the attributes.
        const bool ends = type == XmlNodeType_EndElement || (type == XmlNodeType_Element && reader->IsEmptyElement());
        if (type == XmlNodeType_Element) open.push_back(ElementAt(*reader.Get()));
        if (open.empty()) continue;
        if (type == XmlNodeType_Text) open.back().Text += ValueAt(*reader.Get());
        if (!ends) continue;
        Element element = std::move(open.back());
        open.pop_back();
        if (open.empty()) return element;
        // A tspan closes before the text after it is read, so "a", a tspan "b" and then "c" join
        // as "abc". The move below empties the element, so this comes first.
        if (element.Name == "tspan") open.back().Text += element.Text;
        open.back().Children.push_back(std::move(element));
    }
    // Reached on a read error, at the depth limit, or when the text ends before its root closes.
    throw std::runtime_error("This is not well-formed XML");
}

// In user units. A length that is absent or relative gives the fall-back.
double LengthOf(std::string_view text, double fallback = 0) {
    static const std::map<std::string_view, double> kPixelsPerUnit{
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    // Words such as "auto" have no digits and would make TakeNumber throw.
    if (text.find_first_of("0123456789") == text.npos) return fallback;
    const double value = TakeNumber(text);
    // TakeNumber has cut off the number, so the unit is what remains up to a separator: "25.4mm"
    // gives 96, "50%" the fall-back, and "10 20" counts as 10 pixels.
    const auto unit = kPixelsPerUnit.find(text.substr(0, text.find_first_of(" ,")));
    return unit == kPixelsPerUnit.end() ? fallback : value * unit->second;
}

// The numbers of "name(...)", where 100% stands for `full`.
std::vector<double> ArgumentsOf(const std::string& text, std::size_t count, double full) {
    const std::size_t open = text.find('(') + 1;
    const std::string list = text.substr(open, text.find(')') - open);
    std::vector<double> values = ParseNumbers(ReplaceAll(ReplaceAll(list, "%", " "), "/", " "));
    // Drops what follows the wanted values, such as an alpha, and fills missing ones with 0.
    values.resize(count);
    if (list.find('%') != list.npos) {
        for (double& value : values) value *= full / 100;
    }
    return values;
}

std::optional<Paint> ParsePaint(std::string text) {
    static const std::map<std::string, std::string> kNames{
        {"black", "#000"},    {"white", "#fff"},     {"red", "#f00"},       {"lime", "#0f0"},
        {"blue", "#00f"},     {"yellow", "#ff0"},    {"cyan", "#0ff"},      {"aqua", "#0ff"},
        {"magenta", "#f0f"},  {"fuchsia", "#f0f"},   {"green", "#008000"},  {"gray", "#808080"},
        {"grey", "#808080"},  {"silver", "#c0c0c0"}, {"maroon", "#800000"}, {"navy", "#000080"},
        {"olive", "#808000"}, {"purple", "#800080"}, {"teal", "#008080"},   {"orange", "#ffa500"}};
    text = LowerCase(text);
    // No value means no paint. That differs from the spot paint below, which stands for a
    // gradient's url(#a), currentColor or a name not in the table.
    if (text == "none" || text == "transparent") return {};
    if (kNames.contains(text)) text = kNames.at(text);
    // Looked for anywhere and before the test for '#', so in "#f00 device-cmyk(0, 1, 1, 0)" the
    // inks win.
    if (text.find("device-cmyk(") != text.npos) {
        const std::vector<double> inks = ArgumentsOf(text, 4, 1);
        return CmykPaint(100 * inks[0], 100 * inks[1], 100 * inks[2], 100 * inks[3]);
    }
    if (text.starts_with("rgb")) {
        const std::vector<double> channels = ArgumentsOf(text, 3, 255);
        return RgbPaint(channels[0], channels[1], channels[2]);
    }
    if (!text.starts_with('#')) return Paint{Paint::Model::Spot};
    if (text.size() == 4) text = {'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    unsigned packed = 0;
    // Reads at most six digits, so #ff800080 loses its alpha and gives 255, 128, 0. If no digit
    // can be read, packed stays 0, which is black.
    std::from_chars(text.data() + 1, text.data() + std::min<std::size_t>(text.size(), 7), packed, 16);
    return RgbPaint(packed >> 16 & 255, packed >> 8 & 255, packed & 255);
}

// What an element hands down to its children.
struct Context {
    Matrix Transform;
    std::optional<Paint> Fill = RgbPaint(0, 0, 0), Stroke;
    bool Evenodd = false;
    double FontSize = 16;

    Context Within(const Element& element) const {
        const auto sets = [&](const char* name) { return !element[name].empty() && element[name] != "inherit"; };
        Context inner = *this;
        // The element's own transform acts first, then those of its ancestors.
        inner.Transform = Transform * ParseTransform(element["transform"]);
        if (sets("fill")) inner.Fill = ParsePaint(element["fill"]);
        if (sets("stroke")) inner.Stroke = ParsePaint(element["stroke"]);
        if (sets("fill-rule")) inner.Evenodd = element["fill-rule"] == "evenodd";
        // A relative size such as "2em" or "120%" keeps the inherited one.
        inner.FontSize = LengthOf(element["font-size"], FontSize);
        return inner;
    }
};

Point PairOf(const Element& element, const char* x, const char* y) {
    return {LengthOf(element[x]), LengthOf(element[y])};
}

ItemPtr ReadFrame(const Element& element, const Context& context) {
    const bool text = element.Name == "text";
    auto item = std::make_shared<Item>();
    item->Type = text ? ItemType::Text : ItemType::Image;
    item->Content = text ? Trim(element.Text) : element["href"];
    Point size = PairOf(element, "width", "height");
    if (text) {
        // Takes 0.6 of the font size for each UTF-16 unit: "Hello" at size 10 is 30 wide.
        const double roughWidth = 0.6 * context.FontSize * ToUtf16(item->Content).size();
        // Text stands on its y, so the box reaches upwards: at y = 50 and size 10 the rectangle
        // runs from 40 to 50.
        size = {LengthOf(element["textLength"], roughWidth), -context.FontSize};
    }
    const Point corner = PairOf(element, "x", "y");
    PathBuilder outline;
    outline.AddRectangle({corner.X, std::min(corner.Y, corner.Y + size.Y)}, {size.X, std::abs(size.Y)}, {});
    item->Frame = outline.Finish(context.Transform)->Bounds();
    return item;
}

ItemPtr ReadOutline(const Element& element, const Context& context) {
    const std::string& name = element.Name;
    // Each radius falls back on the other, so an rx of 5 alone gives 5 for both.
    const Point radii{LengthOf(element["rx"], LengthOf(element["ry"])),
                      LengthOf(element["ry"], LengthOf(element["rx"]))};
    PathBuilder outline;
    if (name == "path") {
        outline.AddPathData(element["d"]);
    } else if (name == "rect") {
        outline.AddRectangle(PairOf(element, "x", "y"), PairOf(element, "width", "height"), radii);
    } else if (name == "circle" || name == "ellipse") {
        outline.AddEllipse(PairOf(element, "cx", "cy"), name == "circle" ? PairOf(element, "r", "r") : radii);
    } else if (name == "line") {
        outline.AddLine(PairOf(element, "x1", "y1"), PairOf(element, "x2", "y2"));
    } else if ((name == "polyline" || name == "polygon") && !element["points"].empty()) {
        // Pairs after a move are read as lines, so an 'M' in front makes path data of a point
        // list. With an empty list the lone 'M' would throw.
        outline.AddPathData('M' + element["points"] + (name == "polygon" ? "Z" : ""));
    }
    const ItemPtr item = Painted(outline.Finish(context.Transform), context.Fill, context.Stroke);
    for (const ItemPtr& path : PathsOf(item)) path->Evenodd = context.Evenodd;
    // Elements with no outline, such as title or defs, leave the builder empty and come out as
    // nullptr.
    return item->Points.empty() && item->Children.empty() ? nullptr : item;
}

void ReadChildren(const Element& parent, const Context& outer, const ItemPtr& container) {
    for (const Element& element : parent.Children) {
        if (element["display"] == "none") continue;
        const Context context = outer.Within(element);
        ItemPtr item;
        if (element.Name == "g" || element.Name == "a" || element.Name == "switch") {
            item = MakeGroup({});
            // Filled before it is appended, so that an empty group can be dropped.
            ReadChildren(element, context, item);
            if (item->Children.empty()) continue;
        } else {
            const bool frame = element.Name == "text" || element.Name == "image";
            item = frame ? ReadFrame(element, context) : ReadOutline(element, context);
            if (!item) continue;
        }
        item->Name = element["id"];
        Append(container, item);
    }
}

}  // namespace

Document ParseSvg(std::string_view text) {
    const Element root = ParseXml(text);
    if (root.Name != "svg") throw std::runtime_error("This is not an SVG drawing");

    Document document;
    const double width = LengthOf(root["width"]), height = LengthOf(root["height"]);
    std::vector<double> view = ParseNumbers(root["viewBox"]);
    if (view.size() != 4) view = {0, 0, width, height};
    double scale = kPointsPerPixel;
    if (view[2] > 0 && view[3] > 0) {
        const double across = width / view[2], down = height / view[3];
        // A missing or relative size is 0 here and does not count. With both, the smaller factor
        // fits the drawing into the page; with one, max picks it; with none, a unit is a pixel. A
        // width of 210mm and a viewBox of "0 0 210 297" give 3.78 pixels, or 2.83 points, to the
        // unit.
        if (across > 0 || down > 0) scale *= across > 0 && down > 0 ? std::min(across, down) : std::max(across, down);
        // The view's lower edge becomes the smaller y: "0 0 100 50" at 0.75 gives 0, -37.5, 75, 0.
        document.Page = {view[0] * scale, -(view[1] + view[3]) * scale, (view[0] + view[2]) * scale, -view[1] * scale};
    }
    Context context;
    // The origin of the view is not subtracted, as Page starts there instead.
    context.Transform = {scale, 0, 0, -scale, 0, 0};
    ReadChildren(root, context.Within(root), document.CurrentLayer);
    document.SelectAll();
    return document;
}

Document OpenSvg(const std::string& fileName) {
    // Binary mode passes the bytes on unchanged, for XmlLite to decode.
    std::ifstream file(std::filesystem::path(ToUtf16(fileName)), std::ios::binary);
    if (!file) throw std::runtime_error("Cannot open " + fileName);
    std::ostringstream text;
    text << file.rdbuf();
    try {
        Document document = ParseSvg(text.view());
        document.FileName = fileName;
        return document;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot read " + fileName + ": " + error.what());
    }
}

}  // namespace kelo::standin
