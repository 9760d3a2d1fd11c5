/*
 * Turns the events that yaml-cpp sends for one YAML document into a tree of ContentNodes. Lists
 * and maps under construction wait on a stack; each finished node passes through Add, which makes
 * it the root, the next key or a child of the innermost open container. Anchored nodes are kept as
 * copies and an alias inserts another copy, so nodes and nesting are counted against fixed limits.
 */
#include "engine/assets/content_node.hpp"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace Engine {

class ContentParser : public YAML::EventHandler {
public:
    explicit ContentParser(std::string file) : file(std::make_shared<const std::string>(std::move(file))) {
        root.where = {this->file, 1};
    }

    ContentNode TakeRoot() { return std::move(root); }

private:
    // Bounds on what a small file can blow up into through aliases.
    static constexpr std::size_t MostNodes = 500'000;
    static constexpr std::size_t DeepestNesting = 100;

    struct Open {
        ContentNode node;
        YAML::anchor_t anchor;
        std::optional<ContentNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(ContentNode::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        // Add records an anchor once its node is complete, so an alias within a container that is
        // still open does not find that container's anchor.
        if (found == anchors.end()) throw ContentSyntaxError("an alias cannot stand inside its anchor", mark.line + 1);
        // The copy counts in full: an anchored list of 9 scalars is 10 nodes, and each alias to it
        // adds 10 more.
        Count(found->second, mark, open.size());
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        ContentNode node = Make(ContentNode::Kind::Scalar, mark);
        node.text = value;
        // yaml-cpp gives a quoted scalar without a tag of its own the tag "!".
        node.isQuoted = tag == "!";
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(ContentNode::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(ContentNode::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    ContentNode Make(ContentNode::Kind kind, const YAML::Mark& mark) {
        ContentNode node;
        node.kind = kind;
        node.where = {file, mark.line + 1};
        Count(node, mark, open.size());
        return node;
    }

    void Count(const ContentNode& node, const YAML::Mark& mark, std::size_t depth) {
        if (++nodeCount > MostNodes) throw ContentSyntaxError("the file is too large", mark.line + 1);
        if (depth > DeepestNesting) throw ContentSyntaxError("the file is nested too deeply", mark.line + 1);
        for (const ContentNode& item : node.items) Count(item, mark, depth + 1);
    }

    void Close() {
        // Taken off the stack first, so that Add finds the enclosing container on top.
        Open closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(ContentNode node, YAML::anchor_t anchor) {
        // Copied before Append sets the key, so an alias does not bring the anchor's key along.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsMap() && !open.back().key) {
            if (!node.IsScalar()) throw ContentSyntaxError("a key must be a plain text", node.where.line);
            open.back().key = std::move(node);
        } else {
            Append(open.back(), std::move(node));
        }
    }

    static void Append(Open& container, ContentNode node) {
        // For "a: 1" the scalar a waits as the key; 1 then takes it and leaves the slot empty for
        // the next key. The value also takes the key's line, even if it starts further down.
        if (const auto key = std::exchange(container.key, {})) {
            node.key = key->text;
            node.where = key->where;
        }
        container.node.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file;
    ContentNode root;
    std::vector<Open> open;
    std::map<YAML::anchor_t, ContentNode> anchors;
    std::size_t nodeCount = 0;
};

ContentNode ContentNode::Parse(const std::string& text, std::string file) {
    std::istringstream stream(text);
    ContentParser builder(std::move(file));
    try {
        // Reads the first document only. A ContentSyntaxError from the builder is no
        // YAML::Exception and passes through unchanged.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentSyntaxError(error.msg, error.mark.line + 1);
    }
    return builder.TakeRoot();
}

bool ContentNode::IsNumber() const {
    // The whole text must be used up: "1e3" is a number, "12px" is not, nor is "+5", as from_chars
    // takes no plus sign.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !isQuoted && error == std::errc() && end == text.data() + text.size();
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    // The first of several equal keys wins, and callers compare addresses to notice the others.
    // List elements have empty keys, hence the check for a map.
    const auto found = std::ranges::find(items, name, &ContentNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

ContentNode ContentNode::Without(std::string_view name) const {
    ContentNode rest = *this;
    std::erase_if(rest.items, [name](const ContentNode& item) { return item.key == name; });
    return rest;
}

ContentNode ContentNode::AsNull() const {
    ContentNode nothing;
    nothing.where = where;
    return nothing;
}

}  // namespace Engine
