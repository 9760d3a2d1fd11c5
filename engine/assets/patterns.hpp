#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/content_node.hpp"

namespace Engine {

class Content;

// Replaces each `{pattern: FILE, with: {blank: value}}` by that file's YAML, with every <blank> in it filled. What a
// template is to objects, a pattern is to anything else: data assets, graphs, parts of either.
class PatternExpander {
public:
    // Gives none for a file that cannot be parsed, and has reported why.
    using Parser = std::function<std::optional<ContentNode>(const std::string& path)>;

    // Only patterns lie here. With their blanks they mean nothing by themselves, so they are never loaded as files.
    static constexpr std::string_view Folder = "patterns/";

    PatternExpander(Content& content, Parser parse) : content(content), parse(std::move(parse)) {}

    // A use that cannot be expanded is reported and becomes null.
    void Expand(ContentNode& node);

private:
    struct Blanks;

    ContentNode Instantiate(const ContentNode& use, const ContentNode& path);
    std::optional<ContentNode> Open(const ContentNode& path);
    void Fill(ContentNode& node, Blanks& blanks);
    std::string FillText(std::string_view text, const ContentNode& where, Blanks& blanks);
    const ContentNode* ValueOf(std::string_view blank, const ContentNode& where, Blanks& blanks);
    static void Put(ContentNode& map, ContentNode entry);

    Content& content;
    Parser parse;
    std::vector<std::string> openPaths;
};

}  // namespace Engine
