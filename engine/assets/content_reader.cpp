/*
 * Fills C++ objects from ContentNode trees, led by the run-time descriptions of their types.
 * ReadObject uses a type's own reader or else ReadFields, which passes each entry on to ReadValue;
 * that switches on the field's kind and returns to ReadObject for nested structs and records.
 * Handles go through ReadReference, which loads a file, looks up a name or creates an object that
 * is written in place. Mistakes are reported to Content with their place and do not stop the
 * reading, so one pass can find many.
 */
#include "engine/assets/content_reader.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "engine/assets/content.hpp"
#include "engine/assets/object_path.hpp"
#include "engine/assets/tree_builder.hpp"
#include "engine/core/data_asset.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/format.hpp"

namespace Engine {
namespace {

// Levenshtein distance without regard to case, kept in one row: row[i] is the distance from the
// letters of a read so far to the first i letters of b. "radus" and "radius" are 1 apart.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const bool isSame = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[i - 1]));
            // Here row[i] still belongs to the previous letter and row[i - 1] already to this one;
            // the exchange saves the old row[i] as the diagonal of the next column.
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + !isSame}));
        }
    }
    return row.back();
}

std::string Suggestion(std::string_view name, const std::vector<std::string_view>& known) {
    const auto distance = [name](std::string_view other) { return EditDistance(name, other); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // Longer names may differ more: 2 letters allow 1 edit, 5 letters allow 2.
    if (nearest == known.end() || nearest->empty() || distance(*nearest) > 1 + name.size() / 3) return "";
    return fmt::format(" (did you mean \"{}\"?)", *nearest);
}

bool CanMake(const TypeInfo& type) { return type.makeObject || type.makeRecord; }

bool LooksLikeTypeName(std::string_view text) {
    return !text.empty() && std::isupper(static_cast<unsigned char>(text.front()));
}

bool NamesItsType(const ContentNode& node, const TypeInfo& declared) {
    // A field of the declared type wins over both notations: when the type has a field "type",
    // that key is plain data.
    if (node.Find("type")) return !declared.FindField("type");
    if (!node.IsMap() || node.Size() != 1) return false;
    const std::string& key = node.Items().front().Key();
    return LooksLikeTypeName(key) && !declared.FindField(key);
}

}  // namespace

void ContentReader::ReadValue(const ContentNode& node, const ValueInfo& info, void* value) {
    switch (info.kind) {
        case ValueKind::Bool: return ReadBool(node, *static_cast<bool*>(value));
        case ValueKind::Byte: return ReadNumber<std::uint8_t>(node, value);
        case ValueKind::Int32: return ReadNumber<std::int32_t>(node, value);
        case ValueKind::UInt32: return ReadNumber<std::uint32_t>(node, value);
        case ValueKind::Int64: return ReadNumber<std::int64_t>(node, value);
        case ValueKind::Float: return ReadNumber<float>(node, value);
        case ValueKind::Double: return ReadNumber<double>(node, value);
        case ValueKind::String: return ReadString(node, *static_cast<std::string*>(value));
        case ValueKind::Enum: return ReadEnum(node, info, *static_cast<std::int32_t*>(value));
        // An optional is read as a container of at most one element: null gives none, another node
        // gives itself.
        case ValueKind::Optional: return ReadElements(std::span(&node, node.IsNull() ? 0 : 1), info, value);
        case ValueKind::List: return ReadElements(node.AsList(), info, value);
        case ValueKind::Map: return ReadMap(node, info, value);
        case ValueKind::Struct: return ReadObject(node, info.type(), value);
        case ValueKind::Record: return ReadRecord(node, info, value);
        case ValueKind::Handle: *static_cast<AnyHandle*>(value) = ReadReference(node, info); return;
    }
}

void ContentReader::ReadObject(const ContentNode& node, const TypeInfo& type, void* object) {
    // What a reader throws becomes an error at this node. Nested objects pass through here too, so
    // the innermost one catches it and its neighbours are still read.
    try {
        type.reader.function ? type.reader(object, node, *this) : ReadFields(node, type, object);
    } catch (const std::exception& error) {
        Error(node, error.what());
    }
}

// Null has no entries and leaves the fields as they are. Keys in `handled` are skipped, for a
// caller that deals with them itself. A list is taken by position, unless the type has makeObject.
void ContentReader::ReadFields(const ContentNode& node, const TypeInfo& type, void* object, Keys handled) {
    if (node.IsList() && !type.makeObject) return ReadInOrder(node, type, object);
    if (node.IsList() || node.IsScalar()) return Expected(node, fmt::format("the fields of {}", type.ShortName()));
    for (const ContentNode& entry : node.Items()) {
        // Find returns the first entry with the key, so another address means a repetition: the
        // first is read, the later ones are reported.
        if (node.Find(entry.Key()) != &entry) {
            Error(entry, fmt::format("\"{}\" is given twice", entry.Key()));
        } else if (std::ranges::find(handled, entry.Key()) == handled.end()) {
            ReadField(entry, type, object);
        }
    }
}

void ContentReader::ReadField(const ContentNode& entry, const TypeInfo& type, void* object) {
    if (const ReaderInfo* key = type.FindKey(entry.Key())) return (*key)(object, entry, *this);
    if (const FieldInfo* field = type.FindField(entry.Key())) return ReadValue(entry, *field->value, field->In(object));

    std::vector<std::string_view> known;
    for (const FieldInfo& field : type.fields) known.push_back(field.name);
    for (const ReaderInfo& key : type.keys) known.push_back(key.name);
    Unknown(entry, fmt::format("{} has no field", type.ShortName()), entry.Key(), known);
}

void ContentReader::ReadInOrder(const ContentNode& list, const TypeInfo& type, void* object) {
    // [1, 2] sets the first two fields and leaves the rest alone; a list that is too long sets
    // none.
    if (list.Size() > type.fields.size()) {
        return Error(list, fmt::format("{} takes at most {} values", type.ShortName(), type.fields.size()));
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        ReadValue(list.Items()[i], *type.fields[i].value, type.fields[i].In(object));
    }
}

void ContentReader::ReadBool(const ContentNode& node, bool& value) {
    if (node.Text() != "true" && node.Text() != "false") return Expected(node, "true or false");
    value = node.Text() == "true";
}

template <class Number>
void ContentReader::ReadNumber(const ContentNode& node, void* value) {
    const std::string& text = node.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects leftovers ("1.5" for an integer), values out of range (300 for a byte) and NaN,
    // which is unequal to itself. The field then keeps its value.
    if (error != std::errc() || end != text.data() + text.size() || number != number) {
        return Expected(node, std::is_integral_v<Number> ? "a whole number" : "a number");
    }
    *static_cast<Number*>(value) = number;
}

void ContentReader::ReadString(const ContentNode& node, std::string& value) {
    if (node.IsList() || node.IsMap()) return Expected(node, "a text");
    value = node.Text();
}

// A list of names sets the bits of all of them.
void ContentReader::ReadEnum(const ContentNode& node, const ValueInfo& info, std::int32_t& value) {
    // A bare number is stored without a check against the enumerators; a quoted one is looked up
    // as a name.
    if (node.IsNumber()) return ReadNumber<std::int32_t>(node, &value);
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : info.enumerators()) names.push_back(enumerator.name);

    // Null ends here with 0. Names that stand for 1 and 4 give 5; an unknown one is reported and
    // the others still count.
    value = 0;
    for (const ContentNode& item : node.AsList()) {
        if (const auto found = std::ranges::find(names, item.Text()); found != names.end()) {
            value |= static_cast<std::int32_t>(info.enumerators()[found - names.begin()].value);
        } else {
            Unknown(item, fmt::format("{} has no value", ShortNameOf(*info.cppType)), item.Text(), names);
        }
    }
}

void ContentReader::ReadElements(std::span<const ContentNode> nodes, const ValueInfo& info, void* container) {
    info.reset(container, nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) ReadValue(nodes[i], *info.element, info.at(container, i));
}

void ContentReader::ReadMap(const ContentNode& node, const ValueInfo& info, void* map) {
    if (!node.IsMap() && !node.IsNull()) return Expected(node, "names with values");
    for (const ContentNode& entry : node.Items()) {
        if (node.Find(entry.Key()) != &entry) Error(entry, fmt::format("\"{}\" is given twice", entry.Key()));
        // Keys are text in the file. If the map's keys are not strings they must be whole numbers,
        // so "3" is parsed and "three" is reported.
        if (info.key->kind == ValueKind::String) {
            ReadValue(entry, *info.element, info.insert(map, entry.Key()));
        } else if (const std::optional<int> number = ParseInt(entry.Key())) {
            ReadValue(entry, *info.element, info.insert(map, *number));
        } else {
            Error(entry, fmt::format("the key \"{}\" is not a whole number", entry.Key()));
        }
    }
}

void ContentReader::ReadRecord(const ContentNode& node, const ValueInfo& info, void* pointer) {
    // Emptied first, so that the early returns below leave a null pointer.
    info.point(pointer, nullptr, nullptr);
    if (node.IsNull()) return;
    const Typed typed = ReadTypedOr(node, &info.type(), *info.cppType);
    if (!typed.type || !typed.type->makeRecord) return;
    const std::shared_ptr<void> record = typed.type->makeRecord();
    ReadObject(typed.fields, *typed.type, record.get());
    // Both are needed: the record is the owner, while Upcast gives the address of its part of the
    // field's type, which can differ from the record's own.
    info.point(pointer, record, typed.type->Upcast(record.get(), info.type()));
}

// The order of the tests decides what a text means: first the path of a file, then an object in
// the scene unless an asset is wanted, then a built-in if one fits the handle, and last the name
// of a type to create without any fields given.
Handle<Object> ContentReader::ReadReference(const ContentNode& node, const ValueInfo& info) {
    if (node.IsNull()) return {};
    if (content.IsAssetPath(node.Text())) return content.Load(node.Text(), info, node.Where());

    const TypeInfo* declared = info.type ? &info.type() : nullptr;
    const bool isAsset = declared && declared->IsA(TypeOf<DataAsset>());
    if (node.IsScalar() && !isAsset) return FindInScene(node, info);
    if (node.IsScalar() && !content.BuiltIns(info).empty()) return FindBuiltIn(node, info);
    if (node.IsList() || (node.IsScalar() && !LooksLikeTypeName(node.Text()))) {
        Expected(node, fmt::format("the path of a {}", ShortNameOf(*info.cppType)));
        return {};
    }

    if (node.IsMap() && *info.cppType == typeid(SceneObject)) return ReadTemplate(node);

    // A scalar has to name its type, so the declared type is passed only for a map. If the
    // handle's type is no data asset, any Object type that can be created may be named here, and a
    // data asset is then tested by `accepts` once it is filled.
    const Typed typed = ReadTypedOr(node, node.IsMap() ? declared : nullptr, isAsset ? *info.cppType : typeid(Object));
    if (!typed.type) return {};
    if (typed.type->IsA(TypeOf<DataAsset>())) {
        Object& asset = typed.type->CreateObject();
        // NameInPlace runs before Fill, so an asset with a given name can be referred to while its
        // own fields are still being read.
        Fill(NameInPlace(typed.fields, asset), asset);
        if (info.accepts(asset)) return asset;
    }
    Expected(node, fmt::format("the path of a {}", ShortNameOf(*info.cppType)));
    return {};
}

Handle<Object> ContentReader::ReadTemplate(const ContentNode& node) {
    // Pools know templates by their names.
    if (!node.Find("name")) Error(node, "a template that is written in place needs a name");
    TreeBuilder builder(content);
    SceneObject& root = builder.MakeTemplate(node, "");
    // Registered between the making and the filling, so that references read during Fill can
    // already reach it.
    content.AddNamedPart(root);
    builder.Fill(root);
    return root;
}

// An asset written in place goes by its `name`, else by its `id`, and "<file>#<that>" then refers to it.
ContentNode ContentReader::NameInPlace(const ContentNode& fields, Object& asset) {
    const TypeInfo& type = asset.GetType();
    // `name` is special only when the type has no such field or key; it is then taken out, or
    // ReadFields would report it as unknown. `id` stays among the fields.
    const ContentNode* name = type.FindField("name") || type.FindKey("name") ? nullptr : fields.Find("name");
    const ContentNode* given = name ? name : fields.Find("id");
    // With neither given, the type's short name serves, and the asset is not registered as a named
    // part.
    asset.SetName(given ? given->Text() : std::string(type.ShortName()));
    if (given) content.AddNamedPart(asset);
    return name ? fields.Without("name") : fields;
}

Handle<Object> ContentReader::FindBuiltIn(const ContentNode& node, const ValueInfo& info) {
    std::vector<std::string_view> names;
    for (const Handle<Object>& asset : content.BuiltIns(info)) {
        if (asset->Name() == node.Text()) return asset;
        names.push_back(asset->Name());
    }
    Unknown(node, fmt::format("there is no {}", ShortNameOf(*info.cppType)), node.Text(), names);
    return {};
}

Handle<Object> ContentReader::FindInScene(const ContentNode& node, const ValueInfo& info) {
    if (!sceneObject) {
        Expected(node, "the path of a file");
        return {};
    }
    const Handle<SceneObject> object = ResolveObjectPath(*sceneObject, node.Text(), node, *this);
    if (!object) return {};
    const Handle<Object> part = AcceptedPart(*object, info);
    if (!part) Error(node, fmt::format("\"{}\" has no {}", node.Text(), ShortNameOf(*info.cppType)));
    return part;
}

ContentReader::Typed ContentReader::ReadTypedOr(const ContentNode& node, const TypeInfo* declared,
                                                const std::type_info& base) {
    // The declared type serves when it can be created and the node names none; the whole node then
    // holds its fields. Otherwise the node must name a type itself.
    if (declared && CanMake(*declared) && !NamesItsType(node, *declared)) return {declared, node};
    return ReadTyped(node, base);
}

// Takes three notations: "{type: Circle, radius: 2}", "Circle" alone and "Circle: {radius: 2}".
// The returned type is null after an error, so callers must test it.
ContentReader::Typed ContentReader::ReadTyped(const ContentNode& node, const std::type_info& base) {
    if (const ContentNode* name = node.Find("type")) return {FindType(*name, name->Text(), base), node.Without("type")};
    if (node.IsScalar()) return {FindType(node, node.Text(), base), node.AsNull()};
    if (node.IsMap() && node.Size() == 1) {
        const ContentNode& entry = node.Items().front();
        return {FindType(entry, entry.Key(), base), entry};
    }
    Expected(node, "a type with its fields, as in \"Type: {field: value}\"");
    return {};
}

const TypeInfo* ContentReader::FindType(const ContentNode& where, std::string_view name, const std::type_info& base) {
    const TypeRegistry& registry = Application::Current().Types();
    const auto fits = [&base](const TypeInfo* type) { return type->IsA(base) && CanMake(*type); };
    const std::vector<const TypeInfo*> named = registry.FindByTail(name);
    std::vector<std::string_view> names;
    for (const TypeInfo* type : named) {
        // Types that do not fit are dropped before ambiguity is judged, so two matches clash only
        // when both could stand here.
        if (fits(type)) names.push_back(type->fullName);
    }

    if (names.size() == 1) return registry.Find(names.front());
    if (names.size() > 1) {
        Error(where, fmt::format("\"{}\" could be {}", name, fmt::join(names, " or ")));
    } else if (!named.empty()) {
        Error(where, fmt::format("{} cannot stand here: expected a {}", named.front()->fullName, ShortNameOf(base)));
    } else {
        for (const TypeInfo* type : registry.All()) {
            if (fits(type)) names.push_back(type->ShortName());
        }
        Unknown(where, "there is no type", name, names);
    }
    return nullptr;
}

void ContentReader::Fill(const ContentNode& fields, Object& asset) {
    content.NoteOrigin(asset, fields.Where());
    ReadObject(fields, asset.GetType(), asset.Address());
    // Runs even when some fields had mistakes, since ReadObject reports them and returns.
    asset.OnFieldsSet();
}

// Reports without throwing, so a caller has to return or go on by itself.
void ContentReader::Error(const ContentNode& where, std::string message) {
    content.Report(where.Where(), std::move(message));
}

void ContentReader::Unknown(const ContentNode& where, std::string_view complaint, std::string_view name,
                            const std::vector<std::string_view>& known) {
    Error(where, fmt::format("{} \"{}\"{}", complaint, name, Suggestion(name, known)));
}

void ContentReader::Expected(const ContentNode& node, std::string_view what) {
    const std::string found = node.IsScalar() ? fmt::format("\"{}\"", node.Text())
                              : node.IsNull() ? "nothing"
                              : node.IsList() ? "a list"
                                              : "a map";
    // A list's elements have no key and so no subject. With one, the message reads: speed:
    // expected a number, found "fast".
    const std::string subject = node.Key().empty() ? "" : node.Key() + ": ";
    Error(node, fmt::format("{}expected {}, found {}", subject, what, found));
}

}  // namespace Engine
