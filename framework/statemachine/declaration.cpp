/*
 * Turns a Recipe into a registered type and runs the settings of the objects made from it. Declare
 * builds a TypeInfo on top of the base's, adds fields for the settings and stores the recipe in
 * the type's factory. ForEachCell is the one walk over the settings, shared by field setup,
 * construction, preparation and destruction.
 */
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Detail {
namespace {

template <class Visit>
void ForEachCell(const Body& body, Visit visit) {
    std::byte* cell = body.cells;
    for (const Setting& setting : body.recipe.settings) {
        visit(setting, cell);
        // Cells lie back to back in the order of the settings, and Signature computes the same
        // offsets at compile time, so both must agree. Sizes of 16, 8 and 32 start at 0, 16 and
        // 24.
        cell += setting.type->size;
    }
}

// A sample object shows where the fields lie.
void AddFields(Engine::TypeInfo& type, const Recipe& recipe) {
    const Recipe::Made sample = recipe.make(recipe);
    const auto offsetOf = [&](void* part) {
        return static_cast<char*>(part) - static_cast<char*>(sample.object->Address());
    };
    ForEachCell(sample.body, [&](const Setting& setting, void* cell) {
        // Such a setting gets no field, though its cell still takes up room.
        if (!setting.value) return;
        type.AddField(setting.name, *setting.value, offsetOf(cell));
        if (setting.mark) type.fields.back().marks.push_back(setting.mark);
    });
    if (!recipe.timing.flag.empty())
        type.AddField(recipe.timing.flag, Engine::ValueOf<bool>(), offsetOf(&sample.body.repeats));
}

}  // namespace

void Declare(Engine::TypeRegistry& types, std::string fullName, const Engine::TypeInfo& base, Recipe recipe) {
    auto type = std::make_unique<Engine::TypeInfo>();
    type->fullName = std::move(fullName);
    type->cppType = base.cppType;
    type->Inherit(base, 0);
    // Must come before the next statement, which moves the recipe away.
    AddFields(*type, recipe);
    // Each Body keeps a reference to the recipe held here, so this closure must outlive the
    // objects it makes.
    type->makeObject = [recipe = std::move(recipe)] { return recipe.make(recipe).object; };
    types.Add(std::move(type));
}

Body::Body(const Recipe& recipe, std::byte* cells)
    : recipe(recipe), cells(cells), repeats(recipe.timing.repeats), hasActed(recipe.timing.onEnter) {
    ForEachCell(*this, [](const Setting& setting, void* cell) { setting.type->construct(cell, setting.initial); });
}

Body::~Body() {
    ForEachCell(*this, [](const Setting& setting, void* cell) { setting.type->destroy(cell); });
}

void Body::Prepare() {
    ForEachCell(*this, [](const Setting& setting, void* cell) {
        if (setting.enter) setting.enter(cell);
    });
}

void Body::Enter(ParameterUser& self) {
    Prepare();
    // With onEnter the action acts now, and Run acts again only if `repeats` is set. Without it,
    // the first Run in the matching pass acts.
    hasActed = recipe.timing.onEnter;
    if (hasActed) Call(self);
}

}  // namespace Kavo::StateMachine::Detail
