/*
 * Writes a graph of records as one NRBF stream. The root is given an id and queued; a loop then
 * writes each queued record, list or map and queues in turn what it refers to. Structs,
 * enumerations and texts are written within their owner instead. `recordIds` keeps one id for each
 * record, so a shared record is written once and cycles end, while `classes` remembers which
 * classes the stream has already described. The length of a finished stream sets the space that
 * the next one reserves.
 */
#include <deque>
#include <memory_resource>

#include "engine/core/application.hpp"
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

constexpr Id LibraryId = 1;

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

[[noreturn]] void FailNotSerializable(std::string_view typeName) {
    throw SerializationException(fmt::format("Type {} is not marked as serializable.", typeName));
}

class GraphWriter {
public:
    explicit GraphWriter(std::size_t expectedSize) : output(expectedSize) {}

    Engine::Bytes Write(const GraphRoot& root) {
        if (!root.instance.address) throw std::invalid_argument("There is no graph to write.");
        binder.Meet(*root.declared);
        // Has to come before the loop: it gives the root its id, 2, for the header and puts it
        // into the queue.
        output.Header(IdOf(root.instance, *root.declared->cppType));
        output.Library(LibraryId, LibraryName);

        // Whatever is referred to waits its turn here, so a long chain of records needs no deep stack.
        for (; !queue.empty(); queue.pop_front()) {
            const auto [id, type, container, address] = queue.front();
            type ? WriteObject(id, *type, address) : WriteContainer(id, *container, address);
        }
        return output.Finish();
    }

private:
    // A record, or else a list or map.
    struct Queued {
        Id id;
        const TypeInfo* type;
        const ValueInfo* container;
        // A list or map is read only when its turn comes, so the address must stay good until
        // then.
        void* address;
    };

    struct Slot {
        const ValueInfo* value;
        std::ptrdiff_t offset;
        Primitive bare;
    };

    // A class that the stream has described, at the object `firstId`.
    struct WrittenClass {
        Id firstId;
        const Engine::MessageInfo* beforeWriting;
        std::vector<Slot> slots;
    };

    Id IdOf(Engine::Instance record, const std::type_info& declared) {
        if (!record.type) FailNotSerializable("derived from " + Engine::FullNameOf(declared));
        // `nextId` is used up only for a record not met before; a second pointer to the same
        // address gets the id that is already there.
        const auto [entry, isNew] = recordIds.try_emplace(record.address, nextId);
        if (isNew) queue.push_back({nextId++, record.type, nullptr, record.address});
        return entry->second;
    }

    void WriteObject(Id id, const TypeInfo& type, void* object) {
        // A struct among the members may add to `classes` while `written` is in use; references
        // into an unordered_map outlive its growth.
        const WrittenClass& written = BeginObject(id, type);
        // Runs before any member of this object is read, so the hook can still set what is stored.
        if (written.beforeWriting) (*written.beforeWriting)(object, {});
        for (const Slot& slot : written.slots)
            WriteValue(*slot.value, slot.bare, static_cast<char*>(object) + slot.offset);
    }

    // The first object of a class carries the full description, and later ones name that object:
    // if object 2 described the class, object 7 begins with the ids 7 and 2.
    const WrittenClass& BeginObject(Id id, const TypeInfo& type) {
        if (const auto found = classes.find(&type); found != classes.end()) {
            output.ClassWithId(id, found->second.firstId);
            return found->second;
        }
        if (!SerializableMark::Of(type)) FailNotSerializable(type.fullName);
        // The reader finds a type by its name, so one that the binder does not find under that
        // name is refused now, not when the stream is read.
        if (binder.Find(type.fullName) != &type)
            throw SerializationException(
                fmt::format("Type {} is not registered, so it could not be read.", type.fullName));

        WrittenClass written{id, type.FindMessage(BeforeWriting)};
        ClassLayout layout{type.fullName, {}, LibraryId};
        const std::vector<StoredField> fields = StoredFieldsOf(type);
        for (const auto& [name, field] : fields) {
            layout.members.push_back({name, MemberTypeOf(*field->value)});
            // The slots keep the order of `layout.members`, because the values follow in that
            // order without names.
            written.slots.push_back({field->value, field->offset, layout.members.back().type.Bare()});
        }
        output.Class(id, layout);
        return classes.emplace(&type, std::move(written)).first->second;
    }

    // For enumerations and map entries, which have no description of their own.
    template <class MakeMembers>
    void BeginPlainObject(const ValueInfo& owner, MakeMembers makeMembers) {
        const Id id = nextId++;
        const auto [first, isNew] = plainClasses.try_emplace(&owner, id);
        isNew ? output.Class(id, {ClassNameOf(owner), makeMembers(), LibraryId})
              : output.ClassWithId(id, first->second);
    }

    void WriteContainer(Id id, const ValueInfo& info, void* container) {
        const std::size_t size = info.size(container);
        if (info.kind == ValueKind::Map) {
            output.Array({id, size, ClassType(info)});
            return info.forEachEntry(container, [&](Engine::MapKey key, void* value) { WriteEntry(info, key, value); });
        }
        const MemberType element = MemberTypeOf(*info.element);
        output.Array({id, size, element});
        for (std::size_t i = 0; i < size; ++i) WriteValue(*info.element, element.Bare(), info.at(container, i));
    }

    void WriteEntry(const ValueInfo& map, Engine::MapKey key, void* value) {
        BeginPlainObject(map, [&] {
            return std::vector<Member>{{KeyMember, MemberTypeOf(*map.key)}, {ValueMember, MemberTypeOf(*map.element)}};
        });
        if (const auto* text = std::get_if<std::string_view>(&key)) {
            output.String(nextId++, *text);
        } else {
            output.Put(std::get<std::int32_t>(key));
        }
        WriteValue(*map.element, PrimitiveOf(*map.element), value);
    }

    void WriteValue(const ValueInfo& info, Primitive bare, void* value) {
        if (bare != Primitive::None) return WritePrimitive(bare, value);
        switch (info.kind) {
            case ValueKind::String: return output.String(nextId++, As<std::string>(value));
            case ValueKind::Enum: return WriteEnum(info, value);
            case ValueKind::Struct: return WriteObject(nextId++, info.type(), value);
            case ValueKind::Optional:
                return info.size(value) ? WriteBoxed(*info.element, info.at(value, 0)) : output.Null();
            case ValueKind::Record: {
                const Engine::Instance record = info.pointee(value);
                return record.address ? output.Reference(IdOf(record, *info.cppType)) : output.Null();
            }
            case ValueKind::List:
            // The queue and the reference get the same id. Unlike records, lists and maps are not
            // looked up by address: each value gets an array of its own, which follows the
            // reference, as AwaitArray in the reader requires.
            case ValueKind::Map: queue.push_back({nextId, nullptr, &info, value}); return output.Reference(nextId++);
            default: FailNotSerializable(Engine::FullNameOf(*info.cppType));
        }
    }

    // The slot of an optional is declared as Object, so a primitive has to name its type first. An
    // Int32 of 7 becomes the bytes 8, 8, 7, 0, 0, 0: the record, the type and the number.
    void WriteBoxed(const ValueInfo& info, void* value) {
        const Primitive primitive = PrimitiveOf(info);
        if (primitive != Primitive::None) output.Put(Record::TypedPrimitive, primitive);
        WriteValue(info, primitive, value);
    }

    void WriteEnum(const ValueInfo& info, const void* value) {
        BeginPlainObject(info, [] {
            return std::vector<Member>{{EnumMember, {BinaryType::Primitive, Primitive::Int32}}};
        });
        output.Copy(value, sizeof(std::int32_t));
    }

    void WritePrimitive(Primitive primitive, const void* value) {
        if (primitive == Primitive::TimeSpan) return output.Put(As<Engine::TimeSpan>(value).Ticks());
        if (primitive != Primitive::DateTime) return output.Copy(value, SizeOf(primitive));
        const auto& time = As<Engine::DateTime>(value);
        // The kind goes above the ticks, which must fit below DateTimeKindShift; ReadDateTime
        // takes the two apart again.
        output.Put(static_cast<std::uint64_t>(time.Kind()) << DateTimeKindShift | time.Ticks());
    }

    MemberType MemberTypeOf(const ValueInfo& info) {
        if (info.kind == ValueKind::String) return {BinaryType::String};
        if (const Primitive primitive = PrimitiveOf(info); primitive != Primitive::None)
            return {BinaryType::Primitive, primitive};
        // Optionals, lists and maps have an element and are declared as Object, since the record
        // found there varies: a null, a reference or the value inside an optional.
        return info.element ? MemberType{BinaryType::Object} : ClassType(info);
    }

    MemberType ClassType(const ValueInfo& info) {
        return {BinaryType::Class, Primitive::None, ClassNameOf(info), LibraryId};
    }

    // For a map, the name of its entries' class.
    std::string_view ClassNameOf(const ValueInfo& info) {
        if (info.kind == ValueKind::Map) return EntryClass;
        if (info.kind == ValueKind::Struct || info.kind == ValueKind::Record) return info.type().fullName;
        // The names are kept because member types hold only views of them, and a string in an
        // unordered_map stays put as the map grows.
        const auto [name, isNew] = plainNames.try_emplace(&info);
        if (isNew) name->second = Engine::FullNameOf(*info.cppType);
        return name->second;
    }

    Output output;
    CustomSerializationBinder binder;
    Id nextId = LibraryId + 1;
    std::deque<Queued> queue;
    // Declared before `recordIds`, which takes its memory from here and so must be destroyed
    // first.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<const void*, Id> recordIds{&arena};
    std::unordered_map<const TypeInfo*, WrittenClass> classes;
    std::unordered_map<const ValueInfo*, Id> plainClasses;
    std::unordered_map<const ValueInfo*, std::string> plainNames;
};

// A save is about as long as the one before it, and growing the buffer to that size costs as much as filling it.
struct LastStream {
    std::size_t size = 0;
};

}  // namespace

Engine::Bytes BinaryFormatter::Serialize(const GraphRoot& root) {
    std::size_t& lastSize = Engine::Service<LastStream>().size;
    Engine::Bytes bytes = GraphWriter(lastSize).Write(root);
    // Not reached when writing throws, so the length of the last finished stream stays.
    lastSize = bytes.size();
    return bytes;
}

}  // namespace Kavo::Serialization
