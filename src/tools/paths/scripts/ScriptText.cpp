#include "tools/paths/scripts/ScriptText.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo::scripts {

namespace {

constexpr char kInformationTag[] = "<information>", kOptionTag[] = "<option>", kEndTag[] = "<end>";
constexpr char kIndent[] = "  ";

bool IsGeometry(const std::string& tag) {
    return tag == kPathTag || tag == kCircleTag || tag == kColorSetTag;
}

std::string WithPoint(std::string_view value) {
    return ReplaceAll(value, ",", ".");
}

// Quoted where the text would not otherwise read back as it is.
std::string KeyRow(const std::string& key, const std::string& text) {
    const bool plain =
        text.find('=') == text.npos && !text.starts_with('"') && (text.empty() || Trim(text).ends_with(text.back()));
    return kIndent + key + '=' + (plain ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"');
}

std::string PointsRow(std::initializer_list<TNodeSimple> points, double unitLength) {
    std::string row;
    for (const TNodeSimple point : points) {
        row += (row.empty() ? kIndent : " , ") + FormatScriptValue(point.X, unitLength) + " , " +
               FormatScriptValue(point.Y, unitLength);
    }
    return row;
}

void AppendPath(Lines& script, const TKeloOnePath& path, double unitLength) {
    script.insert(script.end(), {kColorSetTag,
                                 kIndent + std::to_string(path.Color.Fill) + " , " +
                                     std::to_string(path.Color.Outline) + " , " + FormatScriptValue(1, unitLength),
                                 kPathTag, PointsRow({path.StartNode()}, unitLength)});
    for (const TKeloOneSegment& s : path.Segments()) {
        script.push_back(s.IsLine() ? PointsRow({s.EndNode}, unitLength)
                                    : PointsRow({s.StartControlNode, s.EndControlNode, s.EndNode}, unitLength));
    }
}

}  // namespace

std::vector<Section> SplitSections(const Lines& script) {
    std::vector<Section> sections;
    for (size_t number = 0; number < script.size(); ++number) {
        std::string line = Trim(script[number]);
        if (ToUtf16(line).size() < 2) continue;
        if (line.front() == '<') {
            if (!sections.empty()) sections.back().Closed = true;
            sections.push_back({std::move(line), {}, number});
        } else if (!sections.empty()) {
            sections.back().Rows.push_back(std::move(line));
        }
    }
    return sections;
}

std::vector<std::string> SplitFields(std::string_view text, char delimiter) {
    std::vector<std::string> fields(text.empty() ? 0 : 1);
    bool quoted = false, atStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && text.substr(i + 1).starts_with('"')) {
            fields.back() += text[++i];
        } else if (c == '"' && (quoted || atStart)) {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
        atStart = c == delimiter && !quoted;
    }
    return fields;
}

std::optional<std::string> DisplayName(const Lines& script) {
    const std::vector<std::string> parts = SplitFields(script.size() < 2 ? "" : Trim(script[1]), '=');
    return parts.size() == 2 ? std::optional(parts[1]) : std::nullopt;
}

Options ParseScriptOptions(const Lines& script) {
    Options options;
    TOption option;
    for (const Section& section : SplitSections(script)) {
        if (section.Tag != kOptionTag || !section.Closed) continue;
        for (const std::string& row : section.Rows) {
            const std::vector<std::string> parts = SplitFields(row, '=');
            if (parts.size() != 2) continue;
            if (parts[0] == "name") option.Name = parts[1];
            if (parts[0] == "caption") option.Caption = parts[1];
            if (parts[0] == "value") option.Value = WithPoint(parts[1]);
        }
        options.push_back(option);
    }
    return options;
}

Options WithListedValues(Options current, const Options& read, const std::vector<std::string>& listed) {
    std::map<std::string, std::deque<size_t>> rowsOfName;
    for (size_t row = 0; row < read.size(); ++row) rowsOfName[read[row].Name].push_back(row);
    for (TOption& option : current) {
        std::deque<size_t>& rows = rowsOfName[option.Name];
        if (rows.empty()) continue;
        if (const std::string& value = listed.at(rows.front()); value != read[rows.front()].Value) {
            option.Value = WithPoint(Trim(value));
        }
        rows.pop_front();
    }
    return current;
}

Lines RewriteScript(const Lines& script, const std::string& name, const Options& options) {
    const std::vector<Section> sections = SplitSections(script);
    const auto geometry = std::ranges::find_if(sections, IsGeometry, &Section::Tag);
    if (geometry == sections.end()) return script;

    Lines rewritten{kInformationTag, KeyRow("name", name)};
    for (const TOption& option : options) {
        rewritten.insert(rewritten.end(), {kOptionTag, KeyRow("name", option.Name), KeyRow("caption", option.Caption),
                                           KeyRow("value", option.Value)});
    }
    for (auto section = geometry; section != sections.end(); ++section) {
        // Such an option has just been written above.
        if (section->Tag == kOptionTag && section->Closed) continue;
        const size_t end = section->Closed ? std::next(section)->FirstLine : script.size();
        for (size_t number = section->FirstLine; number < end; ++number) {
            const std::string line = Trim(script[number]);
            rewritten.push_back(IsGeometry(line) || line == kEndTag ? line : kIndent + line);
        }
    }
    return rewritten;
}

std::string FormatScriptValue(double millimetres, double unitLength) {
    constexpr int kDecimals = 4;
    return FormatFixed(millimetres / unitLength, kDecimals, '.');
}

Lines ScriptFromShapes(const TKeloShapes& shapes, const std::string& name, const Options& options, double unitLength) {
    Lines script{kInformationTag, KeyRow("name", name)};
    for (const TOption& option : options) {
        script.insert(script.end(), {kOptionTag, KeyRow("caption", option.Caption), KeyRow("value", option.Value),
                                     KeyRow("name", option.Name)});
    }
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) AppendPath(script, path, unitLength);
    }
    script.push_back(kEndTag);
    return script;
}

Lines ExampleScript() {
    return {kInformationTag, "name=TEST SCRIPT", kOptionTag, "name=s", "value=100", "caption=Size", kColorSetTag,
            "-1,0,1",        kPathTag,           "0,0",      "0,s",    "s,s",       "s,0",          "0,0",
            kEndTag};
}

}  // namespace kelo::scripts
