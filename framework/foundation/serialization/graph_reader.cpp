/*
 * Rebuilds a graph of records from an NRBF stream in one pass, followed by a linking step. Each
 * class record makes its object and fills the fields at once, matched by name to the type that the
 * binder finds. What cannot be settled on the spot is noted: a list or map waits in `containers`
 * for its array, a pointer to a record waits in `links`, and AfterReading messages wait in
 * `hooks`. The table `entries` says what each id stands for and ties these together. After the end
 * record come the checks, then the links, then the hooks, in that order.
 */
#include <algorithm>
#include <deque>

#include "engine/time/date_time.hpp"
#include "framework/foundation/serialization/binary_formatter.hpp"
#include "framework/foundation/serialization/serializable.hpp"
#include "framework/foundation/serialization/serialization_binder.hpp"
#include "framework/foundation/serialization/stored_form.hpp"

namespace Kavo::Serialization {
namespace {

using Engine::TypeInfo;
using Engine::ValueInfo;
using Engine::ValueKind;
using namespace Nrbf;

// Counts nested ReadMembers calls: 64 levels pass and the 65th is refused, which bounds the stack
// that a stream can use up.
constexpr int MaxDepth = 64;
// References may repeat a text, up to this many times the size of the stream in all.
constexpr std::size_t MaxTextRepetition = 16;

bool IsClass(Record record) {
    return record == Record::ClassWithId || record == Record::ClassWithMembersAndTypes ||
           record == Record::SystemClassWithMembersAndTypes;
}

bool IsArray(Record record) {
    return record == Record::Array || (record >= Record::PrimitiveArray && record <= Record::StringArray);
}

bool IsRequiredField(const Engine::FieldInfo* field) { return field && field->FindMark<Engine::RequiredMark>(); }

// Where a stored value goes. Without `info` it is skipped.
struct Target {
    const ValueInfo* info = nullptr;
    void* address = nullptr;
    // It is, or lies in, a field marked Required.
    bool isRequired = false;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    bool Is(ValueKind kind) const { return info->kind == kind; }
    // `isRequired` has to be tested first: a skipped target has no `info` for Is to look at, and
    // its `isRequired` is false.
    bool NeedsRecord() const { return isRequired && Is(ValueKind::Record); }
    // The mark passes on to the elements, so a required list of records may not hold a null.
    Target Element(void* at) const { return {info->element, at, isRequired}; }
};

// Reads in one pass, straight into the objects. Targets that wait for a later part of the stream keep their addresses
// because no value is filled twice: repeated members, keys and ids are all refused.
class GraphReader {
public:
    GraphReader(Engine::ByteView bytes, const TypeInfo* expected)
        : input(bytes), textBudget(bytes.size() * MaxTextRepetition) {
        if (expected) binder.Meet(*expected);
    }

    AnyRecord Read() {
        const Id rootId = input.Header();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadTopLevel(record);
        if (input.Position() != input.Size()) input.Fail("bytes follow the end");
        // Each awaited list or map is counted when its array arrives, so a difference means that
        // some array never came.
        if (filledContainers != containers.size()) input.Fail("a list is missing");

        // Looked up before linking, so that a stream without its root is refused before any link
        // is set.
        const AnyRecord root = RecordOf(rootId);
        LinkRecords();
        // An object enters `hooks` before its members are read, so going backwards runs inner
        // hooks first: an object A that holds a struct S is noted as A, S and run as S, A. By now
        // the links are set, so a hook can follow them.
        std::for_each(hooks.rbegin(), hooks.rend(), [](const auto& hook) { (*hook.first)(hook.second, {}); });
        return root;
    }

private:
    struct Slot {
        Primitive bare;
        // Null for a member that the class does not have.
        const Engine::FieldInfo* field;
        bool isRequired;
    };

    struct StoredClass {
        std::string_view name;
        std::vector<Slot> slots;
        // Null unless the name belongs to a serializable class.
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> (*make)() = nullptr;
        const Engine::MessageInfo* afterReading = nullptr;
        // Only noted by Bind, since the class may be described by an object that is skipped;
        // ReadMembers fails once there is an object to fill.
        bool lacksRequiredRecord = false;
    };

    // What an id stands for.
    struct Entry {
        // An id leaves Unseen once. The one further step is from AwaitedArray to Other, when the
        // array itself arrives.
        enum class Kind : std::uint8_t { Unseen, AwaitedArray, Text, Record, UnknownObject, Other };

        Kind kind = Kind::Unseen;
        // Into `containers`, the input, `records` or `classes`, by kind.
        std::uint32_t index = 0;
    };

    struct Link {
        Target target;
        Id id;
    };

    Record NextRecord() {
        Record record;
        while ((record = input.Get<Record>()) == Record::Library) {
            const Id id = input.Get<Id>();
            libraries[id] = input.Text();
        }
        return record;
    }

    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit number has no
    // positive counterpart; 5 and -5 share one entry. Id 100 in an empty table makes it 264
    // entries long. Growing moves the entries, so do not keep the reference across a call that may
    // look up another id.
    Entry& EntryOf(Id id) {
        const std::size_t index = std::abs(std::int64_t{id});
        if (index >= entries.size()) {
            if (index > input.Size()) input.Fail("an id is greater than the stream");
            entries.resize(index * 2 + 64);
        }
        return entries[index];
    }

    void Define(Id id, Entry::Kind kind, std::size_t index = 0) {
        Entry& entry = EntryOf(id);
        if (entry.kind != Entry::Kind::Unseen) input.Fail("an id is used twice");
        entry = {kind, static_cast<std::uint32_t>(index)};
    }

    [[noreturn]] void FailMismatch() const { input.Fail("a value does not fit its member"); }
    [[noreturn]] void FailRequired() const { input.Fail("a required record is absent"); }

    void ReadTopLevel(Record record) {
        if (IsClass(record)) return ReadRecord(record, input.Get<Id>());
        if (IsArray(record)) return ReadArray(input.Array(record));
        if (record != Record::String) input.Fail("a record is out of place");
        ReadText(record);
    }

    // An object of an unknown class is an error only once a known member asks for it.
    void ReadRecord(Record record, Id id) {
        const std::size_t classIndex = ReadClass(record, id);
        // `classes` is a deque, so `stored` stays good while the members below describe further
        // classes.
        const StoredClass& stored = classes[classIndex];
        if (!stored.make) {
            Define(id, Entry::Kind::UnknownObject, classIndex);
            return ReadMembers(stored, nullptr);
        }
        Define(id, Entry::Kind::Record, records.size());
        // `records` may move as nested records join it, but the raw pointer is to the object that
        // the shared pointer owns, which stays put.
        ReadMembers(stored, records.emplace_back(stored.type, stored.make()).object.get());
    }

    // Gives an index into `classes`. A full description is filed under the id of the object that
    // carries it, and ClassWithId names that object: if object 2 described the class, object 7
    // comes with the ids 7 and 2.
    std::size_t ReadClass(Record record, Id id) {
        if (record != Record::ClassWithId) {
            classes.push_back(Bind(input.Class(record)));
            return classOfId[id] = classes.size() - 1;
        }
        const auto found = classOfId.find(input.Get<Id>());
        if (found == classOfId.end()) input.Fail("a class is used before it is described");
        return found->second;
    }

    // Matches members to fields by name, so their order may differ. A member without a field is
    // skipped, and a field without a member is left as it is. Without a serializable type `fields`
    // stays empty and each slot is a skipped one.
    StoredClass Bind(const ClassLayout& layout) {
        StoredClass stored{layout.name};
        const TypeInfo* type = binder.BindToType(libraries[layout.library], layout.name);
        std::vector<StoredField> fields;
        if (const SerializableMark* mark = type ? SerializableMark::Of(*type) : nullptr) {
            stored = {layout.name, {}, type, mark->make, type->FindMessage(AfterReading)};
            fields = StoredFieldsOf(*type);
        }
        for (const Member& member : layout.members) {
            const auto field = std::ranges::find(fields, member.name, &StoredField::name);
            if (field != fields.end() && !field->field) input.Fail("a member is listed twice");
            // Taking the field out marks it as used, which is how a second member of the same name
            // is caught above. The fields still there after the loop are those that the stream
            // lacks.
            const Engine::FieldInfo* bound = field != fields.end() ? std::exchange(field->field, {}) : nullptr;
            stored.slots.push_back({member.type.Bare(), bound, IsRequiredField(bound)});
        }
        stored.lacksRequiredRecord = std::ranges::any_of(fields, [](const StoredField& unbound) {
            return IsRequiredField(unbound.field) && unbound.field->value->kind == ValueKind::Record;
        });
        return stored;
    }

    // Skips them when there is no object.
    void ReadMembers(const StoredClass& stored, void* object, bool isRequired = false) {
        if (++depth > MaxDepth) input.Fail("objects are nested too deeply");
        if (object && stored.afterReading) hooks.emplace_back(stored.afterReading, object);
        if (object && stored.lacksRequiredRecord) FailRequired();
        // The values are read even when there is nowhere to put them, since nothing else tells
        // where the next one begins.
        for (const auto& [bare, field, isMarked] : stored.slots) {
            const bool isKnown = object && field;
            ReadValue(bare, isKnown ? Target{field->value, field->In(object), isRequired || isMarked} : Target{});
        }
        --depth;
    }

    void ReadArray(const ArrayHeader& header) {
        Target container;
        if (Entry& entry = EntryOf(header.id); entry.kind == Entry::Kind::AwaitedArray) {
            // Puts the entry back to Unseen so that Define below accepts the id once more, now as
            // Other. Another array with this id is then refused.
            container = containers[std::exchange(entry, {}).index];
            // A list gets its full length at once, so its elements do not move while links and
            // awaited arrays hold their addresses.
            container.info->reset(container.address, header.length);
            ++filledContainers;
        }
        Define(header.id, Entry::Kind::Other);

        const bool isMap = container.info && container.Is(ValueKind::Map);
        if (isMap && header.element.Bare() != Primitive::None) FailMismatch();
        // Counts elements, not records, as one record can stand for a run of nulls. With 3 of 5
        // elements read, a run of 2 ends the array, while a run of 4 brings `done` to 7 and is
        // refused.
        std::size_t done = 0;
        for (; isMap && done < header.length; ++done) ReadEntry(container);
        while (done < header.length) done += ReadElement(header.element.Bare(), container, done);
        if (done > header.length) input.Fail("an array holds too many nulls");
    }

    // How many elements it stood for: a run of nulls leaves several at their defaults.
    std::size_t ReadElement(Primitive bare, Target list, std::size_t index) {
        const Target element = list.info ? list.Element(list.info->at(list.address, index)) : Target{};
        if (bare != Primitive::None) {
            ReadPrimitive(bare, element);
            return 1;
        }
        const Record record = NextRecord();
        if (element.NeedsRecord() && (record == Record::FewNulls || record == Record::ManyNulls)) FailRequired();
        if (record == Record::FewNulls) return input.Get<std::uint8_t>();
        if (record == Record::ManyNulls) return input.Get<std::uint32_t>();
        ReadValue(record, element);
        return 1;
    }

    // A map is stored as an array of objects with two members, the key and then the value. The
    // value's address may be kept for a link or an awaited array, so `insert` must not move the
    // values already there.
    void ReadEntry(Target map) {
        const StoredClass& stored = ReadInlineClass(NextRecord());
        const bool hasTextKeys = map.info->key->kind == ValueKind::String;
        if (stored.slots.size() != 2 || stored.slots[0].bare != PrimitiveOf(*map.info->key)) FailMismatch();

        const std::size_t size = map.info->size(map.address);
        const auto key = hasTextKeys ? Engine::MapKey(ReadText(NextRecord())) : input.Get<std::int32_t>();
        void* value = map.info->insert(map.address, key);
        if (map.info->size(map.address) == size) input.Fail("a key is used twice");
        ReadValue(stored.slots[1].bare, map.Element(value));
    }

    // For objects that are stored within their owner. Their id becomes Other, so a link to one of
    // them fails in RecordOf.
    const StoredClass& ReadInlineClass(Record record) {
        if (!IsClass(record)) FailMismatch();
        const Id id = input.Get<Id>();
        Define(id, Entry::Kind::Other);
        return classes[ReadClass(record, id)];
    }

    void ReadValue(Primitive bare, Target target) {
        bare != Primitive::None ? ReadPrimitive(bare, target) : ReadValue(NextRecord(), target);
    }

    void ReadValue(Record record, Target target) {
        // Has to come before the test for a skipped target: ReadPrimitive can pass over such a
        // value, while Skip does not accept this record.
        if (record == Record::TypedPrimitive) return ReadPrimitive(input.PrimitiveType(), target);
        if (!target.info) return Skip(record);
        if (record == Record::Null) return Clear(target);
        switch (target.info->kind) {
            case ValueKind::String: return void(target.As<std::string>() = std::string(ReadText(record)));
            case ValueKind::Optional: return ReadValue(record, Engage(target));
            case ValueKind::Enum: return ReadEnum(ReadInlineClass(record), target);
            case ValueKind::Struct: return ReadStruct(ReadInlineClass(record), target);
            case ValueKind::Record: return ReadLink(record, target);
            case ValueKind::List:
            case ValueKind::Map: return AwaitArray(record, target);
            default: FailMismatch();
        }
    }

    // A skipped object is still made if its class is known, and a skipped text still gets its id,
    // because a later reference may ask for either.
    void Skip(Record record) {
        if (IsClass(record)) return ReadRecord(record, input.Get<Id>());
        if (record == Record::Reference) return void(input.Get<Id>());
        if (record != Record::Null) ReadText(record);
    }

    // Null means no elements for an optional, list or map, an empty pointer for a record and an
    // empty text. Other kinds are left as they are.
    void Clear(Target target) {
        if (target.NeedsRecord()) FailRequired();
        if (target.info->element) return target.info->reset(target.address, 0);
        if (target.Is(ValueKind::Record)) return target.info->point(target.address, nullptr, nullptr);
        if (target.Is(ValueKind::String)) target.As<std::string>().clear();
    }

    static Target Engage(Target optional) {
        optional.info->reset(optional.address, 1);
        return {optional.info->element, optional.info->at(optional.address, 0)};
    }

    std::string_view ReadText(Record record) {
        if (record != Record::String && record != Record::Reference) FailMismatch();
        const Id id = input.Get<Id>();
        if (record == Record::Reference) return RepeatText(EntryOf(id));
        // The position is that of the text's length, just after the id, so TextAt can read the
        // text again from there.
        Define(id, Entry::Kind::Text, input.Position());
        return input.Text();
    }

    // Only repeats are charged, not the first reading. A stream of 1,000 bytes allows 16,000 bytes
    // of repeats, so a text of 500 bytes can be repeated 32 times and the 33rd is refused.
    std::string_view RepeatText(Entry entry) {
        if (entry.kind != Entry::Kind::Text) FailMismatch();
        const std::string_view text = input.TextAt(entry.index);
        if (text.size() > textBudget) input.Fail("a text is repeated too often");
        textBudget -= text.size();
        return text;
    }

    void ReadPrimitive(Primitive primitive, Target target) {
        if (!target.info) return input.Skip(primitive);
        if (target.Is(ValueKind::Optional)) target = Engage(target);
        // The types must match exactly, with no widening: an Int32 in the stream does not fit an
        // Int64 field.
        if (primitive != PrimitiveOf(*target.info)) FailMismatch();
        switch (primitive) {
            // Any byte but 0 counts as true; copied as it is, such a byte could leave a bool that
            // is neither true nor false.
            case Primitive::Boolean: target.As<bool>() = input.Get<std::uint8_t>() != 0; break;
            case Primitive::TimeSpan:
                target.As<Engine::TimeSpan>() = Engine::TimeSpan(input.Get<std::int64_t>());
                break;
            case Primitive::DateTime: target.As<Engine::DateTime>() = ReadDateTime(); break;
            default: input.Copy(target.address, SizeOf(primitive));
        }
    }

    // The bits below DateTimeKindShift hold the ticks and those above it the kind. A kind greater
    // than Local is taken as Local.
    Engine::DateTime ReadDateTime() {
        const auto bits = input.Get<std::uint64_t>();
        const std::int64_t ticks = bits & ((std::uint64_t{1} << DateTimeKindShift) - 1);
        if (ticks > Engine::DateTime::MaxTicks) input.Fail("a date is out of range");
        const auto kind = static_cast<Engine::DateTimeKind>(bits >> DateTimeKindShift);
        return Engine::DateTime(ticks, std::min(kind, Engine::DateTimeKind::Local));
    }

    void ReadEnum(const StoredClass& stored, Target target) {
        if (stored.slots.size() != 1 || stored.slots[0].bare != Primitive::Int32) FailMismatch();
        input.Copy(target.address, sizeof(std::int32_t));
    }

    // A struct is filled where it lies, so only the very same type fits, not a derived one. The
    // required mark goes down to the records inside.
    void ReadStruct(const StoredClass& stored, Target target) {
        if (stored.type != &target.info->type()) FailMismatch();
        ReadMembers(stored, target.address, target.isRequired);
    }

    void ReadLink(Record record, Target target) {
        if (record != Record::Reference && !IsClass(record)) FailMismatch();
        const Id id = input.Get<Id>();
        links.push_back({target, id});
        if (IsClass(record)) ReadRecord(record, id);
    }

    // Define refuses an id that was seen before, so an array has to come after the reference to
    // it, and two members cannot share one array.
    void AwaitArray(Record record, Target target) {
        if (record != Record::Reference) FailMismatch();
        Define(input.Get<Id>(), Entry::Kind::AwaitedArray, containers.size());
        containers.push_back(target);
    }

    const AnyRecord& RecordOf(Id id) {
        const Entry entry = EntryOf(id);
        if (entry.kind == Entry::Kind::UnknownObject)
            input.Fail(fmt::format("\"{:.200}\" is not a serializable type", classes[entry.index].name));
        if (entry.kind != Entry::Kind::Record) input.Fail("a record is missing");
        return records[entry.index];
    }

    // Nothing is linked until every link is known to be good, or a refused stream could leave a cycle behind.
    void LinkRecords() {
        for (const auto& [target, id] : links) {
            if (!RecordOf(id).type->IsA(target.info->type())) FailMismatch();
        }
        for (const auto& [target, id] : links) {
            const auto& [type, object] = RecordOf(id);
            // The pointer gets both the owner and the address of the wanted base, which need not
            // be where the object begins.
            target.info->point(target.address, object, type->Upcast(object.get(), target.info->type()));
        }
    }

    Input input;
    CustomSerializationBinder binder;
    std::unordered_map<Id, std::string_view> libraries;
    std::deque<StoredClass> classes;
    std::unordered_map<Id, std::size_t> classOfId;
    std::vector<Entry> entries;
    std::vector<AnyRecord> records;
    std::vector<Target> containers;
    std::vector<Link> links;
    std::vector<std::pair<const Engine::MessageInfo*, void*>> hooks;
    std::size_t filledContainers = 0;
    std::size_t textBudget;
    int depth = 0;
};

}  // namespace

// An empty record gives null, while a record of another type throws.
void* AnyRecord::Upcast(const TypeInfo& wanted) const {
    if (!object) return nullptr;
    if (void* part = type->Upcast(object.get(), wanted)) return part;
    throw InvalidCastException(fmt::format("The stored {} is not a {}.", type->fullName, wanted.fullName));
}

AnyRecord BinaryFormatter::Deserialize(Engine::ByteView bytes, const TypeInfo* expected) {
    return GraphReader(bytes, expected).Read();
}

}  // namespace Kavo::Serialization
