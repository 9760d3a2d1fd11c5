#pragma once

#include <vector>

#include "engine/assets/content_reader.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// Builds the objects of one scene or template file. All objects and components are made first and filled afterwards,
// so a field can refer to anything in the file. Nothing wakes.
class TreeBuilder {
public:
    explicit TreeBuilder(Content& content) : reader(content) {}

    SceneObject& MakeTemplate(const ContentNode& node, std::string name);
    // The scene's roots become the children of the template that is returned.
    SceneObject& MakeScene(const ContentNode& node, std::string name);
    // The nodes must still be there.
    void Fill(SceneObject& root);

private:
    struct Part {
        Handle<Component> component;
        const ContentNode* fields;
    };

    struct Entry {
        SceneObject* object;
        const ContentNode* node;
        std::vector<Part> parts;
    };

    SceneObject& MakeObject(const ContentNode& node);
    void MakeChildren(const ContentNode& list, SceneObject& parent);
    void Shape(const ContentNode& node, SceneObject& object);
    void ShapeOverrides(const ContentNode& overrides, SceneObject& object);
    std::vector<Part> MakeParts(const ContentNode& node, SceneObject& object);
    void FillObject(const Entry& entry);
    void ReadSetting(const ContentNode& setting, SceneObject& object);

    ContentReader reader;
    std::vector<Entry> entries;
};

}  // namespace Engine
