/*
 * Replaces pattern uses in a node tree by the contents of their files. Expand works from the
 * innermost use outwards; for each one Instantiate opens the file, fills its blanks, expands the
 * uses inside it and lays the use's own keys on top. A Blanks lives for one use and records which
 * names were asked for, while openPaths is the stack of files being expanded and stops a pattern
 * from containing itself. Mistakes go to Content, and a use that cannot be opened becomes null.
 */
#include "engine/assets/patterns.hpp"

#include <algorithm>
#include <set>

#include "engine/assets/content.hpp"

namespace Engine {
namespace {

// `<size>` is one blank, `<a><b>` is not, because its first '>' is not its last character. Quotes
// make it a text, which FillText handles.
bool IsOneBlank(const ContentNode& node) {
    return !node.IsQuoted() && node.Text().starts_with('<') && node.Text().find('>') == node.Text().size() - 1;
}

}  // namespace

struct PatternExpander::Blanks {
    const ContentNode& use;
    ContentNode given;
    ContentNode defaults;
    std::set<std::string, std::less<>> used = {};
};

void PatternExpander::Expand(ContentNode& node) {
    // Children go first, so a value under `with` that is itself a pattern use is already expanded
    // when it fills a blank.
    for (ContentNode& item : node.items) Expand(item);
    const ContentNode* path = node.Find("pattern");
    if (!path) return;
    ContentNode expanded = Instantiate(node, *path);
    // The result keeps the key and place of the use. The node is overwritten last because `path`
    // points into it.
    expanded.key = node.key;
    expanded.where = node.where;
    node = std::move(expanded);
}

ContentNode PatternExpander::Instantiate(const ContentNode& use, const ContentNode& path) {
    const std::optional<ContentNode> pattern = Open(path);
    if (!pattern) return use.AsNull();

    const auto orNull = [&use](const ContentNode* node) { return node ? *node : use.AsNull(); };
    Blanks blanks{use, orNull(use.Find("with")), orNull(pattern->Find("defaults"))};
    ContentNode result = pattern->Without("defaults");
    Fill(result, blanks);
    // Runs after Fill, which collects the used names: a value `colour` for a pattern that has just
    // <color> is reported here.
    for (const ContentNode& value : blanks.given.items) {
        if (blanks.used.contains(value.key)) continue;
        content.Report(value.where, fmt::format("\"{}\" has no blank <{}>", path.text, value.key));
    }

    // The path is on the stack only while the pattern's own content is expanded, so A using B
    // using A is caught, yet a pattern may be given as a value to itself.
    openPaths.push_back(path.text);
    Expand(result);
    openPaths.pop_back();
    // Last, so that the use wins over the pattern. An entry replaces one with the same key as a
    // whole; the two are not merged.
    for (const ContentNode& entry : use.items) {
        if (entry.key != "pattern" && entry.key != "with") Put(result, entry);
    }
    return result;
}

std::optional<ContentNode> PatternExpander::Open(const ContentNode& path) {
    if (!path.text.starts_with(Folder) || !content.Exists(path.text)) {
        content.Report(path.where, fmt::format("there is no pattern \"{}\" in {}", path.text, Folder));
        return std::nullopt;
    }
    if (std::ranges::find(openPaths, path.text) != openPaths.end()) {
        content.Report(path.where, fmt::format("\"{}\" cannot be used inside itself", path.text));
        return std::nullopt;
    }
    return parse(path.text);
}

// A blank that stands alone takes a value of any kind. Inside a text or a key it takes a text.
void PatternExpander::Fill(ContentNode& node, Blanks& blanks) {
    node.key = FillText(node.key, node, blanks);
    if (IsOneBlank(node)) {
        const ContentNode* value = ValueOf(std::string_view(node.text).substr(1, node.text.size() - 2), node, blanks);
        ContentNode filled = value ? *value : node.AsNull();
        // The value carries its key from `with` or `defaults`, so the key of the place it fills is
        // put back.
        filled.key = node.key;
        node = std::move(filled);
        return;
    }
    node.text = FillText(node.text, node, blanks);
    for (ContentNode& item : node.items) Fill(item, blanks);
}

std::string PatternExpander::FillText(std::string_view text, const ContentNode& where, Blanks& blanks) {
    const std::size_t open = text.find('<');
    // Without '<' the search starts at npos and finds nothing, so the text returns unchanged. For
    // "a<b>c" with b = x, open is 1 and close is 3, giving "a", "x" and the filled rest "c".
    // Inserted text is not searched for blanks again.
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::string(text);
    const ContentNode* value = ValueOf(text.substr(open + 1, close - open - 1), where, blanks);
    return fmt::format("{}{}{}", text.substr(0, open), value ? value->text : "",
                       FillText(text.substr(close + 1), where, blanks));
}

const ContentNode* PatternExpander::ValueOf(std::string_view blank, const ContentNode& where, Blanks& blanks) {
    blanks.used.emplace(blank);
    if (const ContentNode* value = blanks.given.Find(blank)) return value;
    if (const ContentNode* value = blanks.defaults.Find(blank)) return value;
    // Reported at the use, where the value has to be added; the message names the line in the
    // pattern.
    content.Report(blanks.use.where,
                   fmt::format("<{}> at line {} of the pattern needs a value", blank, where.where.line));
    return nullptr;
}

void PatternExpander::Put(ContentNode& map, ContentNode entry) {
    const auto same = std::ranges::find(map.items, entry.key, &ContentNode::key);
    if (same == map.items.end()) return map.items.push_back(std::move(entry));
    *same = std::move(entry);
}

}  // namespace Engine
