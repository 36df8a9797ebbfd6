/*
 * Reads a script's lines into sections and options and writes them back, either as a rewrite of an
 * existing script or as a new one made from shapes. SplitSections finds the tags and their rows,
 * and SplitKeyRow takes a row apart; parsing and rewriting both rest on these two. A rewrite puts
 * the information and the options first and copies the rest by line number from the original text,
 * so the same lines must be passed on to each step. Nothing is kept between calls. Text written by
 * KeyRow has to read back through SplitFields unchanged, so the quoting rules of the two belong
 * together.
 */
#include "tools/paths/scripts/ScriptText.h"

#include <algorithm>
#include <deque>
#include <map>
#include <span>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/paths/scripts/ScriptLimits.h"

namespace kelo::scripts {

namespace {

constexpr char kInformationTag[] = "<information>", kOptionTag[] = "<option>", kEndTag[] = "<end>";
constexpr char kIndent[] = "  ";

// The first of these sections ends the head of a script. The colour set counts as geometry because
// AppendPath writes it ahead of its path, and a rewrite must not part the two.
bool IsGeometry(const std::string& tag) {
    return tag == kPathTag || tag == kCircleTag || tag == kColorSetTag;
}

// A decimal comma becomes a point, so "12,5" is held as "12.5". In the rows of the geometry a
// comma separates values instead.
std::string WithPoint(std::string_view value) {
    return ReplaceAll(value, ",", ".");
}

// Quoted where the text would not otherwise read back as it is.
std::string KeyRow(const std::string& key, const std::string& text) {
    // Three kinds of text need quotes: one with an "=", one that opens with a quote, and one whose
    // last character Trim would remove, such as "Size ". An empty text is tested before back(),
    // which has no meaning on it. A quote inside quoted text is doubled, as SplitFields expects.
    const bool plain =
        text.find('=') == text.npos && !text.starts_with('"') && (text.empty() || Trim(text).ends_with(text.back()));
    return kIndent + key + '=' + (plain ? text : '"' + ReplaceAll(text, "\"", "\"\"") + '"');
}

// Counted in UTF-16 units and not in bytes: a lone "é" takes two bytes in UTF-8 but is one
// character, and so no row. Callers rely on a row not being empty when they look at its front().
bool IsRow(const std::string& trimmed) {
    return ToUtf16(trimmed).size() >= 2;
}

// Points into the option that is passed in, so the pointer lasts as long as that option. Keys are
// compared exactly, and an unknown key gives null.
std::string* FieldOf(TOption& option, const std::string& key) {
    if (key == "name") return &option.Name;
    if (key == "caption") return &option.Caption;
    if (key == "value") return &option.Value;
    return nullptr;
}

// Asks FieldOf with a throwaway option, so that the list of keys stands in one place.
bool IsField(const std::string& key) {
    TOption option;
    return FieldOf(option, key) != nullptr;
}

// As the option holds it.
std::string FieldText(const KeyText& row) {
    return row.Key == "value" ? WithPoint(row.Text) : row.Text;
}

// The row that gives the key its text. The last row of the key among `rows` gave it before: one that reads back only
// as it stands, with an "=" in its text, is kept while the text is the same.
std::string OwnedRow(const std::string& key, const std::string& text, const Lines& rows) {
    // Searched from the end, because ParseScriptOptions lets a later row of the same key replace
    // an earlier one.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::optional<KeyText> split = SplitKeyRow(*row);
        if (!split || split->Key != key) continue;
        // "caption=Hole=6" stays as it is while the caption is Hole=6. Once the text is Hole=7 the
        // row no longer matches, and KeyRow writes it in quotes.
        if (split->AsWritten && FieldText(*split) == text) return kIndent + *row;
        break;
    }
    return KeyRow(key, text);
}

// One point gives two numbers and three points give six. The indent goes before the first point
// only; the others are joined with a comma.
std::string PointsRow(std::initializer_list<TNodeSimple> points, double unitLength) {
    std::string row;
    for (const TNodeSimple point : points) {
        row += (row.empty() ? kIndent : " , ") + FormatScriptValue(point.X, unitLength) + " , " +
               FormatScriptValue(point.Y, unitLength);
    }
    return row;
}

// Writes four lines and then one for each segment; ScriptFromShapes counts on exactly that. The
// third number of the colour row is one millimetre told in the script's unit, 0.1 when the unit is
// 10 mm long. A curve's row holds both control nodes before the end node.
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

// A section is closed only when the next tag is met, so the last one stays open. "<option>",
// "name=s", "<end>" gives a closed option with one row and an open end section. Rows before the
// first tag belong to no section and are dropped here; RewrittenInformation fetches them itself.
std::vector<Section> SplitSections(const Lines& script) {
    std::vector<Section> sections;
    for (size_t number = 0; number < script.size(); ++number) {
        std::string line = Trim(script[number]);
        if (!IsRow(line)) continue;
        if (line.front() == '<') {
            if (!sections.empty()) sections.back().Closed = true;
            sections.push_back({.Tag = std::move(line), .FirstLine = number});
        } else if (!sections.empty()) {
            sections.back().Rows.push_back(std::move(line));
            sections.back().RowLines.push_back(number);
        }
    }
    return sections;
}

// Where SplitFields ends its first field.
size_t FirstDelimiter(std::string_view text, char delimiter) {
    // Only the first field matters, so a quote opens at position 0 alone. In "a=b"=c, with the
    // quotes in the text, the result is 5, the "=" after the closing quote. The quote handling has
    // to stay in step with SplitFields.
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && text.substr(i + 1).starts_with('"')) {
            ++i;
        } else if (c == '"' && (quoted || i == 0)) {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            return i;
        }
    }
    return text.npos;
}

std::vector<std::string> SplitFields(std::string_view text, char delimiter) {
    // Empty text has no fields at all, while a single delimiter makes two empty ones. The loop may
    // use back() because it runs only when the first field exists.
    std::vector<std::string> fields(text.empty() ? 0 : 1);
    bool quoted = false, atStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && text.substr(i + 1).starts_with('"')) {
            // Takes the second quote of the pair and steps over it, so the pair adds one quote and
            // does not close the field.
            fields.back() += text[++i];
        } else if (c == '"' && (quoted || atStart)) {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
        // A quote opens a field only directly after a delimiter; elsewhere in an unquoted field it
        // is an ordinary character, as in 6" pipe.
        atStart = c == delimiter && !quoted;
    }
    return fields;
}

// An option's "name" row is passed over: ExampleScript gives TEST SCRIPT and not s. The
// information need not be closed by another tag. A row "name=" gives an empty name, which differs
// from having none.
std::optional<std::string> DisplayName(const Lines& script) {
    bool inInformation = true;  // until the first section
    for (const std::string& line : script) {
        const std::string row = Trim(line);
        if (!IsRow(row)) continue;
        if (row.front() == '<') {
            inInformation = row == kInformationTag;
        } else if (const std::optional<KeyText> split = SplitKeyRow(row);
                   inInformation && split && split->Key == "name") {
            return split->Text;
        }
    }
    return std::nullopt;
}

std::optional<KeyText> SplitKeyRow(std::string_view row) {
    const std::vector<std::string> parts = SplitFields(row, '=');
    if (parts.size() < 2) return std::nullopt;
    if (parts.size() == 2) return KeyText{parts[0], parts[1]};
    // With more than one "=" outside quotes the fields cannot be joined again without losing
    // quotes, so the text is cut from the row itself.
    return KeyText{parts[0], std::string(row.substr(FirstDelimiter(row, '=') + 1)), true};
}

Options ParseScriptOptions(const Lines& script) {
    Options options;
    // Declared outside the loop and not reset: this is how an option inherits the keys it leaves
    // out. Each closed section adds a copy.
    TOption option;
    for (const Section& section : SplitSections(script)) {
        if (section.Tag != kOptionTag || !section.Closed) continue;
        for (const std::string& row : section.Rows) {
            const std::optional<KeyText> split = SplitKeyRow(row);
            if (std::string* const field = split ? FieldOf(option, split->Key) : nullptr) *field = FieldText(*split);
        }
        options.push_back(option);
    }
    return options;
}

// Rows are queued by name and taken from the front. With two options named d read as 5 and 8, and
// 9 typed in the second row, the first d keeps its value and the second becomes 9. `listed` needs
// an entry for each row of `read`, or at() throws.
Options WithListedValues(Options current, const Options& read, const std::vector<std::string>& listed) {
    std::map<std::string, std::deque<size_t>> rowsOfName;
    for (size_t row = 0; row < read.size(); ++row) rowsOfName[read[row].Name].push_back(row);
    for (TOption& option : current) {
        std::deque<size_t>& rows = rowsOfName[option.Name];
        if (rows.empty()) continue;
        // Compared with what was read, not with the current option: a value changed in the
        // script's text holds unless its row in the list was changed too, and then the list wins.
        if (const std::string& value = listed.at(rows.front()); value != read[rows.front()].Value) {
            option.Value = WithPoint(Trim(value));
        }
        rows.pop_front();
    }
    return current;
}

// The name row first, if there is one, then the other rows of the information and those before any section, as they
// stand. `head` holds the sections before the geometry, and the first tag stands on `firstTag`.
Lines RewrittenInformation(const Lines& script, std::span<const Section> head, size_t firstTag) {
    std::vector<size_t> rowLines;
    for (size_t number = 0; number < firstTag; ++number) {
        if (IsRow(Trim(script[number]))) rowLines.push_back(number);
    }
    for (const Section& section : head) {
        // Line numbers are gathered and not the trimmed rows, so that the original text can be
        // copied.
        if (section.Tag == kInformationTag) std::ranges::copy(section.RowLines, back_inserter(rowLines));
    }
    const auto nameRow = std::ranges::find_if(rowLines, [&](size_t number) {
        const std::optional<KeyText> split = SplitKeyRow(Trim(script[number]));
        return split && split->Key == "name";
    });
    Lines rewritten{kInformationTag};
    // A script without a name is listed under its file's, and must stay so.
    if (nameRow != rowLines.end()) {
        const std::string row = Trim(script[*nameRow]);
        rewritten.push_back(OwnedRow("name", SplitKeyRow(row)->Text, {row}));
    }
    for (const size_t number : rowLines) {
        // Told apart by line number, so a second "name" row is kept as well, behind the first.
        if (nameRow == rowLines.end() || number != *nameRow) rewritten.push_back(script[number]);
    }
    return rewritten;
}

// Each option with its name, caption and value, then the rows of its section that tell none of them, as they stand.
void AppendOptions(Lines& rewritten, const Lines& script, const std::vector<Section>& sections,
                   const Options& options) {
    static const Lines kNoRows;
    // Options and sections are matched by position. That holds because ParseScriptOptions makes
    // one option for each closed option section, by this same test.
    std::vector<const Section*> optionSections;
    for (const Section& section : sections) {
        if (section.Tag == kOptionTag && section.Closed) optionSections.push_back(&section);
    }
    for (size_t number = 0; number < options.size(); ++number) {
        const TOption& option = options[number];
        const Section* const section = number < optionSections.size() ? optionSections[number] : nullptr;
        const Lines& rows = section ? section->Rows : kNoRows;
        // All three rows are written even where the section lacked one, so an inherited caption is
        // spelled out from now on.
        rewritten.insert(rewritten.end(),
                         {kOptionTag, OwnedRow("name", option.Name, rows), OwnedRow("caption", option.Caption, rows),
                          OwnedRow("value", option.Value, rows)});
        for (size_t row = 0; row < rows.size(); ++row) {
            const std::optional<KeyText> split = SplitKeyRow(rows[row]);
            if (!split || !IsField(split->Key)) rewritten.push_back(script[section->RowLines[row]]);
        }
    }
}

Lines RewriteScript(const Lines& script, const Options& options) {
    const std::vector<Section> sections = SplitSections(script);
    const auto geometry = std::ranges::find_if(sections, IsGeometry, &Section::Tag);
    // The new option values are not written in this case either. Past this point there is at least
    // one section, which front() below needs.
    if (geometry == sections.end()) return script;

    Lines rewritten = RewrittenInformation(script, {sections.begin(), geometry}, sections.front().FirstLine);
    AppendOptions(rewritten, script, sections, options);
    // Sections that nothing reads, such as notes.
    for (auto section = sections.begin(); section != geometry; ++section) {
        // Whatever stands before the geometry is followed by another tag, so an option here is
        // closed and AppendOptions has written it.
        if (section->Tag == kInformationTag || section->Tag == kOptionTag || section->Rows.empty()) continue;
        rewritten.push_back(section->Tag);
        for (const size_t number : section->RowLines) rewritten.push_back(script[number]);
    }
    for (auto section = geometry; section != sections.end(); ++section) {
        // Such an option has just been written above.
        if (section->Tag == kOptionTag && section->Closed) continue;
        // A closed section has a successor by definition, so next() is valid. The open one is the
        // last and runs to the end of the text.
        const size_t end = section->Closed ? std::next(section)->FirstLine : script.size();
        for (size_t number = section->FirstLine; number < end; ++number) {
            const std::string line = Trim(script[number]);
            // Trimmed before it is indented, or the indent would grow with each rewrite.
            rewritten.push_back(IsGeometry(line) || line == kEndTag ? line : kIndent + line);
        }
    }
    return rewritten;
}

// The unit's length is in millimetres and must not be zero: 25 mm in a unit of 10 gives 2.5. The
// decimal point is fixed, since commas separate the values.
std::string FormatScriptValue(double millimetres, double unitLength) {
    constexpr int kDecimals = 4;
    return FormatFixed(millimetres / unitLength, kDecimals, '.');
}

Lines ScriptFromShapes(const TKeloShapes& shapes, const std::string& name, const Options& options, double unitLength) {
    // Counted first: a large selection would make more rows than the editor can take.
    constexpr std::int64_t kHeadLines = 3, kLinesPerOption = 4, kLinesPerPath = 4;
    std::int64_t lines = kHeadLines + kLinesPerOption * std::ssize(options);
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) lines += kLinesPerPath + path.SegmentCount();
    }
    RequireScriptLines(lines);

    Lines script{kInformationTag, KeyRow("name", name)};
    for (const TOption& option : options) {
        script.insert(script.end(), {kOptionTag, KeyRow("caption", option.Caption), KeyRow("value", option.Value),
                                     KeyRow("name", option.Name)});
    }
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) AppendPath(script, path, unitLength);
    }
    // Without a tag after it the last path would stay open, and an open section does not count.
    script.push_back(kEndTag);
    return script;
}

// A square whose side is the option s: the rows of the path use the option's name where a number
// could stand.
Lines ExampleScript() {
    return {kInformationTag, "name=TEST SCRIPT", kOptionTag, "name=s", "value=100", "caption=Size", kColorSetTag,
            "-1,0,1",        kPathTag,           "0,0",      "0,s",    "s,s",       "s,0",          "0,0",
            kEndTag};
}

}  // namespace kelo::scripts
