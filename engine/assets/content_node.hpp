#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    // From 1; 0 stands for the whole file.
    int line = 0;
};

// A piece of a YAML file that knows where it stands. A map keeps its order, and a key may occur twice.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    // Throws ContentSyntaxError.
    static ContentNode Parse(const std::string& text, std::string file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    // Written without quotes, and reads as a number.
    bool IsNumber() const;
    bool IsQuoted() const { return isQuoted; }

    // A scalar's text; empty for the other kinds.
    const std::string& Text() const { return text; }
    // The key under which it stands in its map.
    const std::string& Key() const { return key; }
    const SourceLocation& Where() const { return where; }

    // A list's elements, or a map's values.
    std::span<const ContentNode> Items() const { return items; }
    std::size_t Size() const { return items.size(); }
    // A list's elements; nothing for null; else the node itself, since a list of one needs no brackets.
    std::span<const ContentNode> AsList() const { return IsList() || IsNull() ? Items() : std::span(this, 1); }
    // Null when this is no map or has no such key.
    const ContentNode* Find(std::string_view name) const;

    ContentNode Without(std::string_view name) const;
    // Nothing, at the same place.
    ContentNode AsNull() const;

private:
    friend class ContentParser;
    friend class PatternExpander;

    Kind kind = Kind::Null;
    bool isQuoted = false;
    std::string text;
    std::string key;
    std::vector<ContentNode> items;
    SourceLocation where;
};

class ContentSyntaxError : public std::runtime_error {
public:
    ContentSyntaxError(const std::string& message, int line) : std::runtime_error(message), line(line) {}

    int line;
};

}  // namespace Engine
