#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/crypto.hpp"

// The records of the MS-NRBF binary object format, with no knowledge of the objects that they stand for.
namespace Kavo::Serialization::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are.");

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The size in the stream; 0 for the types whose size varies.
constexpr std::size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: return 0;
    }
}

using Id = std::int32_t;

// The declared type of a member or an element.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string_view className;
    Id library = 0;

    // The type of a value that is stored without a record around it, else None.
    Primitive Bare() const { return binary == BinaryType::Primitive ? primitive : Primitive::None; }
};

struct Member {
    std::string_view name;
    MemberType type;
};

struct ClassLayout {
    std::string_view name;
    std::vector<Member> members;
    // 0 for a class of the format's own.
    Id library = 0;
};

struct ArrayHeader {
    Id id = 0;
    std::size_t length = 0;
    MemberType element;
};

class Output {
public:
    explicit Output(std::size_t expectedSize = 0) { bytes.reserve(expectedSize + GrowthStep); }

    void Header(Id root);
    void Library(Id id, std::string_view name);
    // The first object of a class. Its members' values follow.
    void Class(Id id, const ClassLayout& layout);
    // A further object of the class of object `first`.
    void ClassWithId(Id id, Id first) { Put(Record::ClassWithId, id, first); }
    void Array(const ArrayHeader& header);
    void Reference(Id id) { Put(Record::Reference, id); }
    void Null() { Put(Record::Null); }
    void String(Id id, std::string_view text) {
        Put(Record::String, id);
        Text(text);
    }

    template <class... Values>
    void Put(Values... values) {
        std::uint8_t* at = Claim((sizeof(Values) + ...));
        ((std::memcpy(at, &values, sizeof(Values)), at += sizeof(Values)), ...);
    }

    void Copy(const void* from, std::size_t size) { std::memcpy(Claim(size), from, size); }

    // Ends the stream.
    Engine::Bytes Finish();

private:
    static constexpr std::size_t GrowthStep = 4096;

    void Text(std::string_view text);
    void TypeDetail(const MemberType& type);
    void Grow(std::size_t count);
    std::uint8_t* Claim(std::size_t count) {
        if (bytes.size() - used < count) Grow(count);
        used += count;
        return bytes.data() + used - count;
    }

    Engine::Bytes bytes;
    std::size_t used = 0;
};

// Throws SerializationException for whatever the bytes do not bear out. Texts point into the bytes.
class Input {
public:
    explicit Input(Engine::ByteView bytes) : bytes(bytes), elementBudget(bytes.size()) {}

    // The root's id.
    Id Header();
    // Each of these reads what follows the record's type and, for a class, its id.
    ClassLayout Class(Record record);
    ArrayHeader Array(Record record);
    Primitive PrimitiveType();
    void Skip(Primitive primitive);

    std::string_view Text() {
        const std::size_t length = TextLength();
        return {reinterpret_cast<const char*>(Take(length)), length};
    }

    template <class Value>
    Value Get() {
        Value value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    void Copy(void* to, std::size_t size) { std::memcpy(to, Take(size), size); }

    std::size_t Size() const { return bytes.size(); }
    std::size_t Position() const { return position; }
    std::string_view TextAt(std::size_t start) const { return Input(bytes.subspan(start)).Text(); }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    MemberType TypeDetail(BinaryType binary);
    std::size_t ElementCount();
    std::size_t LongTextLength(std::uint8_t first);
    std::size_t TextLength() {
        const auto first = Get<std::uint8_t>();
        return first < 0x80 ? first : LongTextLength(first);
    }
    const std::uint8_t* Take(std::size_t count) {
        if (count > bytes.size() - position) Fail("the stream ends too soon");
        position += count;
        return bytes.data() + position - count;
    }

    Engine::ByteView bytes;
    std::size_t position = 0;
    // All arrays and member lists together get one element for each byte, so memory stays in step with the input.
    std::size_t elementBudget;
};

}  // namespace Kavo::Serialization::Nrbf
